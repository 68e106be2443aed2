/*
 * Names the price stages for messages and owns the single broadcast that feeds them, built on
 * first use.
 */
#include "state/priceconfirmation.h"

#include <array>

namespace vs {

const char* stageName(PriceStage stage) {
    static constexpr std::array<const char*, PriceConfirmation::kStages> kNames = {
        "Technical", "Trend", "Economic"};
    const auto i = std::size_t(stage);
    // Count converts to 3, one past the last name, and so gives "?".
    return i < kNames.size() ? kNames[i] : "?";
}

PriceConfirmation& priceConfirmation() {
    static PriceConfirmation broadcast("PriceConfirmation");
    return broadcast;
}

}  // namespace vs
