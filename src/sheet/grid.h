#pragma once

#include "sheet/formula.h"
#include "sheet/value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vs::sheet {

// The cells of the one worksheet. A typed entry becomes a number, a text, a
// formula or nothing; formulas are evaluated when a value is asked for, so
// every answer reflects the sheet as it stands. A formula that refers to a
// formula evaluates it first; past kMaxChain formulas waiting on each other
// every one of them shows #VALUE!, so that a long chain of references ends
// in a value instead of exhausting the stack.
class Grid : public CellSource {
public:
    static constexpr std::size_t kMaxChain = 1024;

    enum class Content : std::uint8_t { Empty, Number, Text, Formula };

    // Stores a typed entry in c:
    // - the empty entry leaves the cell empty;
    // - "'" starts a text: the rest of the entry, whatever it holds;
    // - "@" or "=" starts a formula;
    // - an entry that reads as a number (typedNumber) is that number;
    // - anything else is a text, kept as typed.
    void enter(CellRef c, std::string_view entry);
    void clear(CellRef c);

    Content content(CellRef c) const;
    // The cell's value, formulas evaluated; a cell never written is empty.
    const Value& valueAt(CellRef c) override;
    int nextStored(const Range& r, int from) const override;
    // What a request for the cell answers: its value as it shows.
    std::string display(CellRef c) { return valueAt(c).display(); }

private:
    struct Cell {
        CellRef at;
        Content content = Content::Empty;
        Value value;  // the constant, or the formula's last result
        std::shared_ptr<const Formula> formula;
        std::uint64_t evaluatedAt = 0;
        bool evaluating = false;
        bool circular = false;
        bool tooDeep = false;  // waited on a chain longer than kMaxChain
    };
    // By CellRef::key, which orders the cells row by row, so that the cells
    // of a range are found without visiting its empty ones.
    std::map<std::uint32_t, Cell> m_cells;
    std::vector<Cell*> m_evaluating;  // formulas being evaluated, outermost first
    std::uint64_t m_generation = 1;   // changes with every edit
};

}  // namespace vs::sheet
