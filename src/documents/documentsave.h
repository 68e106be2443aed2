#pragma once

#include "documents/analysisdocument.h"
#include "platform/errors.h"

#include <QString>

namespace vs::doc {

// A save that did not happen; the file at the path is as it was before.
// what() is the path and the reason; reason() the reason alone, for the user.
class DocumentSaveError : public Error {
public:
    DocumentSaveError(const QString& path, const QString& reason);

    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// Writes the document to path through a temporary file in the same folder
// (see isSaveLeftover), renamed over the old file only once every byte of
// it has been written and synced to the disk: a failure of any write (a full
// disk included), or a crash at any moment, leaves either the old file or
// the new one, never a part. The folder is synced after the rename, so the
// new name cannot come back without the new contents. A path that names a
// symbolic link replaces the file it leads to; an existing file keeps its
// permissions, and one that may not be written is not replaced.
// Throws DocumentSaveError (a value the file cannot hold included).
void saveDocument(const AnalysisDocument& document, const QString& path);

// Whether name is that of a save's temporary file: a dot, the name of the
// file saved, a dot, six letters or digits, ".saving". The name alone tells
// nothing about whether its save is still under way: see
// removeSaveLeftovers.
bool isSaveLeftover(const QString& name);

// Deletes the temporary files that saves killed before their rename left in
// folder: regular files with a leftover's name that no save holds open.
// Nothing else is touched, and nothing below the folder. Returns how many
// were deleted.
int removeSaveLeftovers(const QString& folder);

// Tests: the step at which every later save fails, as a refusing system
// would (no user is stopped by permissions alone everywhere, root included).
enum class SaveFault { None, Write, Commit };
void setSaveFault(SaveFault fault);
SaveFault saveFault();

}  // namespace vs::doc
