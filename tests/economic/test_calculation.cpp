// Calculate on the window's contents through the real valsorin-sheet, in
// both modes, with its failure paths.
#include "economic/calculation.h"

#include "econ_cases.h"
#include "economic/inputcheck.h"
#include "platform/numbers.h"
#include "platform/pointer.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::econ;
using vs::econ::cases::growthCase;
using vs::econ::cases::kFourDigits;
using Outcome = ExcelExchange::Outcome;

namespace {

// Row 8 holds the line estimate, row 9 the forecast and row 10 the trend. In the estimated mode
// column 2 brings the next values and column 3 their prices; in the given mode column 2 brings the
// prices. So R8C2 lands in ValLine in one mode and in PRLine in the other.
TEST(EconCells, EachModeReadsItsCellsAndOnlyValLineSilently) {
    const std::vector<CellRead>& est = cellReads(EconMode::Estimated);
    ASSERT_EQ(est.size(), 6u);
    const std::vector<std::pair<QString, EconBox>> wantEst{
        {"R8C2", EconBox::ValLine}, {"R9C2", EconBox::ValFore}, {"R10C2", EconBox::ValTrend},
        {"R8C3", EconBox::PRLine},  {"R9C3", EconBox::PRFore},  {"R10C3", EconBox::PRTrend}};
    for (std::size_t i = 0; i < est.size(); ++i) {
        EXPECT_EQ(est[i].item, wantEst[i].first);
        EXPECT_EQ(est[i].box, wantEst[i].second);
        // The first read, ValLine, is the one box written without its change rule; the other five
        // are written the ordinary way.
        EXPECT_EQ(writtenSilently(est[i].box), i == 0);
    }
    const std::vector<CellRead>& given = cellReads(EconMode::Given);
    ASSERT_EQ(given.size(), 3u);
    const std::vector<std::pair<QString, EconBox>> wantGiven{
        {"R8C2", EconBox::PRLine}, {"R9C2", EconBox::PRFore}, {"R10C2", EconBox::PRTrend}};
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(given[i].item, wantGiven[i].first);
        EXPECT_EQ(given[i].box, wantGiven[i].second);
        EXPECT_FALSE(writtenSilently(given[i].box));
    }
}

// ValLine survives the switch because it is the value the given mode prices; just ValFore and
// ValTrend lose their text.
TEST(EconCells, TheModeShowsOrHidesAndEmptiesTheOtherTwoNextValues) {
    EconInputs in = cases::growthEstimated();
    showModeBoxes(in, EconMode::Estimated);
    EXPECT_TRUE(in.valForeShown && in.valTrendShown);
    EXPECT_FALSE(in[EconBox::ValFore].isEmpty());
    showModeBoxes(in, EconMode::Given);
    EXPECT_FALSE(in.valForeShown || in.valTrendShown);
    EXPECT_TRUE(in[EconBox::ValFore].isEmpty() && in[EconBox::ValTrend].isEmpty());
    EXPECT_EQ(in[EconBox::ValLine], "3.14642857142857");
}

// NotStarted has a button event of its own, while ScriptFailed and Failed share ExchangeFailed.
TEST(EconCells, AFailureBeforeTheStartDisablesGraphTypeButNotStartingKeepsIt) {
    EXPECT_EQ(failureButtons(Outcome::NotStarted), buttonsAfter(EconEvent::ExcelNotStarted));
    EXPECT_EQ(failureButtons(Outcome::ScriptFailed), buttonsAfter(EconEvent::ExchangeFailed));
    EXPECT_EQ(failureButtons(Outcome::Failed), buttonsAfter(EconEvent::ExchangeFailed));
}

class Calculate : public ::testing::Test {
protected:
    void SetUp() override {
        DECVAL.ExcelPath = TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    }
    // Works on the caller's inputs in place and on the fixture's charts, so a second run in one
    // test starts from the boxes and charts the first one left.
    Calculation run(EconInputs& in) { return runCalculation(in, charts, kFourDigits); }

