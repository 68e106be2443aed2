#pragma once

#include "platform/chartmodel.h"
#include "trend/boxes.h"

#include <QString>

#include <array>

namespace vs::trend {

// What the trend estimate chart reads from the trend and main windows at
// the moment it is drawn.
struct TrendChartInput {
    TrendPrices prices;
    EstimateTexts estimates;
    // The text of the selected period item ("5 Minute" .. "Yearly").
    QString periodText;
    // The captions of Kambrel.cur1 and Kambrel.cur2.
    QString currency1;
    QString currency2;
    // PriceFormat, the pattern of the main window's price box.
    QString priceFormat;
    // Whether the captions of G1, G2 and G3 are bold.
    std::array<bool, kEstimates> bold{};
};

constexpr int kChartPoints = 8;

// The estimate the transfers draw: 1 to 3 when exactly that G button is
// bold, 0 when none is or more than one.
int shownEstimate(const std::array<bool, kEstimates>& bold);

// "Daily Periode".
QString trendBottomTitle(const QString& periodText);
// "USD - JPY Daily Periode Trend Analysis (Est 1)".
QString trendGraphTitle(const QString& currency1, const QString& currency2,
                        const QString& periodText, int estimate);
extern const char* const kTrendLeftTitle;  // "Price Range"
// "Last6" .. "Last1", "Now", "Next".
extern const std::array<const char*, kChartPoints> kTrendPointWords;

// The eight values of estimate n's chart as the chart receives them: the
// prices oldest first and the current price, each formatted with the price
// format, then the estimate's leading number formatted the same way. A
// price that is no number stays as it is.
std::array<QString, kChartPoints> trendChartValues(const TrendChartInput& in, int estimate);

// The drawings of the trend estimate chart. Each writes its chart as its
// routine does, step by step; a refusal (a price that is no number, met by
// the test for large values, or a write the chart refuses) throws a
// vs::Error at the failing step and leaves every chart as far as it got.

// drawtrendgraphs: Graph1 to Graph3 of the trend window, chart n showing
// estimate n. A header step runs on all three before the next one.
// Each drawing throws a vs::Error when a price is no number; the charts are
// then left as the failure leaves them: reset, with the header's writes
// before the failing price (data reset, the given range), never half drawn.
void drawTrendWindowCharts(const std::array<ChartModel*, kEstimates>& charts,
                           const TrendChartInput& in);
// The Summary's TrendGraph: the shown estimate. With none shown only the
// header is written and the draw mode stays as it was.
void drawTrendSummaryChart(ChartModel& chart, const TrendChartInput& in);
// A trend graph page slot (drawtrendpage1 .. drawtrendpage9): the shown
// estimate, with the header of the page's own order.
void drawTrendPageChart(ChartModel& chart, const TrendChartInput& in);

// The trend graph page slot of a period: the period's index, 0 for
// "5 Minute", which has none.
int trendPageSlot(int period);

// What the Summary transfer leaves on the main window's status line.
extern const char* const kSummaryHint;
// The warning of every failed drawing.
extern const char* const kDrawingFailure;

}  // namespace vs::trend
