#include "sheet/interpreter.h"

#include <algorithm>

namespace vs::sheet {
namespace {
char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The letter a menu key stands for, or 0 for anything else.
char menuLetter(const Stroke& s) {
    if (s.key != Key::Char || s.size != 1)
        return 0;
    return upperAscii(s.bytes[0]);
}

bool beginsChar(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// One press of a character key without modifiers, a character of one byte.
bool plainAscii(const Stroke& s) {
    return s.key == Key::Char && s.count == 1 && !s.shift && !s.ctrl && !s.alt && s.size == 1 &&
           static_cast<unsigned char>(s.bytes[0]) < 0x80;
}

// Takes back the last character; false when that removed no character's
// first byte (an entry of continuation bytes only).
bool dropLastChar(std::string& s) {
    if (s.empty())
        return false;
    std::size_t i = s.size() - 1;
    while (i > 0 && !beginsChar(s[i])) --i;
    const bool whole = beginsChar(s[i]);
    s.erase(i);
    return whole;
}
}  // namespace

void Interpreter::press(const std::vector<Stroke>& strokes) {
    const Stroke* s = strokes.data();
    const Stroke* const end = s + strokes.size();
    while (s != end) {
        // Most strokes type one ASCII character each into the entry: as
        // typeChar does while the entry has room for it.
        if (m_menu == Menu::None && !m_closed && !m_entryTooLong) {
            for (; s != end && plainAscii(*s) && m_entryChars < kMaxEntry &&
                   m_entry.size() < 4 * kMaxEntry;
                 ++s) {
                m_editing = true;
                ++m_entryChars;
                m_entry.push_back(s->bytes[0]);
            }
            if (s == end)
                break;
        }
        press(*s);
        ++s;
    }
}

void Interpreter::press(const Stroke& s) {
    for (std::uint32_t k = 0; k < s.count && !m_closed; ++k) {
        if (m_menu != Menu::None) {
            menuKey(s);
        } else if (s.key == Key::Char) {
            if (s.alt) {
                // A menu key ends the entry in place, then opens its menu.
                commit();
                const char c = menuLetter(s);
                m_menu = c == 'O' ? Menu::Format : c == 'F' ? Menu::File : Menu::Other;
            } else if (!s.ctrl) {
                typeChar(s);
            }
        } else {
            pressKey(s);
        }
    }
}

void Interpreter::typeChar(const Stroke& s) {
    m_editing = true;
    if (m_entryTooLong)
        return;
    if (s.size == 1 && !s.shift && beginsChar(s.bytes[0]) && m_entryChars < kMaxEntry &&
        m_entry.size() < 4 * kMaxEntry) {
        ++m_entryChars;
        m_entry.push_back(s.bytes[0]);
        return;
    }
    const std::size_t chars = std::size_t(std::count_if(s.bytes, s.bytes + s.size, beginsChar));
    // Four bytes a character at most, whatever bytes a key string sends.
    if (m_entryChars + chars > kMaxEntry || m_entry.size() + s.size > 4 * kMaxEntry) {
        m_entryTooLong = true;
        dropEntry();
        return;
    }
    m_entryChars += chars;
    if (s.shift && s.size == 1) {
        m_entry.push_back(upperAscii(s.bytes[0]));
    } else {
        m_entry.append(s.bytes, s.size);
    }
}

void Interpreter::dropEntry() {
    m_entry.clear();
    m_entryChars = 0;
}

void Interpreter::commit() {
    if (!m_editing)
        return;
    m_editing = false;
    if (m_entryTooLong) {
        m_entryTooLong = false;
        m_refusals.push_back("an entry longer than " + std::to_string(kMaxEntry) +
                             " characters refused in " + itemText(m_cursor) +
                             ", which keeps its content");
        return;
    }
    m_grid.enter(m_cursor, m_entry);
    dropEntry();
    m_changed = true;
}

void Interpreter::move(int rows, int cols) {
    m_cursor.row = std::clamp(m_cursor.row + rows, 1, kMaxRow);
    m_cursor.col = std::clamp(m_cursor.col + cols, 1, kMaxCol);
}

void Interpreter::pressKey(const Stroke& s) {
    const bool plain = !s.shift && !s.ctrl && !s.alt;
    switch (s.key) {
        case Key::Enter:
            commit();
            if (!s.ctrl && !s.alt)
                move(s.shift ? -1 : 1, 0);
            break;
        case Key::Tab:
            commit();
            if (!s.ctrl && !s.alt)
                move(0, s.shift ? -1 : 1);
            break;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            commit();
            // With a modifier an arrow selects or jumps; the active cell of
            // a plain sheet stays.
            if (plain) {
                move(s.key == Key::Up     ? -1
                     : s.key == Key::Down ? 1
                                          : 0,
                     s.key == Key::Left    ? -1
                     : s.key == Key::Right ? 1
                                           : 0);
            }
            break;
        case Key::Home:
            commit();
            if (s.ctrl)
                m_cursor.row = 1;
            m_cursor.col = 1;
            break;
        case Key::Escape:
            m_editing = false;
            m_entryTooLong = false;
            dropEntry();
            break;
        case Key::Backspace:
            // On a cell that is not being typed, Backspace starts an empty
            // entry that replaces it.
            if (m_editing) {
                if (dropLastChar(m_entry))
                    --m_entryChars;
            } else {
                m_editing = true;
            }
            break;
        case Key::Delete:
            if (!m_editing) {
                m_grid.clear(m_cursor);
                m_changed = true;
            }
            break;
        default:
            break;
    }
}

void Interpreter::menuKey(const Stroke& s) {
    if (s.key == Key::Escape) {
        m_menu = Menu::None;
        return;
    }
    const char c = menuLetter(s);
    switch (m_menu) {
        case Menu::Format:
            m_menu = c == 'C' ? Menu::FormatColumn : Menu::None;
            break;
        case Menu::FormatColumn:
            if (c == 'H')
                m_hidden.set(std::size_t(m_cursor.col));
            if (c == 'U')
                m_hidden.reset(std::size_t(m_cursor.col));
            m_menu = Menu::None;
            break;
        case Menu::File:
            m_menu = Menu::None;
            if (c == 'X') {
                if (m_changed) {
                    m_menu = Menu::SavePrompt;
                } else {
                    m_closed = true;
                }
            }
            break;
        case Menu::SavePrompt:
            // Only "No" is answered here: there is nowhere to save to.
            if (c == 'N') {
                m_menu = Menu::None;
                m_closed = true;
            }
            break;
        default:
            m_menu = Menu::None;
            break;
    }
}

bool Sheet::type(std::string_view keys, std::string* why) {
    const auto presses = notation::parseKeysUpTo(keys, kMaxPresses, why);
    if (!presses)
        return false;
    m_keys.press(presses->strokes);
    if (presses->cut)
        m_refusals.push_back("the keys after the first " + std::to_string(kMaxPresses) +
                             " presses of the line refused");
    return true;
}

}  // namespace vs::sheet
