#pragma once

#include "documents/analysisdocument.h"
#include "platform/errors.h"

#include <QString>

namespace vs::doc {

// A save that did not happen; the file at the path is as it was before.
class DocumentSaveError : public Error {
public:
    using Error::Error;
};

// Writes the document to path through a temporary file in the same folder,
// renamed over the old file only once it is whole: a failure or a crash at
// any moment leaves either the old file or the new one, never a part.
// Throws DocumentSaveError (a value the file cannot hold included).
void saveDocument(const AnalysisDocument& document, const QString& path);

}  // namespace vs::doc
