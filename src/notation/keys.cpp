/*
 * Turns a key string, in which +, ^ and % hold Shift, Ctrl and Alt, into a list of strokes, and
 * plain text into such a string. parseKeysUpTo() runs a Parser: run() adds plain characters itself
 * and hands the rest to item(), which passes on to group(), braced() or push(). These methods
 * share the read position and the number of presses left. A false result stops the parse with the
 * reason in why, whereas reaching the limit sets cut and still counts as success.
 */
#include "notation/keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

namespace vs::notation {
namespace {

constexpr std::uint32_t kMaxRepeat = 65535;

// Bytes of the UTF-8 character starting at s[i]; a stray byte stands alone.
std::size_t charLength(std::string_view s, std::size_t i) {
    // The lead byte gives the length: 0xC3 starts with the bits 110 and asks for two bytes. If the
    // string ends early or a following byte is no continuation, the answer is 1, so the parser
    // still moves forward.
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    if (i + n > s.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

// Takes an unsigned char because a plain char may be signed, and UTF-8 bytes would then be
// negative and count as control characters.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

struct Named {
    std::string_view name;
    Key key;
};

// The keys that scripts move with first: a name is looked for in order.
constexpr std::array<Named, 25> kNames{{
    {"DOWN", Key::Down},      {"RIGHT", Key::Right},         {"UP", Key::Up},
    {"LEFT", Key::Left},      {"HOME", Key::Home},           {"ENTER", Key::Enter},
    {"TAB", Key::Tab},        {"BACKSPACE", Key::Backspace}, {"BS", Key::Backspace},
    {"BKSP", Key::Backspace}, {"BREAK", Key::Break},         {"CAPSLOCK", Key::CapsLock},
    {"DELETE", Key::Delete},  {"DEL", Key::Delete},          {"END", Key::End},
    {"ESC", Key::Escape},     {"HELP", Key::Help},           {"INSERT", Key::Insert},
    {"INS", Key::Insert},     {"NUMLOCK", Key::NumLock},     {"PGDN", Key::PageDown},
    {"PGUP", Key::PageUp},    {"PRTSC", Key::PrintScreen},   {"SCROLLLOCK", Key::ScrollLock},
    {"ESCAPE", Key::Escape},
}};

// Key names are ASCII, whatever the locale.
bool equalsUpper(std::string_view a, std::string_view upper) {
    if (a.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 'a' + 'A') : a[i];
        if (c != upper[i])
            return false;
    }
    return true;
}

// A name inside braces: a key name, F1 to F16, or one character.
bool nameStroke(std::string_view name, Stroke& s) {
    if (name.empty())
        return false;
    // A single character is taken before the names, so "{F}" types the letter F. This also leaves
    // at least two bytes for the code below, which reads name[1].
    if (charLength(name, 0) == name.size()) {
        if (isControl(static_cast<unsigned char>(name[0])))
            return false;
        s.key = Key::Char;
        s.setChar(name);
        return true;
    }
    const char first = name[0] >= 'a' && name[0] <= 'z' ? char(name[0] - 'a' + 'A') : name[0];
    for (const auto& n : kNames) {
        if (n.name.size() == name.size() && n.name[0] == first && equalsUpper(name, n.name)) {
            s.key = n.key;
            return true;
        }
    }
    // At most three bytes keep f below 100. "F16" builds 1, then 16 and passes; "F17" is out of
    // range, and "F01" is refused for its leading zero.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int f = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i])))
                return false;
            f = f * 10 + (name[i] - '0');
        }
        if (f >= 1 && f <= 16 && name[1] != '0') {
            s.key = Key::Function;
            s.function = std::uint8_t(f);
            return true;
        }
    }
    return false;
}

// A modifier run is read in a loop and a group holds no group, so the
// parser's depth is fixed whatever the string.
class Parser {
public:
    Parser(std::string_view s, std::uint64_t limit, std::vector<Stroke>& out)
        : m_s(s), m_left(limit), m_out(out) {}

