/*
 * Builds the Summary window's texts and writes them into the store's single content record. Each
 * setter fills all its fields and then calls changed() once, so a viewer never renders a
 * half-written update. With no viewer set, the content is still kept and only the rendering is
 * skipped.
 */
#include "state/summarystore.h"

namespace vs {

QString summaryCaption(const QString& country1, const QString& country2) {
    return country1 + QStringLiteral(" - ") + country2 + QStringLiteral(" Analysis Summary");
}

QString fundamentalPanelText(const QString& country) {
    return country + QStringLiteral(" Fundamental");
}

// "EUR" and "USD" give "EUR/ 1USD": the space stands before the 1, with none after it.
QString currencyPairText(const QString& currency1, const QString& currency2) {
    return currency1 + QStringLiteral("/ 1") + currency2;
}

void SummaryStore::setPriceFormat(const QString& pattern) {
    content().pricePattern = pattern;
    changed();
}

// The price carries its own pattern, so a later setPriceFormat leaves this one alone.
void SummaryStore::setCurrentPrice(const QString& price, const QString& pattern) {
    content().currentPrize = price;
    content().currentPrizePattern = pattern;
    changed();
}

void SummaryStore::setCountries(const QString& country1, const QString& country2) {
    SummaryContent& c = content();
    c.caption = summaryCaption(country1, country2);
    c.country1panel = fundamentalPanelText(country1);
    c.country2panel = fundamentalPanelText(country2);
    changed();
}

void SummaryStore::setCurrencyPair(const QString& currency1, const QString& currency2) {
    content().curlabel = currencyPairText(currency1, currency2);
    changed();
}

void SummaryStore::setFundamentalResult(const QString& lblfund, const QString& prizefund,
                                        const QString& ptsfund, const QStringList& country1,
                                        const QStringList& country2) {
    SummaryContent& c = content();
    c.lblfund = lblfund;
    c.prizefund = prizefund;
    c.ptsfund = ptsfund;
    c.country1 = country1;
    c.country2 = country2;
    changed();
}

// Empties the fields one by one because Store::clear() would replace the whole content, charts and
// caption included.
void SummaryStore::clearAnalysisResults() {
    SummaryContent& c = content();
    c.country1.clear();
    c.country2.clear();
    c.lblfund.clear();
    c.prizefund.clear();
    c.ptsfund.clear();
    for (QString& d : c.direction) d.clear();
    for (QString& t : c.target) t.clear();
    changed();
}

void SummaryStore::setTimeAndDate(const QString& time, const QString& date) {
    content().lbltime = time;
    content().lbldate = date;
    changed();
}

bool SummaryStore::hasClearedChart() const {
    const SummaryContent& c = content();
    // The list holds pointers, so the charts are read in place without being copied, and the first
    // cleared one ends the search.
    for (const ChartModel* m : {&c.trendGraph, &c.econGraph, &c.techniGraph})
        if (m->drawMode() == ChartModel::kClear)
            return true;
    return false;
}

SummaryStore& summaryStore() {
    static SummaryStore store;
    return store;
}

}  // namespace vs
