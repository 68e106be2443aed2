#pragma once

#include "documents/analysisdocument.h"
#include "platform/errors.h"

#include <QString>

#include <chrono>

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
// permissions and, where the process may give them, its owner and group.
// Whatever saveRefusal names, and a file that may not be written, is not
// replaced. Throws DocumentSaveError (a value the file cannot hold included).
void saveDocument(const AnalysisDocument& document, const QString& path);

// Why any save to path would be refused, whatever the document: what stands
// there (after links) is no regular file, or its name has the temporary
// form, which the start-up's clean-up would take for a leftover. Empty when
// nothing stands in the way; saveDocument checks it again as it saves.
QString saveRefusal(const QString& path);

// Whether the whole of name is that of a save's temporary file: a dot, the
// name of the file saved, a dot, six letters or digits, ".saving". The name
// alone tells nothing about whether its save is still under way: see
// removeSaveLeftovers.
bool isSaveLeftover(const QString& name);

// How long ago a leftover must have been written last before the clean-up
// takes it: far past any save, which holds its file for a moment, so that a
// save another program has just begun is never taken, not even before it
// locks its file.
inline constexpr std::chrono::minutes kLeftoverAge{5};

// Deletes the temporary files that saves killed before their rename left in
// folder: regular files with a leftover's name, of this process's user,
// written last at least kLeftoverAge ago, that no save holds open. Nothing
// else is touched, and nothing below the folder. Returns how many were
// deleted.
int removeSaveLeftovers(const QString& folder);

// Tests: the step at which every later save fails, as a refusing system
// would (no user is stopped by permissions alone everywhere, root included).
enum class SaveFault { None, Write, Commit };
void setSaveFault(SaveFault fault);
SaveFault saveFault();

}  // namespace vs::doc
