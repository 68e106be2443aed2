#pragma once

#include "state/trend.h"

#include <QString>

#include <array>

namespace vs::trend {

// The seven price boxes' contents, as the boxes hold them.
struct TrendPrices {
    // Prize1 (the most recent past price) .. Prize6 (the oldest).
    std::array<QString, kPastPrices> prize;
    // CurPrizeTrend.
    QString current;

    // The order the checks and the range test read them: Prize1 .. Prize6,
    // then CurPrizeTrend.
    std::array<QString, kPastPrices + 1> readingOrder() const;
    // The order of the sheet and the chart points: Prize6 .. Prize1, then
    // CurPrizeTrend.
    std::array<QString, kPastPrices + 1> oldestFirst() const;
};

constexpr int kEstimates = 3;

// The texts of TRVALlinest, TRVALForecast and TRVALTrend: estimates 1 to 3.
using EstimateTexts = std::array<QString, kEstimates>;

// The names the boxes carry, in the orders above.
extern const std::array<const char*, kPastPrices> kPrizeNames;  // "Prize1" .. "Prize6"
extern const char* const kCurrentPriceName;                     // "CurPrizeTrend"
extern const std::array<const char*, kEstimates> kEstimateNames;
extern const char* const kAverageName;  // "Avarage"

}  // namespace vs::trend
