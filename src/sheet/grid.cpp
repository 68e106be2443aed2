#include "sheet/grid.h"

namespace vs::sheet {
namespace {
const Value kEmpty;
const Value kZero = Value::number(0);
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
    cell.evaluating = true;
    cell.circular = false;
    m_evaluating.push_back(&cell);
    const auto formula = cell.formula;
    Value v = formula->evaluate(*this);
    m_evaluating.pop_back();
    // Evaluation only reads cells, so the element is still in place.
    cell.value = cell.circular ? kZero : std::move(v);
    cell.evaluatedAt = m_generation;
    cell.evaluating = false;
    return cell.value;
}

}  // namespace vs::sheet
