/*
 * Turns lists of box texts or numbers into settings of chart models: whether a value is large,
 * which single value can serve as a y-axis limit, which graph type comes next, and which writes
 * open a chart. Both sole searches share one template and differ only in the comparison they pass.
 * The opening routine runs a list of steps over a set of charts and tracks which are still open.
 * Nothing is kept between calls; results live in the charts and the return values.
 */
#include "results/chartrules.h"

#include "platform/errors.h"
#include "platform/numbers.h"

namespace vs {
namespace {

// Tests each value against all others, giving up on it at the first one it does not beat. With the
// greater-than test, 3, 7, 7 gives nullopt because neither 7 beats the other, while a single value
// wins unopposed at index 0. A NaN beside other values also gives nullopt, since no comparison
// with it holds.
template <class Beats>
std::optional<std::size_t> sole(const std::vector<double>& values, Beats beats) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        bool alone = true;
        for (std::size_t j = 0; j < values.size() && alone; ++j)
            alone = i == j || beats(values[i], values[j]);
        if (alone)
            return i;
    }
    return std::nullopt;
}

}  // namespace

double readBox(const QString& text, BoxReading reading) {
    return reading == BoxReading::Strict ? num::strictNumber(text) : num::leadingNumber(text);
}

bool holdsLargeValue(const std::vector<QString>& prices, const std::vector<QString>& estimates,
                     BoxReading estimateReading) {
    bool large = false;
    // The reading stands left of the || so that it runs even when large is already true; swapped,
    // a faulty price after a large one would no longer throw.
    for (const QString& p : prices)
        large = readBox(p, BoxReading::Strict) > kLargeChartValue || large;
    for (const QString& e : estimates)
        large = readBox(e, estimateReading) > kLargeChartValue || large;
    return large;
}

std::optional<std::size_t> soleMaximum(const std::vector<double>& values) {
    return sole(values, [](double a, double b) { return a > b; });
}

std::optional<std::size_t> soleMinimum(const std::vector<double>& values) {
    return sole(values, [](double a, double b) { return a < b; });
}

// The two limits are decided independently: for 2, 5, 5 the shared 5 makes the style automatic,
// yet the minimum is still set to 2.
void setSoleLimits(ChartModel& chart, const std::vector<double>& values) {
    if (const auto top = soleMaximum(values))
        chart.setYAxisMax(values[*top]);
    else
        chart.setYAxisStyle(ChartModel::kAutomaticRange);
    if (const auto bottom = soleMinimum(values))
        chart.setYAxisMin(values[*bottom]);
    else
        chart.setYAxisStyle(ChartModel::kAutomaticRange);
}

int nextGraphType(int count, const std::vector<ChartModel*>& charts) {
    try {
        for (ChartModel* c : charts) c->setGraphType(count + 1);
        return count + 1;
    } catch (const ChartPropertyError&) {
        // Charts ahead of the refusing one already hold the new type, so all are written again to
        // keep them alike.
        for (ChartModel* c : charts) c->setGraphType(0);
        return 0;
    }
}

std::vector<bool> writeOpening(const std::vector<ChartOpening>& steps,
                               const std::vector<ChartModel*>& charts, const OpeningReads& reads) {
    std::vector<bool> open(charts.size(), true);
    // Looks at open afresh on every call, so a chart closed by one step is skipped by the later
    // ones.
    auto each = [&](const auto& write) {
        for (std::size_t i = 0; i < charts.size(); ++i)
            if (open[i])
                write(*charts[i], i);
    };
    for (ChartOpening step : steps) {
        switch (step) {
            case ChartOpening::DataReset:
                each([](ChartModel& c, std::size_t) { c.setDataReset(ChartModel::kResetAll); });
                break;
            case ChartOpening::GivenRange:
                each([](ChartModel& c, std::size_t) { c.setYAxisStyle(ChartModel::kGivenRange); });
                break;
            case ChartOpening::ModeFlagOn:
            case ChartOpening::ModeFlagOff: {
                const int flag = step == ChartOpening::ModeFlagOn ? 1 : 0;
                each([flag](ChartModel& c, std::size_t) { c.setAuxiliary(flag); });
                break;
            }
            case ChartOpening::LargeValues: {
                VS_REQUIRE(reads.largeValue,
                           "a chart opening's large-value test without its values");
                const std::optional<bool> large = reads.largeValue();
                if (!large)
                    return std::vector<bool>(charts.size(), false);
                // Asked before the range is written, so a chart that drops out here keeps its
                // style.
                if (reads.goesOn)
                    each([&](ChartModel&, std::size_t i) { open[i] = reads.goesOn(i); });
                if (*large)
                    each([](ChartModel& c, std::size_t) {
                        c.setYAxisStyle(ChartModel::kAutomaticRange);
                    });
                break;
            }
            case ChartOpening::BottomTitle:
            case ChartOpening::GraphTitle:
            case ChartOpening::LeftTitle:
                VS_REQUIRE(reads.title, "a chart opening's title without its text");
                each([&](ChartModel& c, std::size_t i) {
                    const std::optional<QString> text = reads.title(step, i);
                    // This leaves only the lambda: the chart goes without this title but stays
                    // open for later steps.
                    if (!text)
                        return;
                    if (step == ChartOpening::BottomTitle)
                        c.setBottomTitle(*text);
                    else if (step == ChartOpening::GraphTitle)
                        c.setGraphTitle(*text);
                    else
                        c.setLeftTitle(*text);
                });
                break;
        }
    }
    return open;
}

}  // namespace vs
