/*
 * Keeps one receiver slot per analysis window and passes a confirmed price to the filled slots in
 * slot order, returning after the last has run.
 */
#include "state/priceconfirm.h"

#include <array>

namespace vs {
namespace {
std::array<PriceReceiverFn, kPriceReceivers>& receivers() {
    static std::array<PriceReceiverFn, kPriceReceivers> r;
    return r;
}
}  // namespace

void setPriceReceiver(PriceReceiver which, PriceReceiverFn receiver) {
    // A later receiver replaces the earlier one, and an empty one vacates the slot.
    receivers()[std::size_t(which)] = std::move(receiver);
}

bool hasPriceReceiver(PriceReceiver which) {
    return bool(receivers()[std::size_t(which)]);
}

void spreadConfirmedPrice(const ConfirmedPrice& price) {
    for (const PriceReceiverFn& r : receivers())
        if (r)
            r(price);
}

void clearPriceReceivers() {
    for (PriceReceiverFn& r : receivers()) r = nullptr;
}

}  // namespace vs
