#pragma once

#include "documents/analysisdocument.h"

#include <QString>

#include <optional>

namespace vs::doc {

// Why a document that was read cannot be applied to the windows, or nothing
// when it can. The open asks before it clears the current analysis, so that
// a file whose values the restore would refuse (an edited weight or
// percentage whose points leave 32 bits) changes nothing. The restore's own
// handling decides, run on a copy of the document's records.
std::optional<QString> applyRefusal(const AnalysisDocument& document);

}  // namespace vs::doc