    bool run() {
        // The order of the tests matters: at the end of the string pressesLeft() is not asked, so
        // "ab" under a limit of 2 is not cut, while "abc" is.
        while (m_i < m_s.size() && pressesLeft()) {
            // Most of a key string is characters that type themselves.
            const char c = m_s[m_i];
            if (typesItself(c)) {
                Stroke& s = m_out.emplace_back();
                s.size = 1;
                s.bytes[0] = c;
                --m_left;
                ++m_i;
                continue;
            }
            if (!item(false, false, false, false))
                return false;
        }
        return true;
    }
    std::string why;
    bool cut = false;  // the limit was reached with keys still to read

private:
    // A printable ASCII character with no meaning in the notation.
    static bool typesItself(char c) {
        switch (c) {
            case '+':
            case '^':
            case '%':
            case '(':
            case ')':
            case '{':
            case '}':
            case '~':
                return false;
            default:
                return c >= 0x20 && c < 0x7F;
        }
    }

    // Once the limit's presses are made nothing more is read, and what is
    // left of the string is cut.
    bool pressesLeft() {
        if (m_left == 0)
            cut = true;
        return !cut;
    }

    bool fail(std::string msg) {
        // m_i counts from 0 and the message from 1, so m_i must stand at the place to report when
        // this is called.
        why = std::move(msg) + " at " + std::to_string(m_i + 1);
        return false;
    }

    // One key, or a group after modifiers, with the modifiers held for it.
    // A run of modifiers is read in a loop, each adding its own.
    bool item(bool shift, bool ctrl, bool alt, bool inGroup) {
        // The caller makes sure that m_i is inside the string, and the check after each modifier
        // keeps that true for the next turn. For "+^a" the first turn sets shift, the second ctrl,
        // and the third pushes a with both held. The flags are copies, so they end with this item.
        for (;;) {
            const char c = m_s[m_i];
            switch (c) {
                case '+':
                case '^':
                case '%':
                    ++m_i;
                    shift |= c == '+';
                    ctrl |= c == '^';
                    alt |= c == '%';
                    if (m_i >= m_s.size() || m_s[m_i] == ')')
                        return fail("a modifier with no key");
                    if (m_s[m_i] == '(')
                        return group(shift, ctrl, alt, inGroup);
                    continue;
                case '(':
                    return fail("a parenthesis outside a modifier group");
                case ')':
                    return fail("a stray closing parenthesis");
                case '}':
                    return fail("a stray closing brace");
                case '{':
                    return braced(shift, ctrl, alt);
                case '~': {
                    ++m_i;
                    Stroke s;
                    s.key = Key::Enter;
                    return push(s, shift, ctrl, alt);
                }
                default: {
                    if (isControl(static_cast<unsigned char>(c)))
                        return fail("a control character");
                    const std::size_t n = charLength(m_s, m_i);
                    Stroke s;
                    s.setChar(m_s.substr(m_i, n));
                    m_i += n;
                    return push(s, shift, ctrl, alt);
                }
            }
        }
    }

    bool group(bool shift, bool ctrl, bool alt, bool inGroup) {
        if (inGroup)
            return fail("a group inside a group");
        ++m_i;
        while (m_i < m_s.size() && m_s[m_i] != ')' && pressesLeft()) {
            // The group's modifiers are the starting flags of each item: "+(a^b)" gives a with
            // Shift, then b with Shift and Ctrl.
            if (!item(shift, ctrl, alt, true))
                return false;
        }
        // The closing parenthesis may lie in the part not read, so a cut group is not reported as
        // unclosed.
        if (cut)
            return true;
        if (m_i >= m_s.size())
            return fail("an unclosed group");
        ++m_i;
        return true;
    }

