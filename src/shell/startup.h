#pragma once

class QApplication;

namespace vs {

// Registers the windows, runs the start-up sequence and the event loop.
int runProgram(QApplication& app);

}  // namespace vs
