// The technical estimates through the real valsorin-sheet, and the Linest
// value worked out from them.
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/pointer.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "technical/calculation.h"
#include "technical/tech_fixture.h"
#include "technical/techsheet.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;
using Outcome = ExcelExchange::Outcome;

namespace {

// QStringLiteral accepts only a string literal, so VALSORIN_SHEET_PROGRAM has to expand to a
// quoted path when the test is compiled.
const QString kSheetProgram = QStringLiteral(VALSORIN_SHEET_PROGRAM);

// The two arguments are read by different rules. The slope gives its leading number and counts as
// zero when it has none, so "#DIV/0!" and "" leave the price as it was. The price must be a number
// as a whole.
TEST(LinestValue, MovesTheCurrentPriceBySlopesLeadingNumber) {
    struct Case {
        Direction d;
        const char* price;
        const char* slope;
        const char* want;
    };
    // Up adds the slope and Down subtracts it: 1.2345 - 0.0012 = 1.2333. A negative slope keeps
    // its sign, so Up with -0.0012 also ends at 1.2333. A comma in the price is read as digit
    // grouping: 1,234.5 + 0.5 = 1235.
    const Case cases[] = {{Direction::Up, "1.2345", "0.0012", "1.2357"},
                          {Direction::Down, "1.2345", "0.0012", "1.2333"},
                          {Direction::Up, "1,234.5", "0.5", "1235"},
                          {Direction::Down, "1.2345", "#DIV/0!", "1.2345"},
                          {Direction::Up, "1.2345", "", "1.2345"},
                          {Direction::Up, "1.2345", "-0.0012", "1.2333"},
                          {Direction::Down, "0.6543", "8e-05", "0.65422"}};
    for (const Case& c : cases)
        EXPECT_EQ(linestValueText(c.d, QString::fromLatin1(c.price), QString::fromLatin1(c.slope)),
                  c.want)
            << c.price << " " << c.slope;
    // Trailing text or an empty price throws, where the same kind of slope would only count as
    // zero.
    EXPECT_THROW(linestValueText(Direction::Up, QStringLiteral("1.2345x"), QStringLiteral("1")),
                 ConversionError);
    EXPECT_THROW(linestValueText(Direction::Up, QString(), QStringLiteral("1")), ConversionError);
}

// Runs each estimate against the real sheet program. A test that needs the program to be absent
// clears ExcelPath itself.
class Estimate : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture, programState included, before it calls SetUp, so the path
    // is set after the reset object exists.
    void SetUp() override { DECVAL.ExcelPath = TaggedValue::text(kSheetProgram); }

    // Every box has its own text, none of it a number, so a comparison shows exactly which boxes a
    // run has overwritten.
    TechEstimateBoxes old{QStringLiteral("old fore"), QStringLiteral("old line"),
                          QStringLiteral("old trend"), QStringLiteral("old ave"),
                          QStringLiteral("old value")};
    test::ProgramStateReset programState;  // ExcelPath, the pointer
};

// The prices rise in a straight line with the RSI: 10 at 1.2225, 15 at 1.2285, 20 at 1.2345, which
// is 0.012 / 10 = 0.0012 per point. The top, 70 at 1.25, lies off that line, so using it would
// change the answers.
TEST_F(Estimate, ARiseStartsFromTheLastBottom) {
    test::ScriptedDialogs dialogs;  // none may be asked
    TechEstimateBoxes boxes = old;
    const TechInputs in =
        test::techInputs("1.2345", "20", "15", "70", "1.25", "10", "1.2225", "1.2285");
    EXPECT_EQ(runTechEstimate(Direction::Up, in, boxes), Outcome::Done);
    // The average is (1.2225 + 1.2285 + 1.2345) / 3 = 1.2285, and the last box is the current
    // price plus the slope, 1.2345 + 0.0012 = 1.2357.
    EXPECT_EQ(boxes, (TechEstimateBoxes{"1.2405", "0.0012", "1.2225", "1.2285", "1.2357"}));
    // The hourglass stays for Calculate to restore.
    EXPECT_TRUE(MousePointer::isBusy());
}

