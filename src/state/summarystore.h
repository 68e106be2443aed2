#pragma once

#include "platform/chartmodel.h"
#include "state/periods.h"
#include "state/store.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vs {

// Everything the Summary window shows, control by control. A new Summary
// shows the defaults: the caption "Summary", every text, list and pattern
// empty, the three charts blank and reading cleared.
struct SummaryContent {
    QString caption = QStringLiteral("Summary");
    QString lbltime;
    QString lbldate;
    QString currentPrize;  // CurrentPrize's content, shown with its own pattern
    QString currentPrizePattern;
    QString curlabel;
    // The format pattern of the ten target boxes and of prizefund.
    QString pricePattern;
    // Per analysis period: the direction label (lbl5 .. lbly) and the
    // target box (pr5mnt .. pryearly).
    std::array<QString, kPeriodCount> direction;
    std::array<QString, kPeriodCount> target;
    QString lblfund;
    QString prizefund;
    QString ptsfund;
    QString country1panel;
    QString country2panel;
    QStringList country1;
    QStringList country2;
    ChartModel trendGraph;
    ChartModel econGraph;
    ChartModel techniGraph;
};

// The Summary window's caption for a country pair.
QString summaryCaption(const QString& country1, const QString& country2);
// A country panel's text: the country's name and " Fundamental".
QString fundamentalPanelText(const QString& country);
// curlabel: the two currency codes joined by "/ 1".
QString currencyPairText(const QString& currency1, const QString& currency2);

class SummaryStore : public Store<SummaryContent> {
public:
    // The pattern of the ten target boxes and of prizefund.
    void setPriceFormat(const QString& pattern);
    void setCurrentPrice(const QString& price, const QString& pattern);
    // The caption and the two country panels.
    void setCountries(const QString& country1, const QString& country2);
    void setCurrencyPair(const QString& currency1, const QString& currency2);
    void setTimeAndDate(const QString& time, const QString& date);
    // The fundamental evaluation: the warning label, the expected price (a
    // plain number, shown under the price pattern), the points, and each
    // country's chosen events.
    void setFundamentalResult(const QString& lblfund, const QString& prizefund,
                              const QString& ptsfund, const QStringList& country1,
                              const QStringList& country2);
    // The common reset's part: both event lists, the three fundamental
    // fields, the ten direction labels and the ten target boxes emptied.
    // The charts, prices, captions, panels, time and date stay.
    void clearAnalysisResults();
    // True while any of the three charts reads cleared (undrawn).
    bool hasClearedChart() const;
};

SummaryStore& summaryStore();

}  // namespace vs
