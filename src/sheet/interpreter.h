#pragma once

#include "notation/keys.h"
#include "sheet/grid.h"

#include <bitset>
#include <string>
#include <string_view>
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
// (F1, Page Up, ...), change nothing.
class Interpreter {
public:
    explicit Interpreter(Grid& grid) : m_grid(grid) {}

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
    void move(int rows, int cols);
    void typeChar(const Stroke& s);
    void pressKey(const Stroke& s);
    void menuKey(const Stroke& s);

    Grid& m_grid;
    CellRef m_cursor;
    bool m_editing = false;
    std::string m_entry;
    Menu m_menu = Menu::None;
    bool m_changed = false;
    bool m_closed = false;
    std::bitset<kMaxCol + 1> m_hidden;
};

// A grid and its window: what one run of the program holds.
class Sheet {
public:
    Sheet() : m_keys(m_grid) {}

    // Types a key string; one the notation cannot express changes nothing
    // and returns false, with the reason in why when asked.
    bool type(std::string_view keys, std::string* why = nullptr);

    Grid& grid() { return m_grid; }
    const Interpreter& window() const { return m_keys; }
    bool closed() const { return m_keys.closed(); }
    std::string display(CellRef c) { return m_grid.display(c); }

private:
    Grid m_grid;
    Interpreter m_keys;
};

}  // namespace vs::sheet
