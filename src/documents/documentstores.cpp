/*
 * Copies values between an AnalysisDocument and the stores, member by member and with no checks of
 * its own. The two directions are not mirror images: an apply may put a value in another member
 * than the one its capture reads, or leave it out. Each capture overwrites only its own part of
 * the document, so the captures do not depend on each other's order.
 */
#include "documents/documentstores.h"

namespace vs::doc {

void captureStores(AnalysisDocument& document, const Decval& decval) {
    document.fund = decval.Fund;
    document.tech = decval.Tech;
    document.trend = decval.Trend;
    document.spares.SpareValue = decval.SpareValue;
    document.main.Curfactor = decval.Curfactor;
    // Filled by position, so the order has to follow the declaration of the prices type.
    document.prices = {decval.LastOpen, decval.LastClose, decval.CurOpen};
}

void applyStores(const AnalysisDocument& document, Decval& decval) {
    decval.Fund = document.fund;
    decval.Tech = document.tech;
    decval.Trend = document.trend;
    decval.SpareValue = document.spares.SpareValue;
    // captureStores reads LastOpen, LastClose and CurOpen, so these values do not reach a later
    // save through this function alone.
    decval.FileLastOpen = document.prices.LastOpen;
    decval.FileLastClose = document.prices.LastClose;
    decval.FileCurOpen = document.prices.CurOpen;
}

void captureMainWindow(AnalysisDocument& document, const MainWindowStore& window) {
    MainWindowValues& m = document.main;
    m.price = window.price;
    m.priceFormat = window.priceFormat;
    m.currency1 = window.currency1;
    m.currency2 = window.currency2;
    m.country1 = window.country1;
    m.country2 = window.country2;
}

void captureSummary(AnalysisDocument& document, const SummaryContent& summary) {
    SummaryValues& s = document.summary;
    s.lblfund = summary.lblfund;
    s.prizefund = summary.prizefund;
    s.ptsfund = summary.ptsfund;
    s.direction = summary.direction;
    s.target = summary.target;
    for (int i = 0; i < kSummaryListEntries; ++i) {
        // value(i) gives an empty string past the list's end, so every slot is overwritten and no
        // older entry survives.
        s.country1[std::size_t(i)] = TaggedValue::text(summary.country1.value(i));
        s.country2[std::size_t(i)] = TaggedValue::text(summary.country2.value(i));
    }
}

void applySummary(const AnalysisDocument& document, SummaryStore& summary) {
    const SummaryValues& s = document.summary;
    SummaryContent& c = summary.content();
    c.lblfund = s.lblfund;
    c.prizefund = s.prizefund;
    c.ptsfund = s.ptsfund;
    c.direction = s.direction;
    c.pricePattern = document.main.priceFormat;
    c.target = s.target;
    // Empty slots close up: "A", "", "B" in the file adds "A" and "B".
    for (const TaggedValue& v : s.country1)
        if (!v.toText().isEmpty())
            c.country1 << v.toText();
    for (const TaggedValue& v : s.country2)
        if (!v.toText().isEmpty())
            c.country2 << v.toText();
    summary.changed();
}

}  // namespace vs::doc
