#pragma once

#include "state/periods.h"

#include <QString>

#include <array>

namespace vs::tech {

// What differs between the ten periods in the technical analysis' own
// texts; the period's list text and chart titles come from
// state/periods.h.
struct TechPeriodRow {
    const char* upNextMove;     // Calculate's buy text, before the next move
    const char* safetyLegend;   // combined chart, before the safety level
    const char* targetLegend;   // combined chart, before the target
    const char* currentLabel;   // combined chart, the period's current point
    const char* nextLabel;      // combined and Summary chart, its next point
    const char* summaryLegend;  // Summary chart, before the target
};

const std::array<TechPeriodRow, kPeriodCount>& techPeriodRows();
// Row k; k outside 0..9 is a bug.
const TechPeriodRow& techRow(int k);

// The window's title line: "<cur1> - <cur2> Technical Analysis" when it is
// made, with the period's list text before " Technical Analysis" once a
// period is chosen.
QString techLabelCaption(const QString& currency1, const QString& currency2);
QString techLabelCaption(const QString& currency1, const QString& currency2, int k);

}  // namespace vs::tech
