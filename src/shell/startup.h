#pragma once

class QApplication;

namespace vs {

// Makes the program's windows reachable by name for the libraries that
// must not depend on the shell.
void registerWindows();

// The start-up sequence: the country database, the main window, the splash,
// the notice and the spreadsheet prompt. False when the program must end
// (the database could not be read, or the user refused the notice).
bool runStartup();

// Asks where the spreadsheet program is and stores it in ExcelPath.
void locateexcel();

// Registers the windows, runs the start-up sequence and the event loop.
int runProgram(QApplication& app);

}  // namespace vs
