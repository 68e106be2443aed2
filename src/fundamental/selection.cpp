/*
 * Recounts a list's points when its selection changes and composes the status text that goes with
 * it. Both handlers check the selection against the bank, work out every result aside and write to
 * the store last. The risk handler also needs the button captions, since they decide the sign of
 * the points. nextDeclaration only yields a caption: the records follow it when
 * riskSelectionChanged runs with the new captions.
 */
#include "fundamental/selection.h"

#include "fundamental/catalogue.h"
#include "fundamental/points.h"
#include "platform/errors.h"
#include "state/decval.h"

#include <string>

namespace vs::fund {
namespace {

const QString kHint = QStringLiteral(
    "Click right mouse button to format market watch or ignore in default value (100%)");

// An EntrySet is as wide as the longest list, so a shorter list could be handed bits that match no
// record. With a count of 15 the shift drops bits 0 to 14, and a bit still set is out of range.
void requireWithin(const EntrySet& selected, int count, const char* bank) {
    VS_REQUIRE(
        (selected >> std::size_t(count)).none(),
        bank << ": selection " << selected.to_string() << " names entries beyond " << count - 1);
}

// Searches downwards, so the first hit is the highest entry; an empty selection gives -1.
int highestSelected(const EntrySet& selected, int count) {
    for (int k = count - 1; k >= 0; --k)
        if (selected.test(std::size_t(k)))
            return k;
    return -1;
}

}  // namespace

RiskCaptions undeclaredCaptions() {
    RiskCaptions captions;
    captions.fill(declarationCaption(Declaration::Undeclared));
    return captions;
}

QString selectionHint(FundKind kind, int k) {
    return k >= kindInfo(kind).blankHintFrom ? u' ' + kHint : kHint;
}

std::optional<QString> listSelectionChanged(Fundamental& store, FundSide side, FundKind kind,
                                            const EntrySet& selected, const QString& country,
                                            const QString& currentText) {
    VS_REQUIRE(kind != FundKind::Risk, "the risk lists have their own handling");
    const FundBank bank = store.bank(side, kind);
    requireWithin(selected, bank.size(), bank.name());
    // Work on a copy so that an overflow leaves the list's records as they were.
    std::array<FundItem, kMaxEntries> next;
    for (int k = 0; k < bank.size(); ++k) {
        FundItem item = bank[k];
        if (selected.test(std::size_t(k))) {
            // PctValid is set first because the points are counted from it: an empty PctText
            // stores 100, and a weight of 4 then gives 400 points.
            item.PctValid = percentOrDefault(item.PctText);
            item.Points = entryPoints(item.PctValid.toNumber(), item.Weight);
        } else {
            // Only the points are cleared. PctText stays, so selecting the entry again counts the
            // same percentage.
            item.Points = 0;
        }
        next[std::size_t(k)] = item;
    }
    // Only the bank's own entries are copied back; the slots of next beyond its size stay unused.
    std::copy(next.begin(), next.begin() + bank.size(), bank.begin());
    const int last = highestSelected(selected, bank.size());
    if (last < 0)
        return std::nullopt;
    // Written once per selected entry in the original; the last one stays.
    return country + QStringLiteral(", ") + currentText + crlf() + selectionHint(kind, last);
}

std::optional<QString> riskSelectionChanged(Fundamental& store, FundSide side,
                                            const EntrySet& selected, const RiskCaptions& captions,
                                            const QString& country, const QString& currentText) {
    const FundBank bank = store.bank(side, FundKind::Risk);
    requireWithin(selected, bank.size(), bank.name());
    std::array<std::int32_t, kRiskEntries> points;
    for (int k = 0; k < bank.size(); ++k) {
        const FundItem& item = bank[k];
        // An entry without a usable declaration yields no points of its own, so value_or keeps
        // those it has.
        points[std::size_t(k)] =
            selected.test(std::size_t(k))
                ? signedRiskPoints(riskPercent(item.PctText), item.Weight, captions[std::size_t(k)])
                      .value_or(item.Points)
                : 0;
    }
    for (int k = 0; k < bank.size(); ++k) bank[k].Points = points[std::size_t(k)];
    if (selected.none())
        return std::nullopt;
    return country + QStringLiteral(", ") + currentText +
           QStringLiteral(", Please chose the Fundamental, Good or Bad");
}

std::optional<QString> nextDeclaration(const QString& caption) {
    // After the first click the caption alternates between Good and Bad; no click leads back to
    // undeclared.
    switch (declarationOf(caption)) {
        case Declaration::Undeclared:
        case Declaration::Bad:
            return declarationCaption(Declaration::Good);
        case Declaration::Good:
            return declarationCaption(Declaration::Bad);
        case Declaration::Unknown:
            break;
    }
    return std::nullopt;
}

QString declarationStatus(const QString& country, const QString& currentText,
                          const QString& caption) {
    return country + QStringLiteral(", ") + currentText + QStringLiteral(", Est Fundamental =") +
           caption + crlf() + kHint;
}

}  // namespace vs::fund
