#pragma once

#include "platform/chartmodel.h"
#include "state/summarystore.h"
#include "state/technical.h"

#include <QString>

#include <optional>

namespace vs::tech {

// The Summary's technical chart: the current price (the box's text) and
// each period's target as points 1 to 11 in sets 1 and 2, a period
// without a target at the current price; eleven legends in the price
// pattern; the y range by the technical range rule. A stored target that
// is no number throws at its point.
void drawSummaryChart(ChartModel& chart, const Technical& store, const QString& curPrize,
                      const QString& pricePattern);

// techsummaryperiods: each period's stored target into its Summary box and
// "Up to" or "Down to" into its label, from 5 Minute on, up to the first
// period whose RSIs are equal: its box is written, its label and the later
// frames keep what they held. Returns that period, whose message
// (techUnknownDirection) the window shows; nullopt when all ten are told.
std::optional<int> techSummaryPeriods(SummaryContent& summary, const Technical& store);

// TechOk's transfer without its trap: the chart, taken by the Summary once
// it is drawn whole, then the frames; the Summary is told of the change. A
// failure in the chart throws with the Summary unchanged.
std::optional<int> techSummaryTransfer(SummaryStore& summary, const Technical& store,
                                       const QString& curPrize, const QString& pricePattern);

inline constexpr const char* kUpCaption = "Up to";
inline constexpr const char* kDownCaption = "Down to";

}  // namespace vs::tech
