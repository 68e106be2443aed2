#include "sheet/session.h"

#include <istream>
#include <ostream>
#include <string>

namespace vs::sheet {

bool Session::handle(std::string_view line, std::ostream& out, std::ostream& err) {
    if (m_sheet.closed())
        return false;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view kKeys = "keys";
    constexpr std::string_view kRequest = "request ";
    if (line.substr(0, kKeys.size()) == kKeys &&
        (line.size() == kKeys.size() || line[kKeys.size()] == ' ')) {
        const std::string_view text =
            line.size() > kKeys.size() ? line.substr(kKeys.size() + 1) : std::string_view();
        std::string why;
        if (!m_sheet.type(text, &why))
            err << "error: keys not typed: " << why << std::endl;
    } else if (line.substr(0, kRequest.size()) == kRequest) {
        std::string_view item = line.substr(kRequest.size());
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (const auto cell = parseItem(item)) {
            out << m_sheet.display(*cell) << '\n' << std::flush;
        } else {
            err << "error: no such cell item \"" << item << "\"" << std::endl;
        }
    } else {
        err << "error: not understood: \"" << line << "\"" << std::endl;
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
