/*
 * Turns the chosen events of two countries into an expected price and the texts that report it.
 * The input is checked first; then each side's totals are formed in the store, with its risk
 * points recounted on the way, and the difference of the two scores moves the current price. The
 * evaluation changes both the store and the caller's choices, since chosen risk entries without a
 * declaration are deselected. The summaries are built last, from the choices as they then stand.
 */
#include "fundamental/evaluation.h"

#include "fundamental/catalogue.h"
#include "fundamental/points.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "state/decval.h"

#include <cmath>
#include <limits>
#include <string>

namespace vs::fund {
namespace {

// Takes the 64-bit value, so the check sees the true sum before it is narrowed.
std::int32_t checkedInt32(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throw OverflowError("Overflow: " + std::to_string(v) + " beyond the 32-bit range");
    return std::int32_t(v);
}

std::int16_t checkedInt16(std::int64_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        throw OverflowError("Overflow: " + std::to_string(v) + " beyond the 16-bit range");
    return std::int16_t(v);
}

// Totals in the order Ok forms them; the recount runs between the bad and
// the risk total, as the risk points must be current when they are summed.
std::int64_t sideScore(Fundamental& store, FundSide side, SideChoices& choices, EntrySet& dropped) {
    // Writes the list's total into the store and returns it, so the stored totals are current even
    // if a later step overflows.
    auto sum = [&](FundKind kind) {
        std::int32_t& total = store.total(side, kind);
        total = listTotal(store.bank(side, kind));
        return total;
    };
    const std::int64_t good = sum(FundKind::Good);
    const std::int64_t bad = sum(FundKind::Bad);
    dropped =
        recountRisk(store.bank(side, FundKind::Risk), choices.of(FundKind::Risk), choices.captions);
    const std::int64_t risk = sum(FundKind::Risk);
    const std::int64_t affair = sum(FundKind::Affair);
    // A higher score is worse for the country: good 100, bad 200, risk 400 and affair 0 give 500.
    // Four 32-bit terms cannot overflow the 64-bit sum.
    return bad + risk + affair - good;
}

}  // namespace

// Changes the bank and the selection in place and returns the entries it deselected. Entries not
// selected keep their text and points.
EntrySet recountRisk(FundBank bank, EntrySet& selected, const RiskCaptions& captions) {
    EntrySet dropped;
    for (int k = 0; k < bank.size(); ++k) {
        if (!selected.test(std::size_t(k)))
            continue;
        FundItem& item = bank[k];
        // Set before the caption is looked at, so an entry about to be dropped gets its percent
        // text too.
        item.PctText = percentOrDefault(item.PctValid);
        const QString& caption = captions[std::size_t(k)];
        if (declarationOf(caption) == Declaration::Undeclared) {
            selected.reset(std::size_t(k));
            dropped.set(std::size_t(k));
            item.Points = 0;
        } else if (auto points = signedRiskPoints(item.PctText.toNumber(), item.Weight, caption)) {
            // When signedRiskPoints gives no value, the item keeps the points it had.
            item.Points = *points;
        }
    }
    return dropped;
}

QStringList fundSummaryList(const SideChoices& choices) {
    QStringList lines;
    bool anyDeclared = false;
    for (const QString& caption : choices.captions)
        anyDeclared = anyDeclared || isDeclared(caption);
    for (FundKind kind : kFundKindOrder) {
        const EntrySet& selected = choices.of(kind);
        const bool risk = kind == FundKind::Risk;
        // The header asks for some chosen entry and some declared button, not
        // necessarily the same one.
        if (selected.none() || (risk && !anyDeclared))
            continue;
        lines << QString::fromLatin1(kindInfo(kind).summaryHeader);
        for (const CatalogueEntry& e : catalogueList(kind)) {
            if (!selected.test(std::size_t(e.index)))
                continue;
            // With entry 3 chosen but undeclared and entry 5 declared but not chosen, the risk
            // header stands alone with no line under it.
            if (risk && !isDeclared(choices.captions[std::size_t(e.index)]))
                continue;
            lines << QString::fromUtf8(e.text);
        }
    }
    return lines;
}

QString okFailureMessage(OkFailure failure) {
    switch (failure) {
        case OkFailure::None:
            break;
        case OkFailure::PriceNotNumber:
            return QStringLiteral(
                "The current price is not a number: correct it in the main window.");
        case OkFailure::DigitsNotSet:
            return QStringLiteral(
                "The number of digits of the price is not set: choose it in the main window.");
        case OkFailure::PriceOutOfRange:
            return QStringLiteral("The expected price is out of range.");
    }
    return QString();
}

// The price is tested first, so it is the one reported when both inputs are wrong. Refusing a zero
// factor keeps the division in expectedPrice defined.
OkFailure checkOk(const QString& price, std::int32_t curfactor) {
    if (!num::tryStrictNumber(price))
        return OkFailure::PriceNotNumber;
    if (curfactor == 0)
        return OkFailure::DigitsNotSet;
    return OkFailure::None;
}

double expectedPrice(double price, std::int32_t pointsDiff, std::int32_t curfactor) {
    // Both operands are converted first, as an integer division would lose the fraction: 1.25 with
    // 500 points and a factor of 10000 gives 1.25 + 0.05 = 1.30.
    const double e = price + double(pointsDiff) / double(curfactor);
    if (!std::isfinite(e))
        throw OverflowError("Overflow: the expected price of " + std::to_string(price) + " and " +
                            std::to_string(pointsDiff) + " points is not finite");
    return e;
}

QString scoreStatus(const QString& country, std::int32_t score) {
    return country + QStringLiteral(" Fundamental = ") + num::plainText(std::int64_t(score)) +
           QStringLiteral(" Pts");
}

QString resultStatus(const QString& country1, const QString& country2, std::int32_t curfactor,
                     double expected) {
    return country1 + QStringLiteral(" - ") + country2 +
           QStringLiteral(" Fundamental (Curfactor = ") + num::plainText(std::int64_t(curfactor)) +
           QStringLiteral(" )") + crlf() + QStringLiteral("(Prize move to ") +
           num::plainText(expected) + QStringLiteral(" )");
}

QString pointsText(std::int32_t pointsDiff) {
    return num::plainText(std::int64_t(pointsDiff)) + QStringLiteral(" Pts");
}

QString bewareText(std::int32_t pointsDiff) {
    // A positive difference means the first country scored worse than the rival; equal scores take
    // the same text.
    return pointsDiff >= 0 ? QStringLiteral("Beware to Weak to")
                           : QStringLiteral("Beware to Strength to");
}

FundResult evaluateFundamental(Fundamental& store, std::array<SideChoices, kFundSides>& choices,
                               const OkInput& input) {
    FundResult r;
    r.failure = checkOk(input.price, input.curfactor);
    // Returning here leaves the store and the choices untouched.
    if (!r.ok())
        return r;
    r.currentPrice = num::strictNumber(input.price);
    try {
        const std::size_t first = std::size_t(FundSide::First);
        const std::size_t rival = std::size_t(FundSide::Rival);
        r.firstScore =
            checkedInt32(sideScore(store, FundSide::First, choices[first], r.dropped[first]));
        // Added before the rival is evaluated, so this text is in the result even when the rival's
        // score overflows.
        r.statusTexts << scoreStatus(input.country1, r.firstScore);
        // The rival's score must fit 16 bits: 32767 passes and 32768 throws, while the first
        // country's may use the full 32-bit range.
        r.rivalScore =
            checkedInt16(sideScore(store, FundSide::Rival, choices[rival], r.dropped[rival]));
        r.statusTexts << scoreStatus(input.country2, r.rivalScore);
        // Widened before subtracting, as a first score near the 32-bit limit less a negative rival
        // score would overflow.
        r.pointsDiff = checkedInt32(std::int64_t(r.firstScore) - r.rivalScore);
        r.expectedPrice = expectedPrice(r.currentPrice, r.pointsDiff, input.curfactor);
    } catch (const OverflowError&) {
        // An overflow in either score is reported the same way as one in the price. Totals,
        // dropped entries and status texts made so far remain; the result texts below are not
        // filled in.
        r.failure = OkFailure::PriceOutOfRange;
        return r;
    }
    r.ptsfund = pointsText(r.pointsDiff);
    r.prizefund = num::plainText(r.expectedPrice);
    r.statusTexts << resultStatus(input.country1, input.country2, input.curfactor, r.expectedPrice);
    r.lblfund = bewareText(r.pointsDiff);
    // Must follow both recounts, so that entries dropped there are missing from the summaries.
    r.country1 = fundSummaryList(choices[std::size_t(FundSide::First)]);
    r.country2 = fundSummaryList(choices[std::size_t(FundSide::Rival)]);
    return r;
}

}  // namespace vs::fund
