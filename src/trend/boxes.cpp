/*
 * Supplies the names of the trend boxes and lines up the seven price texts in the two orders their
 * users need. In both orders the current price comes last.
 */
#include "trend/boxes.h"

namespace vs::trend {

const std::array<const char*, kPastPrices> kPrizeNames{"Prize1", "Prize2", "Prize3",
                                                       "Prize4", "Prize5", "Prize6"};
const char* const kCurrentPriceName = "CurPrizeTrend";
const std::array<const char*, kEstimates> kEstimateNames{"TRVALlinest", "TRVALForecast",
                                                         "TRVALTrend"};
const char* const kAverageName = "Avarage";

std::array<QString, kPastPrices + 1> TrendPrices::readingOrder() const {
    std::array<QString, kPastPrices + 1> out;
    for (int i = 0; i < kPastPrices; ++i) out[std::size_t(i)] = prize[std::size_t(i)];
    out[kPastPrices] = current;
    return out;
}

// Index 0 takes prize[5], the oldest, and index 5 takes prize[0], so time runs forward into the
// current price at index 6.
std::array<QString, kPastPrices + 1> TrendPrices::oldestFirst() const {
    std::array<QString, kPastPrices + 1> out;
    for (int i = 0; i < kPastPrices; ++i)
        out[std::size_t(i)] = prize[std::size_t(kPastPrices - 1 - i)];
    out[kPastPrices] = current;
    return out;
}

}  // namespace vs::trend