    vs::test::ScriptedDialogs dialogs;  // none unless a test scripts one
    std::array<ChartModel, 3> charts;
    vs::test::ProgramStateReset programState;  // ExcelPath, the pointer
};

// growthCase leaves ValLine empty, and that is what selects the estimated mode.
TEST_F(Calculate, EstimatedModeFillsTheSixBoxesAndDrawsTheThreeCharts) {
    EconInputs in = growthCase();
    const Calculation c = run(in);
    ASSERT_TRUE(c.ran());
    EXPECT_EQ(c.outcome, Outcome::Done);
    EXPECT_EQ(c.mode, EconMode::Estimated);
    // Worked by hand: the value rises 41/280 a step, the price 1793/236000
    // per value point; TREND shows its first element, at step 1 and at 2.1.
    EXPECT_EQ(in[EconBox::ValLine], "3.14642857142857");
    // The line estimate adds one step to the last value, 3.0 + 41/280 = 3.1464. FORECAST takes the
    // fitted line at step 8: the mean 2.5286 plus four steps gives 3.1143.
    EXPECT_EQ(in[EconBox::ValFore], "3.11428571428571");
    EXPECT_EQ(in[EconBox::ValTrend], "2.08928571428571");
    // PRLine is the last price plus one whole slope, 1.0912 + 0.0075975 = 1.0988, whatever the
    // next value is. PRFore is the fitted price at 3.1143, the forecast value.
    EXPECT_EQ(in[EconBox::PRLine], "1.09879745762712");
    EXPECT_EQ(in[EconBox::PRFore], "1.09193565375303");
    EXPECT_EQ(in[EconBox::PRTrend], "1.08422966101695");
    // ValLine took estimate 1 without its change rule: ValFore and ValTrend
    // are still shown and filled.
    EXPECT_TRUE(in.valForeShown && in.valTrendShown);
    EXPECT_EQ(transferMode(in), EconMode::Estimated);
    EXPECT_EQ(manualGraphMode(in), EconMode::Estimated);

    EXPECT_FALSE(c.drawing.failed());
    EXPECT_EQ(c.drawing.status, kTransferHint);
    // Point 8 is the next value, after the seven typed ones. Its legend is the price cut to the
    // four decimals of kFourDigits, 1.09879745762712 to 1.0988, while its label keeps the value's
    // full text.
    EXPECT_EQ(charts[0].legend(8), "1.0988");
    EXPECT_EQ(charts[1].label(8), "3.11428571428571");
    EXPECT_EQ(charts[2].label(8), "2.08928571428571");
    EXPECT_EQ(c.buttons, buttonsAfter(EconEvent::CalculateDone));
    EXPECT_TRUE(makesDefault(c.buttons, EconButton::OkcalBtn));
    EXPECT_EQ(shownEstimate(in), 0);

    // The prices go to "3 Monthly", the most recent first.
    EXPECT_EQ(c.storedPeriod, 7);
    // Slots 0 to 5 run from the sixth price box back to the first. The seventh box's 1.0912, the
    // current price, is not the one in slot 0.
    EXPECT_EQ(c.stored[0], TaggedValue::text("1.0889"));
    EXPECT_EQ(c.stored[5], TaggedValue::text("1.0842"));
    EXPECT_TRUE(dialogs.asked().empty());
}

