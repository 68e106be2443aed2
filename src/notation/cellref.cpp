/*
 * Reads and writes cell references: parseItem() takes letters and numbers in turn and gives up at
 * the first mismatch, and itemText() builds the text without checking the range.
 */
#include "notation/cellref.h"

namespace vs::notation {
namespace {
// Digits up to a limit; false for none or too many.
bool readNumber(std::string_view s, std::size_t& i, int limit, int& out) {
    long v = 0;
    const std::size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        // Tested after each digit, so v cannot overflow however long the run of digits is.
        if (v > limit)
            return false;
        ++i;
    }
    out = int(v);
    return i > start;
}
}  // namespace

std::optional<CellRef> parseItem(std::string_view item) {
    std::size_t i = 0;
    CellRef c;
    if (i >= item.size() || (item[i] != 'R' && item[i] != 'r'))
        return std::nullopt;
    ++i;
    if (!readNumber(item, i, kMaxRow, c.row))
        return std::nullopt;
    if (i >= item.size() || (item[i] != 'C' && item[i] != 'c'))
        return std::nullopt;
    ++i;
    if (!readNumber(item, i, kMaxCol, c.col))
        return std::nullopt;
    // Refuses leftover text, as in "R4C3x", and a zero, which readNumber() lets through.
    if (i != item.size() || !c.valid())
        return std::nullopt;
    return c;
}

std::string itemText(CellRef c) {
    return "R" + std::to_string(c.row) + "C" + std::to_string(c.col);
}

}  // namespace vs::notation
