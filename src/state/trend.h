#pragma once

#include "state/periods.h"
#include "state/taggedvalue.h"

#include <array>

namespace vs {

constexpr int kPastPrices = 6;

// One period's six past prices, Last1 the most recent and Last6 the oldest,
// and a current price. A price taken from a box is the box's text; a reset
// stores the 16-bit 0.
struct PriceSeries {
    TaggedValue Last1;
    TaggedValue Last2;
    TaggedValue Last3;
    TaggedValue Last4;
    TaggedValue Last5;
    TaggedValue Last6;
    // A price, so kept with its decimals: 1.2846 stays 1.2846.
    double Now = 0;

    // Last1 .. Last6 by number, 1 to 6.
    TaggedValue& last(int n);
    const TaggedValue& last(int n) const;

    bool operator==(const PriceSeries& o) const;
    bool operator!=(const PriceSeries& o) const { return !(*this == o); }
};

// The three estimates of a period's last trend calculation.
struct TrendEstimate {
    TaggedValue Linest;
    TaggedValue Forecast;
    // A price like the other two, so a double and not a whole number.
    double Trend = 0;

    bool operator==(const TrendEstimate& o) const {
        return Linest == o.Linest && Forecast == o.Forecast && Trend == o.Trend;
    }
    bool operator!=(const TrendEstimate& o) const { return !(*this == o); }
};

// The trend analysis' period stores, one record per analysis period, in the
// order the analysis file carries them. The economic analysis shares
// PeriodPrices' Last1 .. Last6.
struct TrendStores {
    // The past prices last stored for each period.
    std::array<PriceSeries, kPeriodCount> PeriodPrices;
    // The estimates of each period's last calculation.
    std::array<TrendEstimate, kPeriodCount> TrendEstimates;
    // The generation PeriodPrices held before the period's last Calculate
    // or QSave, with the current price of the last Calculate.
    std::array<PriceSeries, kPeriodCount> PeriodLastPrices;

    // Record p of a bank; p outside 0..9 is a bug.
    PriceSeries& prices(int p);
    const PriceSeries& prices(int p) const;
    PriceSeries& lastPrices(int p);
    const PriceSeries& lastPrices(int p) const;
    TrendEstimate& estimates(int p);
    const TrendEstimate& estimates(int p) const;

    bool operator==(const TrendStores& o) const {
        return PeriodPrices == o.PeriodPrices && TrendEstimates == o.TrendEstimates &&
               PeriodLastPrices == o.PeriodLastPrices;
    }
    bool operator!=(const TrendStores& o) const { return !(*this == o); }
};

// The stores' part of the common reset: every tagged field the 16-bit 0,
// Now and Trend 0.
void resetTrend(TrendStores& store);

}  // namespace vs