// A filled ValLine alone makes the run a given-value one. ValFore's text and the two shown flags
// are set here to prove that they have no say, and that the run clears them.
TEST_F(Calculate, GivenModeOnTheSameDataPricesTheTypedValue) {
    EconInputs in = growthCase();
    in[EconBox::ValLine] = "3.2";
    in[EconBox::ValFore] = "left over";
    in.valForeShown = in.valTrendShown = true;
    const Calculation c = run(in);
    EXPECT_EQ(c.outcome, Outcome::Done);
    EXPECT_EQ(c.mode, EconMode::Given);
    // The same LINEST and TREND as in the estimated-value mode; FORECAST at 3.2.
    EXPECT_EQ(in[EconBox::PRLine], "1.09879745762712");
    EXPECT_EQ(in[EconBox::PRFore], "1.09258686440678");
    EXPECT_EQ(in[EconBox::PRTrend], "1.08422966101695");
    EXPECT_EQ(in[EconBox::ValLine], "3.2");
    EXPECT_FALSE(in.valForeShown || in.valTrendShown);
    EXPECT_TRUE(in[EconBox::ValFore].isEmpty());
    // One typed value serves all three charts, so their labels agree, while each chart has its own
    // price in the legend, such as 1.0926 for the forecast.
    for (const ChartModel& chart : charts) EXPECT_EQ(chart.label(8), "3.2");
    EXPECT_EQ(charts[1].legend(8), "1.0926");
}

// The first run fills ValLine, and the next run goes by that box, so it turns to the given mode
// even though transferMode still answered Estimated after the first.
TEST_F(Calculate, RightAfterAnEstimateTheNextRunPricesThatEstimate) {
    EconInputs in = growthCase();
    run(in);
    const Calculation again = run(in);
    EXPECT_EQ(again.mode, EconMode::Given);
    EXPECT_EQ(in[EconBox::ValLine], "3.14642857142857");
    EXPECT_FALSE(in.valForeShown || in.valTrendShown);
    EXPECT_TRUE(in[EconBox::ValFore].isEmpty() && in[EconBox::ValTrend].isEmpty());
    // Read from column 2 now: FORECAST at the first estimate.
    EXPECT_EQ(in[EconBox::PRLine], "1.09879745762712");
    // The fitted price at 3.14643: the mean price 1.0874857 plus 0.617857 times the slope
    // 0.0075975. It is compared as a number within a tolerance, not as text.
    EXPECT_NEAR(num::leadingNumber(in[EconBox::PRFore]), 1.092179857748184, 1e-14);
    EXPECT_EQ(in[EconBox::PRTrend], "1.08422966101695");
}

