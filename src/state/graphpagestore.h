#pragma once

#include "platform/chartmodel.h"
#include "state/store.h"

#include <QString>

#include <array>
#include <functional>

namespace vs {

enum class GraphPageId { Graphpage, Techpage, Trendpage };
constexpr int kGraphPages = 3;

// What a graph page shows: its header and the chart of each of its nine
// slots (1 to 9, row by row). A slot is free while its chart reads cleared.
struct GraphPageContent {
    static constexpr int kSlots = 9;
    QString lblprize;
    QString lbltime;
    QString lbldate;
    std::array<ChartModel, kSlots> charts;
};

class GraphPageStore : public Store<GraphPageContent> {
public:
    static constexpr int kSlots = GraphPageContent::kSlots;

    void setHeader(const QString& price, const QString& time, const QString& date);
    void setTimeAndDate(const QString& time, const QString& date);

    // Slot k, 1 to 9, to draw into; call changed() when the drawing is done.
    ChartModel& slot(int k);
    const ChartModel& slot(int k) const;
    // Draws into slot k, then tells the page. The slot keeps what the
    // drawing wrote, also when it fails: a failure passes on, the slot
    // holding the writes made before it.
    void drawSlot(int k, const std::function<void(ChartModel&)>& draw);
    // Frees slot k: its chart goes blank.
    void clearSlot(int k);
    // The first free slot, 0 when all nine are drawn.
    int firstFreeSlot() const;
};

GraphPageStore& graphPageStore(GraphPageId page);

}  // namespace vs
