#pragma once

#include <QString>

#include <initializer_list>

namespace vs {

// The keys typed into the spreadsheet for one estimate, built piece by
// piece: key notation as written ("{HOME}", "+%O", "{@}Linest", "{DOWN}"),
// and box texts, which are typed so that each lands as a literal entry and
// can never move the cursor, press a menu key or start a formula.
//
// Every estimate fills its sheet the same way: a column hidden while it is
// typed, its entries one below the other, the formulas below them, then the
// top of the next column. The words below say that once; a cell reference
// argument ("B1:B7", "A8") is typed as written.
class SheetScript {
public:
    // Keys in the notation, typed as written.
    SheetScript& keys(const QString& notation);
    // A box's text as one literal entry (a numeric text types itself).
    SheetScript& entry(const QString& boxText);
    // A whole number typed as its decimal digits.
    SheetScript& number(int n);

    // Back to the first cell of the row: "{HOME}".
    SheetScript& home();
    // The menu keys that hide and show the cursor's column ("+%O", "C",
    // "H" and "+%O", "C", "U"); they put nothing into a cell.
    SheetScript& hideColumn();
    SheetScript& showColumn();
    // One cell down: "{DOWN}", which also ends the entry typed.
    SheetScript& down();
    // The whole numbers 1 to `last`, each followed by a move down.
    SheetScript& numbersDown(int last);
    // From below a column of `rows` cells to the top of the next one:
    // "{RIGHT}", "{UP rows}".
    SheetScript& nextColumn(int rows);

    // The worksheet functions, each typed as "{@}Name{(}a{,}b{,}c{)}": an
    // entry that begins with "@" is a formula. One cell shows the first
    // element of an array result.
    // LINEST: the slope of knownY on knownX; `constant` is its constant
    // flag, non-zero fitting the intercept and 0 forcing the line through
    // the origin.
    SheetScript& linest(const char* knownY, const char* knownX, const char* constant);
    // FORECAST: the line's y at x.
    SheetScript& forecast(const char* x, const char* knownY, const char* knownX);
    // TREND: the line's y at the first of newX.
    SheetScript& trend(const char* knownY, const char* knownX, const char* newX);
    // AVERAGE: the mean of the range.
    SheetScript& average(const char* range);
    // "{+}cell": a cell added to the formula typed so far.
    SheetScript& plus(const char* cell);

    // False when a box text holds a character no key can type into a cell,
    // or the keys are no valid notation: the script cannot be built.
    bool isValid() const;
    // The script as one key string.
    QString text() const { return m_text; }

private:
    SheetScript& formula(const char* name, std::initializer_list<const char*> args);

    QString m_text;
    bool m_ok = true;
};

// One result cell of a sheet and the box its answer goes into: the cell
// item ("R4C3", row 4, column 3) and the analysis' own name for the box. An
// analysis keeps its result cells as a table of these, in the order the
// exchange reads them.
template <typename Box>
struct ResultCell {
    const char* item;
    Box box;
};

// Throws ConversionError, naming the cell and its text, when an answer is
// no number: an error value such as "#VALUE!" or "#DIV/0!", or anything
// else the strict reading refuses. An analysis asks after a completed
// exchange, so that such an answer fails it before anything is stored
// rather than becoming a silent estimate of 0.
void checkNumberAnswer(const char* item, const QString& answer);

}  // namespace vs
