#pragma once

#include "documents/analysisdocument.h"

#include <QByteArray>
#include <QList>

#include <ostream>

namespace vs::doc {
namespace test {

// A short name for a document in a failed expectation.
void PrintTo(const AnalysisDocument& d, std::ostream* os);

// A document with every item set, in every kind a place can hold, each in
// the kind it reads back as: small whole numbers 16-bit, larger ones 32-bit,
// fractions doubles, texts without commas or quotes (so a test can cut the
// file at its commas). It reads back equal to itself.
AnalysisDocument richDocument();

// A second document, different in every line that can differ and longer.
AnalysisDocument otherDocument();

// The file's lines without their CR LF; fails the test when a line lacks one.
QList<QByteArray> fileLines(const QByteArray& file);

// The file with item (1-based) of line (1-based) replaced; for files whose
// texts hold no comma.
QByteArray withItem(const QByteArray& file, int line, int item, const QByteArray& text);

// The file's lines joined again, each ending in end.
QByteArray joinLines(const QList<QByteArray>& lines, const QByteArray& end = "\r\n");

}  // namespace test
}  // namespace vs::doc