// A blank is not an empty box, so it selects the given mode. The sheet's error texts are ordinary
// answers to the exchange, hence Done; the failure shows up first in the drawing.
TEST_F(Calculate, ALoneBlankIsAGivenValueThatNoEstimateCanUse) {
    EconInputs in = growthCase();
    in[EconBox::ValLine] = " ";
    const Calculation c = run(in);
    EXPECT_EQ(c.mode, EconMode::Given);
    EXPECT_EQ(c.outcome, Outcome::Done);
    EXPECT_EQ(in[EconBox::PRLine], "#VALUE!");
    EXPECT_EQ(in[EconBox::PRFore], "#VALUE!");
    EXPECT_EQ(in[EconBox::PRTrend], "#VALUE!");
    EXPECT_EQ(c.drawing.drawn, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(c.drawing.message, kDrawingFailureMessage);
    // The buttons end as after any calculation the exchange got through.
    EXPECT_EQ(c.buttons, buttonsAfter(EconEvent::CalculateDone));
}

// Equal indicator values leave FORECAST without spread: "#DIV/0!" for its
// price alone. The other two charts are drawn and the message comes once.
TEST_F(Calculate, AnIndicatorThatDoesNotMoveFailsOnlyTheForecastChart) {
    // With every value at 2.5 the price slope counts as 0, so PRLine is 1.0912 + 0. The trend
    // chart is still drawn, which leaves the forecast as the only one without a point 8.
    EconInputs in = growthCase();
    for (EconBox b : kValueBoxes) in[b] = "2.5";
    const Calculation c = run(in);
    EXPECT_EQ(c.outcome, Outcome::Done);
    EXPECT_EQ(in[EconBox::PRFore], "#DIV/0!");
    EXPECT_EQ(in[EconBox::PRLine], "1.0912");  // no slope: the current price
    EXPECT_EQ(c.drawing.drawn, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(c.drawing.message, kDrawingFailureMessage);
    EXPECT_FALSE(charts[1].hasData());
    EXPECT_EQ(charts[1].yAxisStyle(), 2);
    EXPECT_EQ(charts[0].drawMode(), ChartModel::kDraw);
    EXPECT_EQ(c.buttons, buttonsAfter(EconEvent::CalculateDone));
    // The shown estimate draws; the forecast one would not.
    ChartModel summary;
    EXPECT_TRUE(drawSummaryChart(summary, in, kFourDigits));
    // clickG counts from 0, so 1 picks the forecast, whose price is "#DIV/0!". The summary chart
    // follows the picked estimate and reports false when that one cannot be drawn.
    clickG(in, 1);
    EXPECT_FALSE(drawSummaryChart(summary, in, kFourDigits));
}

// The estimates are fitted over all seven prices, so one unreadable text in PR3 is enough to spoil
// them. The exchange itself still ends as Done.
TEST_F(Calculate, APriceTheSheetCannotReadFailsEveryChart) {
    for (const char* bad : {"1e400", "1.2x", "\"", "abc"}) {
        EconInputs in = growthCase();
        in[EconBox::PR3] = bad;
        const Calculation c = run(in);
        EXPECT_EQ(c.outcome, Outcome::Done) << bad;
        EXPECT_EQ(in[EconBox::PRLine], "#VALUE!") << bad;
        EXPECT_EQ(c.drawing.drawn, (std::array<bool, 3>{false, false, false}));
        EXPECT_TRUE(c.drawing.failed());
        for (const ChartModel& chart : charts) EXPECT_FALSE(chart.hasData());
    }
}

// The guard gathers its messages instead of stopping at the first, country before period. It comes
// ahead of storing prices, switching buttons and drawing, so a stopped run leaves no half-done
// state.
TEST_F(Calculate, TheGuardStopsBeforeAnythingChanges) {
    EconInputs in = growthCase();
    in.country.clear();
    in.period.clear();
    const EconInputs before = in;
    const Calculation c = run(in);
    EXPECT_FALSE(c.ran());
    EXPECT_EQ(c.guard, QStringList({kNoCountryMessage, kNoPeriodMessage}));
    EXPECT_EQ(c.storedPeriod, std::nullopt);
    EXPECT_TRUE(c.buttons.empty());
    EXPECT_EQ(in.boxes, before.boxes);
    EXPECT_FALSE(charts[0].hasData());
}

// The stored period is found by its exact spelling, so "3 monthly" matches none, yet it passes the
// guard, which objects to an empty period. The chart title repeats the text as typed.
TEST_F(Calculate, APeriodInAnotherCaseStoresNothingAndCalculatesAllTheSame) {
    EconInputs in = growthCase();
    in.period = "3 monthly";
    const Calculation c = run(in);
    EXPECT_EQ(c.storedPeriod, std::nullopt);
    EXPECT_EQ(c.outcome, Outcome::Done);
    EXPECT_EQ(charts[0].graphTitle(), "Japan 3 monthly Economical Growth Analysis (Est 1)");
    // An empty indicator passes too.
    in = growthCase();
    in.indicator.clear();
    EXPECT_EQ(run(in).storedPeriod, 7);
}

// Prices are stored before the spreadsheet is started, so a missing program does not lose them.
// The scripted Ok is needed because the failure puts up a message box.
TEST_F(Calculate, WithoutTheSpreadsheetThePricesAreStoredAndTheMessageShown) {
    DECVAL.ExcelPath = TaggedValue();
    dialogs.answer(Answer::Ok);
    EconInputs in = growthCase();
    const Calculation c = run(in);
    EXPECT_EQ(c.outcome, Outcome::NotStarted);
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kNotFoundMessage});
    EXPECT_EQ(c.storedPeriod, 7);
    EXPECT_EQ(c.buttons, buttonsAfter(EconEvent::ExcelNotStarted));
    EXPECT_FALSE(makesDefault(c.buttons, EconButton::OkcalBtn));
    // The fifth step has run: the estimated-value mode's boxes are shown.
    EXPECT_TRUE(in.valForeShown && in.valTrendShown);
    EXPECT_TRUE(in[EconBox::PRLine].isEmpty());
    // The failure path has to give the pointer back too, or the window would go on looking busy.
    EXPECT_FALSE(MousePointer::isBusy());
}

