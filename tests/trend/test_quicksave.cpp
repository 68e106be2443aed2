// QSave and Last Value over two generations of a period's prices.
#include "trend/calculation.h"
#include "trend/quicksave.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::trend;

namespace {

using Six = std::array<QString, kPastPrices>;

// Index 0 is the price nearest to now and index 5 the oldest, so index n - 1 pairs with last(n).
const Six kFirst{"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"};
const Six kSecond{"1.2401", "1.2395", "1.2380", "1.2372", "1.2360", "1.2351"};

TEST(QuickSave, MovesTheStoredPricesAndKeepsTheBoxesAsTyped) {
    TrendStores stores;
    for (int p = 0; p < kPeriodCount; ++p) {
        // The first save pushes the fresh store's empty values into the last prices, and the
        // second pushes kFirst there. Both are compared as text, so "1.2310" has to keep its
        // closing zero.
        quickSave(stores, p, kFirst);
        quickSave(stores, p, kSecond);
        for (int n = 1; n <= kPastPrices; ++n) {
            EXPECT_EQ(stores.prices(p).last(n), TaggedValue::text(kSecond[std::size_t(n - 1)]));
            EXPECT_EQ(stores.lastPrices(p).last(n), TaggedValue::text(kFirst[std::size_t(n - 1)]));
        }
        // Last Value brings back the first generation.
        EXPECT_EQ(lastValue(stores, p).prize, kFirst) << p;
    }
}

TEST(QuickSave, AThirdSaveLosesTheFirstGeneration) {
    TrendStores stores;
    quickSave(stores, 3, kFirst);
    quickSave(stores, 3, kSecond);
    // The last prices are one generation deep: this save moves kSecond into them over kFirst,
    // which is then gone from both stores.
    quickSave(stores, 3, {"a", "", "1", "2", "3", "4"});
    EXPECT_EQ(lastValue(stores, 3).prize, kSecond);
    EXPECT_EQ(stores.prices(3).Last1, TaggedValue::text("a"));
    // An empty box is stored as an empty text, which does not compare equal to a value that was
    // never stored.
    EXPECT_EQ(stores.prices(3).Last2, TaggedValue::text(""));
}

TEST(QuickSave, LeavesBothCurrentPricesForEveryPeriod) {
    TrendStores stores;
    for (int p = 0; p < kPeriodCount; ++p) {
        // Two different numbers, so a save that moved Now along with the six prices would show up
        // as 2.5 in the last prices.
        stores.prices(p).Now = 2.5;
        stores.lastPrices(p).Now = 1.25;
        quickSave(stores, p, kFirst);
        EXPECT_EQ(stores.prices(p).Now, 2.5) << p;
        EXPECT_EQ(stores.lastPrices(p).Now, 1.25) << p;
        EXPECT_EQ(lastValue(stores, p).current, "1.25") << p;
    }
}

TEST(QuickSave, MovesEachValueWithItsKind) {
    TrendStores stores;
    // The reset fills the stores with 16-bit zeros. Last5 and Last6 then get other kinds, so one
    // save has to carry a whole zero, a real and an empty value across unconverted.
    resetTrend(stores);
    stores.prices(7).Last5 = TaggedValue::real(1.5);
    stores.prices(7).Last6 = TaggedValue();
    quickSave(stores, 7, kFirst);
    EXPECT_EQ(stores.lastPrices(7).Last1, TaggedValue::int16(0));
    EXPECT_EQ(stores.lastPrices(7).Last5, TaggedValue::real(1.5));
    EXPECT_TRUE(stores.lastPrices(7).Last6.isEmpty());
    const LastValueBoxes b = lastValue(stores, 7);
    EXPECT_EQ(b.prize, (Six{"0", "0", "0", "0", "1.5", ""}));
    EXPECT_EQ(b.current, "0");
}

TEST(QuickSave, TouchesOnlyItsPeriod) {
    TrendStores stores;
    quickSave(stores, 5, kFirst);
    TrendStores others = stores;
    // The save moved only empty values into period 5's last prices, so clearing its new prices in
    // the copy must give a fresh store again.
    others.prices(5) = {};
    EXPECT_EQ(others, TrendStores{});
    EXPECT_THROW(quickSave(stores, 10, kFirst), PreconditionError);
}

TEST(LastValue, ANeverStoredPeriodEmptiesThePricesAndShowsZero) {
    const LastValueBoxes b = lastValue(TrendStores{}, 0);
    EXPECT_EQ(b.prize, Six{});
    EXPECT_EQ(b.current, "0");
    EXPECT_EQ(b.estimates, EstimateTexts{});
    EXPECT_FALSE(pricesPass({b.prize, b.current}));
}

// A remembered whole number would bring back "1" for a price of 1.2846.
TEST(LastValue, BringsBackTheCurrentPriceOfTheLastCalculateWithItsDecimals) {
    TrendStores stores;
    TrendPrices p{kFirst, "1.2846"};
    // The result is dereferenced at once, so these inputs must be ones that prepareCalculation
    // accepts. The third answer, "1.2", is the one that ends up as the Trend estimate.
    commitCalculation(stores, *prepareCalculation(stores, 2, p, {"1.3", "1.3", "1.2", "1.25"}));
    p.prize = kSecond;
    p.current = "1.25";
    // This commit moves kFirst into the last prices but writes the new current price beside them.
    // Last Value therefore pairs the older six prices with 1.25, not with the 1.2846 they were
    // calculated with.
    commitCalculation(stores, *prepareCalculation(stores, 2, p, {"1.3", "1.3", "1.2", "1.25"}));
    const LastValueBoxes b = lastValue(stores, 2);
    EXPECT_EQ(b.current, "1.25");
    EXPECT_EQ(b.prize, kFirst);
    // Pressed again: the same; no store changed.
    const TrendStores before = stores;
    EXPECT_EQ(lastValue(stores, 2).prize, kFirst);
    EXPECT_EQ(stores, before);
    // The estimates stay for the period's next selection.
    EXPECT_EQ(stores.estimates(2).Trend, 1.2);
}

TEST(LastValue, ThenQuickSaveExchangesTheGenerations) {
    TrendStores stores;
    quickSave(stores, 8, kFirst);
    quickSave(stores, 8, kSecond);
    const LastValueBoxes restored = lastValue(stores, 8);
    // Before this save the prices hold kSecond and the last prices kFirst. Saving the restored
    // boxes pushes kSecond down, so the two change places and neither is lost.
    quickSave(stores, 8, restored.prize);
    EXPECT_EQ(lastValue(stores, 8).prize, kSecond);
    EXPECT_EQ(stores.prices(8).Last1, TaggedValue::text(kFirst[0]));
}

}  // namespace
