#pragma once

#include <QString>

#include <functional>

namespace vs {

// What the price confirmation hands to the analysis windows: the price as
// typed, its format and the country pair, read from the main window.
struct ConfirmedPrice {
    QString price;        // the price box's content
    QString priceFormat;  // PriceFormat
    QString country1;     // the country to analyse
    QString country2;     // the rival country
    QString currency1;
    QString currency2;
};

// The analysis windows that take the confirmed price, in the order the
// confirmation feeds them. Each analysis library registers its window's
// receiver (the shell does it at start-up); a window not yet built has none.
enum class PriceReceiver { Technical, Trend, Economic };
constexpr int kPriceReceivers = 3;

using PriceReceiverFn = std::function<void(const ConfirmedPrice&)>;
void setPriceReceiver(PriceReceiver which, PriceReceiverFn receiver);
bool hasPriceReceiver(PriceReceiver which);
// Runs the receivers, technical, trend, economic, skipping missing ones.
void spreadConfirmedPrice(const ConfirmedPrice& price);
// Drops every receiver (tests).
void clearPriceReceivers();

}  // namespace vs
