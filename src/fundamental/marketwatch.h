#pragma once

#include "state/fundamental.h"

#include <QString>

namespace vs::fund {

// How an answer to a market-watch prompt ends. Both prompts read it alike.
enum class AnswerClass {
    Empty,     // Cancel, or OK on an empty field: no message, the entry drops out
    Accepted,  // leading number above 0 and at most 100
    Rejected,  // anything else: the warning, then the entry drops out
};

struct MarketWatchAnswer {
    AnswerClass answerClass = AnswerClass::Empty;
    double value = 0;  // the leading number, for an accepted answer
};

// Only the empty text is empty (blanks are not); the rest is read by the
// leading-number rule, so "75%" and "12abc" are accepted and "1e400", too
// large for a double, reads 0 and is rejected.
MarketWatchAnswer classifyMarketWatch(const QString& answer);

// The warning of a rejected answer.
QString marketWatchRejection();

// The prompt of a good, bad or affair entry.
QString marketWatchPrompt(const QString& country, const QString& entryText);
// The prompt of a declared risk entry, naming its declaration.
QString riskMarketWatchPrompt(const QString& country, const QString& entryText,
                              const QString& caption);

// The prompt's default answer: PctText as text.
QString promptDefault(const FundItem& item);

// A press on a good, bad or affair list whose current entry is selected, with
// any mouse button: PctText is put back from PctValid and the points are
// counted from it. OverflowError leaves the record as it was.
void refreshPressedEntry(FundItem& item);

// The record of entry k after the answer to its prompt. Accepted: PctText
// keeps the answer as typed, PctValid takes its value (as a number for the
// first two entries of a list, as the typed text for the others) and the
// points are counted from it. Empty or rejected: PctText is put back from
// PctValid, and the caller shows the warning (rejected) and deselects the
// entry. OverflowError leaves the record as it was.
MarketWatchAnswer answerListPrompt(FundItem& item, int k, const QString& answer);

// Whether a right press on a declaration button prompts: only on "Good" or
// "Bad".
bool riskButtonPrompts(const QString& caption);
// Before the risk prompt: PctText := the last accepted percentage (100 when
// none), which the prompt then offers.
void prepareRiskPrompt(FundItem& item);
// The record of a declared risk entry after the answer to its prompt: as
// answerListPrompt, but PctValid always takes the value as a number and the
// points carry the declaration's sign.
MarketWatchAnswer answerRiskPrompt(FundItem& item, const QString& caption, const QString& answer);

}  // namespace vs::fund
