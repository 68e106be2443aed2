#pragma once

#include <QString>

#include <functional>
#include <vector>

class QLineEdit;

namespace vs {

// The keys typed into the spreadsheet for one estimate, built piece by
// piece: key notation as written ("{HOME}", "+%O", "{@}Linest", "{DOWN}"),
// and box texts, which are typed so that each lands as a literal entry and
// can never move the cursor, press a menu key or start a formula.
class SheetScript {
public:
    // Keys in the notation, typed as written.
    SheetScript& keys(const QString& notation);
    // A box's text as one literal entry (a numeric text types itself).
    SheetScript& entry(const QString& boxText);
    // A whole number typed as its decimal digits.
    SheetScript& number(int n);

    // False when a box text holds a character no key can type into a cell,
    // or the keys are no valid notation: the script cannot be built.
    bool isValid() const;
    // The script as one key string.
    QString text() const { return m_text; }

private:
    QString m_text;
    bool m_ok = true;
};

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
//     s.keys("{HOME}").keys("+%O").keys("C").keys("H").number(1).keys("{DOWN}") ...
//      .entry(CurRSI->value()).keys("{DOWN}") ...;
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
    // failure the pointer is set back to normal and the message shown:
    // kNotFoundMessage for NotStarted, kFailureMessage otherwise.
    static Outcome run(const SheetScript& script, const CellLinks& links, const Hooks& hooks = {});

    static constexpr const char* kFailureMessage = "Somer error accure";
    static constexpr const char* kNotFoundMessage =
        "Cannot Found Microsoft Excel. Please Add Micsosoft excel directory in your path.";
    // Exit, then No to saving.
    static constexpr const char* kCloseKeys = "+%FXN";

    static constexpr int kDefaultTimeLimitMs = 3000;
    static int timeLimitMs();
    // Tests shorten it to fail fast; 0 or less restores the default.
    static void setTimeLimitMs(int ms);
};

}  // namespace vs
