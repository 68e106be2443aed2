#pragma once

class QApplication;

namespace vs {

// Fills the hooks and broadcasts that the libraries below the shell call:
// the status line, the price confirmation's and the reset's stages. Once per
// program; disconnectWindows() undoes it for tests.
void connectWindows();
void disconnectWindows();

// The start-up sequence: the country database, the main window, the splash,
// the notice and the spreadsheet prompt. False when the program must end
// (the database could not be read, or the user refused the notice).
bool runStartup();

// Asks where the spreadsheet program is and stores it in ExcelPath.
void locateexcel();

// The program's name, its launcher entry's name and the icon every window
// shows, before the first window is made.
void identifyProgram();

// Identifies the program, connects the windows, runs the start-up sequence
// and the event loop.
int runProgram(QApplication& app);

}  // namespace vs
