#pragma once

#include "state/taggedvalue.h"

#include <QString>

#include <optional>

namespace vs::tech {

// The "Historical Move to" hint: a last close below the pivot of the last
// top and bottom (read by their leading numbers) points to the last top,
// above it to the last bottom.
struct HistoricalMove {
    // KLP's new value; nullopt: it keeps its value.
    std::optional<QString> klp;
    // Whether KLP and KLPlbl show.
    bool visible = false;
};

// lastClose is read as a whole (nothing stored reads 0); one that is no
// number hides the hint, as there is no pivot to compare with. A chosen
// price that reads 0 hides it too. The price is shown with the pattern of
// the current-price box.
HistoricalMove historicalMove(const QString& lastTopPrize, const QString& lastBtmPrize,
                              const TaggedValue& lastClose, const QString& curPrizePattern);

}  // namespace vs::tech
