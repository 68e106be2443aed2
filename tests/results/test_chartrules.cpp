// The rules every estimate chart shares: the test for values beyond 9999
// with its reading rule, the sole extremes as axis limits, and the opening
// every chart's routine runs before its body.
#include "results/chartrules.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace vs;

namespace {

// All far below the limit, so that with these prices the result hangs on the estimates alone.
const std::vector<QString> kPrices{"1.5", "1.4", "1.3", "1.2", "1.1", "1.0", "1.6"};

// The limit itself is not large: 9999 passes as a price and as an estimate, 9999.01 does not. The
// large value is placed first, last and among the estimates, so a search that skips an end would
// be noticed.
TEST(LargeValues, StrictlyAbove9999InAnyPlace) {
    EXPECT_FALSE(holdsLargeValue(kPrices, {"1", "2", "3"}, BoxReading::Leading));
    EXPECT_FALSE(holdsLargeValue({"9999", "1"}, {"9999"}, BoxReading::Leading));
    EXPECT_FALSE(holdsLargeValue({"9,999.00"}, {}, BoxReading::Strict));
    EXPECT_TRUE(holdsLargeValue({"9999.01", "1"}, {"1"}, BoxReading::Leading));
    EXPECT_TRUE(holdsLargeValue({"1", "10,000"}, {"1"}, BoxReading::Leading));
    EXPECT_TRUE(holdsLargeValue(kPrices, {"1", "1", "9999.5"}, BoxReading::Leading));
}

TEST(LargeValues, TheEstimatesReadingIsTheCallers) {
    // The trend charts read an estimate by its leading number: letters after
    // it, or no number at all, never fail.
    EXPECT_TRUE(holdsLargeValue(kPrices, {"1e5 units"}, BoxReading::Leading));
    // Text without a number counts as not large under the leading reading, and so does an empty
    // box.
    EXPECT_FALSE(holdsLargeValue(kPrices, {"#VALUE!", ""}, BoxReading::Leading));
    // The economic charts read it strictly.
    EXPECT_THROW(holdsLargeValue(kPrices, {"1e5 units"}, BoxReading::Strict), ConversionError);
    EXPECT_TRUE(holdsLargeValue(kPrices, {"1e5"}, BoxReading::Strict));
}

// Prices are read strictly even when the caller asks for the leading reading, which applies to the
// estimates only.
TEST(LargeValues, APriceThatIsNoNumberFailsWhateverElseHolds) {
    // 10000 alone would settle the answer, yet the empty price after it must still throw: the
    // prices have to be read to the end before a result is returned.
    EXPECT_THROW(holdsLargeValue({"10000", ""}, {"1"}, BoxReading::Leading), ConversionError);
    EXPECT_THROW(holdsLargeValue({"1.2x"}, {}, BoxReading::Leading), ConversionError);
    // A comma passes as a thousands separator, as in "10,000" above, but not as a decimal sign.
    EXPECT_THROW(holdsLargeValue({"1,6"}, {}, BoxReading::Leading), ConversionError);
}

// The expected results are zero-based positions in values, not the values themselves. They are
// empty when the extreme occurs more than once or there are no values.
struct ExtremeCase {
    const char* name;
    std::vector<double> values;
    std::optional<std::size_t> top;
    std::optional<std::size_t> bottom;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
    *os << c.name;
}

class SoleExtremes : public ::testing::TestWithParam<ExtremeCase> {};

// The two ends are judged independently: with 1.6 at positions 1 and 3 there is no sole maximum,
// while 1.0 at position 7 is still the sole minimum.
TEST_P(SoleExtremes, OneValueBeyondAllOthersOrNone) {
    const ExtremeCase& c = GetParam();
    EXPECT_EQ(soleMaximum(c.values), c.top);
    EXPECT_EQ(soleMinimum(c.values), c.bottom);
}

constexpr auto kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, SoleExtremes,
    ::testing::Values(
        ExtremeCase{"distinct", {9.5, 9.8, 10.2, 9.9, 9.7, 9.6, 10.0, 10.1}, 2, 0},
        ExtremeCase{"the last above all", {1, 2, 3, 4, 5, 6, 7, 8}, 7, 0},
        ExtremeCase{"a tie at the top", {1.5, 1.6, 1.3, 1.6, 1.2, 1.1, 1.4, 1.0}, kNone, 7},
        ExtremeCase{
            "the last equal to the top", {1.5, 1.6, 1.3, 1.2, 1.1, 1.0, 1.4, 1.6}, kNone, 5},
        ExtremeCase{"a tie at the bottom", {1.0, 1.6, 1.3, 1.0, 1.2, 1.1, 1.4, 1.5}, 1, kNone},
        ExtremeCase{"all equal", {2, 2, 2, 2, 2, 2, 2, 2}, kNone, kNone},
        ExtremeCase{"all equal and one above", {2, 2, 2, 2, 2, 2, 2, 3}, 7, kNone},
        ExtremeCase{"a tie in the middle", {3, 2, 2, 1.5, 1.7, 1.8, 1.9, 1.6}, 0, 3},
        ExtremeCase{"none", {}, kNone, kNone}));

