#pragma once

#include "documents/analysisdocument.h"

namespace vs::doc {

// The analysis file's layout, written once: walkDocument hands every item of
// a document to a visitor in file order, as the kind the file gives it, and
// calls endLine() after each of the 183 lines. The writer and the reader are
// two visitors of this one walk, so they cannot disagree on a place.
//
// A visitor has, for the writer on const fields and the reader on mutable
// ones:
//   text(s), box(s)    a text; box is a control written through its value
//   int16(i), int32(i) a whole number of 16 or 32 bits
//   value(v)           a tagged value in the kind it holds
//   wholeValue(v)      a 32-bit whole number kept in a tagged value
//   priceValue(v)      a whole-number place whose tagged value is a price
//                      and keeps its fraction
//   price(d)           the same for a plain double
//   dropped()          an item that is written empty and read to be dropped
//   endLine()
template <class Doc, class Visitor>
void walkDocument(Doc& d, Visitor& v);

namespace layout {

template <class Item, class Visitor>
void fundItem(Item& item, Visitor& v) {
    v.value(item.PctText);
    v.value(item.PctValid);
    v.value(item.Weight);
    v.int32(item.Points);
}

// A flag row: its tagged elements, then its 16-bit last one.
template <class Row, class Visitor>
void flagLine(Row& row, Visitor& v) {
    for (int k = 0; k < row.size() - 1; ++k) v.value(row.tagged(k));
    v.int16(row.last());
    v.endLine();
}

// A code line holds its own country's codes 0 to 13 and then the other
// country's code 14: the two lines of risk codes cross at their last item.
template <class Row, class Visitor>
void codeLine(Row& own, Row& other, Visitor& v) {
    for (int k = 0; k < own.size() - 1; ++k) v.value(own.tagged(k));
    v.int16(other.last());
    v.endLine();
}

// One list of one country: its flags, for risk its codes, its records with
// the total behind the last one, or for affair the total on a line of its
// own behind four empty items.
template <class Doc, class Visitor>
void fundList(Doc& d, FundSide side, FundKind kind, Visitor& v) {
    flagLine(d.marks.flags(side, kind), v);
    if (kind == FundKind::Risk) {
        const FundSide other = side == FundSide::First ? FundSide::Rival : FundSide::First;
        codeLine(d.marks.codes(side), d.marks.codes(other), v);
    }
    auto bank = d.fund.bank(side, kind);
    const bool totalApart = kind == FundKind::Affair;
    for (int n = 0; n < bank.size(); ++n) {
        fundItem(bank[n], v);
        if (n == bank.size() - 1 && !totalApart)
            v.int32(d.fund.total(side, kind));
        v.endLine();
    }
    if (totalApart) {
        for (int i = 0; i < 4; ++i) v.dropped();
        v.int32(d.fund.total(side, kind));
        v.endLine();
    }
}

template <class Input, class Visitor>
void inputs(Input& r, Visitor& v) {
    v.value(r.CurPrize);
    v.value(r.CurRsi);
    v.value(r.LastPrize);
    v.value(r.LastRsi);
    v.value(r.LastTopRsi);
    v.value(r.LastTopPrize);
    v.value(r.LastBtmRsi);
    v.value(r.LastBtmPrize);
}

template <class Estimate, class Visitor>
void estimate(Estimate& e, Visitor& v) {
    v.value(e.Forecast);
    v.value(e.Trend);
    v.value(e.Linest);
    v.value(e.Average);
    v.priceValue(e.LinestValue);
    v.endLine();
}

template <class Series, class Visitor>
void priceSeries(Series& s, Visitor& v) {
    for (int n = 1; n <= kPastPrices; ++n) v.value(s.last(n));
    v.price(s.Now);
    v.endLine();
}

}  // namespace layout

template <class Doc, class Visitor>
void walkDocument(Doc& d, Visitor& v) {
    // Lines 1 and 2: the main window.
    v.box(d.main.price);
    v.text(d.main.priceFormat);
    v.int32(d.main.Curfactor);
    v.text(d.main.currency1);
    v.text(d.main.currency2);
    v.endLine();
    v.text(d.main.country1);
    v.text(d.main.country2);
    v.int16(d.main.FileCountryIndex);
    v.int16(d.main.FileRivalIndex);
    v.endLine();

    // Lines 3 to 94: both countries' fundamental lists.
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) layout::fundList(d, side, kind, v);

