#include "sheet/session.h"

#include <istream>
#include <ostream>
#include <string>

namespace vs::sheet {
namespace {

// Text echoed in a diagnostic: its start only ("..." marks the cut), so that
// a diagnostic stays a line to read whatever came in.
std::string shortened(std::string_view text) {
    constexpr std::size_t kShown = 80;
    if (text.size() <= kShown)
        return std::string(text);
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

// The word that starts a message, alone or followed by a blank.
bool startsWith(std::string_view line, std::string_view word) {
    return line.substr(0, word.size()) == word &&
           (line.size() == word.size() || line[word.size()] == ' ');
}

std::string_view argument(std::string_view line, std::string_view word) {
    return line.size() > word.size() ? line.substr(word.size() + 1) : std::string_view();
}

}  // namespace

bool Session::handle(std::string_view line, std::ostream& out, std::ostream& err) {
    if (m_sheet.closed())
        return false;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view kKeys = "keys";
    constexpr std::string_view kRequest = "request";
    if (startsWith(line, kKeys)) {
        std::string why;
        if (!m_sheet.type(argument(line, kKeys), &why))
            err << "error: keys not typed: " << shortened(why) << std::endl;
        for (const auto& refusal : m_sheet.takeRefusals()) err << "error: " << refusal << std::endl;
    } else if (startsWith(line, kRequest)) {
        std::string_view item = argument(line, kRequest);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Every request gets its line, so that a reader counting answers
        // never loses step.
        if (const auto cell = parseItem(item)) {
            out << m_sheet.display(*cell) << '\n' << std::flush;
        } else {
            out << '\n' << std::flush;
            err << "error: no such cell item \"" << shortened(item) << "\"" << std::endl;
        }
    } else {
        err << "error: not understood: \"" << shortened(line) << "\"" << std::endl;
    }
    return !m_sheet.closed();
}

int runSession(std::istream& in, std::ostream& out, std::ostream& err) {
    Session session;
    std::string line;
    while (std::getline(in, line)) {
        if (!session.handle(line, out, err))
            break;
    }
    return 0;
}

}  // namespace vs::sheet
