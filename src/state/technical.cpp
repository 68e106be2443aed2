/*
 * Gives checked access to the technical records, compares them field by field and resets them to
 * zeros of a fixed kind. The accessors all go through recordOf, passing the bank's name for its
 * message. resetTechnical works from small helpers, one for each group of fields that record types
 * share. Kind matters throughout, because two tagged values are equal only when both kind and
 * value agree.
 */
#include "state/technical.h"

#include "platform/errors.h"

namespace vs {
namespace {

template <class Record>
Record& recordOf(std::array<Record, kPeriodCount>& bank, int k, const char* name) {
    // The check comes before the cast, which would turn a negative k into a huge index.
    VS_REQUIRE(k >= 0 && k < kPeriodCount,
               name << ": period " << k << " outside 0.." << kPeriodCount - 1);
    return bank[std::size_t(k)];
}

// The const twin lets a const Technical hand out its records for reading only.
template <class Record>
const Record& recordOf(const std::array<Record, kPeriodCount>& bank, int k, const char* name) {
    VS_REQUIRE(k >= 0 && k < kPeriodCount,
               name << ": period " << k << " outside 0.." << kPeriodCount - 1);
    return bank[std::size_t(k)];
}

// These two zeros are not equal to each other, so a field reset with the wrong one makes its
// record differ from a properly reset one.
const TaggedValue kInteger0 = TaggedValue::int16(0);
const TaggedValue kLong0 = TaggedValue::int32(0);

// Serves TechPeriod and TechLastInput, which share these eight field names but no base class.
// Target is left to the callers because its zero is 16-bit in the first and 32-bit in the second.
template <class Inputs>
void resetInputs(Inputs& r) {
    for (TaggedValue* v : {&r.CurPrize, &r.CurRsi, &r.LastPrize, &r.LastRsi, &r.LastTopRsi,
                           &r.LastTopPrize, &r.LastBtmRsi, &r.LastBtmPrize})
        *v = kInteger0;
}

void resetEstimate(TechEstimate& e) {
    // The chain copies the 16-bit zero, kind included, into all four fields; LinestValue needs the
    // 32-bit one and so its own line.
    e.Forecast = e.Trend = e.Linest = e.Average = kInteger0;
    e.LinestValue = kLong0;
}

void resetLastInput(TechLastInput& r) {
    resetInputs(r);
    r.Target = kLong0;
}

}  // namespace

// A field added to the record must be added here too, or a change to it goes unnoticed, also by
// operator!=, which negates this result.
bool TechPeriod::operator==(const TechPeriod& o) const {
    return CurPrize == o.CurPrize && CurRsi == o.CurRsi && LastPrize == o.LastPrize &&
           LastRsi == o.LastRsi && LastTopRsi == o.LastTopRsi && LastTopPrize == o.LastTopPrize &&
           LastBtmRsi == o.LastBtmRsi && LastBtmPrize == o.LastBtmPrize && Target == o.Target &&
           UpDistance == o.UpDistance && DownDistance == o.DownDistance;
}

bool TechLastInput::operator==(const TechLastInput& o) const {
    return CurPrize == o.CurPrize && CurRsi == o.CurRsi && LastPrize == o.LastPrize &&
           LastRsi == o.LastRsi && LastTopRsi == o.LastTopRsi && LastTopPrize == o.LastTopPrize &&
           LastBtmRsi == o.LastBtmRsi && LastBtmPrize == o.LastBtmPrize && Target == o.Target;
}

bool TechEstimate::operator==(const TechEstimate& o) const {
    return Forecast == o.Forecast && Trend == o.Trend && Linest == o.Linest &&
           Average == o.Average && LinestValue == o.LinestValue;
}

bool TechTarget::operator==(const TechTarget& o) const {
    return UpTarget == o.UpTarget && UpLow == o.UpLow && DownHigh == o.DownHigh &&
           DownTarget == o.DownTarget;
}

TechPeriod& Technical::period(int k) {
    return recordOf(TechPeriods, k, "TechPeriods");
}
const TechPeriod& Technical::period(int k) const {
    return recordOf(TechPeriods, k, "TechPeriods");
}
TechLastInput& Technical::lastInput(int k) {
    return recordOf(TechLastInputs, k, "TechLastInputs");
}
const TechLastInput& Technical::lastInput(int k) const {
    return recordOf(TechLastInputs, k, "TechLastInputs");
}
TechEstimate& Technical::estimate(int k) {
    return recordOf(TechEstimates, k, "TechEstimates");
}
const TechEstimate& Technical::estimate(int k) const {
    return recordOf(TechEstimates, k, "TechEstimates");
}
TechTarget& Technical::target(int k) {
    return recordOf(TechTargets, k, "TechTargets");
}
const TechTarget& Technical::target(int k) const {
    return recordOf(TechTargets, k, "TechTargets");
}

// The spare records and work values count too: two stores with equal banks still differ if only
// WorkUpDistance differs.
bool Technical::operator==(const Technical& o) const {
    return TechPeriods == o.TechPeriods && TechLastInputs == o.TechLastInputs &&
           TechEstimates == o.TechEstimates && TechTargets == o.TechTargets &&
           SpareLastInput == o.SpareLastInput && SpareEstimate == o.SpareEstimate &&
           WorkUpDistance == o.WorkUpDistance && WorkDownDistance == o.WorkDownDistance &&
           WorkDownHigh == o.WorkDownHigh && WorkDownTarget == o.WorkDownTarget;
}

// A reset store does not equal a newly made one: CurPrize, for example, starts empty and becomes
// the 16-bit 0.
void resetTechnical(Technical& store) {
    store.WorkUpDistance = kInteger0;
    // The work copy takes the 16-bit zero, unlike DownDistance in the period records, which takes
    // the 32-bit one.
    store.WorkDownDistance = kInteger0;
    for (TechPeriod& r : store.TechPeriods) {
        resetInputs(r);
        r.Target = kInteger0;
        r.UpDistance = kInteger0;
        r.DownDistance = kLong0;
    }
    resetLastInput(store.SpareLastInput);
    for (TechLastInput& r : store.TechLastInputs) resetLastInput(r);
    resetEstimate(store.SpareEstimate);
    for (TechEstimate& e : store.TechEstimates) resetEstimate(e);
    store.WorkDownHigh = kInteger0;
    store.WorkDownTarget = kLong0;
    for (TechTarget& t : store.TechTargets) {
        t.UpTarget = t.UpLow = t.DownHigh = kInteger0;
        t.DownTarget = kLong0;
    }
}

}  // namespace vs
