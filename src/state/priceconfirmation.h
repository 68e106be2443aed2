#pragma once

#include "state/orderedbroadcast.h"

#include <QString>

namespace vs {

// What the price confirmation hands to the analysis windows: the price as
// typed, its format and the country pair, as the main window shows them.
struct ConfirmedPrice {
    QString price;        // the price box's content
    QString priceFormat;  // PriceFormat
    QString country1;     // the country to analyse
    QString country2;     // the rival country
    QString currency1;
    QString currency2;
};

// The analysis windows that take a confirmed price, in the order the
// confirmation's Yes feeds them.
enum class PriceStage { Technical, Trend, Economic, Count };
const char* stageName(PriceStage stage);

using PriceConfirmation = OrderedBroadcast<PriceStage, const ConfirmedPrice&>;

// The one confirmation broadcast; the start-up connects each analysis
// window's stage once that window exists.
PriceConfirmation& priceConfirmation();

}  // namespace vs
