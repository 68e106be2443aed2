#pragma once

// Rules the estimate charts share: the test for values beyond the chart's
// own range and the choice of the y-axis limits. Plain functions over the
// chart model, free of any analysis, so every estimate chart uses the same.
#include "platform/chartmodel.h"

#include <QString>

#include <cstddef>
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

// The writes an estimate chart's routine makes before the chart's body, in
// an order each of its targets (the window, the Summary, the graph page) has
// of its own.
enum class ChartOpening {
    DataReset,    // every data, label and legend emptied
    GivenRange,   // the y-axis takes the given range
    LargeValues,  // the automatic range when a value is above 9999
    ModeFlag,     // the auxiliary flag, 1
    BottomTitle,
    GraphTitle,
    LeftTitle,
};

// The write of an opening step that writes the same into every chart
// (DataReset, GivenRange, ModeFlag); the other steps read the analysis'
// values, and its routine writes them.
void writeOpening(ChartModel& chart, ChartOpening step);

// Graph Type: every chart takes the type after count; when the charts refuse
// it, they and the count go back to the first type, 0. Returns the new count.
int nextGraphType(int count, const std::vector<ChartModel*>& charts);

}  // namespace vs