TEST(SetSoleLimits, WritesEachLimitOrTheAutomaticRange) {
    ChartModel c;
    c.setYAxisStyle(ChartModel::kGivenRange);
    setSoleLimits(c, {9.5, 9.8, 10.2, 9.9, 9.7, 9.6, 10.0, 10.1});
    EXPECT_EQ(c.yAxisMax(), 10.2);
    EXPECT_EQ(c.yAxisMin(), 9.5);
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);

    ChartModel top;
    top.setYAxisStyle(ChartModel::kGivenRange);
    // 3 occurs twice, so there is no sole maximum and the style falls back to automatic; the sole
    // minimum 1 is written all the same.
    setSoleLimits(top, {2, 3, 3, 1});
    EXPECT_EQ(top.yAxisStyle(), ChartModel::kAutomaticRange);
    EXPECT_EQ(top.yAxisMin(), 1);

    // An automatic range chosen before stays, and the limits are written.
    ChartModel large;
    large.setYAxisStyle(ChartModel::kAutomaticRange);
    // Both extremes are sole here, which must not turn the style back to the given range.
    setSoleLimits(large, {10000, 2, 3});
    EXPECT_EQ(large.yAxisStyle(), ChartModel::kAutomaticRange);
    EXPECT_EQ(large.yAxisMax(), 10000);
    EXPECT_EQ(large.yAxisMin(), 2);
}

