#pragma once

#include "exchange/sheetscript.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;

namespace vs {

// One cell read into one box: the cell item ("R4C3", row 4, column 3) and
// where its value goes.
struct CellLink {
    // A text box or masked box: its content becomes the cell's value, as a
    // program's write (the box's change handlers run).
    CellLink(QString item, QLineEdit* box);
    // Any other target, for a write with rules of its own.
    CellLink(QString item, std::function<void(const QString&)> setter);

    QString item;
    std::function<void(const QString&)> set;
};
using CellLinks = std::vector<CellLink>;

// The one way the program obtains regression estimates: starts the
// spreadsheet program named by DECVAL.ExcelPath, types the script, reads each
// cell link in order into its box and closes the spreadsheet without saving.
// Blocks the caller for at most the time limit (and the moment it takes to
// end a program that outlived it); a spreadsheet that dies, answers
// nonsense or stays silent that long has failed.
//
// A window calls it from its handler:
//     SheetScript s;
//     s.home().hideColumn().numbersDown(4).nextColumn(4).hideColumn() ...
//      .entry(CurRSI->value()).down() ...;
//     ExcelExchange::run(s, {{"R4C3", techfore}, {"R5C3", Techline}},
//                        {/*guarded*/ [&] { stepSix(); }, /*onFailure*/ {}});
// and goes on whatever the outcome: boxes read before a failure keep their
// new texts, the others their old ones.
class ExcelExchange {
public:
    enum class Outcome {
        Done,
        ScriptFailed,  // the script could not be built: nothing started
        NotStarted,    // no program, or one that cannot be started
        Failed,        // a failure once the program was started
    };

    struct Hooks {
        // Runs after the close keys as part of the exchange: a vs::Error it
        // throws takes the failure path as if the spreadsheet had failed.
        std::function<void()> guarded;
        // Runs on every failure path after the pointer is set back and
        // before the message, for the window's own failure steps.
        std::function<void(Outcome)> onFailure;
    };

    // Runs one exchange. On a failure once the program ran, the close keys
    // are sent and a program that is still running is then ended; on every
    // path, whatever the program started ends with it. On every failure the
    // pointer is set back to normal and the message shown:
    // kNotFoundMessage for NotStarted, kFailureMessage otherwise.
    static Outcome run(const SheetScript& script, const CellLinks& links, const Hooks& hooks = {});

    static constexpr const char* kFailureMessage = "Somer error accure";
    static constexpr const char* kNotFoundMessage =
        "Cannot Found Microsoft Excel. Please Add Micsosoft excel directory in your path.";
    // Exit, then No to saving.
    static constexpr const char* kCloseKeys = "+%FXN";

    // The start (at most 64 KB) of what the spreadsheet program of the last
    // exchange wrote on its standard error, for a developer asking why it
    // failed.
    static QByteArray lastDiagnostics();

    static constexpr int kDefaultTimeLimitMs = 3000;
    static int timeLimitMs();
    // Tests shorten it to fail fast; 0 or less restores the default.
    static void setTimeLimitMs(int ms);
};

}  // namespace vs
