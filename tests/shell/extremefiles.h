#pragma once

#include "documents/analysisdocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vs::test {

// The country lists the opens run against, entry 0 the empty one.
QStringList extremeCountryLists();

// One analysis file the reader accepts whose values are at the edges of
// what each place holds: the largest and smallest numbers of every whole
// number place, doubles from the largest to the smallest subnormal, texts as
// long as an item may be, every fundamental list full, both countries' risks
// declared, percentages and weights at and past their limits. The same seed
// gives the same file, and the same answers to the open's questions.
struct ExtremeFile {
    doc::AnalysisDocument document;
    QByteArray bytes;
    // The digits prompt's answer, and whether the price confirmation is
    // answered Yes (its empty boxes typed first) or No.
    QString digits;
    bool confirm = true;
};

ExtremeFile extremeFile(std::uint32_t seed);

}  // namespace vs::test
