#pragma once

#include "sheet/interpreter.h"

#include <iosfwd>
#include <string_view>

namespace vs::sheet {

// The line protocol of the sheet program, one message a line:
//   keys TEXT     types TEXT in the key notation; no answer
//   request RnCm  answers one line: the cell's value as it shows, or an
//                 empty line when the item names no cell
// The keys "+%FX" then "N" close the workbook without saving, which ends
// the session. A line the session cannot understand gets one line starting
// with "error" on the diagnostic stream and changes nothing; so does a
// request for no cell, and each refusal of the sheet's limits (the rest of
// a key string past Sheet::kMaxPresses, an entry past
// Interpreter::kMaxEntry). The answer stream carries nothing but answers.
class Session {
public:
    // Handles one line (without its line break; a trailing CR is ignored).
    // Returns false once the session has ended.
    bool handle(std::string_view line, std::ostream& out, std::ostream& err);

    bool ended() const { return m_sheet.closed(); }
    Sheet& sheet() { return m_sheet; }

private:
    Sheet m_sheet;
};

// Reads lines from in until the session ends or the input does. Returns the
// program's exit status.
int runSession(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vs::sheet
