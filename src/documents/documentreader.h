#pragma once

#include "documents/analysisdocument.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vs::doc {

// Why a file gives no document. Every one of them is the open failure.
enum class ReadFailureKind {
    CannotOpen,       // missing, unreadable
    NotARegularFile,  // a directory, FIFO, device
    ReadError,        // the system failed part way
    TooFewItems,      // the file ends before the last item of line 183
    ItemTooLong,      // an item longer than kMaxItemChars
    UnclosedQuote,    // a quoted item that the file ends inside
    NotAWholeNumber,  // an item that is no number where a whole number stands
    OutOfRange,       // a whole number too large for its 16 or 32 bits
};

const char* failureName(ReadFailureKind kind);

struct ReadFailure {
    ReadFailureKind kind = ReadFailureKind::CannotOpen;
    // Where in the layout: line 1 to 183 and item from 1; both 0 for a
    // failure of the file itself.
    int line = 0;
    int item = 0;
    QString detail;
};

// For diagnostics: the kind, the place and the detail.
QString describe(const ReadFailure& failure);

// A document, or why there is none.
struct DocumentRead {
    std::optional<AnalysisDocument> document;
    ReadFailure failure;  // meaningful only without a document

    bool ok() const { return document.has_value(); }
};

// The reading rules of the file, exactly:
// - the items are one sequence; a line end (CR LF, CR or LF) separates two
//   items as a comma does, so lines broken or joined elsewhere read the same;
// - blanks before an item and after an unquoted item are skipped; they
//   count toward the item's length, as whatever stands between a closing
//   quote and the separator does, so a run of blanks ends the reading as
//   an item too long;
// - a quoted item runs to the next double quote, commas and line ends
//   included; what follows it up to the next separator is dropped;
// - into a value, a quoted item gives a text, a bare number a number (a
//   whole one the 16-bit or 32-bit integer it fits, else a double), an empty
//   item nothing, any other bare item the text it is; text and box places
//   take the item's characters as they stand;
// - into a whole-number place, quoted or bare, the item is a number rounded
//   half to even and checked against its 16 or 32 bits; empty gives 0; the
//   places of prices keep their fraction;
// - too few items fail, anything after item 1,020 is not read.
// Valid UTF-8 is read as UTF-8, a byte-order mark skipped; anything else as
// Windows-1252, which is what the original program wrote. Every check of the
// file's form is made here: a document returned is whole; whether its values
// can be applied is applyRefusal's (documents/documentcheck.h).
DocumentRead readDocument(QByteArrayView bytes);

// The same from a file, refusing anything but a regular file and reading no
// further than the last item needs.
DocumentRead readDocumentFile(const QString& path);

}  // namespace vs::doc
