#pragma once

#include <QString>

#include <functional>

namespace vs {

// The main window's status line, for the analyses and result windows below
// the shell: the one write that goes up. The start-up connects it to the
// main window before any analysis window exists.
class StatusLine {
public:
    using Writer = std::function<void(const QString&)>;

    // Connecting twice is a bug of the start-up's wiring.
    static void connect(Writer writer);
    static bool connected();
    // Replaces the whole status text. A write with nothing connected is a
    // bug: no analysis runs before the start-up.
    static void write(const QString& text);
    // Tests start from an unconnected line.
    static void disconnect();
};

}  // namespace vs
