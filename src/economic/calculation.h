#pragma once

#include "economic/econchart.h"
#include "economic/econinputs.h"
#include "economic/selection.h"
#include "exchange/excelexchange.h"
#include "platform/chartmodel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vs::econ {

// The sheet typed for the mode. Estimated: the steps 1 to 8 in column A,
// the values in B with their three next-value estimates in B8 to B10, the
// prices in C with the price at each estimate in C8 to C10. Given: the
// values and ValLine's text in A, the prices in B with the three prices at
// A8 in B8 to B10. Box texts go in as literal entries.
SheetScript economicScript(EconMode mode, const EconInputs& in);

// One answered cell and the box it goes into.
using CellRead = ResultCell<EconBox>;
const std::vector<CellRead>& cellReads(EconMode mode);
// A silent write is no edit of the box: estimate 1 of the next value goes
// into ValLine without ValLine's change rule, so ValFore and ValTrend stay
// shown and take estimates 2 and 3.
constexpr bool writtenSilently(EconBox b) {
    return b == EconBox::ValLine;
}

// Calculate's fifth step: in the estimated-value mode ValFore and ValTrend
// are shown; in the given-value mode hidden and emptied. The price estimate
// boxes are shown in both.
void showModeBoxes(EconInputs& in, EconMode mode);

// The buttons a failed exchange leaves; ScriptFailed counts as a failure
// before the spreadsheet starts.
const ButtonChanges& failureButtons(ExcelExchange::Outcome outcome);

// Calculate on the window's contents as plain data, for the window and the
// benchmarks alike: the guard, the period's prices to store, the mode, the
// exchange with its cells read into `in`, the three charts, the buttons and
// the G1 click. The exchange shows its own failure messages; the caller
// shows the guard's and the drawing's.
struct Calculation {
    QStringList guard;                // non-empty: stopped before anything changed
    std::optional<int> storedPeriod;  // the PeriodPrices record that takes `stored`
    StoredPrices stored;
    EconMode mode = EconMode::Estimated;
    ExcelExchange::Outcome outcome = ExcelExchange::Outcome::Done;
    WindowDrawing drawing;  // when the exchange got that far
    ButtonChanges buttons;
    bool ran() const { return guard.isEmpty(); }
};
Calculation runCalculation(EconInputs& in, std::array<ChartModel, 3>& charts,
                           const QString& pattern);

// Manual Graph: the guard, then, under the hourglass, the three charts in
// the mode the boxes show, the result buttons and the G1 click.
struct ManualGraph {
    QStringList guard;
    EconMode mode = EconMode::Given;
    WindowDrawing drawing;
    ButtonChanges buttons;
};
ManualGraph manualGraph(EconInputs& in, std::array<ChartModel, 3>& charts, const QString& pattern);

}  // namespace vs::econ
