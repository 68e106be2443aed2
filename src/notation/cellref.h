#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vs::notation {

// The sheet's size: rows 1 to 65536, columns 1 (A) to 256 (IV).
constexpr int kMaxRow = 65536;
constexpr int kMaxCol = 256;

struct CellRef {
    int row = 1;
    int col = 1;

    bool operator==(const CellRef& o) const { return row == o.row && col == o.col; }
    bool operator!=(const CellRef& o) const { return !(*this == o); }
    bool valid() const { return row >= 1 && row <= kMaxRow && col >= 1 && col <= kMaxCol; }
    std::uint32_t key() const { return std::uint32_t(row) << 9 | std::uint32_t(col); }
};

// A rectangle of cells, first the top left, last the bottom right.
struct Range {
    CellRef first;
    CellRef last;

    int rows() const { return last.row - first.row + 1; }
    int cols() const { return last.col - first.col + 1; }
    int count() const { return rows() * cols(); }
    // The i-th cell, row by row.
    CellRef at(int i) const { return {first.row + i / cols(), first.col + i % cols()}; }
};

// A cell item in row-and-column notation: "R4C3" is row 4, column 3 (R and
// C in either case). nullopt for anything else or a cell outside the sheet.
std::optional<CellRef> parseItem(std::string_view item);
std::string itemText(CellRef c);

}  // namespace vs::notation
