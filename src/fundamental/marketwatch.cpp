/*
 * Judges the percentage typed into a prompt and stores it in the entry's record, with the points
 * it gives. The list and risk prompts differ in how they prepare the record and in the sign of the
 * points, then meet in `applyAnswer`. No window is touched: the returned class tells the caller
 * whether to warn or deselect.
 */
#include "fundamental/marketwatch.h"

#include "fundamental/points.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "state/decval.h"

#include <string>

namespace vs::fund {
namespace {

const QString kPromptLine = QStringLiteral(
    "  Please enter your analysing value of market watch percentase, The Value is between 1 to "
    "100.");

// Shared by both prompts: the record's changes for an answer, computed before
// anything is stored.
MarketWatchAnswer applyAnswer(FundItem& item, const QString& answer, int sign, bool validAsNumber) {
    const MarketWatchAnswer a = classifyMarketWatch(answer);
    // A refused or empty answer puts the last accepted percentage back as the shown text.
    // `PctValid` and `Points` stay as they were.
    if (a.answerClass != AnswerClass::Accepted) {
        item.PctText = percentOrDefault(item.PctValid);
        return a;
    }
    // pct × −Weight for a good declaration, as the risk lists count it.
    const std::int32_t points = num::toInt32(a.value * (double(sign) * item.Weight.toNumber()));
    // The points are already worked out, so a failing conversion leaves the record whole. With
    // weight 2, an answer of 50 gives 100 points, or -100 with sign -1.
    item.PctText = TaggedValue::text(answer);
    item.PctValid = validAsNumber ? TaggedValue::real(a.value) : TaggedValue::text(answer);
    item.Points = points;
    return a;
}

}  // namespace

MarketWatchAnswer classifyMarketWatch(const QString& answer) {
    // Tested first so that an empty answer, which deselects without a warning, stays apart from a
    // wrong one.
    if (answer.isEmpty())
        return {AnswerClass::Empty, 0};
    const double v = num::leadingNumber(answer);
    // Zero is out and 100 is in: 0.5 is accepted, 0 and 100.5 are rejected.
    if (v > 0 && v <= 100)
        return {AnswerClass::Accepted, v};
    return {AnswerClass::Rejected, v};
}

QString marketWatchRejection() {
    return QStringLiteral("The value is between 1 to 100");
}

QString marketWatchPrompt(const QString& country, const QString& entryText) {
    return country + QStringLiteral(", ") + entryText + QStringLiteral(". ") + crlf() + kPromptLine;
}

QString riskMarketWatchPrompt(const QString& country, const QString& entryText,
                              const QString& caption) {
    return country + QStringLiteral(", ") + entryText + QStringLiteral(". ") + caption +
           QStringLiteral(" Fundamental.") + crlf() + kPromptLine + u' ';
}

QString promptDefault(const FundItem& item) {
    return item.PctText.toText();
}

// Both values are computed before either is stored, so an overflow leaves the old pair together.
void refreshPressedEntry(FundItem& item) {
    const TaggedValue pct = percentOrDefault(item.PctValid);
    const std::int32_t points = entryPoints(pct.toNumber(), item.Weight);
    item.PctText = pct;
    item.Points = points;
}

MarketWatchAnswer answerListPrompt(FundItem& item, int k, const QString& answer) {
    VS_REQUIRE(k >= 0 && k < kMaxEntries, "entry " << k << " outside 0.." << kMaxEntries - 1);
    // Entries 0 and 1 keep the accepted percentage as a number, the later ones as the text typed.
    // The sign is 1 whatever the list.
    return applyAnswer(item, answer, 1, k <= 1);
}

bool riskButtonPrompts(const QString& caption) {
    return isDeclared(caption);
}

void prepareRiskPrompt(FundItem& item) {
    // Unlike `refreshPressedEntry`, this leaves the points alone.
    item.PctText = percentOrDefault(item.PctValid);
}

MarketWatchAnswer answerRiskPrompt(FundItem& item, const QString& caption, const QString& answer) {
    const Declaration d = declarationOf(caption);
    // An undeclared entry has no sign to give its points, so callers ask `riskButtonPrompts`
    // first.
    VS_REQUIRE(d == Declaration::Good || d == Declaration::Bad,
               "entry declared \"" << caption << "\", neither Good nor Bad");
    return applyAnswer(item, answer, d == Declaration::Good ? -1 : 1, true);
}

}  // namespace vs::fund