    bool braced(bool shift, bool ctrl, bool alt) {
        // Most braces hold one printable ASCII character: "{+}", "{(}".
        if (m_i + 2 < m_s.size() && m_s[m_i + 2] == '}' && m_s[m_i + 1] != '}' &&
            m_s[m_i + 1] >= 0x20 && m_s[m_i + 1] < 0x7F) {
            Stroke s;
            s.size = 1;
            s.bytes[0] = m_s[m_i + 1];
            m_i += 3;
            return push(s, shift, ctrl, alt);
        }
        const std::size_t open = m_i;
        ++m_i;
        // "{}}" names the closing brace itself; otherwise the name runs to
        // the first closing brace.
        std::size_t close;
        // In "{}}" the search starts one place later and finds the second brace; "{}" has no
        // second one and is refused as unclosed.
        if (m_i < m_s.size() && m_s[m_i] == '}') {
            close = m_s.find('}', m_i + 1);
        } else {
            close = m_s.find('}', m_i);
        }
        if (close == std::string_view::npos) {
            m_i = open;
            return fail("an unclosed brace");
        }
        std::string_view body = m_s.substr(m_i, close - m_i);
        Stroke s;
        const auto space = body.rfind(' ');
        // A count needs text on both sides of the last space: "{LEFT 3}" splits into LEFT and 3.
        // If the tail is not a number, the whole body is looked up as a name and refused, as no
        // key name holds a space.
        if (space != std::string_view::npos && space > 0 && space + 1 < body.size()) {
            const std::string_view digits = body.substr(space + 1);
            std::uint64_t n = 0;
            bool ok = true;
            for (char d : digits) {
                // n is tested before it grows, so it stays at or below 65535 * 10 + 9 and cannot
                // overflow.
                if (!std::isdigit(static_cast<unsigned char>(d)) || n > kMaxRepeat) {
                    ok = false;
                    break;
                }
                n = n * 10 + std::uint64_t(d - '0');
            }
            if (ok) {
                if (n > kMaxRepeat)
                    return fail("a repeat count too large");
                s.count = std::uint32_t(n);
                body = body.substr(0, space);
            }
        }
        if (!nameStroke(body, s))
            return fail("an unknown key name \"" + std::string(body) + "\"");
        m_i = close + 1;
        // A count of zero presses nothing, but its key name has been checked by now.
        if (s.count == 0)
            return true;
        return push(s, shift, ctrl, alt);
    }

    // A stroke past the limit presses only what is left of it.
    bool push(Stroke s, bool shift, bool ctrl, bool alt) {
        // Under a limit of 5, "{LEFT 3}{UP 4}" gives LEFT with a count of 3 and UP with 2, and
        // marks the parse as cut.
        if (s.count > m_left) {
            s.count = std::uint32_t(m_left);
            cut = true;
        }
        m_left -= s.count;
        s.shift = shift;
        s.ctrl = ctrl;
        s.alt = alt;
        if (s.count > 0)
            m_out.push_back(s);
        return true;
    }

    std::string_view m_s;
    std::uint64_t m_left;  // presses still allowed
    std::vector<Stroke>& m_out;
    std::size_t m_i = 0;
};

}  // namespace

std::optional<KeyPresses> parseKeysUpTo(std::string_view keys, std::uint64_t limit,
                                        std::string* why) {
    KeyPresses out;
    // A stroke takes at least one byte of the string and one press, so the smaller of the two
    // bounds the list and it never has to grow.
    out.strokes.reserve(std::size_t(std::min<std::uint64_t>(keys.size(), limit)));
    Parser p(keys, limit, out.strokes);
    if (!p.run()) {
        if (why)
            *why = p.why;
        return std::nullopt;
    }
    out.cut = p.cut;
    return out;
}

std::optional<std::vector<Stroke>> parseKeys(std::string_view keys, std::string* why) {
    // The largest limit stands for no limit, which is why cut is not looked at here.
    auto all = parseKeysUpTo(keys, std::numeric_limits<std::uint64_t>::max(), why);
    if (!all)
        return std::nullopt;
    return std::move(all->strokes);
}

// Gives the key string that types the text: "=A1+B2" becomes "'=A1{+}B2". One control character
// refuses the whole text, as item() would refuse it too.
std::optional<std::string> literalKeys(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // A text that already starts with an apostrophe gets a second one, so "'x" becomes "''x". The
    // test for empty comes first because text[0] must exist.
    if (!text.empty() && (text[0] == '@' || text[0] == '=' || text[0] == '\''))
        out.push_back('\'');
    for (char c : text) {
        if (isControl(static_cast<unsigned char>(c)))
            return std::nullopt;
        // These are the same eight characters that typesItself() turns away; the two lists must
        // agree, or a character left bare here would be read as notation.
        switch (c) {
            case '+':
            case '^':
            case '%':
            case '~':
            case '(':
            case ')':
            case '{':
            case '}':
                out.push_back('{');
                out.push_back(c);
                out.push_back('}');
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

}  // namespace vs::notation
