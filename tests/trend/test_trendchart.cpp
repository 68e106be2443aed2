// The trend estimate chart in each of its targets: the window's three
// charts, the Summary's chart and a graph page slot.
#include "trend/trendchart.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::trend;

namespace {

// Groups thousands with commas and shows at most four decimals, without closing zeros: "1.2310"
// appears as "1.231".
constexpr const char* kFourDigits = "###,###,###.####";

// A rising four-digit week with the spreadsheet's three estimates.
TrendChartInput rising() {
    TrendChartInput in;
    // Prize1, the newest, comes first here, while the charts draw the oldest first: Prize6 becomes
    // point 1 and Prize1 point 6, followed by the current price and the estimate.
    in.prices.prize = {"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"};
    in.prices.current = "1.2360";
    in.estimates = {"1.23700714285714", "1.23715714285714", "1.23010714285714"};
    in.periodText = "Daily";
    in.currency1 = "USD";
    in.currency2 = "JPY";
    in.priceFormat = kFourDigits;
    // The Summary and page charts draw the one estimate whose button is bold, here the first. The
    // window's charts draw all three whatever is bold.
    in.bold = {true, false, false};
    return in;
}

// The pointers from all() lead into this object, so it must outlive their use.
struct Charts {
    ChartModel g1, g2, g3;
    std::array<ChartModel*, kEstimates> all() { return {&g1, &g2, &g3}; }
};

// Checks the eight points against the texts they are shown as. A chart has eight sets, but only
// sets 1 and 2 carry numbers, the same ones in both, and sets 3 to 8 stay empty. A failed ASSERT
// ends this helper only, and the calling test goes on.
void expectPoints(const ChartModel& c, const std::array<QString, kChartPoints>& values) {
    ASSERT_EQ(c.numSets(), 8);
    ASSERT_EQ(c.numPoints(), 8);
    for (int p = 1; p <= kChartPoints; ++p) {
        // The plotted number is read back from the shown text, so it is the rounded one: 1.2372
        // for an estimate of 1.23715714285714.
        const double v = num::strictNumber(values[std::size_t(p - 1)]);
        EXPECT_EQ(c.data(1, p), v) << "point " << p;
        EXPECT_EQ(c.data(2, p), v) << "point " << p;
        for (int s = 3; s <= 8; ++s) EXPECT_FALSE(c.data(s, p)) << s << "," << p;
        EXPECT_EQ(c.label(p), kTrendPointWords[std::size_t(p - 1)]);
        EXPECT_EQ(c.legend(p), values[std::size_t(p - 1)]) << "legend " << p;
    }
}

TEST(TrendWindowCharts, EachChartShowsItsEstimate) {
    Charts charts;
    drawTrendWindowCharts(charts.all(), rising());
    const std::array<QString, 7> prices{"1.2301", "1.231",  "1.2322", "1.233",
                                        "1.2345", "1.2351", "1.236"};
    // The three estimates rounded to four decimals: 1.23700714285714 loses its zeros and becomes
    // "1.237", and 1.23010714285714 shows just like the oldest price.
    const char* next[kEstimates] = {"1.237", "1.2372", "1.2301"};
    int n = 1;
    for (const ChartModel* c : charts.all()) {
        SCOPED_TRACE(n);
        EXPECT_EQ(c->graphTitle(),
                  QStringLiteral("USD - JPY Daily Periode Trend Analysis (Est %1)").arg(n));
        EXPECT_EQ(c->bottomTitle(), "Daily Periode");
        EXPECT_EQ(c->leftTitle(), "Price Range");
        EXPECT_EQ(c->auxiliary(), 1);
        std::array<QString, kChartPoints> values;
        // The seven prices are common to all three charts and fill slots 0 to 6. Slot 7, the last
        // point, is the chart's own estimate.
        std::copy(prices.begin(), prices.end(), values.begin());
        values[7] = next[n - 1];
        expectPoints(*c, values);
        EXPECT_EQ(c->yAxisStyle(), ChartModel::kGivenRange);
        EXPECT_EQ(c->drawMode(), ChartModel::kDraw);
        ++n;
    }
    // Estimates 1 and 2 lie above every price; estimate 3 below all but the
    // oldest, which stays the lowest although both show as 1.2301.
    EXPECT_EQ(charts.g1.yAxisMax(), 1.23700714285714);
    EXPECT_EQ(charts.g1.yAxisMin(), 1.2301);
    EXPECT_EQ(charts.g2.yAxisMax(), 1.23715714285714);
    // Estimate 3 lies below the current price of 1.236, so that price is the highest value here.
    EXPECT_EQ(charts.g3.yAxisMax(), 1.236);
    EXPECT_EQ(charts.g3.yAxisMin(), 1.2301);
}

TEST(TrendWindowCharts, AnEmptyPriceLeavesAllThreeResetAtTheGivenRange) {
    Charts charts;
    TrendChartInput big = rising();
    // A price beyond 9999 leaves the charts with the automatic range. The given range found after
    // the failure is then known to come from the second drawing and not to be a leftover.
    big.prices.prize[2] = "12000";
    drawTrendWindowCharts(charts.all(), big);
    ASSERT_EQ(charts.g3.yAxisStyle(), ChartModel::kAutomaticRange);
    TrendChartInput in = rising();
    in.prices.prize[3] = "";
    // The error reaches the caller only after all three charts were reset, so none of them keeps
    // the points of the first drawing.
    EXPECT_THROW(drawTrendWindowCharts(charts.all(), in), ConversionError);
    for (const ChartModel* c : charts.all()) {
        EXPECT_FALSE(c->hasData());
        EXPECT_EQ(c->legend(1), "");
        EXPECT_EQ(c->label(8), "");
        EXPECT_EQ(c->yAxisStyle(), ChartModel::kGivenRange);
        // What the reset does not clear stays from the drawing before.
        EXPECT_EQ(c->drawMode(), ChartModel::kDraw);
    }
}

// The window's header names each chart's estimate before any body runs.
TEST(TrendWindowCharts, TheHeaderRunsOnAllThreeBeforeTheBodies) {
    Charts charts;
    TrendChartInput in = rising();
    in.priceFormat = "";  // the estimates then show as their plain numbers
    drawTrendWindowCharts(charts.all(), in);
    EXPECT_EQ(charts.g3.graphTitle(), "USD - JPY Daily Periode Trend Analysis (Est 3)");
    EXPECT_EQ(charts.g1.legend(8), "1.23700714285714");
    EXPECT_EQ(charts.g1.legend(1), "1.2301");
}

// One row of the table below. The estimate shown counts from 1. Style 2 is the given range and
// style 1 the automatic one.
struct RangeCase {
    const char* name;
    std::array<QString, kPastPrices> prize;  // Prize1 .. Prize6
    QString current;
    EstimateTexts estimates;
    int shown;
    int style;
    // A limit is written only when a single value holds it; a tie leaves it out.
    std::optional<double> max;  // nullopt: none written
    std::optional<double> min;
};

// GoogleTest finds this by its name and argument type and prints the case's name in a failure.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class Range : public ::testing::TestWithParam<RangeCase> {};

// The same rule in every target: one chart of the window, the Summary and
// a page slot.
TEST_P(Range, LimitsAndStyleInEveryTarget) {
    const RangeCase& c = GetParam();
    TrendChartInput in = rising();
    in.prices.prize = c.prize;
    in.prices.current = c.current;
    in.estimates = c.estimates;
    // Exactly one button is bold, so the Summary and the page draw the same estimate as the window
    // chart they are compared with.
    in.bold = {c.shown == 1, c.shown == 2, c.shown == 3};
    Charts window;
    ChartModel summary;
    ChartModel page;
    drawTrendWindowCharts(window.all(), in);
    drawTrendSummaryChart(summary, in);
    drawTrendPageChart(page, in);
    for (const ChartModel* chart : {window.all()[std::size_t(c.shown - 1)], &summary, &page}) {
        EXPECT_EQ(chart->yAxisStyle(), c.style);
        // A fresh chart's limits read 0 until one is written.
        EXPECT_EQ(chart->yAxisMax(), c.max.value_or(0));
        EXPECT_EQ(chart->yAxisMin(), c.min.value_or(0));
        EXPECT_EQ(chart->drawMode(), ChartModel::kDraw);
    }
}

// The highest price, 10.2, and the lowest, 9.5, occur once each. With 10.0 as the current price, a
// case changes a limit merely by its estimate.
const std::array<QString, kPastPrices> kMixed{"9.5", "9.8", "10.2", "9.9", "9.7", "9.6"};

// Limits come from the seven prices and the shown estimate alone: the zeros of the other two never
// pull the minimum below 9.5. The test for values beyond 9999 does count undrawn estimates, so
// 9999.5 switches the style although the limits stay 10.2 and 9.5. A tie at one end drops that
// limit and the given style but keeps the other limit: with 1.6 twice, only the minimum of 1.1 is
// written. An estimate is read by its leading number, "10.75 up" as 10.75 and an empty one as 0.
// Comparison is by number, since as text "9.5" would come after "10.25".
INSTANTIATE_TEST_SUITE_P(
    Table, Range,
    ::testing::Values(
        RangeCase{"highest and lowest price", kMixed, "10.0", {"10.1", "0", "0"}, 1, 2, 10.2, 9.5},
        RangeCase{"the estimate above", kMixed, "10.0", {"10.5", "0", "0"}, 1, 2, 10.5, 9.5},
        RangeCase{"the estimate below", kMixed, "10.0", {"0", "9.25", "0"}, 2, 2, 10.2, 9.25},
        RangeCase{"an empty estimate is 0", kMixed, "10.0", {"", "", ""}, 3, 2, 10.2, 0},
        RangeCase{
            "letters after the estimate", kMixed, "10.0", {"1", "10.75 up", "1"}, 2, 2, 10.75, 9.5},
        RangeCase{"two highest prices",
                  {"1.6", "1.5", "1.6", "1.2", "1.3", "1.4"},
                  "1.1",
                  {"1.55", "0", "0"},
                  1,
                  1,
                  std::nullopt,
                  1.1},
        RangeCase{"the estimate equal to the highest",
                  kMixed,
                  "10.0",
                  {"10.2", "0", "0"},
                  1,
                  1,
                  std::nullopt,
                  9.5},
        RangeCase{"two lowest prices",
                  {"1.1", "1.5", "1.6", "1.2", "1.3", "1.1"},
                  "1.4",
                  {"1.35", "0", "0"},
                  1,
                  1,
                  1.6,
                  std::nullopt},
        RangeCase{"all equal, the estimate above",
                  {"2", "2", "2", "2", "2", "2"},
                  "2",
                  {"2.5", "0", "0"},
                  1,
                  1,
                  2.5,
                  std::nullopt},
        RangeCase{"all equal, the estimate below",
                  {"2", "2", "2", "2", "2", "2"},
                  "2",
                  {"1.5", "0", "0"},
                  1,
                  1,
                  std::nullopt,
                  1.5},
        RangeCase{"all equal to the estimate",
                  {"2", "2", "2", "2", "2", "2"},
                  "2",
                  {"2", "0", "0"},
                  1,
                  1,
                  std::nullopt,
                  std::nullopt},
        RangeCase{
            "the current price alone on top", kMixed, "10.3", {"10", "0", "0"}, 1, 2, 10.3, 9.5},
        RangeCase{"exactly 9999",
                  {"9999", "9000", "9100", "9200", "9300", "9400"},
                  "9500",
                  {"9600", "9999", "1"},
                  1,
                  2,
                  9999,
                  9000},
        RangeCase{"a price beyond 9999",
                  {"9999.01", "9000", "9100", "9200", "9300", "9400"},
                  "9500",
                  {"9600", "0", "0"},
                  1,
                  1,
                  9999.01,
                  9000},
        RangeCase{"an estimate not drawn beyond 9999",
                  kMixed,
                  "10.0",
                  {"10.1", "10.1", "9999.5"},
                  2,
                  1,
                  10.2,
                  9.5},
        RangeCase{"prices of different length",
                  {"10.25", "9.5", "9.75", "9.6", "9.7", "9.8"},
                  "9.9",
                  {"9.7", "0", "0"},
                  1,
                  2,
                  10.25,
                  9.5}));

// The chart receives the prices as the price format shows them, while the
// rule compares the numbers themselves.
TEST(TrendCharts, ValuesAreFormattedLimitsAreNot) {
    TrendChartInput in = rising();
    in.priceFormat = "###,###,###.##";
    // A price may carry its grouping comma: "1,230.1" is read as 1230.1 and, as Prize4, lands on
    // point 3.
    in.prices.prize = {"1234.5678", "1234.5", "1234", "1,230.1", "1229", "1228"};
    in.prices.current = "1234.5671";
    in.estimates = {"1233.004", "0", "0"};
    ChartModel c;
    drawTrendPageChart(c, in);
    EXPECT_EQ(c.legend(1), "1,228");
    EXPECT_EQ(c.legend(3), "1,230.1");
    EXPECT_EQ(c.legend(6), "1,234.57");
    EXPECT_EQ(c.legend(7), "1,234.57");
    EXPECT_EQ(c.legend(8), "1,233");
    // The plotted value comes from the shown text "1,234.57", its comma dropped, and not from
    // 1234.5678.
    EXPECT_EQ(c.data(1, 6), 1234.57);
    EXPECT_EQ(c.data(2, 8), 1233.0);
    // Prize1 and the current price show alike; Prize1 is the higher.
    EXPECT_EQ(c.yAxisMax(), 1234.5678);
    EXPECT_EQ(c.yAxisMin(), 1228.0);
    // Judged by the shown texts, 1,234.57 would stand twice at the top and the range would be
    // automatic. The full numbers differ, so the given range holds.
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
}

TEST(TrendCharts, AWholeNumberPatternShowsWholeNumbers) {
    TrendChartInput in = rising();
    // Every value shows as 1 with this pattern, yet the maximum keeps all the estimate's digits
    // because the limits are taken before formatting.
    in.priceFormat = "0";
    ChartModel c;
    drawTrendSummaryChart(c, in);
    EXPECT_EQ(c.legend(1), "1");
    EXPECT_EQ(c.legend(8), "1");
    EXPECT_EQ(c.yAxisMax(), 1.23700714285714);
}

// A result of 0 means that no estimate is shown.
struct ShownCase {
    std::array<bool, kEstimates> bold;
    int shown;
};

TEST(ShownEstimate, ExactlyOneBoldButton) {
    // Two or three bold buttons count as none; the first bold one does not win.
    for (const ShownCase& c :
         {ShownCase{{false, false, false}, 0}, ShownCase{{true, false, false}, 1},
          ShownCase{{false, true, false}, 2}, ShownCase{{false, false, true}, 3},
          ShownCase{{true, true, false}, 0}, ShownCase{{false, true, true}, 0},
          ShownCase{{true, true, true}, 0}})
        EXPECT_EQ(shownEstimate(c.bold), c.shown);
}

TEST(TrendSummaryChart, DrawsTheShownEstimate) {
    TrendChartInput in = rising();
    in.bold = {false, true, false};
    ChartModel c;
    drawTrendSummaryChart(c, in);
    EXPECT_EQ(c.graphTitle(), "USD - JPY Daily Periode Trend Analysis (Est 2)");
    EXPECT_EQ(c.legend(8), "1.2372");
    // The limit is the full estimate, while the legend of the same point shows it rounded to
    // 1.2372.
    EXPECT_EQ(c.yAxisMax(), 1.23715714285714);
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
}

// With no bold button, or more than one, the chart gets its header alone.
TEST(OneEstimateCharts, NoShownEstimateWritesTheHeaderOnly) {
    for (std::array<bool, kEstimates> bold :
         {std::array<bool, kEstimates>{false, false, false}, {true, false, true}}) {
        TrendChartInput in = rising();
        ChartModel summary;
        ChartModel page;
        // A complete drawing comes first, so the checks below can tell what a header-only call
        // clears, what it rewrites and what it leaves standing.
        drawTrendSummaryChart(summary, in);
        drawTrendPageChart(page, in);
        in.bold = bold;
        in.periodText = "Weekly";
        // The test for large values belongs to the header and runs without a shown estimate: 12000
        // switches the style to automatic although nothing is drawn.
        in.prices.prize[0] = "12000";
        for (ChartModel* c : {&summary, &page}) {
            if (c == &summary)
                drawTrendSummaryChart(*c, in);
            else
                drawTrendPageChart(*c, in);
            EXPECT_FALSE(c->hasData());
            EXPECT_EQ(c->legend(8), "");
            EXPECT_EQ(c->bottomTitle(), "Weekly Periode");
            EXPECT_EQ(c->leftTitle(), "Price Range");
            EXPECT_EQ(c->yAxisStyle(), ChartModel::kAutomaticRange);
            // Neither the title nor the draw mode is written.
            EXPECT_EQ(c->graphTitle(), "USD - JPY Daily Periode Trend Analysis (Est 1)");
            EXPECT_EQ(c->drawMode(), ChartModel::kDraw);
        }
    }
    // On a chart never drawn before, the untouched draw mode is still the clearing one, so nothing
    // from an earlier drawing hides the missing write.
    ChartModel fresh;
    TrendChartInput none = rising();
    none.bold = {};
    drawTrendPageChart(fresh, none);
    EXPECT_EQ(fresh.drawMode(), ChartModel::kClear);
}

// The Summary writes its titles before the test for large values, a page
// slot after it: a price that is no number leaves them apart.
TEST(OneEstimateCharts, EachFailsAtItsOwnStep) {
    TrendChartInput in = rising();
    in.prices.prize[5] = "1.2x";
    ChartModel summary;
    ChartModel page;
    for (ChartModel* c : {&summary, &page}) {
        // These start values are the opposite of what a drawing writes, so each one found changed
        // proves that its step ran before the failure.
        c->setAuxiliary(0);
        c->setYAxisStyle(ChartModel::kAutomaticRange);
    }
    EXPECT_THROW(drawTrendSummaryChart(summary, in), ConversionError);
    EXPECT_THROW(drawTrendPageChart(page, in), ConversionError);
    EXPECT_EQ(summary.auxiliary(), 1);
    EXPECT_EQ(summary.bottomTitle(), "Daily Periode");
    EXPECT_EQ(summary.leftTitle(), "Price Range");
    EXPECT_EQ(page.auxiliary(), 0);
    EXPECT_EQ(page.bottomTitle(), "");
    EXPECT_EQ(page.leftTitle(), "");
    for (const ChartModel* c : {&summary, &page}) {
        // Both targets reset the data and set the given range before they read the prices. The
        // graph title and the draw mode come after the reading, so neither chart gets them.
        EXPECT_EQ(c->yAxisStyle(), ChartModel::kGivenRange);
        EXPECT_EQ(c->graphTitle(), "");
        EXPECT_FALSE(c->hasData());
        EXPECT_EQ(c->drawMode(), ChartModel::kClear);
    }
}

TEST(TrendPageChart, ASecondTransferRedrawsFromAReset) {
    TrendChartInput in = rising();
    ChartModel c;
    drawTrendPageChart(c, in);
    // Estimate, period and current price all change, so each check below would fail on a value
    // kept from the first drawing.
    in.bold = {false, false, true};
    in.periodText = "3 Monthly";
    in.prices.current = "1.25";
    drawTrendPageChart(c, in);
    EXPECT_EQ(c.graphTitle(), "USD - JPY 3 Monthly Periode Trend Analysis (Est 3)");
    EXPECT_EQ(c.bottomTitle(), "3 Monthly Periode");
    EXPECT_EQ(c.legend(7), "1.25");
    EXPECT_EQ(c.legend(8), "1.2301");
    // The new current price of 1.25 is now the highest value, above the 1.2370 that limited the
    // first drawing.
    EXPECT_EQ(c.yAxisMax(), 1.25);
}

TEST(TrendPageChart, EmptyCurrencyCodes) {
    TrendChartInput in = rising();
    in.currency1.clear();
    in.currency2.clear();
    in.periodText = "Yearly";
    ChartModel c;
    drawTrendPageChart(c, in);
    // The separators stay when the codes are empty: the dash keeps its spaces, and the one before
    // the period makes two in a row.
    EXPECT_EQ(c.graphTitle(), " -  Yearly Periode Trend Analysis (Est 1)");
}

TEST(TrendTitles, EstimateOutsideOneToThreeIsABug) {
    // Estimates count from 1 to 3. The 0 that shownEstimate returns for no choice must therefore
    // be handled before a title or the values are asked for.
    EXPECT_THROW(trendGraphTitle("A", "B", "Daily", 0), PreconditionError);
    EXPECT_THROW(trendChartValues(rising(), 4), PreconditionError);
}

}  // namespace
