#include "platform/yaxisscale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <vector>

using namespace vs;

namespace {

// Scales are sums and products of a few doubles: equal to a relative 1e-12.
constexpr double kRelTolerance = 1e-12;

::testing::AssertionResult close(double actual, double expected) {
    if (std::fabs(actual - expected) <= kRelTolerance * std::max(std::fabs(expected), 1e-300))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A chart's y-axis settings and data, its height, and the scale it gets.
struct ScaleCase {
    const char* name;
    int style;
    double givenMin, givenMax;
    std::vector<double> data;
    int height;
    // Expected: range, then either a round step (anchor, step) or a count
    // of evenly spread ticks.
    double min, max;
    bool roundSteps;
    double anchor, step;
    int tickCount;
    int labels;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

ChartModel modelOf(const ScaleCase& c) {
    ChartModel m;
    m.setNumSets(1);
    m.setNumPoints(std::max(1, int(c.data.size())));
    m.setYAxisStyle(c.style);
    m.setYAxisMin(c.givenMin);
    m.setYAxisMax(c.givenMax);
    for (std::size_t p = 0; p < c.data.size(); ++p) {
        m.setThisPoint(int(p) + 1);
        m.setGraphData(c.data[p]);
    }
    return m;
}

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, FollowsTheStepRule) {
    const ScaleCase& c = GetParam();
    const YAxisScale s = YAxisScale::compute(modelOf(c), c.height);
    EXPECT_TRUE(close(s.min, c.min));
    EXPECT_TRUE(close(s.max, c.max));
    ASSERT_EQ(s.roundSteps, c.roundSteps);
    if (c.roundSteps) {
        EXPECT_TRUE(close(s.anchor, c.anchor));
        EXPECT_TRUE(close(s.step, c.step));
    } else {
        EXPECT_EQ(s.tickCount, c.tickCount);
    }
    EXPECT_EQ(s.labelCount(), c.labels);
    // Whatever the case: a finite range upwards, labels within their room
    // (one to every 20 pixels, two at least).
    EXPECT_TRUE(std::isfinite(s.min) && std::isfinite(s.max));
    EXPECT_LT(s.min, s.max);
    EXPECT_LE(s.labelCount(), std::max(2, (c.height - 50) / 20));
}

// The heights: 136 is a graph-page slot (two tick spaces, four labels),
// 90 leaves room for two labels only.
INSTANTIATE_TEST_SUITE_P(
    Table, Scale,
    ::testing::Values(
        // The given range holds under style 2, not widened.
        ScaleCase{"given", 2, 115, 135, {120}, 136, 115, 135, true, 120, 10, 0, 2},
        ScaleCase{"givenNarrow", 2, 119, 127, {120}, 136, 119, 127, true, 120, 5, 0, 2},
        ScaleCase{"givenTall", 2, 120, 124.5, {121}, 260, 120, 124.5, true, 120, 1, 0, 5},
        ScaleCase{
            "givenAroundTinyData", 2, 4, 5, {1e-300, 0, -1e-300}, 150, 4, 5, true, 4, 0.5, 0, 3},
        // Too many labels for the height: the step doubles.
        ScaleCase{"givenDoubled", 2, 0, 100, {50}, 90, 0, 100, true, 0, 100, 0, 2},
        // Automatic: the data's range widened to whole steps.
        ScaleCase{"automatic", 1, 0, 0, {101, 204}, 200, 100, 220, true, 100, 20, 0, 7},
        ScaleCase{"automaticSlot", 1, 0, 0, {101, 204}, 136, 100, 250, true, 100, 50, 0, 4},
        ScaleCase{"automaticDoubled", 1, 0, 0, {101, 204}, 90, 0, 400, true, 0, 400, 0, 2},
        // Style 2 with a maximum not above the minimum: the data's range.
        ScaleCase{"givenEmpty", 2, 120, 120, {101, 204}, 200, 100, 220, true, 100, 20, 0, 7},
        ScaleCase{"givenUpsideDown", 2, 120, 10, {101, 204}, 200, 100, 220, true, 100, 20, 0, 7},
        // Values at the far ends of the doubles.
        ScaleCase{"plusMinus1e300",
                  2,
                  0,
                  0,
                  {1e300, -1e300, 0},
                  150,
                  -1e300,
                  1e300,
                  true,
                  -1e300,
                  5e299,
                  0,
                  5},
        // A range wider than a double: evenly spread ticks over it.
        ScaleCase{"widerThanADouble",
                  1,
                  0,
                  0,
                  {-1.5e308, 1.5e308},
                  136,
                  -1.5e308,
                  1.5e308,
                  false,
                  0,
                  0,
                  3,
                  3},
        // One value, equal values, no value: still a range around them.
        ScaleCase{"oneValue", 1, 0, 0, {5}, 136, 4, 6, true, 4, 1, 0, 3},
        ScaleCase{
            "equalValuesUpsideDown", 2, 20, 10, {15, 15, 15}, 150, 14, 16, true, 14, 0.5, 0, 5},
        ScaleCase{"equalLargeValues",
                  1,
                  0,
                  0,
                  {1e6, 1e6},
                  136,
                  950000,
                  1050000,
                  true,
                  950000,
                  50000,
                  0,
                  3},
        ScaleCase{"equalTinyValues", 1, 0, 0, {-1e-300, 1e-300}, 136, -1, 1, true, -1, 1, 0, 3},
        ScaleCase{"noValue", 1, 0, 0, {}, 136, 0, 1, true, 0, 0.5, 0, 3}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Scale, TicksFollowTheHeight) {
    const ChartModel::Range range{0, 1000, true};
    // Heights from a tiny slot to a whole window: more room, smaller steps,
    // never more labels than fit.
    double lastStep = HUGE_VAL;
    for (int height : {40, 90, 136, 200, 260, 420, 800}) {
        const YAxisScale s = YAxisScale::compute(range, height);
        ASSERT_TRUE(s.roundSteps) << height;
        EXPECT_LE(s.step, lastStep) << height;
        EXPECT_LE(s.labelCount(), std::max(2, (height - 50) / 20)) << height;
        EXPECT_GE(s.labelCount(), 2) << height;
        EXPECT_TRUE(close(s.min, 0)) << height;
        EXPECT_TRUE(close(s.max, 1000)) << height;
        lastStep = s.step;
    }
    EXPECT_TRUE(close(YAxisScale::compute(range, 800).step, 200));
}

}  // namespace
