#include "trend/trendchart.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "results/chartrules.h"
#include "state/periods.h"

#include <vector>

namespace vs::trend {
namespace {

// What differs between the targets of the chart: the steps before the
// chart body, in an order of their own, and the labels.
struct Profile {
    // GraphTitle may stand here only when every target has an estimate, because trendGraphTitle
    // refuses 0. Where it is left out, body writes the title.
    std::vector<ChartOpening> header;
    // The first label pass: the values as point labels while set 1 is
    // current, before set 2's data and the words.
    bool valueLabels;
};

const Profile kWindow{{ChartOpening::DataReset, ChartOpening::GivenRange, ChartOpening::LargeValues,
                       ChartOpening::ModeFlagOn, ChartOpening::BottomTitle,
                       ChartOpening::GraphTitle, ChartOpening::LeftTitle},
                      false};
const Profile kSummary{
    {ChartOpening::DataReset, ChartOpening::ModeFlagOn, ChartOpening::BottomTitle,
     ChartOpening::LeftTitle, ChartOpening::GivenRange, ChartOpening::LargeValues},
    true};
const Profile kPage{{ChartOpening::DataReset, ChartOpening::GivenRange, ChartOpening::LargeValues,
                     ChartOpening::ModeFlagOn, ChartOpening::BottomTitle, ChartOpening::LeftTitle},
                    true};

// One chart and the estimate it shows; 0 draws the header alone.
struct Target {
    ChartModel* chart;
    int estimate;
};

// Without a pattern the number is written plainly, so an unset price format still gives a text.
QString formatPrice(double value, const QString& pattern) {
    return pattern.isEmpty() ? num::plainText(value) : num::formatNumber(value, pattern);
}

bool titleInHeader(const Profile& profile) {
    for (ChartOpening s : profile.header)
        if (s == ChartOpening::GraphTitle)
            return true;
    return false;
}

void header(const Profile& profile, const std::vector<Target>& targets, const TrendChartInput& in) {
    std::vector<ChartModel*> charts;
    for (const Target& t : targets) charts.push_back(t.chart);
    OpeningReads reads;
    reads.largeValue = [&]() -> std::optional<bool> {
        const auto prices = in.prices.readingOrder();
        return holdsLargeValue({prices.begin(), prices.end()},
                               {in.estimates.begin(), in.estimates.end()}, BoxReading::Leading);
    };
    reads.title = [&](ChartOpening step, std::size_t i) -> std::optional<QString> {
        if (step == ChartOpening::BottomTitle)
            return trendBottomTitle(in.periodText);
        if (step == ChartOpening::LeftTitle)
            return QString::fromLatin1(kTrendLeftTitle);
        return trendGraphTitle(in.currency1, in.currency2, in.periodText, targets[i].estimate);
    };
    writeOpening(profile.header, charts, reads);
}

void body(const Profile& profile, ChartModel& chart, const TrendChartInput& in, int estimate) {
    if (!titleInHeader(profile))
        chart.setGraphTitle(trendGraphTitle(in.currency1, in.currency2, in.periodText, estimate));
    const auto values = trendChartValues(in, estimate);
    // Only sets 1 and 2 receive data; eight sets are needed because a legend belongs to a set and
    // all eight values get one.
    chart.setNumSets(kChartPoints);
    chart.setNumPoints(kChartPoints);
    // setThisSet and setThisPoint work as a cursor for the data, label and legend writes, so these
    // loops depend on the set chosen before them.
    chart.setThisSet(1);
    for (int p = 1; p <= kChartPoints; ++p) {
        chart.setThisPoint(p);
        chart.setGraphData(values[std::size_t(p - 1)]);
    }
    if (profile.valueLabels) {
        for (int p = 1; p <= kChartPoints; ++p) {
            chart.setThisPoint(p);
            chart.setLabelText(values[std::size_t(p - 1)]);
        }
    }
    chart.setThisSet(2);
    for (int p = 1; p <= kChartPoints; ++p) {
        chart.setThisPoint(p);
        chart.setGraphData(values[std::size_t(p - 1)]);
    }
    // Set 2 is still current, so the words "Last6" to "Next" go to it, while the value labels,
    // where the profile asks for them, went to set 1.
    for (int p = 1; p <= kChartPoints; ++p) {
        chart.setThisPoint(p);
        chart.setLabelText(QString::fromLatin1(kTrendPointWords[std::size_t(p - 1)]));
    }
    for (int s = 1; s <= kChartPoints; ++s) {
        chart.setThisSet(s);
        chart.setLegendText(values[std::size_t(s - 1)]);
    }
    // The limits compare the numbers, not the rounded texts.
    std::vector<double> numbers;
    // The limits cover the seven prices and the one estimate drawn; with estimate 2 the eighth
    // number is estimates[1], and the other two do not count.
    for (const QString& price : in.prices.readingOrder())
        numbers.push_back(num::strictNumber(price));
    numbers.push_back(num::leadingNumber(in.estimates[std::size_t(estimate - 1)]));
    setSoleLimits(chart, numbers);
    // Comes last, once data, labels and limits are all in place.
    chart.setDrawMode(ChartModel::kDraw);
}

// A failure in the header leaves each chart with the header's writes before
// it: the price boxes are first read there, so a price that is no number
// leaves the chart reset. A failure in a body puts every chart back to its
// header, so that no chart is ever left half drawn.
void draw(const Profile& profile, const std::vector<Target>& targets, const TrendChartInput& in) {
    header(profile, targets, in);
    // Copied after the header, so putting a chart back keeps the header's writes. Targets without
    // an estimate are copied too, which keeps headed[i] and targets[i] in step.
    std::vector<ChartModel> headed;
    for (const Target& t : targets) headed.push_back(*t.chart);
    try {
        for (const Target& t : targets)
            if (t.estimate != 0)
                body(profile, *t.chart, in, t.estimate);
    } catch (const Error&) {
        for (std::size_t i = 0; i < targets.size(); ++i) *targets[i].chart = headed[i];
        throw;
    }
}

}  // namespace

const char* const kTrendLeftTitle = "Price Range";
const std::array<const char*, kChartPoints> kTrendPointWords{"Last6", "Last5", "Last4", "Last3",
                                                             "Last2", "Last1", "Now",   "Next"};
const char* const kSummaryHint = "Click Ok button to transfer displaying graph to summary page";
const char* const kDrawingFailure = "Some error acure in drawing the graph";

// With {false, true, false} shown ends as 2. With {true, false, true} it is already 1 when n = 3
// is met, and the second bold button returns 0.
int shownEstimate(const std::array<bool, kEstimates>& bold) {
    int shown = 0;
    for (int n = 1; n <= kEstimates; ++n) {
        if (!bold[std::size_t(n - 1)])
            continue;
        if (shown != 0)
            return 0;
        shown = n;
    }
    return shown;
}

QString trendBottomTitle(const QString& periodText) {
    return periodText + QStringLiteral(" Periode");
}

QString trendGraphTitle(const QString& currency1, const QString& currency2,
                        const QString& periodText, int estimate) {
    VS_REQUIRE(estimate >= 1 && estimate <= kEstimates,
               "trend estimate " << estimate << " outside 1.." << kEstimates);
    return currency1 + QStringLiteral(" - ") + currency2 + u' ' + periodText +
           QStringLiteral(" Periode Trend Analysis (Est %1)").arg(estimate);
}

std::array<QString, kChartPoints> trendChartValues(const TrendChartInput& in, int estimate) {
    VS_REQUIRE(estimate >= 1 && estimate <= kEstimates,
               "trend estimate " << estimate << " outside 1.." << kEstimates);
    std::array<QString, kChartPoints> values;
    // oldestFirst gives seven prices for places 0 to 6, so the current price at 6 falls under the
    // word "Now". Place 7 is left for the estimate, under "Next".
    const auto prices = in.prices.oldestFirst();
    for (std::size_t p = 0; p < prices.size(); ++p)
        values[p] = num::formatText(prices[p], in.priceFormat);
    values[kChartPoints - 1] =
        formatPrice(num::leadingNumber(in.estimates[std::size_t(estimate - 1)]), in.priceFormat);
    return values;
}

void drawTrendWindowCharts(const std::array<ChartModel*, kEstimates>& charts,
                           const TrendChartInput& in) {
    std::vector<Target> targets;
    // n is the estimate and n - 1 the chart's place; all three pointers are checked before any
    // chart is written.
    for (int n = 1; n <= kEstimates; ++n) {
        VS_REQUIRE(charts[std::size_t(n - 1)] != nullptr, "trend window chart " << n << " missing");
        targets.push_back({charts[std::size_t(n - 1)], n});
    }
    draw(kWindow, targets, in);
}

void drawTrendSummaryChart(ChartModel& chart, const TrendChartInput& in) {
    // shownEstimate may give 0 here and for the page chart; draw then writes the header and skips
    // the body.
    draw(kSummary, {{&chart, shownEstimate(in.bold)}}, in);
}

void drawTrendPageChart(ChartModel& chart, const TrendChartInput& in) {
    draw(kPage, {{&chart, shownEstimate(in.bold)}}, in);
}

int trendPageSlot(int periodIndex) {
    return period(periodIndex).pageSlot;
}

}  // namespace vs::trend
