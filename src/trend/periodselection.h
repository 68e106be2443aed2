#pragma once

#include "state/trend.h"
#include "trend/boxes.h"

#include <QDate>
#include <QString>

#include <array>

namespace vs::trend {

// The six row captions of each period, in the order of the caption labels
// LastPrize1 .. Lastprize6 (the Prize1 row first), indexed like the
// analysis periods.
const std::array<std::array<const char*, kPastPrices>, kPeriodCount>& trendRowCaptions();
// The caption labels, in that order.
extern const std::array<const char*, kPastPrices> kRowCaptionNames;

// TrendLabel before any period: "USD - JPY Trend Analysis".
QString trendTitle(const QString& currency1, const QString& currency2);
// TrendLabel of a period: "USD - JPY Daily Trend Analysis".
QString trendTitle(const QString& currency1, const QString& currency2, const QString& periodText);

// CPlabel of period k: the clock's text for the four shortest periods,
// today's date in the period's pattern for the others.
QString currentPriceCaption(int k, const QString& clockText, const QDate& today);

// What the selection of a period reads besides the stores.
struct SelectionContext {
    QString mainPrice;  // the main window's price box content
    QString currency1;  // Kambrel.cur1
    QString currency2;  // Kambrel.cur2
    QString clockText;  // Kambrel.lbltime as it reads now
    QDate today;
};

// Every text the selection of period k writes, in the order it writes them.
struct PeriodSelection {
    // Every period takes the main window's price, "Yearly" too.
    QString current;
    QString cpLabel;
    std::array<QString, kPastPrices> rowCaptions;      // LastPrize1 .. Lastprize6
    std::array<QString, kEstimates> estimateCaptions;  // Label1 .. Label3
    std::array<QString, kPastPrices> prize;            // Prize1 .. Prize6
    EstimateTexts estimates;  // the stored estimates' texts ("0" for Trend never calculated)
    QString trendLabel;
};

PeriodSelection selectPeriod(const TrendStores& stores, int k, const SelectionContext& context);

// The selection's last step, which also runs with no period selected: Manual
// Graph is offered when the seven prices pass the input check and the three
// estimates are there, none of them below 0 (by its leading number).
bool manualGraphOffered(const TrendPrices& prices, const EstimateTexts& estimates);

}  // namespace vs::trend
