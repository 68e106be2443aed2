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

void dropLastChar(std::string& s) {
    if (s.empty())
        return;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}
}  // namespace

void Interpreter::press(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) press(s);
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
    if (s.shift && s.size == 1) {
        m_entry.push_back(upperAscii(s.bytes[0]));
    } else {
        m_entry.append(s.bytes, s.size);
    }
}

void Interpreter::commit() {
    if (!m_editing)
        return;
    m_grid.enter(m_cursor, m_entry);
    m_editing = false;
    m_entry.clear();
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
            m_entry.clear();
            break;
        case Key::Backspace:
            // On a cell that is not being typed, Backspace starts an empty
            // entry that replaces it.
            if (m_editing) {
                dropLastChar(m_entry);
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
    const auto strokes = parseKeys(keys, why);
    if (!strokes)
        return false;
    m_keys.press(*strokes);
    return true;
}

}  // namespace vs::sheet
