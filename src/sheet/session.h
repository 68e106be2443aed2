#pragma once

#include "sheet/interpreter.h"

#include <string>
#include <string_view>

namespace vs::sheet {

// The line protocol of the sheet program, one message a line:
//   keys TEXT     types TEXT in the key notation; no answer
//   request RnCm  answers one line: the cell's value as it shows, or an
//                 empty line when the item names no cell
// The keys "+%FX" then "N" close the workbook without saving, which ends
// the session. A line the session cannot understand gets one line starting
// with "error" among the diagnostics and changes nothing; so does a
// request for no cell, and each refusal of the sheet's limits (the rest of
// a key string past Sheet::kMaxPresses, an entry past
// Interpreter::kMaxEntry). The answers carry nothing but answers.
class Session {
public:
    // Handles one line (without its line break; a trailing CR is ignored),
    // appending its answer line to answers and its diagnostic lines to
    // diagnostics. Returns false once the session has ended.
    bool handle(std::string_view line, std::string& answers, std::string& diagnostics);

    bool ended() const { return m_sheet.closed(); }
    Sheet& sheet() { return m_sheet; }

private:
    Sheet m_sheet;
};

// Reads lines from the file descriptor in until the session ends or the
// input does, answering on out and reporting on err. What was answered is
// written before the session waits for more input, so that a peer waiting
// for an answer gets it, and before the session ends. Returns the program's
// exit status; the sheet is left standing for the process's end to take
// away, so the program runs it once.
int runSession(int in, int out, int err);

}  // namespace vs::sheet
