// The economic estimate chart in the window's three charts and in the
// Summary, on a realistic four-digit case in both modes.
#include "economic/econchart.h"

#include "econ_cases.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

using namespace vs;
using namespace vs::econ;
using vs::econ::cases::growthEstimated;
using vs::econ::cases::growthGiven;
using vs::econ::cases::kFourDigits;

namespace {

// The tolerance is relative: for an expected 1.0988 it allows about 1.1e-12. For a limit that was
// not written the expected value is 0, so the tolerance is 0 as well and the axis must read
// exactly 0.
constexpr double kFit = 1e-12;  // a spreadsheet answer read back

// What one drawn chart should hold beyond what every one holds.
struct Expected {
    // The tests fill this struct by position, so the order of the fields matters. Swapping two of
    // the same type, such as label8 and estimate or max and min, would still compile.
    QString title;
    QString label8;             // empty: none
    QString estimate;           // set 2 point 8 and legend 8 as price text; empty: none
    std::optional<double> max;  // nullopt: not written (reads 0 on a new chart)
    std::optional<double> min;
    int style;
};

// These are the prices after formatting, not as typed: "1.0880" loses its last zero. The value
// texts below are labels and stay as typed, so "3.0" keeps its zero.
const QStringList kPriceTexts{"1.0842", "1.0857", "1.0851", "1.088", "1.0893", "1.0889", "1.0912"};
const QStringList kValueTexts{"2.1", "2.3", "2.2", "2.6", "2.8", "2.7", "3.0"};

// Checks a whole drawn chart. Sets and points count from 1 while the text lists count from 0,
// hence the p - 1. Set 1 holds the positions 1 to 8, set 2 the seven prices and the estimate at
// point 8, and sets 3 to 8 must stay empty.
void expectChart(const ChartModel& c, const Expected& e) {
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(c.auxiliary(), 1);
    EXPECT_EQ(c.graphTitle(), e.title);
    EXPECT_EQ(c.bottomTitle(), "Moving of Japan's 3 Monthly Economical Growth");
    EXPECT_EQ(c.leftTitle(), "Price Range");
    EXPECT_EQ(c.numSets(), 8);
    EXPECT_EQ(c.numPoints(), 8);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(c.data(1, p), double(p)) << "set 1 point " << p;
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(c.label(p), kValueTexts[p - 1]) << "label " << p;
        EXPECT_EQ(c.data(2, p), num::strictNumber(kPriceTexts[p - 1])) << "set 2 point " << p;
        EXPECT_EQ(c.legend(p), kPriceTexts[p - 1]) << "legend " << p;
    }
    EXPECT_EQ(c.label(8), e.label8);
    EXPECT_EQ(c.legend(8), e.estimate);
    // Without an estimate point 8 must hold no data at all. A 0 there would be drawn as a price.
    if (e.estimate.isEmpty())
        EXPECT_EQ(c.data(2, 8), std::nullopt);
    else
        EXPECT_EQ(c.data(2, 8), num::strictNumber(e.estimate));
    for (int s = 3; s <= 8; ++s)
        for (int p = 1; p <= 8; ++p) EXPECT_EQ(c.data(s, p), std::nullopt);
    EXPECT_NEAR(c.yAxisMax(), e.max.value_or(0), std::fabs(e.max.value_or(0)) * kFit);
    EXPECT_NEAR(c.yAxisMin(), e.min.value_or(0), std::fabs(e.min.value_or(0)) * kFit);
    EXPECT_EQ(c.yAxisStyle(), e.style);
    // The second label pass runs under set 8.
    EXPECT_EQ(c.thisSet(), 8);
    EXPECT_EQ(c.thisPoint(), 8);
}

const QString kTitle = "Japan 3 Monthly Economical Growth Analysis";

// The three charts live through a whole test, so a second draw goes over the first. An axis limit
// that a draw does not write keeps its earlier value.
class WindowCharts : public ::testing::Test {
protected:
    WindowDrawing draw(const EconInputs& in, EconMode mode) {
        return drawWindowCharts(charts, in, mode, kFourDigits);
    }
    std::array<ChartModel, 3> charts;
};