// The mirror case runs down from the top: 20 at 1.2465, 15 at 1.2405, 10 at 1.2345. The slope per
// RSI point is still positive, so the Linest value falls only because Down subtracts it: 1.2345 -
// 0.0012 = 1.2333.
TEST_F(Estimate, AFallStartsFromTheLastTop) {
    test::ScriptedDialogs dialogs;
    TechEstimateBoxes boxes = old;
    const TechInputs in =
        test::techInputs("1.2345", "10", "15", "20", "1.2465", "5", "1.2", "1.2405");
    EXPECT_EQ(runTechEstimate(Direction::Down, in, boxes), Outcome::Done);
    EXPECT_EQ(boxes, (TechEstimateBoxes{"1.2285", "0.0012", "1.2465", "1.2405", "1.2333"}));
}

// The RSIs go into the sheet as the numbers the check read from them.
TEST_F(Estimate, AnRsiGoesInAsTheNumberItReads) {
    test::ScriptedDialogs dialogs;
    TechEstimateBoxes boxes = old;
    // These are the inputs of the rise test with stray characters in three RSI boxes, so the
    // answers must match that test exactly.
    const TechInputs in =
        test::techInputs("1.2345", "20 %", "15x", "70", "1.25", " 10", "1.2225", "1.2285");
    EXPECT_EQ(runTechEstimate(Direction::Up, in, boxes), Outcome::Done);
    EXPECT_EQ(boxes, (TechEstimateBoxes{"1.2405", "0.0012", "1.2225", "1.2285", "1.2357"}));
    // Blanks are skipped even between digits, and reading stops at the first character that cannot
    // continue the number. A percent sign does not divide by 100, and a comma ends the number here
    // instead of grouping digits. No number, or one too large for a double such as 1e400, gives 0.
    const struct {
        const char* box;
        const char* entry;
    } entries[] = {{"50%", "50"},  {"6O", "6"},          {"1.25x", "1.25"}, {"1,2345", "1"},
                   {" 7 0", "70"}, {"1e3", "1000"},      {"abc", "0"},      {"", "0"},
                   {"1e400", "0"}, {"2.5e-3%", "0.0025"}};
    for (const auto& e : entries) EXPECT_EQ(rsiEntry(QString::fromLatin1(e.box)), e.entry) << e.box;
}

// An answer that is no number fails before anything is stored; numbers in
// the sheet's general form pass.
TEST(TechAnswers, AnErrorValueIsNoEstimate) {
    // The "x" stands in the Linest value box, which this check does not look at; only the four
    // sheet answers must be numbers.
    const TechEstimateBoxes good{"1.2405", "-0.0012", "1.2225", "3.33333333333333E+307", "x"};
    EXPECT_NO_THROW(checkTechAnswers(good));
    // Each row spoils one box of an otherwise good set through a member pointer, so a throw can
    // come only from that box.
    const struct {
        const char* text;
        QString TechEstimateBoxes::*box;
    } bad[] = {{"#VALUE!", &TechEstimateBoxes::Techline},  {"#NUM!", &TechEstimateBoxes::techfore},
               {"#DIV/0!", &TechEstimateBoxes::techtrend}, {"#N/A", &TechEstimateBoxes::techave},
               {"", &TechEstimateBoxes::techfore},         {"1.2x", &TechEstimateBoxes::Techline},
               {"1,2", &TechEstimateBoxes::techave}};
    for (const auto& b : bad) {
        TechEstimateBoxes boxes = good;
        boxes.*b.box = QString::fromLatin1(b.text);
        EXPECT_THROW(checkTechAnswers(boxes), ConversionError) << b.text;
    }
}

TEST_F(Estimate, NoProgramKeepsEveryBox) {
    test::ScriptedDialogs dialogs;
    // The failure message needs one scripted reply.
    dialogs.answer(Answer::Ok);
    DECVAL.ExcelPath = TaggedValue();
    TechEstimateBoxes boxes = old;
    EXPECT_EQ(runTechEstimate(Direction::Up, test::buyCase(), boxes), Outcome::NotStarted);
    EXPECT_EQ(boxes, old);
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kNotFoundMessage});
    // An exchange that never started leaves no hourglass, unlike a completed one.
    EXPECT_FALSE(MousePointer::isBusy());
}

