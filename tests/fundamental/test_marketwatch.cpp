/*
 * Drives the market watch prompts with one table of typed answers. Each answer is first classified
 * alone, then given to the list prompt and to the risk prompt, and the record must end as its
 * class demands. The plain tests further down take a single FundItem through a series of presses
 * and answers, so later expectations rest on the fields that earlier calls left behind. The last
 * test compares the record with a copy taken before calls that throw.
 */
#include "fundamental/catalogue.h"
#include "fundamental/marketwatch.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vs;
using namespace vs::fund;

namespace vs::fund {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// AnswerClass. The names are indexed by the enumerator's number: their order must follow the enum,
// and a new enumerator needs a name here.
void PrintTo(AnswerClass c, std::ostream* os) {
    const char* names[] = {"Empty", "Accepted", "Rejected"};
    *os << names[int(c)];
}
}  // namespace vs::fund

namespace {

// One typed answer and what is expected of it. The value is compared only for accepted rows, so
// the 0 in the others is a filler.
struct AnswerCase {
    const char* name;
    QString answer;
    AnswerClass answerClass;
    double value;  // for accepted answers
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows sit on the borders: 100 passes and 100.01 does not, 0 is refused and 0.5 passes. Only
// the leading number counts, so 12abc gives 12. 1.2e1 is read with its exponent and gives 12, but
// 1D1 gives 1, not 10, because D ends the number. Blanks alone are Rejected, not Empty.
const AnswerCase kAnswers[] = {
    {"empty", "", AnswerClass::Empty, 0},
    {"blanks", "   ", AnswerClass::Rejected, 0},
    {"letters", "abc", AnswerClass::Rejected, 0},
    {"zero", "0", AnswerClass::Rejected, 0},
    {"negative", "-5", AnswerClass::Rejected, 0},
    {"above 100", "150", AnswerClass::Rejected, 0},
    {"100.01", "100.01", AnswerClass::Rejected, 0},
    {"100.5", "100.5", AnswerClass::Rejected, 0},
    {"100", "100", AnswerClass::Accepted, 100},
    {"0.5", "0.5", AnswerClass::Accepted, 0.5},
    {"75%", "75%", AnswerClass::Accepted, 75},
    {"12abc", "12abc", AnswerClass::Accepted, 12},
    {"1.2e1", "1.2e1", AnswerClass::Accepted, 12},
    {"1e400", "1e400", AnswerClass::Rejected, 0},
    {"double quote", "\"", AnswerClass::Rejected, 0},
    {"ten thousand digits", QString(10000, u'7'), AnswerClass::Rejected, 0},
    {"hexadecimal", "&H10", AnswerClass::Rejected, 0},
    {"D exponent", "1D1", AnswerClass::Accepted, 1},
    {"blank before", " 50", AnswerClass::Accepted, 50},
};

class MarketWatchAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MarketWatchAnswers, ClassifiedByTheLeadingNumber) {
    const AnswerCase& c = GetParam();
    const MarketWatchAnswer a = classifyMarketWatch(c.answer);
    EXPECT_EQ(a.answerClass, c.answerClass);
    if (c.answerClass == AnswerClass::Accepted) {
        EXPECT_DOUBLE_EQ(a.value, c.value);
    }
}

// Both TEST_P bodies of the fixture draw on this one instantiation, so a new row is tried on the
// classification and on both prompts.
INSTANTIATE_TEST_SUITE_P(Table, MarketWatchAnswers, ::testing::ValuesIn(kAnswers));

// Both prompts end every answer the same way: accepted keeps the typed text
// and counts its value, anything else puts the last accepted percentage back.
TEST_P(MarketWatchAnswers, EndInTheRecordAsBothPromptsSay) {
    const AnswerCase& c = GetParam();
    // The entry's index decides what PctValid keeps: the number on 0 and 1, the typed text from 2
    // on. For 12abc that is the real 12 or the text itself.
    for (int k : {0, 1, 2, 5}) {
        FundItem item;
        item.Weight = TaggedValue::int16(200);
        item.PctValid = TaggedValue::real(37.5);
        // Matches 37.5 times 200, so the recount by the press below leaves 7500 in place for the
        // rejected answers to be measured against.
        item.Points = 7500;
        refreshPressedEntry(item);
        const MarketWatchAnswer a = answerListPrompt(item, k, c.answer);
        EXPECT_EQ(a.answerClass, c.answerClass);
        if (c.answerClass == AnswerClass::Accepted) {
            EXPECT_EQ(item.PctText, TaggedValue::text(c.answer));
            EXPECT_EQ(item.PctValid,
                      k <= 1 ? TaggedValue::real(c.value) : TaggedValue::text(c.answer))
                << k;
            // nearbyint takes halves to even in the default rounding mode, which is the rule the
            // points follow.
            EXPECT_EQ(item.Points, std::int32_t(std::nearbyint(c.value * 200)));
        } else {
            EXPECT_EQ(item.PctText, TaggedValue::real(37.5));
            EXPECT_EQ(item.PctValid, TaggedValue::real(37.5));
            EXPECT_EQ(item.Points, 7500) << "the caller's deselection sets 0";
        }
    }
    for (const char* caption : {"Good", "Bad"}) {
        FundItem item;
        item.Weight = TaggedValue::int16(400);
        prepareRiskPrompt(item);
        // Nothing has been accepted on this fresh record, so the prompt offers 100. A rejected
        // answer puts that 100 back in PctText and leaves PctValid empty.
        EXPECT_EQ(promptDefault(item), "100");
        const MarketWatchAnswer a = answerRiskPrompt(item, caption, c.answer);
        EXPECT_EQ(a.answerClass, c.answerClass);
        if (c.answerClass == AnswerClass::Accepted) {
            EXPECT_EQ(item.PctText, TaggedValue::text(c.answer));
            // The risk prompt keeps the number whatever was typed: 75% is stored as the real 75,
            // where the list prompt on entry 2 would keep the text.
            EXPECT_EQ(item.PctValid, TaggedValue::real(c.value));
            // Good counts against the risk: 75 at weight 400 gives -30000 under Good and 30000
            // under Bad.
            const double sign = QString(caption) == "Good" ? -1 : 1;
            EXPECT_EQ(item.Points, std::int32_t(std::nearbyint(c.value * 400 * sign)));
        } else {
            EXPECT_EQ(item.PctText, TaggedValue::int16(100));
            EXPECT_TRUE(item.PctValid.isEmpty());
            EXPECT_EQ(item.Points, 0);
        }
    }
}

TEST(MarketWatchPrompt, TextsOfBothPrompts) {
    // Compared to the last blank: both texts break with CR LF and two blanks, but only the risk
    // text has a blank after its final full stop.
    EXPECT_EQ(marketWatchPrompt("Japan", "Riots in street"),
              "Japan, Riots in street. \r\n  Please enter your analysing value of market watch "
              "percentase, The Value is between 1 to 100.");
    EXPECT_EQ(riskMarketWatchPrompt("Chile", "Election", "Bad"),
              "Chile, Election. Bad Fundamental.\r\n  Please enter your analysing value of market "
              "watch percentase, The Value is between 1 to 100. ");
    EXPECT_EQ(marketWatchRejection(), "The value is between 1 to 100");
}

TEST(MarketWatchPrompt, APressPutsThePercentBackAndRecountsForEveryButton) {
    FundItem item;
    item.Weight = TaggedValue::int16(100);
    // With no accepted percentage the press falls back on 100, and 100 times weight 100 makes the
    // 10000 points.
    refreshPressedEntry(item);
    EXPECT_EQ(item.PctText, TaggedValue::int16(100));
    EXPECT_EQ(promptDefault(item), "100");
    EXPECT_EQ(item.Points, 10000);
    // An answer of 12 and letters on entry 2 or later is kept as typed in
    // PctValid; the next press reads it as the number 12.
    answerListPrompt(item, 4, "12abc");
    EXPECT_EQ(item.PctValid, TaggedValue::text("12abc"));
    EXPECT_EQ(item.Points, 1200);
    refreshPressedEntry(item);
    EXPECT_EQ(item.PctText, TaggedValue::real(12));
    EXPECT_EQ(promptDefault(item), "12");
    EXPECT_EQ(item.Points, 1200);
    // Halves to even on the prompt's answer too.
    answerListPrompt(item, 0, "0.125");
    // 0.125 times 100 is 12.5, whose even neighbour is 12; 0.375 times 100 is 37.5, whose even
    // neighbour is 38. Both fractions are exact in binary, so these are true halves.
    EXPECT_EQ(item.Points, 12);
    answerListPrompt(item, 0, "0.375");
    EXPECT_EQ(item.Points, 38);
    EXPECT_EQ(promptDefault(item), "0.375");
    // Weight 200 at 0.5 %: 100 points.
    item.Weight = TaggedValue::int16(200);
    answerListPrompt(item, 1, "0.5");
    EXPECT_EQ(item.Points, 100);
    refreshPressedEntry(item);
    EXPECT_EQ(promptDefault(item), "0.5");
}

TEST(MarketWatchPrompt, RiskPromptOnlyOnDeclaredButtonsAndKeepsTheLastAccepted) {
    EXPECT_TRUE(riskButtonPrompts("Good"));
    EXPECT_TRUE(riskButtonPrompts("Bad"));
    EXPECT_FALSE(riskButtonPrompts("G/B"));
    EXPECT_FALSE(riskButtonPrompts("good"));

    FundItem item;
    item.Weight = TaggedValue::int16(200);
    prepareRiskPrompt(item);
    answerRiskPrompt(item, "Good", "50");
    // The sign comes from the caption handed over with the answer, so the same 50 at weight 200
    // turns from -10000 to 10000 under Bad.
    EXPECT_EQ(item.Points, -10000);
    answerRiskPrompt(item, "Bad", "50");
    EXPECT_EQ(item.Points, 10000);
    answerRiskPrompt(item, "Bad", "37.5");
    // Cancel later: the last accepted percentage is offered again.
    prepareRiskPrompt(item);
    EXPECT_EQ(promptDefault(item), "37.5");
    answerRiskPrompt(item, "Bad", "");
    EXPECT_EQ(item.PctText, TaggedValue::real(37.5));
    EXPECT_EQ(item.PctValid, TaggedValue::real(37.5));
    // After a reset the integer 100 counts as accepted.
    item.PctValid = TaggedValue::int16(100);
    prepareRiskPrompt(item);
    EXPECT_EQ(item.PctText, TaggedValue::int16(100));
    // G/B has no sign to count with, so an answer under it breaks the precondition;
    // riskButtonPrompts tells beforehand which captions may prompt.
    EXPECT_THROW(answerRiskPrompt(item, "G/B", "50"), PreconditionError);
}

// Each of the three calls has to work out the points before it writes a field. 50 times 1e9 is
// 5e10, far above 2147483647, and a PctText written first would show up against the copy.
TEST(MarketWatchPrompt, AnOverflowLeavesTheRecordAsItWas) {
    FundItem item;
    item.Weight = TaggedValue::real(1e9);  // an edited file
    item.PctValid = TaggedValue::real(50);
    item.PctText = TaggedValue::text("50");
    const FundItem before = item;
    EXPECT_THROW(refreshPressedEntry(item), OverflowError);
    EXPECT_EQ(item, before);
    EXPECT_THROW(answerListPrompt(item, 3, "60"), OverflowError);
    EXPECT_EQ(item, before);
    EXPECT_THROW(answerRiskPrompt(item, "Good", "60"), OverflowError);
    EXPECT_EQ(item, before);
}

}  // namespace
