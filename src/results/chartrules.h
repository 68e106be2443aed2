#pragma once

// Rules the estimate charts share: the test for values beyond the chart's
// own range and the choice of the y-axis limits. Plain functions over the
// chart model, free of any analysis, so every estimate chart uses the same.
#include "platform/chartmodel.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace vs {

// How a chart reads a box: strictly (the whole text a number, or a
// ConversionError), or by the leading-number rule (never fails).
enum class BoxReading { Strict, Leading };

double readBox(const QString& text, BoxReading reading);

// Values above this make an estimate chart choose its own range.
constexpr double kLargeChartValue = 9999;

// Whether any value is strictly above 9999. The prices are read strictly and
// the estimates by their reading rule, in that order, and every one is read
// before the answer: the first price that is no number throws.
bool holdsLargeValue(const std::vector<QString>& prices, const std::vector<QString>& estimates,
                     BoxReading estimateReading);

// The index of the one value strictly above every other one; nullopt when
// the highest is shared (or there are no values).
std::optional<std::size_t> soleMaximum(const std::vector<double>& values);
// The index of the one value strictly below every other one.
std::optional<std::size_t> soleMinimum(const std::vector<double>& values);

// The y-axis limits from the chart's values: the maximum is the one value
// above all others, else the style becomes automatic; then the minimum the
// same way. Neither ever sets the given range back.
void setSoleLimits(ChartModel& chart, const std::vector<double>& values);

// The writes a chart's routine makes before the chart's body, in an order
// each of its targets (the window, the Summary, the graph page) has of its
// own.
enum class ChartOpening {
    DataReset,    // every data, label and legend emptied
    GivenRange,   // the y-axis takes the given range
    LargeValues,  // the automatic range when a value is above 9999
    ModeFlagOn,   // the auxiliary flag, 1
    ModeFlagOff,  // the auxiliary flag 0, on the charts of all ten technical periods
    BottomTitle,
    GraphTitle,
    LeftTitle,
};

// What an opening reads of its analysis: the steps that write the same into
// every chart need none of it.
struct OpeningReads {
    // LargeValues: whether a value is above 9999; nullopt when the values
    // cannot be read, which ends the opening there for every chart. What it
    // throws passes on, each chart keeping the steps before.
    std::function<std::optional<bool>()> largeValue;
    // Asked of each chart at the large-value test, before its range: whether
    // it goes on. One that does not keeps the steps before. Unset: all do.
    std::function<bool(std::size_t chart)> goesOn;
    // The title steps: the chart's text of that title; nullopt writes none.
    std::function<std::optional<QString>(ChartOpening step, std::size_t chart)> title;
};

// Runs an opening: each step in order, on every chart still open, so that a
// step is written into all of them before the next. Returns, chart by chart,
// whether it is still open at the end.
std::vector<bool> writeOpening(const std::vector<ChartOpening>& steps,
                               const std::vector<ChartModel*>& charts,
                               const OpeningReads& reads = {});

// Graph Type: every chart takes the type after count; when the charts refuse
// it, they and the count go back to the first type, 0. Returns the new count.
int nextGraphType(int count, const std::vector<ChartModel*>& charts);

}  // namespace vs
