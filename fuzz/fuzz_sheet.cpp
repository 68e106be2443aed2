// Any bytes as the lines the spreadsheet program reads: it must never crash,
// hang or leak, and every request must be answered with exactly one line
// while nothing else reaches the answer stream.
#include "sheet/session.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A request as the session reads one: the word alone or followed by a blank.
bool isRequest(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view kRequest = "request";
    return line.substr(0, kRequest.size()) == kRequest &&
           (line.size() == kRequest.size() || line[kRequest.size()] == ' ');
}

[[noreturn]] void broken(const char* what, std::string_view line) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, int(line.size() < 200 ? line.size() : 200),
                 line.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    vs::sheet::Session session;
    std::string diagnostics;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        std::string text;
        diagnostics.clear();
        const bool going = session.handle(line, text, diagnostics);
        if (isRequest(line)) {
            if (text.empty() || text.find('\n') != text.size() - 1)
                broken("a request not answered with exactly one line", line);
        } else if (!text.empty()) {
            broken("an answer to no request", line);
        }
        if (!going)
            break;
    }
    return 0;
}
