#pragma once

#include "notation/keys.h"
#include "sheet/grid.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vs::sheet {

using notation::Key;
using notation::literalKeys;
using notation::parseKeys;
using notation::Stroke;

// Types keys into a grid as the spreadsheet's window answers them. The
// cursor starts at A1 of the new workbook. Characters build the entry of the
// cursor's cell; Enter, Tab, the arrows and Home end the entry and move
// (Enter down, Tab right, Shift with either the other way, Home to column A,
// Ctrl+Home to A1, never beyond the sheet's edge); Escape drops the entry,
// Backspace takes back its last character, Delete empties the cursor's cell.
// Shift types a letter in upper case. Alt and a letter open a menu and the
// keys after it choose in it, putting nothing into a cell: Format, Column,
// Hide or Unhide ("%O", "C", "H" or "U") hide or show the cursor's column;
// File, Exit ("%F", "X") closes the workbook, asking first whether to save
// it when it was changed: "N" then closes without saving, Escape stays.
// Ctrl chords other than Ctrl+Home, and keys with nothing to do in a sheet
// (F1, Page Up, ...), change nothing. An entry longer than kMaxEntry
// characters is refused when it ends: the cell keeps what it held, and why is
// added to the refusals.
class Interpreter {
public:
    static constexpr std::size_t kMaxEntry = 32767;

    Interpreter(Grid& grid, std::vector<std::string>& refusals)
        : m_grid(grid), m_refusals(refusals) {}

    void press(const Stroke& s);
    void press(const std::vector<Stroke>& strokes);

    CellRef cursor() const { return m_cursor; }
    bool editing() const { return m_editing; }
    const std::string& entry() const { return m_entry; }
    bool columnHidden(int col) const {
        return col >= 1 && col <= kMaxCol && m_hidden[std::size_t(col)];
    }
    // Asking whether to save before closing.
    bool asking() const { return m_menu == Menu::SavePrompt; }
    // The workbook was closed: nothing more happens.
    bool closed() const { return m_closed; }

private:
    enum class Menu { None, Format, FormatColumn, File, SavePrompt, Other };

    void commit();
    void dropEntry();
    void move(int rows, int cols);
    void typeChar(const Stroke& s);
    void pressKey(const Stroke& s);
    void menuKey(const Stroke& s);

    Grid& m_grid;
    std::vector<std::string>& m_refusals;
    CellRef m_cursor;
    bool m_editing = false;
    std::string m_entry;
    // Characters of the entry: the bytes that begin one, so that a stray
    // continuation byte belongs to the character before it, as Backspace
    // takes it back with that character.
    std::size_t m_entryChars = 0;
    bool m_entryTooLong = false;  // its characters are no longer kept
    Menu m_menu = Menu::None;
    bool m_changed = false;
    bool m_closed = false;
    std::bitset<kMaxCol + 1> m_hidden;
};

// A grid and its window: what one run of the program holds.
class Sheet {
public:
    // Key presses one key string may make, a repeated key counting each.
    static constexpr std::uint64_t kMaxPresses = 1'000'000;

    Sheet() : m_keys(m_grid, m_refusals) {}

    // Types a key string; one the notation cannot express changes nothing
    // and returns false, with the reason in why when asked. Of a longer
    // string than kMaxPresses presses, the first kMaxPresses are pressed and
    // the rest is refused.
    bool type(std::string_view keys, std::string* why = nullptr);
    // What was refused since the last call, one sentence each: the rest of a
    // key string too long, an entry too long.
    std::vector<std::string> takeRefusals() { return std::exchange(m_refusals, {}); }

    Grid& grid() { return m_grid; }
    const Interpreter& window() const { return m_keys; }
    bool closed() const { return m_keys.closed(); }
    std::string display(CellRef c) { return m_grid.display(c); }

private:
    Grid m_grid;
    std::vector<std::string> m_refusals;
    Interpreter m_keys;
};

}  // namespace vs::sheet