TEST_F(WindowCharts, EstimatedModeDrawsEachEstimateAtItsOwnNextValue) {
    const WindowDrawing d = draw(growthEstimated(), EconMode::Estimated);
    EXPECT_EQ(d.drawn, (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(d.failed());
    EXPECT_EQ(d.status, "Click Ok button to transfer displaying graph to summary page");
    // Each estimate lies above the prices but the third, which lies
    // between them and shows as 1.0842 only once formatted.
    expectChart(charts[0],
                {kTitle + " (Est 1)", "3.14642857142857", "1.0988", 1.09879745762712, 1.0842, 2});
    expectChart(charts[1],
                {kTitle + " (Est 2)", "3.11428571428571", "1.0919", 1.09193565375303, 1.0842, 2});
    // The third estimate, 1.08422966, is just above the lowest price 1.0842. Both limits therefore
    // come from the prices: 1.0842 below and the current 1.0912 above.
    expectChart(charts[2], {kTitle + " (Est 3)", "2.08928571428571", "1.0842", 1.0912, 1.0842, 2});
}

// The estimates' prices still differ from chart to chart; only the label at point 8 is shared,
// because there is a single typed next value.
TEST_F(WindowCharts, GivenModeLabelsEveryEstimateWithTheTypedValue) {
    const WindowDrawing d = draw(growthGiven(), EconMode::Given);
    EXPECT_FALSE(d.failed());
    expectChart(charts[0], {kTitle + " (Est 1)", "3.2", "1.0988", 1.09879745762712, 1.0842, 2});
    expectChart(charts[1], {kTitle + " (Est 2)", "3.2", "1.0926", 1.09258686440678, 1.0842, 2});
    expectChart(charts[2], {kTitle + " (Est 3)", "3.2", "1.0842", 1.0912, 1.0842, 2});
}

TEST_F(WindowCharts, TheModeOnlyChangesPointEightsLabel) {
    // The same boxes drawn in both modes.
    const EconInputs in = growthEstimated();
    draw(in, EconMode::Given);
    // The charts are copied before the second draw, which overwrites them. Chart 1 would show the
    // same label in both modes, so the last line checks the second chart, where the labels differ.
    const std::array<ChartModel, 3> given = charts;
    draw(in, EconMode::Estimated);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(given[k].label(8), "3.14642857142857");
        EXPECT_EQ(given[k].legend(8), charts[k].legend(8));
        EXPECT_EQ(given[k].data(2, 8), charts[k].data(2, 8));
        EXPECT_EQ(given[k].yAxisMax(), charts[k].yAxisMax());
    }
    EXPECT_EQ(charts[1].label(8), "3.11428571428571");
}

TEST_F(WindowCharts, AValueAbove9999AnywhereMakesAllThreeAutomatic) {
    EconInputs in = growthEstimated();
    // The bound itself does not count: at 9999 the given range stays, and only a value above it
    // turns the axis automatic.
    in[EconBox::CurPR] = "9999";
    draw(in, EconMode::Estimated);
    for (const ChartModel& c : charts) EXPECT_EQ(c.yAxisStyle(), 2);
    EXPECT_EQ(charts[0].yAxisMax(), 9999);

    // This estimate belongs to the third chart alone, yet all three change style, so their axes
    // stay of one kind. The limits remain each chart's own: 9999 is the highest of the first
    // chart's eight values and 9999.5 of the third's.
    in[EconBox::PRTrend] = "9999.5";
    draw(in, EconMode::Estimated);
    for (const ChartModel& c : charts) EXPECT_EQ(c.yAxisStyle(), 1);
    // The limits are still written.
    EXPECT_EQ(charts[0].yAxisMax(), 9999);
    EXPECT_EQ(charts[0].yAxisMin(), 1.0842);
    EXPECT_EQ(charts[2].yAxisMax(), 9999.5);
}

TEST_F(WindowCharts, ASharedExtremeWritesNoLimitAndTheRangeTurnsAutomatic) {
    EconInputs in = growthEstimated();
    // The current price is 1.0912 too. In the third chart no single value is the highest, so no
    // maximum is written; the first chart's estimate 1.0988 lies above both and gives it one.
    in[EconBox::PR5] = "1.0912";  // the highest price twice
    draw(in, EconMode::Estimated);
    // Charts 1 and 2 have their estimate above both.
    EXPECT_EQ(charts[0].yAxisStyle(), 2);
    EXPECT_EQ(charts[2].yAxisStyle(), 1);
    EXPECT_EQ(charts[2].yAxisMax(), 0);  // never written
    EXPECT_EQ(charts[2].yAxisMin(), 1.0842);

    // The estimate equal to the lowest price; the limits of a drawing
    // before stay on the chart, so a new one shows what is written.
    in[EconBox::PRTrend] = "1.0842";
    // Without new charts the minimum 1.0842 written by the draw above would still be there and
    // hide that this draw writes none.
    charts = {};
    draw(in, EconMode::Estimated);
    EXPECT_EQ(charts[2].yAxisStyle(), 1);
    EXPECT_EQ(charts[2].yAxisMin(), 0);

    // Below every price it is the minimum.
    in[EconBox::PRTrend] = "1.08";
    draw(in, EconMode::Estimated);
    EXPECT_EQ(charts[2].yAxisMin(), 1.08);
}

// The first draw gives the charts something to lose. One bad price is enough to empty all three,
// since every chart plots the same seven prices.
TEST_F(WindowCharts, APriceThatIsNoNumberLeavesAllThreeResetWithTheGivenRange) {
    draw(growthEstimated(), EconMode::Estimated);
    for (const char* bad : {"", "abc", "1.2x", "1,6", "1e400", "#VALUE!"}) {
        EconInputs in = growthEstimated();
        in[EconBox::PR4] = bad;
        // The style is set to automatic beforehand, so reading 2 afterwards shows that the failing
        // draw put the given range back.
        charts[1].setYAxisStyle(1);
        const WindowDrawing d = draw(in, EconMode::Estimated);
        EXPECT_EQ(d.message, "Some error acure in drawing the graph") << bad;
        EXPECT_TRUE(d.status.isEmpty());
        EXPECT_EQ(d.drawn, (std::array<bool, 3>{false, false, false}));
        for (const ChartModel& c : charts) {
            EXPECT_FALSE(c.hasData()) << bad;
            EXPECT_EQ(c.yAxisStyle(), 2);
            EXPECT_TRUE(c.legend(1).isEmpty());
            // The draw mode stays as it was.
            EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
        }
    }
}

// The spreadsheet answers "#DIV/0!" for FORECAST when the indicator does not
// move: that chart alone stays reset, the other two are drawn, and the
// message comes once.
TEST_F(WindowCharts, AnEstimateThatIsNoNumberFailsOnlyItsOwnChart) {
    EconInputs in = growthEstimated();
    in[EconBox::PRFore] = "#DIV/0!";
    // A failing estimate must not hide another one above 9999: the first and third charts turn
    // automatic, while the second, which is not drawn, stays at the given range.
    in[EconBox::PRTrend] = "9999.5";
    const WindowDrawing d = draw(in, EconMode::Estimated);
    EXPECT_EQ(d.drawn, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(d.message, "Some error acure in drawing the graph");
    EXPECT_TRUE(d.status.isEmpty());
    EXPECT_FALSE(charts[1].hasData());
    EXPECT_EQ(charts[1].yAxisStyle(), 2);
    // This chart was never drawn, so its mode is still the one it started with. A failed draw does
    // not set it.
    EXPECT_EQ(charts[1].drawMode(), ChartModel::kClear);
    EXPECT_EQ(charts[0].drawMode(), ChartModel::kDraw);
    EXPECT_EQ(charts[0].legend(8), "1.0988");
    // The 9999 test reads the estimates that are numbers.
    EXPECT_EQ(charts[0].yAxisStyle(), 1);
    EXPECT_EQ(charts[2].yAxisMax(), 9999.5);
}

// A next value is only a label, so a bad one does not fail the chart. The leading number of "abc"
// is 0 and that of "12.5 units" is 12.5.
TEST_F(WindowCharts, ANextValueThatIsNoNumberLabelsPointEightWithItsLeadingNumber) {
    EconInputs in = growthEstimated();
    in[EconBox::ValFore] = "abc";
    in[EconBox::ValTrend] = "12.5 units";
    const WindowDrawing d = draw(in, EconMode::Estimated);
    EXPECT_FALSE(d.failed());
    EXPECT_EQ(charts[1].label(8), "0");
    EXPECT_EQ(charts[2].label(8), "12.5");
}

// The titles are put together with fixed blanks around the period, so an empty one leaves two
// blanks in a row.
TEST_F(WindowCharts, AnEmptyPeriodLeavesItsBlanksInBothTitles) {
    EconInputs in = growthEstimated();
    in.period.clear();
    draw(in, EconMode::Estimated);
    EXPECT_EQ(charts[0].graphTitle(), "Japan  Economical Growth Analysis (Est 1)");
    EXPECT_EQ(charts[0].bottomTitle(), "Moving of Japan's  Economical Growth");
}

// One set of eight values and the limits expected from it. nullopt means that the extreme is
// shared and no limit is written.
struct AxisCase {
    double estimate;
    std::array<double, 7> prices;
    std::optional<double> max;
    std::optional<double> min;
};

// googletest finds this overload through the type's namespace and uses it to name the case in a
// failure.
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << "E " << c.estimate;
}

class EconAxis : public ::testing::TestWithParam<AxisCase> {};

// The comparison can be exact because a limit is one of the eight values itself, not a computed
// one. With the rising prices, 1.30 is alone at the top and becomes the maximum, 1.22 leaves it to
// the price 1.25, and 1.25 ties with that price, so there is none.
TEST_P(EconAxis, TakesTheOneValueBeyondTheOtherSeven) {
    const AxisCase& c = GetParam();
    const AxisLimits l = axisLimits(c.prices, c.estimate);
    EXPECT_EQ(l.max, c.max);
    EXPECT_EQ(l.min, c.min);
}

constexpr std::array<double, 7> kRising{1.10, 1.12, 1.15, 1.13, 1.18, 1.20, 1.25};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EconAxis,
    ::testing::Values(
        AxisCase{1.30, kRising, 1.30, 1.10}, AxisCase{1.22, kRising, 1.25, 1.10},
        AxisCase{1.25, kRising, std::nullopt, 1.10},
        AxisCase{1.20, {1.10, 1.12, 1.15, 1.13, 1.30, 1.30, 1.25}, std::nullopt, 1.10},
        AxisCase{1.00, kRising, 1.25, 1.00},
        AxisCase{1.10, {1.10, 1.12, 1.15, 1.13, 1.18, 1.20, 1.10}, 1.20, std::nullopt},
        // Ordered as numbers, whatever their texts' lengths.
        AxisCase{99.0, {98.50, 100.20, 99.1, 99.2, 99.3, 99.4, 99.5}, 100.20, 98.50},
        AxisCase{5, {5, 5, 5, 5, 5, 5, 5}, std::nullopt, std::nullopt}));

