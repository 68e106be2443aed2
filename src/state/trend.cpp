/*
 * Gives checked access to the trend analysis' price series and estimates, and resets them to zero.
 * Two templates do the lookups: recordOf finds a period's record in a bank, and lastOf finds a
 * numbered past price within a series. The reset walks the past prices through last(), so it
 * relies on the same numbering.
 */
#include "state/trend.h"

#include "platform/errors.h"

namespace vs {
namespace {

// Series is deduced with its constness, so this one body serves both versions of last() and a
// const series yields a const reference.
template <class Series>
auto& lastOf(Series& s, int n) {
    switch (n) {
        case 1:
            return s.Last1;
        case 2:
            return s.Last2;
        case 3:
            return s.Last3;
        case 4:
            return s.Last4;
        case 5:
            return s.Last5;
        case 6:
            return s.Last6;
    }
    // Reached for any n outside 1 to 6, such as 0 or 7, since past prices count from 1 and not
    // from 0.
    VS_REQUIRE(false, "past price Last" << n << " outside Last1..Last" << kPastPrices);
    return s.Last1;
}

template <class Bank>
auto& recordOf(Bank& bank, int p, const char* name) {
    // The size is cast to int so that p is compared as a signed number.
    VS_REQUIRE(p >= 0 && p < int(bank.size()),
               name << ": period " << p << " outside 0.." << bank.size() - 1);
    return bank[std::size_t(p)];
}

}  // namespace

TaggedValue& PriceSeries::last(int n) {
    return lastOf(*this, n);
}

const TaggedValue& PriceSeries::last(int n) const {
    return lastOf(*this, n);
}

bool PriceSeries::operator==(const PriceSeries& o) const {
    return Last1 == o.Last1 && Last2 == o.Last2 && Last3 == o.Last3 && Last4 == o.Last4 &&
           Last5 == o.Last5 && Last6 == o.Last6 && Now == o.Now;
}

PriceSeries& TrendStores::prices(int p) {
    return recordOf(PeriodPrices, p, "PeriodPrices");
}
const PriceSeries& TrendStores::prices(int p) const {
    return recordOf(PeriodPrices, p, "PeriodPrices");
}
PriceSeries& TrendStores::lastPrices(int p) {
    return recordOf(PeriodLastPrices, p, "PeriodLastPrices");
}
const PriceSeries& TrendStores::lastPrices(int p) const {
    return recordOf(PeriodLastPrices, p, "PeriodLastPrices");
}
TrendEstimate& TrendStores::estimates(int p) {
    return recordOf(TrendEstimates, p, "TrendEstimates");
}
const TrendEstimate& TrendStores::estimates(int p) const {
    return recordOf(TrendEstimates, p, "TrendEstimates");
}

void resetTrend(TrendStores& store) {
    const TaggedValue zero = TaggedValue::int16(0);
    // Listing the banks by address lets one loop reset the originals and not copies.
    for (auto* bank : {&store.PeriodPrices, &store.PeriodLastPrices}) {
        for (PriceSeries& s : *bank) {
            // The bound is inclusive, and raising kPastPrices needs a matching case in lastOf.
            for (int n = 1; n <= kPastPrices; ++n) s.last(n) = zero;
            s.Now = 0;
        }
    }
    for (TrendEstimate& e : store.TrendEstimates) {
        e.Linest = zero;
        e.Forecast = zero;
        // Trend takes a plain 0, as Now does above, while the other two fields take the tagged
        // 16-bit zero.
        e.Trend = 0;
    }
}

}  // namespace vs
