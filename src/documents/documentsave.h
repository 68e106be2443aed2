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

// Tests: the step at which every later save fails, as a refusing system
// would (no user is stopped by permissions alone everywhere, root included).
enum class SaveFault { None, Write, Commit };
void setSaveFault(SaveFault fault);
SaveFault saveFault();

}  // namespace vs::doc
