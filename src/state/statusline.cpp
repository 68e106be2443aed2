/*
 * Passes status text to one shared writer, which must be connected before the first write and
 * disconnected before another can take its place.
 */
#include "state/statusline.h"

#include "platform/errors.h"

#include <string>

namespace vs {
namespace {
StatusLine::Writer& writer() {
    static StatusLine::Writer w;
    return w;
}
}  // namespace

void StatusLine::connect(Writer w) {
    VS_REQUIRE(bool(w), "StatusLine::connect: no writer");
    VS_REQUIRE(!writer(), "StatusLine::connect: already connected");
    writer() = std::move(w);
}

bool StatusLine::connected() {
    return bool(writer());
}

void StatusLine::write(const QString& text) {
    // Checked before the call so that the message can quote the text that had no writer.
    VS_REQUIRE(bool(writer()),
               "StatusLine::write: nothing connected for \"" + text.toStdString() + "\"");
    writer()(text);
}

void StatusLine::disconnect() {
    writer() = nullptr;
}

}  // namespace vs
