// The trend period stores in the shared state: their start, their reset and
// their place in DECVAL's comparison.
#include "platform/errors.h"
#include "state/decval.h"
#include "state/trend.h"

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(TrendStores, StartEmptyWithWholeZeros) {
    const TrendStores s;
    for (int p = 0; p < kPeriodCount; ++p) {
        for (const PriceSeries* series : {&s.prices(p), &s.lastPrices(p)}) {
            for (int n = 1; n <= kPastPrices; ++n) EXPECT_TRUE(series->last(n).isEmpty()) << p;
            EXPECT_EQ(series->Now, 0.0);
        }
        // Linest and Forecast are tagged values and can be empty, while Trend is a plain number
        // and has to start at 0.
        EXPECT_TRUE(s.estimates(p).Linest.isEmpty());
        EXPECT_TRUE(s.estimates(p).Forecast.isEmpty());
        EXPECT_EQ(s.estimates(p).Trend, 0.0);
    }
}

TEST(TrendStores, ResetGivesTheSixteenBitZeroAndKeepsNoPrice) {
    TrendStores s;
    // The values differ in kind and sit in periods 3, 9 and 0 of the three stores, so a reset that
    // skips a store or stops short of the last period fails below.
    s.PeriodPrices[3].Last2 = TaggedValue::text("1.2345");
    s.PeriodPrices[3].Now = 1.2846;
    s.PeriodLastPrices[9].Last6 = TaggedValue::real(1.5);
    s.PeriodLastPrices[9].Now = 1.25;
    s.TrendEstimates[0] = {TaggedValue::real(1.1), TaggedValue::real(1.2), 1.2846};
    resetTrend(s);
    for (int p = 0; p < kPeriodCount; ++p) {
        for (const PriceSeries* series : {&s.prices(p), &s.lastPrices(p)}) {
            for (int n = 1; n <= kPastPrices; ++n) {
                // After a reset the value is a real zero and no longer empty, and it is written to
                // a file as "0".
                EXPECT_EQ(series->last(n), TaggedValue::int16(0)) << p << " Last" << n;
                EXPECT_EQ(series->last(n).fileItem(), "0");
            }
            EXPECT_EQ(series->Now, 0.0);
        }
        EXPECT_EQ(s.estimates(p).Linest, TaggedValue::int16(0));
        EXPECT_EQ(s.estimates(p).Forecast, TaggedValue::int16(0));
        EXPECT_EQ(s.estimates(p).Trend, 0.0);
    }
}

TEST(TrendStores, PricesAndEstimatesKeepTheirDecimals) {
    TrendStores s;
    // Written through the accessor and read through the array: the accessor must return a
    // reference to the stored element, and the number must not be rounded to a whole one on the
    // way.
    s.estimates(4).Trend = 1.2846;
    s.lastPrices(4).Now = 1.2846;
    EXPECT_EQ(s.TrendEstimates[4].Trend, 1.2846);
    EXPECT_EQ(s.PeriodLastPrices[4].Now, 1.2846);
}

TEST(TrendStores, LastNumbersNameTheFields) {
    PriceSeries s;
    // Each position gets its own number, so an accessor that swapped two fields would be caught.
    for (int n = 1; n <= kPastPrices; ++n) s.last(n) = TaggedValue::int16(std::int16_t(n));
    EXPECT_EQ(s.Last1, TaggedValue::int16(1));
    EXPECT_EQ(s.Last4, TaggedValue::int16(4));
    EXPECT_EQ(s.Last6, TaggedValue::int16(6));
    // Positions count from 1 to 6, and these two are the nearest ones outside.
    EXPECT_THROW(s.last(0), PreconditionError);
    EXPECT_THROW(s.last(7), PreconditionError);
}

TEST(TrendStores, APeriodOutsideTheTenIsABug) {
    TrendStores s;
    // Periods count from 0 to 9, so -1 and 10 are the first ones outside at either end.
    EXPECT_THROW(s.prices(-1), PreconditionError);
    EXPECT_THROW(s.lastPrices(10), PreconditionError);
    EXPECT_THROW(s.estimates(10), PreconditionError);
    try {
        s.prices(11);
    } catch (const PreconditionError& e) {
        EXPECT_NE(e.message().find("PeriodPrices: period 11 outside 0..9"), std::string::npos)
            << e.message();
    }
}

// The test guard sees DECVAL through its comparison: a trend store a test
// leaves changed must count.
TEST(TrendStores, CountInDecvalsComparison) {
    Decval d;
    d.Trend.PeriodLastPrices[9].Now = 1.25;
    EXPECT_NE(d, Decval{});
    // Starting afresh before each change makes every inequality rest on a single field.
    d = Decval{};
    d.Trend.TrendEstimates[0].Trend = 0.5;
    EXPECT_NE(d, Decval{});
    d = Decval{};
    // An empty text differs from a value never set, and so does the 16-bit zero further down. The
    // comparison looks at the kind as well as at what is shown.
    d.Trend.PeriodPrices[5].Last6 = TaggedValue::text("");
    EXPECT_NE(d, Decval{});
    d = Decval{};
    d.Trend.TrendEstimates[2].Forecast = TaggedValue::int16(0);
    EXPECT_NE(d, Decval{});
}

}  // namespace
