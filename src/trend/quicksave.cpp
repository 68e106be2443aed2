/*
 * Keeps two generations of a period's past prices, so that lastValue can give back the older one.
 */
#include "trend/quicksave.h"

#include "platform/numbers.h"

namespace vs::trend {

void quickSave(TrendStores& stores, int p, const std::array<QString, kPastPrices>& prize) {
    PriceSeries& prices = stores.prices(p);
    PriceSeries& last = stores.lastPrices(p);
    for (int n = 1; n <= kPastPrices; ++n) {
        // Copied before the next line overwrites it; the other way round both generations would
        // hold the new text.
        last.last(n) = prices.last(n);
        prices.last(n) = TaggedValue::text(prize[std::size_t(n - 1)]);
    }
}

LastValueBoxes lastValue(const TrendStores& stores, int p) {
    const PriceSeries& last = stores.lastPrices(p);
    LastValueBoxes boxes;
    boxes.current = num::plainText(last.Now);
    for (int n = 1; n <= kPastPrices; ++n) boxes.prize[std::size_t(n - 1)] = last.last(n).toText();
    return boxes;
}

}  // namespace vs::trend