// One Graph Type cycle for every analysis: 1, 2, 3, then back to 0 on every
// chart once the next type is refused.
TEST(GraphTypeCycle, StepsEveryChartAndStartsAgainAtTheFirstRefused) {
    ChartModel a, b;
    int count = 0;
    std::vector<int> seen;
    for (int click = 0; click < 5; ++click) {
        // The returned count is the only state between clicks, so it has to be passed in again.
        // The fourth click goes from 3 to 0, the fifth to 1.
        count = nextGraphType(count, {&a, &b});
        seen.push_back(count);
        EXPECT_EQ(a.graphType(), count);
        EXPECT_EQ(b.graphType(), count);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
}

// A chart as an earlier drawing left it: data, a label, a legend, titles,
// the given range and the auxiliary flag 0.
ChartModel drawnBefore() {
    ChartModel c;
    c.setNumSets(2);
    c.setNumPoints(2);
    c.setThisSet(1);
    c.setThisPoint(1);
    c.setGraphData(3.5);
    c.setLabelText(QStringLiteral("old label"));
    c.setLegendText(QStringLiteral("old legend"));
    c.setGraphTitle(QStringLiteral("old graph"));
    c.setBottomTitle(QStringLiteral("old bottom"));
    c.setLeftTitle(QStringLiteral("old left"));
    c.setYAxisStyle(ChartModel::kGivenRange);
    c.setAuxiliary(0);
    c.setDrawMode(ChartModel::kDraw);
    return c;
}

bool emptied(const ChartModel& c) {
    return !c.hasData() && c.label(1).isEmpty() && c.legend(1).isEmpty();
}

TEST(ChartOpening, WritesEachStepIntoEveryChartInItsOrder) {
    ChartModel a = drawnBefore(), b = drawnBefore();
    a.setAuxiliary(1);
    OpeningReads reads;
    reads.title = [](ChartOpening step, std::size_t chart) -> std::optional<QString> {
        if (step == ChartOpening::GraphTitle && chart == 1)
            return std::nullopt;
        return QStringLiteral("%1 of %2").arg(int(step)).arg(chart);
    };
    const std::vector<bool> open =
        writeOpening({ChartOpening::DataReset, ChartOpening::ModeFlagOff, ChartOpening::BottomTitle,
                      ChartOpening::GraphTitle, ChartOpening::LeftTitle},
                     {&a, &b}, reads);
    EXPECT_EQ(open, (std::vector<bool>{true, true}));
    for (const ChartModel* c : {&a, &b}) {
        EXPECT_TRUE(emptied(*c));
        EXPECT_EQ(c->auxiliary(), 0);
        // Only the drawing's own last step draws.
        EXPECT_EQ(c->drawMode(), ChartModel::kDraw);
        EXPECT_EQ(c->numSets(), 2);
    }
    EXPECT_EQ(a.bottomTitle(), QStringLiteral("%1 of 0").arg(int(ChartOpening::BottomTitle)));
    EXPECT_EQ(a.graphTitle(), QStringLiteral("%1 of 0").arg(int(ChartOpening::GraphTitle)));
    EXPECT_EQ(a.leftTitle(), QStringLiteral("%1 of 0").arg(int(ChartOpening::LeftTitle)));
    EXPECT_EQ(b.graphTitle(), "old graph");
    EXPECT_EQ(b.leftTitle(), QStringLiteral("%1 of 1").arg(int(ChartOpening::LeftTitle)));
}

// The range steps in either order: the later one holds.
TEST(ChartOpening, TheLaterRangeStepHolds) {
    OpeningReads large;
    large.largeValue = [] { return std::optional<bool>(true); };
    ChartModel given = drawnBefore(), automatic = drawnBefore();
    writeOpening({ChartOpening::LargeValues, ChartOpening::GivenRange}, {&given}, large);
    writeOpening({ChartOpening::GivenRange, ChartOpening::LargeValues}, {&automatic}, large);
    EXPECT_EQ(given.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(automatic.yAxisStyle(), ChartModel::kAutomaticRange);

    OpeningReads small;
    small.largeValue = [] { return std::optional<bool>(false); };
    ChartModel kept = drawnBefore();
    writeOpening({ChartOpening::GivenRange, ChartOpening::LargeValues, ChartOpening::ModeFlagOn},
                 {&kept}, small);
    EXPECT_EQ(kept.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(kept.auxiliary(), 1);
}

// A chart that does not go on past the large-value test keeps the steps
// before it, its range included; the others take the test and the rest.
TEST(ChartOpening, AChartLeftAtTheLargeValueTestKeepsTheStepsBefore) {
    std::vector<ChartModel> c{drawnBefore(), drawnBefore(), drawnBefore()};
    int tests = 0;
    OpeningReads reads;
    reads.largeValue = [&] {
        ++tests;
        return std::optional<bool>(true);
    };
    reads.goesOn = [](std::size_t chart) { return chart != 1; };
    reads.title = [](ChartOpening, std::size_t) { return std::optional<QString>("new left"); };
    const std::vector<bool> open =
        writeOpening({ChartOpening::DataReset, ChartOpening::GivenRange, ChartOpening::LargeValues,
                      ChartOpening::ModeFlagOn, ChartOpening::LeftTitle},
                     {&c[0], &c[1], &c[2]}, reads);
    EXPECT_EQ(open, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tests, 1);
    for (std::size_t k : {0, 2}) {
        EXPECT_EQ(c[k].yAxisStyle(), ChartModel::kAutomaticRange) << k;
        EXPECT_EQ(c[k].auxiliary(), 1) << k;
        EXPECT_EQ(c[k].leftTitle(), "new left") << k;
    }
    EXPECT_TRUE(emptied(c[1]));
    EXPECT_EQ(c[1].yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(c[1].auxiliary(), 0);
    EXPECT_EQ(c[1].leftTitle(), "old left");
}

// Values that cannot be read end every chart at the test, whether the
// reading says so or throws; the steps before stay written.
TEST(ChartOpening, UnreadableValuesEndEveryChartAtTheTest) {
    const std::vector<ChartOpening> steps{ChartOpening::DataReset, ChartOpening::LargeValues,
                                          ChartOpening::ModeFlagOn};
    ChartModel a = drawnBefore(), b = drawnBefore();
    OpeningReads unreadable;
    unreadable.largeValue = [] { return std::optional<bool>(); };
    EXPECT_EQ(writeOpening(steps, {&a, &b}, unreadable), (std::vector<bool>{false, false}));
    ChartModel thrown = drawnBefore();
    OpeningReads throwing;
    throwing.largeValue = []() -> std::optional<bool> { throw ConversionError("no number"); };
    EXPECT_THROW(writeOpening(steps, {&thrown}, throwing), ConversionError);
    for (const ChartModel* c : {&a, &b, &thrown}) {
        EXPECT_TRUE(emptied(*c));
        EXPECT_EQ(c->auxiliary(), 0);
        EXPECT_EQ(c->yAxisStyle(), ChartModel::kGivenRange);
    }
}

}  // namespace
