#pragma once

#include "documents/analysisdocument.h"

namespace vs::doc::test {

// Document number i of a sequence that the save loop writes one after the
// other: its price is i, and its length differs from its neighbours', so a
// file holding part of one save, or parts of two, shows.
inline AnalysisDocument numberedDocument(int i) {
    AnalysisDocument d;
    d.main.price = QString::number(i);
    d.summary.lblfund = QString((i * 769) % 4000, QChar(u'a' + i % 26));
    for (int k = 0; k < kPeriodCount; ++k) d.trend.PeriodPrices[std::size_t(k)].Now = i + k / 8.0;
    return d;
}

}  // namespace vs::doc::test
