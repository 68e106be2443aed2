#pragma once

#include "documents/analysisdocument.h"
#include "platform/errors.h"

#include <QByteArray>
#include <QString>

namespace vs::doc {

// A value the analysis file cannot hold: a number that is not finite, or a
// text longer than an item may be. The save fails before anything is written.
class DocumentWriteError : public Error {
public:
    using Error::Error;
};

// The whole file: 183 lines, each ending in CR LF, items separated by single
// commas; texts quoted, numbers bare, an unset value an empty item; UTF-8
// without a byte-order mark. Throws DocumentWriteError.
QByteArray writeDocument(const AnalysisDocument& document);

// A text as the file can carry it: the format has no escape, so a double
// quote becomes an apostrophe and each line break (CR LF, CR or LF) a blank.
QString fileText(const QString& text);

// A number as the file writes it: the shortest fixed form that reads back to
// the same double, "." for the point, no blanks or grouping; zero is "0".
// Throws DocumentWriteError for a value that is not finite.
QString fileNumber(double value);

}  // namespace vs::doc
