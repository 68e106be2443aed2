#include "sheet/grid.h"

namespace vs::sheet {
namespace {
const Value kEmpty;
const Value kZero = Value::number(0);
const Value kTooDeep = Value::error(Error::Value);
}  // namespace

void Grid::enter(CellRef c, std::string_view entry) {
    if (!c.valid())
        return;
    if (entry.empty()) {
        clear(c);
        return;
    }
    ++m_generation;
    Cell cell;
    cell.at = c;
    if (entry[0] == '\'') {
        cell.content = Content::Text;
        cell.value = Value::text(std::string(entry.substr(1)));
    } else if (entry[0] == '@' || entry[0] == '=') {
        cell.content = Content::Formula;
        cell.formula = std::make_shared<const Formula>(Formula::parse(entry.substr(1)));
    } else if (auto n = typedNumber(entry)) {
        cell.content = Content::Number;
        cell.value = Value::number(*n);
    } else {
        cell.content = Content::Text;
        cell.value = Value::text(std::string(entry));
    }
    Cell& stored = m_cells[c.key()] = std::move(cell);
    if (stored.content == Content::Formula) {
        m_formulas[c.key()] = &stored;
    } else {
        m_formulas.erase(c.key());
    }
}

void Grid::clear(CellRef c) {
    ++m_generation;
    m_cells.erase(c.key());
    m_formulas.erase(c.key());
}

Grid::Content Grid::content(CellRef c) const {
    const auto it = m_cells.find(c.key());
    return it == m_cells.end() ? Content::Empty : it->second.content;
}

namespace {

template <class T>
T& deref(T& cell) {
    return cell;
}
template <class T>
T& deref(T* cell) {
    return *cell;
}

// Calls f(position, cell) for the cells of r at or after position `from`
// that hold something, row by row, until f returns false: the map's cells
// inside r, found by jumping over those beside it.
template <class Cells, class F>
void walk(Cells& cells, const Range& r, int from, const F& f) {
    if (from >= r.count())
        return;
    const int cols = r.cols();
    auto it = cells.lower_bound(r.at(from).key());
    while (it != cells.end()) {
        auto& cell = deref(it->second);
        const CellRef at = cell.at;
        if (at.row > r.last.row)
            return;
        if (at.col < r.first.col) {
            it = cells.lower_bound(CellRef{at.row, r.first.col}.key());
        } else if (at.col > r.last.col) {
            it = cells.lower_bound(CellRef{at.row + 1, r.first.col}.key());
        } else {
            if (!f((at.row - r.first.row) * cols + at.col - r.first.col, cell))
                return;
            ++it;
        }
    }
}

}  // namespace

void Grid::forEachStored(const Range& r, CellVisitor visit) {
    walk(m_cells, r, 0, [&](int position, Cell& cell) { return visit(position, valueOf(cell)); });
}

const Value& Grid::valueAt(CellRef c) {
    const auto it = m_cells.find(c.key());
    return it == m_cells.end() ? kEmpty : valueOf(it->second);
}

const Value& Grid::valueOf(Cell& cell) {
    if (cell.content != Content::Formula || cell.evaluatedAt == m_generation)
        return cell.value;
    // The formulas of a circular reference show 0, as the spreadsheet shows
    // them; formulas that merely read one of them are evaluated as usual.
    if (cell.evaluating) {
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
    const std::size_t outer = m_waiting.size();
    startWaiting(cell);
    while (m_waiting.size() > outer) {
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
    cell.evaluating = true;
    cell.circular = false;
    cell.tooDeep = false;
    m_waiting.push_back({&cell});
}

// The next formula the waiting one refers to that is not up to date. One
// already waiting is passed over: reading it makes a circular reference.
Grid::Cell* Grid::nextStale(Waiting& w) {
    const auto& refs = w.cell->formula->references();
    for (; w.reference < refs.size(); ++w.reference, w.position = 0) {
        Cell* stale = nullptr;
        walk(m_formulas, refs[w.reference], w.position, [&](int position, Cell& c) {
            if (c.evaluatedAt == m_generation || c.evaluating)
                return true;
            stale = &c;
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
    cell.evaluatedAt = m_generation;
}

// Everything the top formula refers to is up to date, so its evaluation
// reads values only.
void Grid::finishTop() {
    Cell& cell = *m_waiting.back().cell;
    Value v = cell.formula->evaluate(*this);
    m_waiting.pop_back();
    cell.value = cell.tooDeep ? kTooDeep : cell.circular ? kZero : std::move(v);
    cell.evaluatedAt = m_generation;
    cell.evaluating = false;
}

}  // namespace vs::sheet
