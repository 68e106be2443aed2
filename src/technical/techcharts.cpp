/*
 * Draws stored period records into chart models: six-point charts for single periods, nine page
 * slots and a combined chart of all ten periods. Data is read from Technical at drawing time, and
 * the direction is worked out anew from a record's two RSIs. drawTechGraphs runs the whole
 * sequence: enlarged chart, own chart, then the page slots. Drawing goes into copies that replace
 * the shared chart only once complete, so a throw from a bad stored value leaves the chart it
 * struck as it was.
 */
#include "technical/techcharts.h"

#include "results/chartrules.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "state/periods.h"
#include "technical/recommendation.h"
#include "technical/storedvalue.h"
#include "technical/techtable.h"

#include <functional>

namespace vs::tech {
namespace {

// Used both as the number of points and as the number of sets, because each of the six values also
// needs a set of its own to carry its legend.
constexpr int kChartPoints = 6;

// One branch of the per-period chart: how each value is found, its point
// label, and whether the axis runs from the first value up to the target
// (a rise) or from the target up to the first value (a fall).
struct Branch {
    // Callables rather than numbers, so that a value is worked out only when its point is written;
    // a bad fourth value throws with the first three points already in the chart.
    std::array<std::function<double()>, kChartPoints> values;
    std::array<const char*, kChartPoints> labels;
    bool rising;
};

// Element 0 must be the turning price where the move began and element 5 the target, since the
// axis is taken from those two.
void fillBranch(ChartModel& chart, const Branch& b, const QString& pricePattern) {
    std::array<double, kChartPoints> v{};
    chart.setThisSet(1);
    for (int n = 0; n < kChartPoints; ++n) {
        chart.setThisPoint(n + 1);
        v[std::size_t(n)] = b.values[std::size_t(n)]();
        chart.setGraphData(v[std::size_t(n)]);
    }
    // Set 2 repeats the numbers kept in v, so no value is computed twice and the two sets cannot
    // differ.
    chart.setThisSet(2);
    for (int n = 0; n < kChartPoints; ++n) {
        chart.setThisPoint(n + 1);
        chart.setGraphData(v[std::size_t(n)]);
    }
    // A legend belongs to a set, not to a point: the legend of value n goes to set n + 1, although
    // data is written here to sets 1 and 2 alone.
    for (int n = 0; n < kChartPoints; ++n) {
        chart.setThisSet(n + 1);
        chart.setLegendText(num::formatNumber(v[std::size_t(n)], pricePattern));
    }
    for (int n = 0; n < kChartPoints; ++n) {
        chart.setThisPoint(n + 1);
        chart.setLabelText(QString::fromLatin1(b.labels[std::size_t(n)]));
    }
    // The first turning price and the target bound the axis, in this order.
    if (b.rising) {
        chart.setYAxisMin(v[0]);
        chart.setYAxisMax(v[5]);
    } else {
        chart.setYAxisMax(v[0]);
        chart.setYAxisMin(v[5]);
    }
}

// The safety level of a period: three tenths of the distance of its move
// back from its target; a fall when the last RSI is above the current one.
double safetyLevel(const TechPeriod& r) {
    // With target 120 and up distance 10 a rise gives 120 - 0.3 x 10 = 117; with target 80 and
    // down distance 10 a fall gives 80 + 3 = 83. Equal RSIs take the rising formula. With nothing
    // stored both terms read 0 and the level is 0.
    const double target = storedNumber(r.Target);
    if (rsiDirection(r.CurRsi, r.LastRsi) == Direction::Down)
        return num::checkFinite(target + kSafetyFactor * storedNumber(r.DownDistance));
    return num::checkFinite(target - kSafetyFactor * storedNumber(r.UpDistance));
}

}  // namespace

void drawPeriodChart(ChartModel& chart, const TechPeriod& r, const QString& title,
                     const QString& pricePattern) {
    chart.setDataReset(ChartModel::kResetAll);
    chart.setAuxiliary(1);
    chart.setGraphTitle(title);
    chart.setBottomTitle(QStringLiteral("Move"));
    chart.setLeftTitle(QStringLiteral("Price"));
    chart.setNumSets(kChartPoints);
    chart.setNumPoints(kChartPoints);
    // Builds a callable that refers to the record's field instead of copying it, so a Branch made
    // with it must be used while the record lives.
    auto price = [](const TaggedValue& v) { return [&v] { return storedNumber(v); }; };
    // Equal RSIs match neither branch below: titles, sizes and the draw command are still written,
    // but no data, legends or axis limits.
    const Direction d = rsiDirection(r.CurRsi, r.LastRsi);
    if (d == Direction::Down) {
        fillBranch(
            chart,
            {{price(r.LastTopPrize), price(r.CurPrize),
              [&r] {
                  // The next move is the current price moved by the full distance: 100 with a down
                  // distance of 5 gives 95.
                  return num::checkFinite(storedNumber(r.CurPrize) - storedNumber(r.DownDistance));
              },
              price(r.LastBtmPrize),
              [&r] {
                  return num::checkFinite(storedNumber(r.Target) +
                                          kSafetyFactor * storedNumber(r.DownDistance));
              },
              price(r.Target)},
             {"Last top Prize", "CurPrize", "Next Move", "Last btm Prize", "Savety Liq",
              "Est Target"},
             false},
            pricePattern);
    }
    if (d == Direction::Up) {
        fillBranch(
            chart,
            {{price(r.LastBtmPrize), price(r.CurPrize),
              [&r] {
                  return num::checkFinite(storedNumber(r.CurPrize) + storedNumber(r.UpDistance));
              },
              price(r.LastTopPrize),
              [&r] {
                  return num::checkFinite(storedNumber(r.Target) -
                                          kSafetyFactor * storedNumber(r.UpDistance));
              },
              price(r.Target)},
             {"Last btm Prize", "CurPrize", "Next Move", "Last top Prize", "Savety Liq",
              "Est Target"},
             true},
            pricePattern);
    }
    // Set after the limits and on the undecided path too, so the chart is told to draw whichever
    // way the RSIs point.
    chart.setYAxisStyle(ChartModel::kGivenRange);
    chart.setDrawMode(ChartModel::kDraw);
}

void drawMovingChart(ChartModel& chart, const Technical& store, int k,
                     const QString& pricePattern) {
    drawPeriodChart(chart, store.period(k), techChartTitle(k), pricePattern);
}

void drawTechPage(ChartModel& chart, const Technical& store, int slot,
                  const QString& pricePattern) {
    // The slot number is used directly as the period index, so slot 1 shows period 1 and period 0
    // has no slot.
    VS_REQUIRE(slot >= 1 && slot <= GraphPageStore::kSlots,
               "technical page slot " << slot << " outside 1.." << GraphPageStore::kSlots);
    drawPeriodChart(chart, store.period(slot), techPageChartTitle(slot), pricePattern);
}

void drawTechPages(GraphPageStore& page, const Technical& store, const QString& pricePattern) {
    try {
        for (int slot = 1; slot <= GraphPageStore::kSlots; ++slot) {
            // A working copy: the slot is assigned only after drawTechPage returns, so a throw
            // cannot leave it half drawn.
            ChartModel chart = page.slot(slot);
            drawTechPage(chart, store, slot, pricePattern);
            page.slot(slot) = chart;
        }
    } catch (...) {
        // The page must hear of the slots already replaced even when a later one fails; the error
        // then goes on to the caller.
        page.changed();
        throw;
    }
    page.changed();
}

// With highest set, 3, 9, 7 and seven values of 1 give period 1. With 3, 9, 9 and seven values of
// 1 neither 9 is strictly above the other, so the answer is index 9, the last. The last index is
// not tested, as it is the answer whenever the others fail.
int boundingPeriod(const std::array<double, kPeriodCount>& values, bool highest) {
    for (int k = 0; k < kPeriodCount - 1; ++k) {
        bool beyondAll = true;
        for (int j = 0; j < kPeriodCount && beyondAll; ++j) {
            if (j == k)
                continue;
            const double a = values[std::size_t(k)];
            const double b = values[std::size_t(j)];
            beyondAll = highest ? a > b : a < b;
        }
        if (beyondAll)
            return k;
    }
    return kPeriodCount - 1;
}

int upperBoundPeriod(const Technical& store) {
    std::array<double, kPeriodCount> v{};
    // Period order is kept in the array, so the index that boundingPeriod returns is also the
    // period's index in the store.
    for (int k = 0; k < kPeriodCount; ++k) v[std::size_t(k)] = store.target(k).UpTarget.toNumber();
    return boundingPeriod(v, true);
}

int lowerBoundPeriod(const Technical& store) {
    std::array<double, kPeriodCount> v{};
    for (int k = 0; k < kPeriodCount; ++k)
        v[std::size_t(k)] = store.target(k).DownTarget.toNumber();
    return boundingPeriod(v, false);
}

void openAllPeriodsChart(ChartModel& chart, int points, const QString& curPrize,
                         const QString& pricePattern) {
    writeOpening({ChartOpening::DataReset, ChartOpening::ModeFlagOff, ChartOpening::GivenRange},
                 {&chart});
    chart.setNumSets(points);
    chart.setNumPoints(points);
    chart.setThisSet(1);
    chart.setLegendText(QStringLiteral("Start =") + num::formatText(curPrize, pricePattern));
}

void drawCombinedChart(ChartModel& chart, const Technical& store, const QString& curPrize,
                       const QString& pricePattern) {
    // One start point and two points for each period: 2 x 10 + 1 = 21.
    constexpr int kCombined = 2 * kPeriodCount + 1;
    openAllPeriodsChart(chart, kCombined, curPrize, pricePattern);
    for (int k = 0; k < kPeriodCount; ++k) {
        const TechPeriod& r = store.period(k);
        const TechPeriodRow& row = techRow(k);
        // Period 0 takes sets 2 and 3 and period 9 takes sets 20 and 21; set 1 keeps the start
        // legend written by the opening.
        chart.setThisSet(2 * k + 2);
        chart.setLegendText(QString::fromLatin1(row.safetyLegend) +
                            num::formatNumber(safetyLevel(r), pricePattern));
        chart.setThisSet(2 * k + 3);
        chart.setLegendText(QString::fromLatin1(row.targetLegend) +
                            formatStored(r.Target, pricePattern));
    }

    // Point 1 is the start; period k owns points 2k+2 (now) and 2k+3 (next).
    auto next = [&](int k) {
        const TechPeriod& r = store.period(k);
        // Writes to whichever point is selected, so the caller must select point 2k+3 first.
        // Plotting a missing target as 0 would put the point far from the prices, hence the
        // current price.
        if (r.Target.toNumber() == 0)
            chart.setGraphData(curPrize);
        else
            setStoredData(chart, r.Target);
    };
    // Selects the point and hands back the chart; a bare at(3) is therefore a selection for the
    // call to next that follows.
    auto at = [&](int point) -> ChartModel& {
        chart.setThisPoint(point);
        return chart;
    };
    // Both sets get the same data and differ in their labels alone: set 1 shows prices, set 2 the
    // names of the points.
    for (int set = 1; set <= 2; ++set) {
        const bool texts = set == 2;
        chart.setThisSet(set);
        at(1).setGraphData(curPrize);
        at(2).setGraphData(curPrize);
        at(3);
        next(0);
        if (texts) {
            at(1).setLabelText(QStringLiteral("Start"));
            at(2).setLabelText(QString::fromLatin1(techRow(0).currentLabel));
            at(3).setLabelText(QString::fromLatin1(techRow(0).nextLabel));
        } else {
            at(1).setLabelText(curPrize);
            at(2).setLabelText(curPrize);
            setStoredLabel(at(3), store.period(0).Target);
        }
        for (int k = 1; k < kPeriodCount; ++k) {
            at(2 * k + 2).setGraphData(curPrize);
            at(2 * k + 3);
            next(k);
            if (texts) {
                at(2 * k + 2).setLabelText(QString::fromLatin1(techRow(k).currentLabel));
                at(2 * k + 3).setLabelText(QString::fromLatin1(techRow(k).nextLabel));
            } else {
                at(2 * k + 2).setLabelText(curPrize);
                // The label comes from the stored target itself, even where next plotted the
                // current price in its place.
                setStoredLabel(at(2 * k + 3), store.period(k).Target);
            }
        }
    }
    // The limits are the stored up and down targets, chosen over all periods whatever direction
    // each one took.
    setStoredYMax(chart, store.target(upperBoundPeriod(store)).UpTarget);
    setStoredYMin(chart, store.target(lowerBoundPeriod(store)).DownTarget);
    chart.setDrawMode(ChartModel::kDraw);
}

void drawTechGraphs(TechGraphStore& enlarged, ChartModel& own, GraphPageStore& page,
                    const Technical& store, const QString& curPrize, const QString& pricePattern) {
    // Starting from the present model keeps the settings that the drawing does not touch.
    ChartModel big = enlarged.content().graph1;
    drawCombinedChart(big, store, curPrize, pricePattern);
    enlarged.content().graph1 = big;
    enlarged.changed();
    ChartModel small = own;
    drawCombinedChart(small, store, curPrize, pricePattern);
    // Assigned before the page slots are drawn, so a failure in a slot still leaves the caller
    // with the new combined chart.
    own = small;
    drawTechPages(page, store, pricePattern);
}

void stepGraphType(TaggedValue& counter, ChartModel& chart) {
    // nextGraphType changes the chart and returns the number in one go, which keeps counter and
    // chart equal: an empty counter reads 0 and becomes 1 if the chart takes it.
    counter = TaggedValue::int16(std::int16_t(nextGraphType(int(counter.toNumber()), {&chart})));
}

}  // namespace vs::tech
