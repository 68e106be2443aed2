#pragma once

#include "sheet/formula.h"
#include "sheet/pool.h"
#include "sheet/value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vs::sheet {

// The cells of the one worksheet. A typed entry becomes a number, a text, a
// formula or nothing; formulas are evaluated when a value is asked for, so
// every answer reflects the sheet as it stands. The formulas a formula
// refers to are evaluated before it, on a stack of formulas waiting for one
// another rather than by recursion, so that the depth of a chain of
// references costs no machine stack; past kMaxChain formulas waiting on
// each other every one of them shows #VALUE!, as a spreadsheet has a limit.
// A circular reference is so found from what the formulas refer to, as the
// spreadsheet finds it, whether or not a result needs the cell.
class Grid : public CellSource {
public:
    static constexpr std::size_t kMaxChain = 1024;

    Grid() = default;
    ~Grid() override;
    // Its cells come from its own pool.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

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
    void forEachStored(const Range& r, CellVisitor visit) override;
    // What a request for the cell answers: its value as it shows.
    std::string display(CellRef c) { return valueAt(c).display(); }

private:
    struct Cell {
        CellRef at;
        Cell* next = nullptr;         // the next cell of the row, to the right
        Cell* nextFormula = nullptr;  // the next formula cell of the row
        Content content = Content::Empty;
        bool evaluating = false;
        bool circular = false;
        bool tooDeep = false;  // waited on a chain longer than kMaxChain
        std::uint64_t evaluatedAt = 0;
        Value value;  // the constant, or the formula's last result
        Formula formula;
    };
    // The cells of a row in column order, and the formula cells among them.
    struct Row {
        Cell* cells = nullptr;
        Cell* formulas = nullptr;
    };
    // A bit for each row, so that a walk down a range passes over the rows
    // that hold nothing sixty-four at a time.
    class RowSet {
    public:
        void set(int row, bool on);
        // The first row from `from` to `to` in the set, or 0.
        int next(int from, int to) const;

    private:
        std::size_t words() const { return m_more.size() + 1; }
        std::uint64_t& word(std::size_t i) { return i == 0 ? m_first : m_more[i - 1]; }
        std::uint64_t word(std::size_t i) const { return i == 0 ? m_first : m_more[i - 1]; }

        std::uint64_t m_first = 0;  // rows 0 to 63, the rows of most sheets
        std::vector<std::uint64_t> m_more;
    };
    // A formula waiting for the formulas it refers to: how far through its
    // references it has come.
    struct Waiting {
        Cell* cell;
        std::size_t reference = 0;
        int position = 0;  // in the reference, row by row
    };

    Cell* find(CellRef c) const;
    Cell& make(CellRef c);
    void linkFormula(Cell& cell);
    void unlinkFormula(Cell& cell);
    template <bool Formulas, class F>
    void walk(const Range& r, int from, const F& f);

    const Value& valueOf(Cell& cell);
    void evaluate(Cell& cell);
    void startWaiting(Cell& cell);
    Cell* nextStale(Waiting& w);
    void refuseTooDeep(Cell& cell);
    void finishTop();

    BlockPool m_pool{sizeof(Cell)};
    std::vector<Row> m_rows;         // by row, from 1, up to the last that held a cell
    RowSet m_cellRows;               // the rows that hold cells
    RowSet m_formulaRows;            // the rows that hold formulas
    std::vector<Waiting> m_waiting;  // outermost first
    std::uint64_t m_generation = 1;  // changes with every edit
};

}  // namespace vs::sheet
