#pragma once

#include "economic/econinputs.h"

#include <QString>

namespace vs {

// The analyst's name filed with a record: the user's login name.
QString analystName();

// Kambrel.SaveHistory: composes the record from the analysis as it stands
// (the main window's store, the shared state, the fundamental window's
// choices and economic, the economic window's contents) and begins it in
// the history window, which shows with the focus in the note box. The
// record is stored only by the window's Update. False when nothing could be
// begun; the database's message has been shown.
bool fileAnalysis(const econ::EconInputs& economic);

// Kambrel.LoadHistory: shows the history window, modeless.
void showHistory();

// The history's part of every way out of the program: a record pending in
// the history window is offered for storing first ("Commit Changes before
// Closing?"). False when the database refused to store it and the program
// must go on.
bool offerPendingHistory();

}  // namespace vs
