#pragma once

#include "state/periods.h"
#include "state/taggedvalue.h"

#include <array>

namespace vs {

// Every field is a tagged value and keeps its kind through copies: a box's
// text is stored as a text, a computed figure as a double. DownDistance, the
// previous Target, LinestValue, DownTarget and WorkDownTarget start, and are
// reset to, the 32-bit 0 (files of whole numbers still read into them);
// every write gives them a double, so a sell target keeps its decimals.
// The other fields start empty and are reset to the 16-bit 0.

// One period's inputs, its recommended target and the two distances.
struct TechPeriod {
    TaggedValue CurPrize;
    TaggedValue CurRsi;
    TaggedValue LastPrize;
    TaggedValue LastRsi;
    TaggedValue LastTopRsi;
    TaggedValue LastTopPrize;
    TaggedValue LastBtmRsi;
    TaggedValue LastBtmPrize;
    TaggedValue Target;
    TaggedValue UpDistance;
    TaggedValue DownDistance = TaggedValue::int32(0);

    bool operator==(const TechPeriod& o) const;
    bool operator!=(const TechPeriod& o) const { return !(*this == o); }
};

// A period's inputs as they stood before its latest Calculate, and the
// target it had then.
struct TechLastInput {
    TaggedValue CurPrize;
    TaggedValue CurRsi;
    TaggedValue LastPrize;
    TaggedValue LastRsi;
    TaggedValue LastTopRsi;
    TaggedValue LastTopPrize;
    TaggedValue LastBtmRsi;
    TaggedValue LastBtmPrize;
    TaggedValue Target = TaggedValue::int32(0);

    bool operator==(const TechLastInput& o) const;
    bool operator!=(const TechLastInput& o) const { return !(*this == o); }
};

// The spreadsheet's four estimates as the boxes showed them, and the
// current price moved by the Linest step.
struct TechEstimate {
    TaggedValue Forecast;
    TaggedValue Trend;
    TaggedValue Linest;
    TaggedValue Average;
    TaggedValue LinestValue = TaggedValue::int32(0);

    bool operator==(const TechEstimate& o) const;
    bool operator!=(const TechEstimate& o) const { return !(*this == o); }
};

// The up and down target bounds.
struct TechTarget {
    TaggedValue UpTarget;
    TaggedValue UpLow;
    TaggedValue DownHigh;
    TaggedValue DownTarget = TaggedValue::int32(0);

    bool operator==(const TechTarget& o) const;
    bool operator!=(const TechTarget& o) const { return !(*this == o); }
};

// The technical analysis' shared stores, under their own names: four banks
// indexed by analysis period, the two spare records that only the analysis
// file carries, and the values one operation leaves for the next.
struct Technical {
    std::array<TechPeriod, kPeriodCount> TechPeriods;
    std::array<TechLastInput, kPeriodCount> TechLastInputs;
    std::array<TechEstimate, kPeriodCount> TechEstimates;
    std::array<TechTarget, kPeriodCount> TechTargets;
    TechLastInput SpareLastInput;
    TechEstimate SpareEstimate;
    // The distances of the latest Calculate, whatever its period.
    TaggedValue WorkUpDistance;
    TaggedValue WorkDownDistance;
    // The down bounds of the period in hand.
    TaggedValue WorkDownHigh;
    TaggedValue WorkDownTarget = TaggedValue::int32(0);

    // Record k of a bank; k outside 0..9 is a bug.
    TechPeriod& period(int k);
    const TechPeriod& period(int k) const;
    TechLastInput& lastInput(int k);
    const TechLastInput& lastInput(int k) const;
    TechEstimate& estimate(int k);
    const TechEstimate& estimate(int k) const;
    TechTarget& target(int k);
    const TechTarget& target(int k) const;

    bool operator==(const Technical& o) const;
    bool operator!=(const Technical& o) const { return !(*this == o); }
};

// The stores' part of the common reset: the five fields above the 32-bit
// 0, every other the 16-bit 0, so a period chosen afterwards shows "0".
void resetTechnical(Technical& store);

}  // namespace vs
