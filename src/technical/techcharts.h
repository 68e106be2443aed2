#pragma once

#include "platform/chartmodel.h"
#include "state/graphpagestore.h"
#include "state/techgraphstore.h"
#include "state/technical.h"

#include <QString>

#include <array>

namespace vs::tech {

// The six-point chart of one period from its stored record alone: the last
// turning price, the current price, the next move, the opposite turning
// price, the safety level and the target, in sets 1 and 2, each value's
// legend in the price pattern, and the y-axis from the first turning price
// to the target. Equal RSIs give the titles and no data. A stored price
// that is no number throws where it is first needed; the chart keeps what
// was written before.
void drawPeriodChart(ChartModel& chart, const TechPeriod& record, const QString& title,
                     const QString& pricePattern);

// movinggraph5mnt .. movinggraphyearly: the technical window's chart of
// period k.
void drawMovingChart(ChartModel& chart, const Technical& store, int k, const QString& pricePattern);
// drawtechpage1 .. drawtechpage9: the technical page's slot K (1 to 9)
// from period K; 5 Minute has no slot.
void drawTechPage(ChartModel& chart, const Technical& store, int slot, const QString& pricePattern);
// drawtechpages: slots 1 to 9 in order. A slot takes its new chart once it
// is drawn whole; a failure stops at its slot, the slots before keep their
// new charts and the page is told of them before the error goes on.
void drawTechPages(GraphPageStore& page, const Technical& store, const QString& pricePattern);

// The period whose value bounds the axis: the first of 5 Minute to 6
// Monthly strictly above (highest) or below (lowest) each of the nine
// others, else Yearly, so a shared extreme gives way to the yearly value.
int boundingPeriod(const std::array<double, kPeriodCount>& values, bool highest);
// The top and bottom of the combined and Summary charts: UpTarget and
// DownTarget by that rule (nothing stored compares as 0).
int upperBoundPeriod(const Technical& store);
int lowerBoundPeriod(const Technical& store);

// The opening of a chart over all ten periods (the combined chart and the
// Summary's): emptied, the auxiliary flag 0, the given range, `points` sets of
// `points` points each, and set 1's legend "Start =" and the
// current price (the box's text) in the price pattern.
void openAllPeriodsChart(ChartModel& chart, int points, const QString& curPrize,
                         const QString& pricePattern);

// The chart of all ten periods: from the current price (the box's text)
// to each period's target, with a safety and a target legend per period,
// 21 sets of 21 points. A period without a target draws its next point at
// the current price.
void drawCombinedChart(ChartModel& chart, const Technical& store, const QString& curPrize,
                       const QString& pricePattern);

// drawtechgraphs without its trap: the combined chart into the enlarged
// window's store, then into the technical window's own chart (its graph
// type kept), then the nine page slots. Each chart takes its drawing once
// it is whole; a failure throws for the caller's message, leaving the
// charts after it as they were.
void drawTechGraphs(TechGraphStore& enlarged, ChartModel& own, GraphPageStore& page,
                    const Technical& store, const QString& curPrize, const QString& pricePattern);

// Graph Type's step: the counter (nothing counts as 0) goes up by one and
// becomes the chart's graph type; a number the chart refuses sets both
// back to 0.
void stepGraphType(TaggedValue& counter, ChartModel& chart);

}  // namespace vs::tech
