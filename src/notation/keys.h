#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vs::notation {

// The keys the notation can name. Char is a character typed as itself.
enum class Key : std::uint8_t {
    Char,
    Enter,
    Tab,
    Escape,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    Break,
    CapsLock,
    NumLock,
    ScrollLock,
    PrintScreen,
    Help,
    Function,  // F1 to F16, number in `function`
};

// One key of a key string with the modifiers held for it, pressed `count`
// times ("{UP 4}" is one stroke with count 4).
struct Stroke {
    Key key = Key::Char;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    std::uint8_t function = 0;
    std::uint8_t size = 0;  // bytes of the character
    char bytes[4] = {};     // Key::Char: the character, UTF-8
    std::uint32_t count = 1;

    std::string_view ch() const { return {bytes, size}; }
    void setChar(std::string_view c) {
        size = std::uint8_t(c.size() < 4 ? c.size() : 4);
        for (std::uint8_t i = 0; i < size; ++i) bytes[i] = c[i];
    }

    bool operator==(const Stroke& o) const {
        return key == o.key && shift == o.shift && ctrl == o.ctrl && alt == o.alt &&
               function == o.function && count == o.count && ch() == o.ch();
    }
};

// Reads a key string in the notation: a character types itself; braces name
// a key ("{HOME}", "{DOWN}") or a character with a meaning of its own ("{+}",
// "{{}", "{}}"), with an optional repeat count ("{UP 4}", "{x 3}"); "~" is
// Enter; "+", "^" and "%" hold Shift, Ctrl and Alt for the next key or for a
// group in parentheses ("+(ab)"). A string the notation cannot express (an
// unknown key name, an unclosed brace, a stray parenthesis, a modifier with
// no key, a control character) gives nullopt and, when asked, why.
std::optional<std::vector<Stroke>> parseKeys(std::string_view keys, std::string* why = nullptr);

// The strokes of a key string up to `limit` presses, a repeated key counting
// every press: past the limit the string is read no further and `cut` is
// set. A fault before the limit gives nullopt as parseKeys does.
struct KeyPresses {
    std::vector<Stroke> strokes;
    bool cut = false;
};
std::optional<KeyPresses> parseKeysUpTo(std::string_view keys, std::uint64_t limit,
                                        std::string* why = nullptr);

// The key string that types text as one literal entry: every character with
// a meaning in the notation is braced, and an entry that would start a
// formula ("@", "=") or begin with the text prefix "'" gets the prefix "'".
// Digits, ".", ",", "-" and blanks type themselves. nullopt when text holds a
// control character, which no key types into a cell.
std::optional<std::string> literalKeys(std::string_view text);

}  // namespace vs::notation
