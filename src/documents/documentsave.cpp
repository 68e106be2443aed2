#include "documents/documentsave.h"

#include "documents/documentwriter.h"

#include <QSaveFile>

namespace vs::doc {

namespace {

SaveFault g_fault = SaveFault::None;

[[noreturn]] void refuse(const QString& path, const QString& why) {
    throw DocumentSaveError((path + QStringLiteral(": ") + why).toStdString());
}

}  // namespace

void saveDocument(const AnalysisDocument& document, const QString& path) {
    QByteArray bytes;
    try {
        bytes = writeDocument(document);
    } catch (const DocumentWriteError& e) {
        refuse(path, QString::fromUtf8(e.what()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        refuse(path, file.errorString());
    // A fault asked for is QSaveFile's own refusal: the writes after it fail,
    // and so does the commit, which then drops the temporary file.
    if (g_fault == SaveFault::Write)
        file.cancelWriting();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        refuse(path, why);
    }
    if (g_fault == SaveFault::Commit)
        file.cancelWriting();
    if (!file.commit())
        refuse(path, file.errorString());
}

void setSaveFault(SaveFault fault) {
    g_fault = fault;
}
SaveFault saveFault() {
    return g_fault;
}

}  // namespace vs::doc
