/*
 * Turns a chosen period into the texts the trend window shows for it. selectPeriod gathers
 * captions from the fixed table here, prices and estimates from the stores and the current price
 * from the context, and returns them as one PeriodSelection without writing to a store or a box.
 * TrendForm copies the result into its widgets and then asks manualGraphOffered about what the
 * boxes hold.
 */
#include "trend/periodselection.h"

#include "platform/datetimefmt.h"
#include "platform/numbers.h"
#include "state/periods.h"
#include "trend/calculation.h"

namespace vs::trend {

const std::array<std::array<const char*, kPastPrices>, kPeriodCount>& trendRowCaptions() {
    // The columns run from the nearest past price to the farthest: [3][0] is "Last 1 Hour" for
    // Prize1 and [3][5] is "Last 6 Hour" for Prize6. A new period needs its row at the same index
    // as in the period table.
    static const std::array<std::array<const char*, kPastPrices>, kPeriodCount> table{{
        {"Last 5 mnt", "Last 10 mnt", "Last 15 mnt", "Last 20 mnt", "Last 25 mnt", "Last 30 mnt"},
        {"Last 15 mnt", "Last 30 mnt", "Last 45 mnt", "Last 60 mnt", "Last 1H:15mnt",
         "Last 1H:30mnt"},
        {"Last 30 mnt", "Last 1H:00 mnt", "Last 1H:30 mnt", "Last 2H:00 mnt", "Last 2H:30 mnt",
         "Last 3H:00 mnt"},
        {"Last 1 Hour", "Last 2 Hour", "Last 3 Hour", "Last 4 Hour", "Last 5 Hour", "Last 6 Hour"},
        {"Last 1 Day", "Last 2 Day", "Last 3 Day", "Last 4 Day", "Last 5 Day", "Last 6 Day"},
        {"Last 1 Week", "Last 2 Week", "Last 3 Week", "Last 4 Week", "Last 5 Week", "Last 6 Week"},
        {"Last 1 Month", "Last 2 Month", "Last 3 Month", "Last 4 Month", "Last 5 Month",
         "Last 6 Month"},
        {"Last 3 Month", "Last 6 Month", "Last 1 Year", "Last 1Y:3M", "Last 1Y:6M", "Last 2 Year"},
        {"Last 6 Month", "Last 1 Year", "Last 1Y:6M", "Last 2 Year", "Last 2Y:6M", "Last 3 Year"},
        {"Last 1 Year", "Last 2 Year", "Last 3 Year", "Last 4 Year", "Last 5 Year", "Last 6 Year"},
    }};
    return table;
}

const std::array<const char*, kPastPrices> kRowCaptionNames{
    "LastPrize1", "LAstprize2", "LAstprize3", "LAstprize4", "LAstprize5", "Lastprize6"};

QString trendTitle(const QString& currency1, const QString& currency2) {
    return currency1 + QStringLiteral(" - ") + currency2 + QStringLiteral(" Trend Analysis");
}

QString trendTitle(const QString& currency1, const QString& currency2, const QString& periodText) {
    return currency1 + QStringLiteral(" - ") + currency2 + u' ' + periodText +
           QStringLiteral(" Trend Analysis");
}

QString currentPriceCaption(int k, const QString& clockText, const QDate& today) {
    // An empty pattern marks a period that shows the clock; any other pattern is a date format for
    // today.
    const QString pattern = currentCaptionPattern(period(k).currentCaption);
    return pattern.isEmpty() ? clockText : formatDate(today, pattern);
}

// k must lie in 0..kPeriodCount - 1, since it indexes the caption table without a check; the
// caller sorts out the case of no period.
PeriodSelection selectPeriod(const TrendStores& stores, int k, const SelectionContext& context) {
    const AnalysisPeriodInfo& info = period(k);
    const PriceSeries& prices = stores.prices(k);
    const TrendEstimate& estimates = stores.estimates(k);
    PeriodSelection s;
    s.current = context.mainPrice;
    s.cpLabel = currentPriceCaption(k, context.clockText, context.today);
    // last() counts from 1 and the arrays from 0: i = 0 pairs last(1) with Prize1, i = 5 pairs
    // last(6) with Prize6.
    for (int i = 0; i < kPastPrices; ++i) {
        s.rowCaptions[std::size_t(i)] =
            QString::fromLatin1(trendRowCaptions()[std::size_t(k)][std::size_t(i)]);
        s.prize[std::size_t(i)] = prices.last(i + 1).toText();
    }
    for (int n = 1; n <= kEstimates; ++n)
        s.estimateCaptions[std::size_t(n - 1)] = trendEstimateCaption(k, n);
    s.estimates = {estimates.Linest.toText(), estimates.Forecast.toText(),
                   num::plainText(estimates.Trend)};
    s.trendLabel =
        trendTitle(context.currency1, context.currency2, QString::fromLatin1(info.listText));
    return s;
}

bool manualGraphOffered(const TrendPrices& prices, const EstimateTexts& estimates) {
    if (!pricesPass(prices))
        return false;
    // "0" passes, while "-0.5" or an empty text refuses, so a Trend that was never calculated does
    // not block by itself.
    for (const QString& e : estimates)
        if (e.isEmpty() || num::leadingNumber(e) < 0)
            return false;
    return true;
}

}  // namespace vs::trend
