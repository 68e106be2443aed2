#pragma once

#include "state/orderedbroadcast.h"

namespace vs {

// The analyses' part of the reset, in the order it runs, between the main
// window's first steps (caption, price box, buttons, file name) and its last
// (the price "0", Reset disabled). The fundamental lists come before the
// fundamental stores: the lists' handlers write the stores, which that
// later stage overwrites.
enum class ResetStage {
    TrendCharts,        // the trend window's three charts cleared
    EconomicCharts,     // the economic window's three charts
    TechnicalChart,     // the technical window's chart of all periods
    EnlargedChart,      // the enlarged technical chart
    SummaryCharts,      // the Summary's technical, economic and trend charts
    FundamentalLists,   // the eight fundamental lists deselected
    TrendWindow,        // the trend window's boxes, buttons, title, periods
    TechnicalWindow,    // the technical window's
    EconomicWindow,     // the economic window's
    Summary,            // the Summary's lists, labels and boxes
    FundamentalStores,  // percentages, points, totals, the good/bad captions
    RiskCodes,          // the thirty risk codes
    WorkValues,         // the spare and work values
    TechnicalStores,    // the technical per-period stores
    TrendStores,        // the trend per-period stores
    Count
};
const char* stageName(ResetStage stage);

using AnalysisReset = OrderedBroadcast<ResetStage>;

// The one reset broadcast; the start-up connects each stage once the
// window or store it resets exists.
AnalysisReset& analysisReset();

}  // namespace vs