// Unlike "1e400" or a quote, which reach the sheet and come back as "#VALUE!", a line break ends
// the run while the script is being made, with a message box and the ExchangeFailed buttons.
TEST_F(Calculate, ABoxNoKeyCanTypeFailsTheScriptBeforeTheStart) {
    dialogs.answer(Answer::Ok);
    EconInputs in = growthCase();
    in[EconBox::VL2] = "2\n3";  // only a file can bring a line break
    const Calculation c = run(in);
    EXPECT_EQ(c.outcome, Outcome::ScriptFailed);
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
    EXPECT_EQ(c.buttons, buttonsAfter(EconEvent::ExchangeFailed));
}

TEST_F(Calculate, ManualGraphRedrawsInTheModeTheBoxesShow) {
    EconInputs in = growthCase();
    run(in);
    clickG(in, 2);
    // A typed next value: the given-value charts at it.
    in[EconBox::ValLine] = "3.3";
    // Assigning the box does not run its change rule, so the test calls it as typing would. Right
    // after an estimate manualGraphMode answers Estimated although ValLine is filled; the rule is
    // what turns it to Given.
    nextValueChanged(in);
    const ManualGraph m = manualGraph(in, charts, kFourDigits);
    EXPECT_TRUE(m.guard.isEmpty());
    EXPECT_EQ(m.mode, EconMode::Given);
    for (const ChartModel& chart : charts) EXPECT_EQ(chart.label(8), "3.3");
    EXPECT_EQ(m.buttons, buttonsAfter(EconEvent::ManualGraphDone));
    // The third estimate was picked above, but the first is the shown one again by the end.
    EXPECT_EQ(shownEstimate(in), 0);

    in.country.clear();
    const ManualGraph stopped = manualGraph(in, charts, kFourDigits);
    EXPECT_EQ(stopped.guard, QStringList{kNoCountryMessage});
    EXPECT_TRUE(stopped.buttons.empty());
}

// The key strings that tests/sheet pins, answered through the exchange.
TEST_F(Calculate, ServesBothEconomicSheetsThroughTheExchange) {
    // No period is set, so the default one of EconInputs has to pass the guard for this run to get
    // through.
    EconInputs in;
    in.country = "Japan";
    const std::array<const char*, 7> values{"100", "102", "101", "104", "106", "105", "108"};
    const std::array<const char*, 7> prices{"1.2301", "1.2310", "1.2305", "1.2322",
                                            "1.2330", "1.2328", "1.2345"};
    for (std::size_t i = 0; i < 7; ++i) {
        in[kValueBoxes[i]] = values[i];
        in[kPriceBoxes[i]] = prices[i];
    }
    run(in);
    // The values rise 1.25 a step around a mean of 103.7143: 108 + 1.25 = 109.25, the mean plus
    // four steps is 108.7143, and the mean less three steps is 99.9643.
    EXPECT_EQ(in[EconBox::ValLine], "109.25");
    EXPECT_EQ(in[EconBox::ValFore], "108.714285714286");
    EXPECT_EQ(in[EconBox::ValTrend], "99.9642857142857");
    EXPECT_EQ(in[EconBox::PRLine], "1.23504479768786");
    EXPECT_EQ(in[EconBox::PRFore], "1.23473827415359");
    EXPECT_EQ(in[EconBox::PRTrend], "1.22999075144509");
    // Replaces the estimate 109.25 that the first run left, which the second run would otherwise
    // price. Only PRFore moves, since the line and trend prices do not depend on the next value.
    in[EconBox::ValLine] = "110";
    run(in);
    EXPECT_EQ(in[EconBox::PRLine], "1.23504479768786");
    EXPECT_EQ(in[EconBox::PRFore], "1.2354387283237");
    EXPECT_EQ(in[EconBox::PRTrend], "1.22999075144509");
}

}  // namespace