TEST_F(Estimate, ACurrentPriceThatIsNoNumberFailsInsideTheExchange) {
    // The cells are read, then the Linest value cannot be worked out: the
    // exchange's failure, the four cells keep what they read.
    test::ScriptedDialogs dialogs;
    dialogs.answer(Answer::Ok);
    TechEstimateBoxes boxes = old;
    TechInputs in = test::techInputs("1.2345x", "20", "15", "70", "1.25", "10", "1.2225", "1.2285");
    EXPECT_EQ(runTechEstimate(Direction::Up, in, boxes), Outcome::Failed);
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
    // The price "1.2345x" does not count in the sheet's average, which leaves (1.2225 + 1.2285) /
    // 2 = 1.2255. That differs from both the old text and the 1.2285 of a numeric price, so the
    // box was really written before the failure.
    EXPECT_EQ(boxes.techave, "1.2255");
    EXPECT_EQ(boxes.LinestValue, "old value");
}

TEST_F(Estimate, ATabInABoxIsAScriptThatCannotBeBuilt) {
    test::ScriptedDialogs dialogs;
    dialogs.answer(Answer::Ok);
    TechEstimateBoxes boxes = old;
    TechInputs in = test::buyCase();
    // This fails while the script is being built, before any cell is read, so all five boxes keep
    // their text, unlike a failure inside the exchange.
    in.LastPrize = QStringLiteral("1.2\t3");
    EXPECT_EQ(runTechEstimate(Direction::Up, in, boxes), Outcome::ScriptFailed);
    EXPECT_EQ(boxes, old);
}

TEST_F(Estimate, ACalculateThroughTheSheetStoresItsEstimates) {
    test::ScriptedDialogs dialogs;
    Decval& state = DECVAL;
    test::StepRecorder w;
    w.boxes = test::techInputs("1.2345", "20", "15", "70", "1.25", "10", "1.2225", "1.2285");
    TechEstimateBoxes shown = old;
    PeriodStepWindow window = w.window();
    // The outcome is dropped, so the period step learns of the exchange only through the boxes
    // returned.
    window.estimate = [&](Direction d, const TechInputs& in) {
        runTechEstimate(d, in, shown);
        return shown;
    };
    ASSERT_EQ(runPeriodStep(state, 3, test::kPattern4, window), StepOutcome::Stored);
    const vs::TechEstimate& e = state.Tech.estimate(3);
    // The four sheet answers are stored as text, while the Linest value is stored as a real
    // number.
    EXPECT_EQ(e.Forecast, TaggedValue::text("1.2405"));
    EXPECT_EQ(e.Linest, TaggedValue::text("0.0012"));
    EXPECT_EQ(e.Trend, TaggedValue::text("1.2225"));
    EXPECT_EQ(e.Average, TaggedValue::text("1.2285"));
    EXPECT_EQ(e.LinestValue, TaggedValue::real(1.2357));
}

TEST_F(Estimate, AFailedExchangeStoresWhatTheBoxesKept) {
    // The boxes still hold the period's earlier estimates, whose Linest
    // value reads as a number: the period is stored with them.
    test::ScriptedDialogs dialogs;
    dialogs.answer(Answer::Ok);
    DECVAL.ExcelPath = TaggedValue();
    test::StepRecorder w;
    w.boxes = test::buyCase();
    // The boxes start with numbers instead of the fixture's texts, because the step has to read
    // the Linest value, 1.4, as a number to store it.
    TechEstimateBoxes shown{"1.1", "0.1", "1.2", "1.3", "1.4"};
    PeriodStepWindow window = w.window();
    window.estimate = [&](Direction d, const TechInputs& in) {
        runTechEstimate(d, in, shown);
        return shown;
    };
    ASSERT_EQ(runPeriodStep(DECVAL, 0, test::kPattern4, window), StepOutcome::Stored);
    EXPECT_EQ(DECVAL.Tech.estimate(0).Forecast, TaggedValue::text("1.1"));
    EXPECT_EQ(DECVAL.Tech.estimate(0).LinestValue, TaggedValue::real(1.4));
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kNotFoundMessage});
}

}  // namespace
