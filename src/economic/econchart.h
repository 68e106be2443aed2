#pragma once

#include "economic/econinputs.h"
#include "platform/chartmodel.h"
#include "platform/errors.h"
#include "state/graphpagestore.h"

#include <QString>

#include <array>
#include <optional>

namespace vs::econ {

// The economic estimate chart: the six past prices, the current price and
// one estimate's price, each labelled with its indicator value, under titles
// naming the country, the period and the indicator. One routine draws it
// into every target; a profile per target says what differs there (the
// order of the opening writes, the title's ending, which estimate is drawn
// and what a failure leaves).

constexpr const char* kDrawingFailureMessage = "Some error acure in drawing the graph";
constexpr const char* kTransferHint =
    "Click Ok button to transfer displaying graph to summary page";
constexpr const char* kPageFullMessage =
    "Graphics media in graphpage is Full, Clear one(s) of tehm then try again";

// Values above this switch a chart to the automatic range.
constexpr double kLargePrice = 9999;

// "<country> <period> <indicator> Analysis (Est k)", k from 1; without an
// estimate, as the Summary titles it, " Analysis" alone.
QString graphTitle(const EconInputs& in, std::optional<int> estimate);
// "Moving of <country>'s <period> <indicator>".
QString bottomTitle(const EconInputs& in);
constexpr const char* kLeftTitle = "Price Range";

// A price in PriceFormat; with no pattern yet, its plain text.
QString priceText(double value, const QString& pattern);

// The value axis rule of every economic chart: the one candidate strictly
// above (below) the other seven becomes the maximum (minimum); a shared
// extreme gives no limit and the automatic range. The candidates are the
// seven prices and the drawn estimate's price.
struct AxisLimits {
    std::optional<double> max;
    std::optional<double> min;
};
AxisLimits axisLimits(const std::array<double, 7>& prices, double estimate);

// What the window's drawing (drawecongraphs, drawecongraphsgiven) leaves for
// it to show.
struct WindowDrawing {
    std::array<bool, 3> drawn{};  // Graph1 .. Graph3 drawn to the end
    // kDrawingFailureMessage when any chart failed, shown once as a warning
    // after the pointer is set to normal; empty otherwise.
    QString message;
    // The main window's status line, written only when all three drew.
    QString status;
    bool failed() const { return !message.isEmpty(); }
};

// Draws Graph1 .. Graph3, chart k with estimate k; in the given-value mode
// every point 8 is labelled with ValLine, in the estimated-value mode with
// chart k's next value. A price that is no number leaves all three charts
// reset with style 2; an estimate that is no number leaves its own chart so,
// and the other two are drawn.
WindowDrawing drawWindowCharts(std::array<ChartModel, 3>& charts, const EconInputs& in,
                               EconMode mode, const QString& pattern);

// The Summary transfer's drawing (drawsummaryecon, drawsummaryecongiven,
// with the click's opening style and closing draw mode) of the shown
// estimate, in the mode the visibility of ValFore and ValTrend gives. False
// when a price or the shown estimate is no number: the chart then has style
// 2 and nothing else new, and keeps its draw mode. The caller has passed the
// guard; on true it hides the window, on false it shows
// kDrawingFailureMessage.
bool drawSummaryChart(ChartModel& econGraph, const EconInputs& in, const QString& pattern);

// One graph-page slot's drawing (draweconpage1 .. draweconpage9), ending in
// draw mode 2 even with no G button bold. It traps nothing: a price or the
// shown estimate that is no number throws ConversionError after the opening
// reset, flag and style 2, and the slot still reads free.
void drawPageChart(ChartModel& slot, const EconInputs& in, const QString& pattern);

// Transfer to Graph Page after the guard: the first slot, 1 to 9, whose
// chart reads clear is drawn, so a freed lower slot is filled first. A
// failed drawing leaves the slot with the writes before the failure, still
// clear, and the page is told either way.
struct PageTransfer {
    enum class Result { Drawn, Full, Failed };
    Result result = Result::Full;
    int slot = 0;     // the slot drawn or tried; 0 when the page is full
    QString message;  // the warning to show after the pointer is set to normal
};
PageTransfer transferToPage(GraphPageStore& page, const EconInputs& in, const QString& pattern);

// Graph Type: the counter goes up by one and the three charts take it; a
// type the charts refuse sets the counter and the charts back to 0. Manual
// Graph follows either way.
void stepGraphType(int& counter, ChartModel& graph1, ChartModel& graph2, ChartModel& graph3);

}  // namespace vs::econ
