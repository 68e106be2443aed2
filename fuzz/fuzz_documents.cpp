// Any bytes as an analysis file: the reader must never crash, hang or leak;
// whatever document it gives must write without a refusal, and that file
// must read back and write again to the very same bytes.
#include "documents/documentreader.h"
#include "documents/documentwriter.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vs::doc;
    const DocumentRead read =
        readDocument(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.ok())
        return 0;
    QByteArray once;
    try {
        once = writeDocument(*read.document);
    } catch (const DocumentWriteError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        broken("a document that was read cannot be written");
    }
    const DocumentRead again = readDocument(once);
    if (!again.ok())
        broken(describe(again.failure).toUtf8().constData());
    if (writeDocument(*again.document) != once)
        broken("write, read, write changed the bytes");
    return 0;
}
