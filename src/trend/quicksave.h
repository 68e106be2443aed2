#pragma once

#include "state/trend.h"
#include "trend/boxes.h"

#include <QString>

#include <array>

namespace vs::trend {

// QSave of period p: the six stored past prices move to PeriodLastPrices,
// then PeriodPrices takes the six boxes' texts as they are, empty or not.
// Neither Now changes: the remembered current price stays that of the last
// Calculate, for every period.
void quickSave(TrendStores& stores, int p, const std::array<QString, kPastPrices>& prize);

// What Last Value puts into the boxes for period p: the earlier generation
// and its current price as their texts, and empty estimates. No store
// changes.
struct LastValueBoxes {
    QString current;
    std::array<QString, kPastPrices> prize;  // Prize1 .. Prize6
    EstimateTexts estimates;                 // all empty
};
LastValueBoxes lastValue(const TrendStores& stores, int p);

}  // namespace vs::trend
