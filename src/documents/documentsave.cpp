#include "documents/documentsave.h"

#include "documents/documentwriter.h"

#include <QSaveFile>

namespace vs::doc {

namespace {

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
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        refuse(path, why);
    }
    if (!file.commit())
        refuse(path, file.errorString());
}

}  // namespace vs::doc
