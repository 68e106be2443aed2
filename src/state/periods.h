#pragma once

#include <QString>

#include <array>

namespace vs {

// What the trend window's current-price caption shows for a period.
enum class CurrentCaption { ClockText, WeekdayName, ShortDayMonthYear, MonthYear };

// One of the ten analysis periods and the texts and controls that belong to it.
struct AnalysisPeriodInfo {
    const char* listText;
    const char* memoCode;
    const char* chartWord;
    const char* pointCode;
    const char* legendCode;
    const char* trendUnit;
    const char* summaryFrame;      // caption of the period's Summary frame
    const char* summaryTarget;     // Summary target box
    const char* summaryDirection;  // Summary direction label
    int pageSlot;                  // technical and trend graph page slot, 0 for none
    CurrentCaption currentCaption;
};

constexpr int kPeriodCount = 10;

const std::array<AnalysisPeriodInfo, kPeriodCount>& analysisPeriods();
const AnalysisPeriodInfo& period(int index);

// The date pattern of a current-price caption, empty for the clock text.
QString currentCaptionPattern(CurrentCaption kind);

// Title of the technical window's per-period chart: "3Monthly" and
// "6Monthly" are written without their space there.
QString techChartTitle(int index);
// Title of a technical graph page chart.
QString techPageChartTitle(int index);
// "From <word> Periode, I still don't know the direction of moving prize".
QString techUnknownDirection(int index);
// "Est1, <unit> Next" for estimate 1 to 3.
QString trendEstimateCaption(int index, int estimate);
// "Average <code>".
QString trendAverageCaption(int index);

}  // namespace vs
