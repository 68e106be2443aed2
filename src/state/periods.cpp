/*
 * Keeps one constant table of the ten analysis periods and builds window texts from its rows. A
 * caller passes a period index to period(), which checks it before the table is read, and the
 * title and caption functions join one word of that row with fixed text. currentCaptionPattern
 * stands apart: it takes the caption kind stored in a row, not an index.
 */
#include "state/periods.h"

#include "platform/errors.h"

namespace vs {

const std::array<AnalysisPeriodInfo, kPeriodCount>& analysisPeriods() {
    using C = CurrentCaption;
    // A row's position is the period index, 0 for 5 Minute up to 9 for Yearly, and techChartTitle
    // tests for 7 and 8 by number, so a row added or moved shifts what those numbers mean.
    static const std::array<AnalysisPeriodInfo, kPeriodCount> table{{
        {"5 Minute", "5mnt", "5 mnt", "5", "5m", "5 mnt", "5 Minute Periode", "pr5mnt", "lbl5", 0,
         C::ClockText},
        {"15 Minute", "15mnt", "15 mnt", "15", "15m", "15 mnt", "15 Minute Periode", "pr15mnt",
         "lbl15", 1, C::ClockText},
        {"30 Minute", "30mnt", "30 mnt", "30", "30m", "30 mnt", "30 Minute Periode", "pr30mnt",
         "lbl30", 2, C::ClockText},
        {"Hourly", "Hourly", "Hourly", "H", "H", "Hour", "Hourly Periode", "prhourly", "lblh", 3,
         C::ClockText},
        {"Daily", "Daily", "Daily", "D", "D", "Day", "DailyPeriode", "prdaily", "lbld", 4,
         C::WeekdayName},
        {"Weekly", "Weekly", "Weekly", "W", "W", "Week", "Weekly Periode", "prweekly", "lblw", 5,
         C::ShortDayMonthYear},
        {"Monthly", "Monthly", "Monthly", "M", "M", "Month", "Monthly Periode", "prmonthly", "lblm",
         6, C::MonthYear},
        {"3 Monthly", "3Monthly", "3 Monthly", "3M", "3M", "3 Month", "3 Monthly Periode",
         "pr3monthly", "lbl3m", 7, C::MonthYear},
        {"6 Monthly", "6Monthly", "6 Monthly", "6M", "6M", "6 Month", "6 Monthly Periode",
         "pr6monthly", "lbl6m", 8, C::MonthYear},
        {"Yearly", "Yearly", "Yearly", "Y", "Y", "Year", "Yearly Periode", "pryearly", "lbly", 9,
         C::MonthYear},
    }};
    return table;
}

const AnalysisPeriodInfo& period(int index) {
    // Checked while the index is still signed: -1 cast to size_t would become a huge subscript.
    VS_REQUIRE(index >= 0 && index < kPeriodCount,
               "analysis period index " << index << " outside 0.." << kPeriodCount - 1);
    return analysisPeriods()[std::size_t(index)];
}

QString currentCaptionPattern(CurrentCaption kind) {
    switch (kind) {
        case CurrentCaption::ClockText:
            return QString();
        case CurrentCaption::WeekdayName:
            return QStringLiteral("DDDD");
        case CurrentCaption::ShortDayMonthYear:
            return QStringLiteral("DDD-MMM-YYYY");
        case CurrentCaption::MonthYear:
            return QStringLiteral("MMM-YYYY");
    }
    // Reached only by a value that is none of the four enumerators.
    return QString();
}

QString techChartTitle(int index) {
    QString word = QString::fromLatin1(period(index).chartWord);
    // Other words keep their space: index 0 gives "5 mnt Technical moving Analysis", index 7 gives
    // "3Monthly Technical moving Analysis".
    if (index == 7 || index == 8)
        word.remove(u' ');
    return word + QStringLiteral(" Technical moving Analysis");
}

// The table word goes in unchanged, so index 7 keeps its space here: "3 Monthly Technical move
// Analysis".
QString techPageChartTitle(int index) {
    return QString::fromLatin1(period(index).chartWord) +
           QStringLiteral(" Technical move Analysis");
}

QString techUnknownDirection(int index) {
    return QStringLiteral("From ") + QString::fromLatin1(period(index).chartWord) +
           QStringLiteral(" Periode, I still don't know the direction of moving prize");
}

QString trendEstimateCaption(int index, int estimate) {
    VS_REQUIRE(estimate >= 1 && estimate <= 3, "trend estimate " << estimate << " outside 1..3");
    // For index 3 and estimate 2 this gives "Est2, Hour Next".
    return QStringLiteral("Est%1, ").arg(estimate) + QString::fromLatin1(period(index).trendUnit) +
           QStringLiteral(" Next");
}

QString trendAverageCaption(int index) {
    return QStringLiteral("Average ") + QString::fromLatin1(period(index).memoCode);
}

}  // namespace vs
