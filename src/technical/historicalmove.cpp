/*
 * Chooses the last top or the last bottom as the price to hint at, by comparing the last close
 * with a pivot.
 */
#include "technical/historicalmove.h"

#include "platform/numbers.h"

namespace vs::tech {

HistoricalMove historicalMove(const QString& lastTopPrize, const QString& lastBtmPrize,
                              const TaggedValue& lastClose, const QString& curPrizePattern) {
    const double top = num::leadingNumber(lastTopPrize);
    const double bottom = num::leadingNumber(lastBtmPrize);
    double close = lastClose.toNumber();
    if (lastClose.kind() == TaggedValue::Kind::Text) {
        const auto v = num::tryStrictNumber(lastClose.toText());
        if (!v)
            return {};
        close = *v;
    }
    // The close counts twice: top 110, bottom 90 and close 95 give 390 / 4 = 97.5, so the top is
    // chosen.
    const double pivot = (2 * close + top + bottom) / 4;
    if (close == pivot)
        return {};
    const QString& chosen = close < pivot ? lastTopPrize : lastBtmPrize;
    HistoricalMove hint{num::formatText(chosen, curPrizePattern), true};
    // The text is still handed over, only hidden.
    if (num::leadingNumber(*hint.klp) == 0)
        hint.visible = false;
    return hint;
}

}  // namespace vs::tech
