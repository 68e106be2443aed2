#include "sheet/session.h"

#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace vs::sheet {
namespace {

// Text echoed in a diagnostic: its start only ("..." marks the cut), so that
// a diagnostic stays a line to read whatever came in.
void appendShortened(std::string& to, std::string_view text) {
    constexpr std::size_t kShown = 80;
    if (text.size() <= kShown) {
        to.append(text);
        return;
    }
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    to.append(text.substr(0, end));
    to.append("...");
}

// The word that starts a message, alone or followed by a blank.
bool startsWith(std::string_view line, std::string_view word) {
    return line.substr(0, word.size()) == word &&
           (line.size() == word.size() || line[word.size()] == ' ');
}

std::string_view argument(std::string_view line, std::string_view word) {
    return line.size() > word.size() ? line.substr(word.size() + 1) : std::string_view();
}

// Writes all of text and empties it. What a closed or broken stream refuses
// is dropped, as a stream in a failed state drops it.
void writeOut(int fd, std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    text.clear();
}

}  // namespace

bool Session::handle(std::string_view line, std::string& answers, std::string& diagnostics) {
    if (m_sheet.closed())
        return false;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view kKeys = "keys";
    constexpr std::string_view kRequest = "request";
    if (startsWith(line, kKeys)) {
        std::string why;
        if (!m_sheet.type(argument(line, kKeys), &why)) {
            diagnostics.append("error: keys not typed: ");
            appendShortened(diagnostics, why);
            diagnostics.push_back('\n');
        }
        for (const auto& refusal : m_sheet.takeRefusals()) {
            diagnostics.append("error: ");
            diagnostics.append(refusal);
            diagnostics.push_back('\n');
        }
    } else if (startsWith(line, kRequest)) {
        std::string_view item = argument(line, kRequest);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Every request gets its line, so that a reader counting answers
        // never loses step.
        if (const auto cell = parseItem(item)) {
            answers.append(m_sheet.display(*cell));
        } else {
            diagnostics.append("error: no such cell item \"");
            appendShortened(diagnostics, item);
            diagnostics.append("\"\n");
        }
        answers.push_back('\n');
    } else {
        diagnostics.append("error: not understood: \"");
        appendShortened(diagnostics, line);
        diagnostics.append("\"\n");
    }
    return !m_sheet.closed();
}

int runSession(int in, int out, int err) {
    // The session outlives the call: once everything is written the process
    // ends, and its memory goes back with it rather than cell by cell.
    static Session* const running = new Session;
    Session& session = *running;
    std::string answers;
    std::string diagnostics;
    std::string partial;  // the start of a line that the next read goes on with
    static char buffer[1 << 16];
    bool going = true;
    while (going) {
        writeOut(out, answers);
        writeOut(err, diagnostics);
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        std::string_view chunk(buffer, std::size_t(n));
        while (going) {
            const std::size_t end = chunk.find('\n');
            if (end == std::string_view::npos) {
                partial.append(chunk);
                break;
            }
            if (partial.empty()) {
                going = session.handle(chunk.substr(0, end), answers, diagnostics);
            } else {
                partial.append(chunk.substr(0, end));
                going = session.handle(partial, answers, diagnostics);
                partial.clear();
            }
            chunk.remove_prefix(end + 1);
        }
    }
    // The last line may end with the input rather than a line break.
    if (going && !partial.empty())
        session.handle(partial, answers, diagnostics);
    writeOut(out, answers);
    writeOut(err, diagnostics);
    return 0;
}

}  // namespace vs::sheet
