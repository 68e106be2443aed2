#pragma once

#include "state/fundamental.h"
#include "state/taggedvalue.h"
#include "state/technical.h"
#include "state/trend.h"

#include <QString>

#include <cstdint>

namespace vs {

// The shared state of the analyses: values that outlive the windows'
// controls. Each subsystem adds the records it writes.
struct Decval {
    // --- Program-wide, never reset ---
    // The data folder (analysis files, databases), without trailing separator.
    QString AppPath;
    // The spreadsheet program to start for every estimate; empty until the
    // user confirms one at start-up.
    TaggedValue ExcelPath;
    // Carriage return and line feed, the line break of every multi-line text.
    TaggedValue CrLf;
    // 10 to the number of digits after the point; 0 until the first valid
    // digits answer. No reset changes it.
    std::int32_t Curfactor = 0;

    // --- The confirmed reference prices ---
    TaggedValue LastOpen;
    TaggedValue LastClose;
    TaggedValue CurOpen;
    // The periods the confirmation selects in the technical and trend
    // windows. Nothing sets them: the first period.
    std::int16_t TechPeriodIndex = 0;
    std::int16_t TrendPeriodIndex = 0;
    // What the confirmation's No puts into the price box; stays empty.
    QString EmptyPrice;

    // --- The reference prices of the last analysis file opened ---
    TaggedValue FileLastOpen;
    TaggedValue FileLastClose;
    TaggedValue FileCurOpen;

    // --- The fundamental analysis: item records and list totals ---
    Fundamental Fund;

    // --- The technical analysis: period banks, spare records, work values ---
    Technical Tech;
    // --- The trend period stores, PeriodPrices shared with the economic analysis ---
    TrendStores Trend;

    // --- Carries nothing; only the resets (the 16-bit 0) and the analysis file set it ---
    TaggedValue SpareValue;
};

// Member by member: a new member of Decval belongs here too, or the test
// guard cannot see a test leave it changed.
inline bool operator==(const Decval& a, const Decval& b) {
    return a.AppPath == b.AppPath && a.ExcelPath == b.ExcelPath && a.CrLf == b.CrLf &&
           a.Curfactor == b.Curfactor && a.LastOpen == b.LastOpen && a.LastClose == b.LastClose &&
           a.CurOpen == b.CurOpen && a.TechPeriodIndex == b.TechPeriodIndex &&
           a.TrendPeriodIndex == b.TrendPeriodIndex && a.EmptyPrice == b.EmptyPrice &&
           a.FileLastOpen == b.FileLastOpen && a.FileLastClose == b.FileLastClose &&
           a.FileCurOpen == b.FileCurOpen && a.Fund == b.Fund && a.Tech == b.Tech &&
           a.Trend == b.Trend && a.SpareValue == b.SpareValue;
}
inline bool operator!=(const Decval& a, const Decval& b) {
    return !(a == b);
}

// The one instance. The test guard puts it back to `Decval{}` around every
// test.
inline Decval DECVAL;

inline QString crlf() {
    return QStringLiteral("\r\n");
}

}  // namespace vs
