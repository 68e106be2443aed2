#pragma once

#include "platform/chartmodel.h"
#include "state/store.h"

namespace vs {

// What the enlarged technical chart window shows: its one chart, drawn by
// the technical analysis together with the technical window's small chart.
struct TechGraphContent {
    ChartModel graph1;
};

using TechGraphStore = Store<TechGraphContent>;

TechGraphStore& techGraphStore();

}  // namespace vs
