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
    ++m_generation;
    if (entry.empty()) {
        m_cells.erase(c.key());
        return;
    }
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
    m_cells[c.key()] = std::move(cell);
}

void Grid::clear(CellRef c) {
    ++m_generation;
    m_cells.erase(c.key());
}

Grid::Content Grid::content(CellRef c) const {
    const auto it = m_cells.find(c.key());
    return it == m_cells.end() ? Content::Empty : it->second.content;
}

int Grid::nextStored(const Range& r, int from) const {
    const int count = r.count();
    const int cols = r.cols();
    while (from < count) {
        const CellRef want = r.at(from);
        const auto it = m_cells.lower_bound(want.key());
        if (it == m_cells.end() || it->second.at.row > r.last.row)
            return count;
        const CellRef got = it->second.at;
        const int row = got.row - r.first.row;
        if (got.col < r.first.col) {
            from = row * cols;  // left of the range: its row's first cell
        } else if (got.col > r.last.col) {
            from = (row + 1) * cols;  // right of it: the next row's first cell
        } else {
            return row * cols + got.col - r.first.col;
        }
    }
    return count;
}

const Value& Grid::valueAt(CellRef c) {
    const auto it = m_cells.find(c.key());
    if (it == m_cells.end())
        return kEmpty;
    Cell& cell = it->second;
    if (cell.content != Content::Formula || cell.evaluatedAt == m_generation)
        return cell.value;
    // The formulas of a circular reference show 0, as the spreadsheet shows
    // them; formulas that merely read one of them are evaluated as usual.
    if (cell.evaluating) {
        for (auto k = m_evaluating.size(); k-- > 0;) {
            m_evaluating[k]->circular = true;
            if (m_evaluating[k] == &cell)
                break;
        }
        return kZero;
    }
    if (m_evaluating.size() >= kMaxChain) {
        // Cells marked before were marked with all that waited below them.
        for (auto k = m_evaluating.size(); k-- > 0 && !m_evaluating[k]->tooDeep;)
            m_evaluating[k]->tooDeep = true;
        cell.value = kTooDeep;
        cell.evaluatedAt = m_generation;
        return cell.value;
    }
    cell.evaluating = true;
    cell.circular = false;
    cell.tooDeep = false;
    m_evaluating.push_back(&cell);
    const auto formula = cell.formula;
    Value v = formula->evaluate(*this);
    m_evaluating.pop_back();
    // Evaluation only reads cells, so the element is still in place.
    cell.value = cell.tooDeep ? kTooDeep : cell.circular ? kZero : std::move(v);
    cell.evaluatedAt = m_generation;
    cell.evaluating = false;
    return cell.value;
}

}  // namespace vs::sheet
