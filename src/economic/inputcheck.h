#pragma once

#include "economic/econinputs.h"

namespace vs::econ {

// The input check that every change of the fourteen input boxes runs, writes
// by the program included. Only emptiness counts: blanks or letters fill a
// box. Calculate follows the fourteen; Manual Graph comes on when the
// eighteen hold text and nothing else changes; otherwise Manual Graph, Print,
// Ok transfer to summary, Graph Page and Transfer to Graph Page go off, in
// this order. It never enables a result command, nor touches Graph Type or
// the G buttons.
ButtonChanges inputCheck(const EconInputs& in);
// Its second step alone, which the next-value change runs.
ButtonChanges manualGraphCheck(const EconInputs& in);

// ValLine's change, whether typed or written by a pick, a reset or a file:
// ValFore and ValTrend hidden and emptied (the given-value mode), then the
// check's second step. Calculate's own write of estimate 1 is no such change.
ButtonChanges nextValueChanged(EconInputs& in);

// Each activation: Manual Graph by the eighteen boxes, nothing else; then
// ValFore and ValTrend both shown when both hold text, both hidden otherwise,
// their texts kept. The window then gives the focus to CancelBtn.
ButtonChanges activate(EconInputs& in);

// The buttons after an event, in the order the handler switches them.
enum class EconEvent {
    Created,            // the window's design
    CalculateDone,      // a Calculate that got through the exchange
    ExcelNotStarted,    // Calculate could not start the spreadsheet
    ExchangeFailed,     // the script or the exchange failed
    ManualGraphDone,    // also after a failure the chart routine reported
    ManualGraphFailed,  // Manual Graph's own steps failed
};
// A successful Calculate makes OkcalBtn the default button in place of
// CancelBtn, between enabling OkcalBtn and Graphpageshow.
const ButtonChanges& buttonsAfter(EconEvent event);

}  // namespace vs::econ
