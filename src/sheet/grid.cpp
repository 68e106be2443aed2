/*
 * Keeps a sheet as sorted linked lists of cells per row, and works out formulas only when a value
 * is read. Edits put cells into the lists and raise a generation number; a formula result counts
 * as current only while its stamp equals that number, so one edit makes every earlier result
 * stale. A read of a stale formula runs a loop over a stack of waiting formulas, which finishes
 * what a formula refers to before the formula itself. Two bit sets of rows let range walks skip
 * rows without cells or without formulas, so they must change together with the lists.
 */
#include "sheet/grid.h"

#include <algorithm>
#include <new>

namespace vs::sheet {
namespace {
// Shared constants, because values are handed out by reference and must outlive the call.
const Value kEmpty;
const Value kZero = Value::number(0);
const Value kTooDeep = Value::error(Error::Value);
}  // namespace

// The pool frees memory without running destructors, so each cell's value and formula are ended
// here, before the pool member goes.
Grid::~Grid() {
    for (Row& row : m_rows) {
        for (Cell* c = row.cells; c;) {
            Cell* next = c->next;
            c->~Cell();
            c = next;
        }
    }
}

void Grid::RowSet::set(int row, bool on) {
    const auto i = std::size_t(row) / 64;
    if (i >= words()) {
        // A row beyond the stored words already reads as off, so turning it off needs no growth.
        if (!on)
            return;
        // Word 0 lives outside the vector: row 130 is in word 2, so two extra words are enough.
        m_more.resize(i);
    }
    const std::uint64_t bit = std::uint64_t(1) << (std::size_t(row) % 64);
    word(i) = on ? word(i) | bit : word(i) & ~bit;
}

// Masks off the rows before the start, then skips empty words. From 70 to 200 with only 130 set,
// word 1 is empty and word 2 has bit 2, giving 2 * 64 + 2 = 130. Since rows count from 1, 0 can
// mean none.
int Grid::RowSet::next(int from, int to) const {
    auto i = std::size_t(from) / 64;
    if (from > to || i >= words())
        return 0;
    // The bits below `from` in its word do not count.
    std::uint64_t bits = word(i) & (~std::uint64_t(0) << (std::size_t(from) % 64));
    for (;;) {
        if (bits) {
            // The count of trailing zeros is undefined for 0, hence the test above.
            const int row = int(i * 64) + __builtin_ctzll(bits);
            return row <= to ? row : 0;
        }
        if (++i >= words() || int(i * 64) > to)
            return 0;
        bits = word(i);
    }
}

Grid::Cell* Grid::find(CellRef c) const {
    if (c.row < 1 || std::size_t(c.row) > m_rows.size())
        return nullptr;
    for (Cell* cell = m_rows[std::size_t(c.row) - 1].cells; cell; cell = cell->next) {
        if (cell->at.col >= c.col)
            return cell->at.col == c.col ? cell : nullptr;
    }
    return nullptr;
}

// The cell at c, made (empty) where the row had none.
Grid::Cell& Grid::make(CellRef c) {
    if (std::size_t(c.row) > m_rows.size()) {
        // A sheet is typed row after row: room for many at once.
        constexpr std::size_t kFirstRows = 64;
        if (std::size_t(c.row) > m_rows.capacity())
            m_rows.reserve(std::max({std::size_t(c.row), 2 * m_rows.capacity(), kFirstRows}));
        m_rows.resize(std::size_t(c.row));
    }
    Cell** link = &m_rows[std::size_t(c.row) - 1].cells;
    while (*link && (*link)->at.col < c.col) link = &(*link)->next;
    if (*link && (*link)->at.col == c.col)
        return **link;
    Cell* cell = new (m_pool.take()) Cell;
    cell->at = c;
    cell->next = *link;
    *link = cell;
    m_cellRows.set(c.row, true);
    return *cell;
}

void Grid::linkFormula(Cell& cell) {
    Cell** link = &m_rows[std::size_t(cell.at.row) - 1].formulas;
    while (*link && (*link)->at.col < cell.at.col) link = &(*link)->nextFormula;
    cell.nextFormula = *link;
    *link = &cell;
    m_formulaRows.set(cell.at.row, true);
}

void Grid::unlinkFormula(Cell& cell) {
    Row& row = m_rows[std::size_t(cell.at.row) - 1];
    Cell** link = &row.formulas;
    while (*link != &cell) link = &(*link)->nextFormula;
    *link = cell.nextFormula;
    cell.nextFormula = nullptr;
    if (!row.formulas)
        m_formulaRows.set(cell.at.row, false);
}

void Grid::enter(CellRef c, std::string_view entry) {
    if (!c.valid())
        return;
    if (entry.empty()) {
        clear(c);
        return;
    }
    ++m_generation;
    Cell& cell = make(c);
    const bool wasFormula = cell.content == Content::Formula;
    // The generation starts at 1 and only rises, so a stamp of 0 means never evaluated.
    cell.evaluatedAt = 0;
    cell.evaluating = false;
    cell.circular = false;
    cell.tooDeep = false;
    if (entry[0] == '@' || entry[0] == '=') {
        cell.content = Content::Formula;
        cell.value = Value();
        cell.formula = Formula::parse(entry.substr(1));
        // A cell that was a formula is still in the list; linking it again would make it point to
        // itself.
        if (!wasFormula)
            linkFormula(cell);
        return;
    }
    if (wasFormula) {
        cell.formula = Formula();
        unlinkFormula(cell);
    }
    if (entry[0] == '\'') {
        cell.content = Content::Text;
        cell.value = Value::text(std::string(entry.substr(1)));
    } else if (auto n = typedNumber(entry)) {
        cell.content = Content::Number;
        cell.value = Value::number(*n);
    } else {
        cell.content = Content::Text;
        cell.value = Value::text(std::string(entry));
    }
}

void Grid::clear(CellRef c) {
    // Raised before the checks, so even clearing an empty cell makes formulas evaluate again on
    // their next read.
    ++m_generation;
    if (!c.valid() || std::size_t(c.row) > m_rows.size())
        return;
    Row& row = m_rows[std::size_t(c.row) - 1];
    Cell** link = &row.cells;
    while (*link && (*link)->at.col < c.col) link = &(*link)->next;
    if (!*link || (*link)->at.col != c.col)
        return;
    Cell* cell = *link;
    // The formula list also points to this cell, so it must let go before the block returns to the
    // pool.
    if (cell->content == Content::Formula)
        unlinkFormula(*cell);
    *link = cell->next;
    cell->~Cell();
    m_pool.give(cell);
    if (!row.cells)
        m_cellRows.set(c.row, false);
}

Grid::Content Grid::content(CellRef c) const {
    const Cell* cell = find(c);
    return cell ? cell->content : Content::Empty;
}

// Calls f(position, cell) for the cells (or the formula cells) of r at or
// after position `from` that hold something, row by row, until f returns
// false: the rows that hold any, and in each the cells inside r.
template <bool Formulas, class F>
void Grid::walk(const Range& r, int from, const F& f) {
    // Positions count every cell of the range row by row, empty ones included: in B2:D4, C3 is (3
    // - 2) * 3 + 3 - 2 = 4.
    if (from >= r.count())
        return;
    const int cols = r.cols();
    const RowSet& rows = Formulas ? m_formulaRows : m_cellRows;
    const int last = std::min(r.last.row, int(m_rows.size()));
    const CellRef start = r.at(from);
    for (int row = rows.next(start.row, last); row > 0; row = rows.next(row + 1, last)) {
        // Only the starting row begins partway; later rows begin at the range's first column.
        const int firstCol = row == start.row ? start.col : r.first.col;
        const Row& cells = m_rows[std::size_t(row) - 1];
        for (Cell* c = Formulas ? cells.formulas : cells.cells; c;
             c = Formulas ? c->nextFormula : c->next) {
            const int col = c->at.col;
            if (col > r.last.col)
                break;
            if (col >= firstCol && !f((row - r.first.row) * cols + col - r.first.col, *c))
                return;
        }
    }
}

void Grid::forEachStored(const Range& r, CellVisitor visit) {
    walk<false>(r, 0, [&](int position, Cell& cell) { return visit(position, valueOf(cell)); });
}

const Value& Grid::valueAt(CellRef c) {
    Cell* cell = find(c);
    return cell ? valueOf(*cell) : kEmpty;
}

const Value& Grid::valueOf(Cell& cell) {
    if (cell.content != Content::Formula || cell.evaluatedAt == m_generation)
        return cell.value;
    // The formulas of a circular reference show 0, as the spreadsheet shows
    // them; formulas that merely read one of them are evaluated as usual.
    if (cell.evaluating) {
        // Marks from the top of the stack down to the cell read again. With A1, B1 and C1 waiting
        // and C1 reading B1, C1 and B1 are marked and A1 is not.
        for (auto k = m_waiting.size(); k-- > 0;) {
            m_waiting[k].cell->circular = true;
            if (m_waiting[k].cell == &cell)
                break;
        }
        return kZero;
    }
    evaluate(cell);
    return cell.value;
}

void Grid::evaluate(Cell& cell) {
    // Stops at the depth found on entry, leaving alone the formulas an enclosing evaluation has
    // waiting.
    const std::size_t outer = m_waiting.size();
    startWaiting(cell);
    while (m_waiting.size() > outer) {
        // Progress is stored in the waiting entry before a push can move the vector, and the entry
        // is fetched anew each round.
        if (Cell* next = nextStale(m_waiting.back())) {
            if (m_waiting.size() >= kMaxChain) {
                refuseTooDeep(*next);
            } else {
                startWaiting(*next);
            }
        } else {
            finishTop();
        }
    }
}

void Grid::startWaiting(Cell& cell) {
    if (m_waiting.capacity() == 0)
        m_waiting.reserve(16);
    cell.evaluating = true;
    // These flags may remain from an earlier generation.
    cell.circular = false;
    cell.tooDeep = false;
    m_waiting.push_back({&cell});
}

// The next formula the waiting one refers to that is not up to date. One
// already waiting is passed over: reading it makes a circular reference.
Grid::Cell* Grid::nextStale(Waiting& w) {
    const auto refs = w.cell->formula.references();
    for (; w.reference < refs.size(); ++w.reference, w.position = 0) {
        Cell* stale = nullptr;
        walk<true>(refs[w.reference], w.position, [&](int position, Cell& c) {
            if (c.evaluatedAt == m_generation || c.evaluating)
                return true;
            stale = &c;
            // Resumes after this cell, which will have been finished or refused by the time this
            // entry is on top again.
            w.position = position + 1;
            return false;
        });
        if (stale)
            return stale;
    }
    return nullptr;
}

void Grid::refuseTooDeep(Cell& cell) {
    // Cells marked before were marked with all that waited below them.
    for (auto k = m_waiting.size(); k-- > 0 && !m_waiting[k].cell->tooDeep;)
        m_waiting[k].cell->tooDeep = true;
    cell.value = kTooDeep;
    // Stamped as current though never evaluated, so the search passes over it and the loop moves
    // on.
    cell.evaluatedAt = m_generation;
}

// Everything the top formula refers to is up to date, so its evaluation
// reads values only.
void Grid::finishTop() {
    Cell& cell = *m_waiting.back().cell;
    // Evaluated while still on the stack and before the flags are read, because reading a waiting
    // cell is what marks the circle.
    Value v = cell.formula.evaluate(*this);
    m_waiting.pop_back();
    cell.value = cell.tooDeep ? kTooDeep : cell.circular ? kZero : std::move(v);
    cell.evaluatedAt = m_generation;
    cell.evaluating = false;
}

}  // namespace vs::sheet
