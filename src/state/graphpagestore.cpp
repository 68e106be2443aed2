/*
 * Holds the header texts and nine charts of each graph page in one shared store per page. Writers
 * change the content first and call changed() last, so the viewer renders finished content. Slot
 * numbers run from 1 and are checked in one place before they index the charts.
 */
#include "state/graphpagestore.h"

#include "platform/errors.h"

namespace vs {
namespace {

std::size_t slotIndex(int k) {
    VS_REQUIRE(k >= 1 && k <= GraphPageStore::kSlots,
               "graph page slot " + std::to_string(k) + " outside 1..9 (GraphPageStore::slot)");
    // Slot 1 is element 0 and slot 9 is element 8.
    return std::size_t(k - 1);
}

}  // namespace

void GraphPageStore::setHeader(const QString& price, const QString& time, const QString& date) {
    content().lblprize = price;
    // Notifies for the price too, so the three header texts cost one render.
    setTimeAndDate(time, date);
}

void GraphPageStore::setTimeAndDate(const QString& time, const QString& date) {
    content().lbltime = time;
    content().lbldate = date;
    changed();
}

ChartModel& GraphPageStore::slot(int k) {
    return content().charts[slotIndex(k)];
}

const ChartModel& GraphPageStore::slot(int k) const {
    return content().charts[slotIndex(k)];
}

void GraphPageStore::drawSlot(int k, const std::function<void(ChartModel&)>& draw) {
    ChartModel& chart = slot(k);
    try {
        draw(chart);
    } catch (...) {
        // Shows the partial drawing before the exception goes on to the caller.
        changed();
        throw;
    }
    changed();
}

void GraphPageStore::clearSlot(int k) {
    slot(k).setDrawMode(ChartModel::kClear);
    changed();
}

int GraphPageStore::firstFreeSlot() const {
    for (int k = 1; k <= kSlots; ++k)
        if (slot(k).drawMode() == ChartModel::kClear)
            return k;
    // 0 is no valid slot, so test for it before passing the result to slot().
    return 0;
}

GraphPageStore& graphPageStore(GraphPageId page) {
    // Built on the first call and kept afterwards, so returned references stay valid between
    // calls.
    static std::array<GraphPageStore, kGraphPages> stores;
    const int i = int(page);
    VS_REQUIRE(i >= 0 && i < kGraphPages,
               "graph page " + std::to_string(i) + " outside 0..2 (graphPageStore)");
    return stores[std::size_t(i)];
}

}  // namespace vs
