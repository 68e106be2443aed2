/*
 * Keeps the period-dependent texts of the technical charts and messages in one table, built on
 * first use and shared from then on, and puts together the window's title line. techRow is the
 * range-checked way into the table.
 */
#include "technical/techtable.h"

#include "platform/errors.h"
#include "state/periods.h"

namespace vs::tech {

// A row's place is its period number, the same index the technical store uses, so rows must not be
// reordered. The legends end in "= " because callers append the value directly, as in "5m = "
// followed by the target.
const std::array<TechPeriodRow, kPeriodCount>& techPeriodRows() {
    // Only the 5 Minute buy text has a blank after its parenthesis.
    static const std::array<TechPeriodRow, kPeriodCount> rows{{
        {" ( Next move = ", "Savety 5mnt = ", "5mnt Trg = ", "5C", "5N", "5m = "},
        {" (Next move = ", "Savety 15mnt = ", "15mnt Trg = ", "15C", "15N", "15m = "},
        {" (Next move = ", "Savety 30mnt = ", "30mnt Trg = ", "30C", "30N", "30m = "},
        {" (Next move = ", "Savety Hourly = ", "Hourly Trg = ", "HC", "HN", "H = "},
        {" (Next move = ", "Savety Daily = ", "Daily Trg = ", "DC", "DN", "D = "},
        {" (Next move = ", "Savety Weekly = ", "Weekly Trg = ", "WC", "WN", "W = "},
        {" (Next move = ", "Savety Monthly = ", "Monthly Trg = ", "MC", "MN", "M = "},
        {" (Next move = ", "Savety 3Monthly = ", "3Monthly Trg = ", "3MC", "3MN", "3M = "},
        {" (Next move = ", "Savety 6Monthly = ", "6Monthly Trg = ", "6MC", "6MN", "6M = "},
        {" (Next move = ", "Savety Yearly = ", "Yearly Trg = ", "YC", "YN", "Y = "},
    }};
    return rows;
}

const TechPeriodRow& techRow(int k) {
    // The check has to precede the cast: -1, the window's value for no chosen period, would turn
    // into a huge index.
    VS_REQUIRE(k >= 0 && k < kPeriodCount,
               "technical period " << k << " outside 0.." << kPeriodCount - 1);
    return techPeriodRows()[std::size_t(k)];
}

QString techLabelCaption(const QString& currency1, const QString& currency2) {
    return currency1 + QStringLiteral(" - ") + currency2 + QStringLiteral(" Technical Analysis");
}

// The period's name comes from the shared period list and not from techRow, so this overload makes
// no range check of its own on k.
QString techLabelCaption(const QString& currency1, const QString& currency2, int k) {
    return currency1 + QStringLiteral(" - ") + currency2 + u' ' +
           QString::fromLatin1(period(k).listText) + QStringLiteral(" Technical Analysis");
}

}  // namespace vs::tech