// The counter belongs to the caller and is moved on by each click. It starts at 0, so the first
// click shows type 1; after 3 the next click goes back to 0, and the charts follow the counter.
TEST(EconGraphType, StepsThroughTheTypesAndStartsAgainAtTheFirstRefused) {
    std::array<ChartModel, 3> charts;
    int counter = 0;
    std::vector<int> types;
    for (int click = 0; click < 6; ++click) {
        stepGraphType(counter, charts[0], charts[1], charts[2]);
        types.push_back(charts[2].graphType());
        EXPECT_EQ(charts[0].graphType(), counter);
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

// ---- The Summary transfer ----

class SummaryChart : public ::testing::Test {
protected:
    bool transfer(const EconInputs& in) { return drawSummaryChart(chart, in, kFourDigits); }
    ChartModel chart;
};

TEST_F(SummaryChart, DrawsTheShownEstimateUnderATitleWithoutItsNumber) {
    EconInputs in = growthEstimated();
    in.bold = {false, true, false};
    ASSERT_TRUE(transfer(in));
    expectChart(chart, {kTitle, "3.11428571428571", "1.0919", 1.09193565375303, 1.0842, 2});
}

// The bold button picks the price, here the third estimate's 1.0842, but the label comes from the
// one typed value.
TEST_F(SummaryChart, GivenModeLabelsWithTheTypedValueWhateverTheButton) {
    EconInputs in = growthGiven();
    in.bold = {false, false, true};
    ASSERT_TRUE(transfer(in));
    expectChart(chart, {kTitle, "3.2", "1.0842", 1.0912, 1.0842, 2});
    // Only one of ValFore and ValTrend shown is the given-value mode too.
    in = growthEstimated();
    // Both boxes must be shown for the estimated mode. With one hidden the label is ValLine's
    // 3.146 and not the 2.089 that belongs to the third estimate.
    in.valTrendShown = false;
    in.bold = {false, false, true};
    ASSERT_TRUE(transfer(in));
    EXPECT_EQ(chart.label(8), "3.14642857142857");
}

// The prices are drawn all the same, but the limits need the eighth value, so neither is written.
// The typed value still labels point 8; in the estimated mode the label depends on the bold button
// too, so it is empty.
TEST_F(SummaryChart, WithoutABoldButtonNoEstimateAndNoRange) {
    EconInputs in = growthGiven();
    in.bold = {};
    ASSERT_TRUE(transfer(in));
    expectChart(chart, {kTitle, "3.2", "", std::nullopt, std::nullopt, 2});
    in = growthEstimated();
    in.bold = {};
    ASSERT_TRUE(transfer(in));
    EXPECT_TRUE(chart.label(8).isEmpty());
}

// The test covers the seven prices and all three estimates. The limits use only what is drawn, so
// the maximum stays at the shown 1.0988.
TEST_F(SummaryChart, AnyTenthValueAbove9999MakesItAutomatic) {
    EconInputs in = growthEstimated();
    in[EconBox::PRTrend] = "9999.01";  // not the shown estimate
    ASSERT_TRUE(transfer(in));
    EXPECT_EQ(chart.yAxisStyle(), 1);
    EXPECT_EQ(chart.yAxisMax(), 1.09879745762712);
}

// Unlike the window's charts, the Summary's keeps its earlier drawing when a transfer fails; only
// the axis goes back to the given range. The 12000 drawn first makes the axis automatic, so that
// change can be seen.
TEST_F(SummaryChart, AFailureLeavesTheGivenRangeAndTheEarlierDrawing) {
    EconInputs in = growthEstimated();
    in[EconBox::CurPR] = "12000";
    ASSERT_TRUE(transfer(in));
    ASSERT_EQ(chart.yAxisStyle(), 1);
    const QString before = chart.legend(7);
    for (auto [box, bad] : {std::pair{EconBox::PR1, ""}, std::pair{EconBox::CurPR, "1.2x"},
                            std::pair{EconBox::PRLine, "1.0988x"}}) {
        // Each round starts from the good inputs again, so exactly one box is bad at a time: a
        // price, the current price, and then the shown estimate.
        EconInputs failing = in;
        failing[box] = bad;
        EXPECT_FALSE(transfer(failing)) << boxInfo(box).name;
        EXPECT_EQ(chart.yAxisStyle(), 2);
        EXPECT_EQ(chart.legend(7), before);
        EXPECT_EQ(chart.drawMode(), ChartModel::kDraw);
    }
    // On a chart never drawn it stays undrawn.
    ChartModel fresh;
    in[EconBox::PR1].clear();
    EXPECT_FALSE(drawSummaryChart(fresh, in, kFourDigits));
    EXPECT_EQ(fresh.drawMode(), ChartModel::kClear);
    EXPECT_FALSE(fresh.hasData());
}

TEST_F(SummaryChart, OnlyTheShownEstimateMustBeANumber) {
    EconInputs in = growthEstimated();
    in[EconBox::PRFore] = "#DIV/0!";
    EXPECT_TRUE(transfer(in));
    EXPECT_EQ(chart.legend(8), "1.0988");
    // With the forecast's button bold the same "#DIV/0!" now stops the transfer, and the legend
    // still shows the first estimate from the drawing before.
    in.bold = {false, true, false};
    chart.setYAxisStyle(1);
    EXPECT_FALSE(transfer(in));
    EXPECT_EQ(chart.legend(8), "1.0988");
    EXPECT_EQ(chart.yAxisStyle(), 2);
}

TEST_F(SummaryChart, AGroupedEstimatePassesTheTestAndDrawsItsLeadingNumber) {
    EconInputs in = growthEstimated();
    in[EconBox::PRLine] = "1,234.5";
    ASSERT_TRUE(transfer(in));
    // Reading stops at the comma, so "1,234.5" is drawn as 1. That is below the lowest price
    // 1.0842 and becomes the minimum, which leaves the current price 1.0912 as the maximum.
    EXPECT_EQ(chart.data(2, 8), 1.0);
    EXPECT_EQ(chart.legend(8), "1");
    EXPECT_EQ(chart.yAxisMin(), 1.0);
    EXPECT_EQ(chart.yAxisMax(), 1.0912);
}

}  // namespace