    // Lines 95 and 96: the spare and work values.
    for (auto& s : d.spares.SpareWindowValues) v.value(s);
    v.endLine();
    v.value(d.spares.SpareWindowExtras[0]);
    v.value(d.spares.SpareWindowExtras[1]);
    v.value(d.spares.SpareValue);
    for (int i = 2; i < 8; ++i) v.value(d.spares.SpareWindowExtras[std::size_t(i)]);
    v.value(d.tech.WorkUpDistance);
    v.value(d.tech.WorkDownDistance);
    v.endLine();

    // Lines 97 to 139: the technical stores.
    for (auto& r : d.tech.TechPeriods) {
        layout::inputs(r, v);
        v.value(r.Target);
        v.value(r.UpDistance);
        v.priceValue(r.DownDistance);
        v.endLine();
    }
    // The spare record's target is no price: it keeps the whole-number rule.
    layout::inputs(d.tech.SpareLastInput, v);
    v.wholeValue(d.tech.SpareLastInput.Target);
    v.endLine();
    for (auto& r : d.tech.TechLastInputs) {
        layout::inputs(r, v);
        v.priceValue(r.Target);
        v.endLine();
    }
    layout::estimate(d.tech.SpareEstimate, v);
    for (auto& e : d.tech.TechEstimates) layout::estimate(e, v);
    v.value(d.tech.WorkDownHigh);
    v.priceValue(d.tech.WorkDownTarget);
    v.endLine();
    for (auto& t : d.tech.TechTargets) {
        v.value(t.UpTarget);
        v.value(t.UpLow);
        v.value(t.DownHigh);
        v.priceValue(t.DownTarget);
        v.endLine();
    }

    // Lines 140 to 169: the period prices and trend estimates.
    for (auto& s : d.trend.PeriodPrices) layout::priceSeries(s, v);
    for (auto& e : d.trend.TrendEstimates) {
        v.value(e.Linest);
        v.value(e.Forecast);
        v.price(e.Trend);
        v.endLine();
    }
    for (auto& s : d.trend.PeriodLastPrices) layout::priceSeries(s, v);

    // Lines 170 to 175: the economic window, its boxes in their own order
    // (the values to ValTrend on one line, the prices on the next), then
    // the panel and the three lists.
    auto& e = d.economic;
    for (int b = 0; b < econ::kEconBoxes; ++b) {
        if (b == int(econ::EconBox::PR1))
            v.endLine();
        v.box(e.boxes[std::size_t(b)]);
    }
    v.endLine();
    for (auto* t : {&e.caption, &e.country, &e.period, &e.indicator}) {
        v.text(*t);
        v.endLine();
    }

    // Lines 176 to 180: the Summary.
    auto& s = d.summary;
    v.text(s.lblfund);
    v.text(s.prizefund);
    v.text(s.ptsfund);
    v.endLine();
    for (auto& t : s.direction) v.text(t);
    v.endLine();
    for (auto& t : s.target) v.text(t);
    v.endLine();
    for (auto& c : s.country1) v.value(c);
    v.endLine();
    for (auto& c : s.country2) v.value(c);
    v.endLine();

    // Lines 181 to 183: periods, pictures (the rival's first), prices.
    v.int16(d.techPeriodIndex);
    v.int16(d.trendPeriodIndex);
    v.endLine();
    v.value(d.Picture2Path);
    v.value(d.Picture1Path);
    v.endLine();
    v.value(d.prices.LastOpen);
    v.value(d.prices.LastClose);
    v.value(d.prices.CurOpen);
    v.endLine();
}

}  // namespace vs::doc
