// An analysis as after a full day's work, every store set, for the
// benchmarks of the analysis file.
#pragma once

#include "documents/analysisdocument.h"
#include "economic/econinputs.h"

namespace vs::doc {

// Every store set as after a full analysis: typed texts, computed doubles.
inline AnalysisDocument fullDocument() {
    // Starts from a default document; whatever is not assigned below keeps its default value.
    AnalysisDocument d;
    // The values are matched to members by position. Reordering members of the same type would
    // still compile and would silently swap texts, such as the two currencies, so this list must
    // follow the declaration.
    d.main = {QStringLiteral("1.2345"),
              QStringLiteral("###,###,###.####"),
              10000,
              QStringLiteral("JPY"),
              QStringLiteral("USD"),
              QStringLiteral("Japan"),
              QStringLiteral("United States"),
              5,
              12};
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            MarkRow& flags = d.marks.flags(side, kind);
            // Alternates 0 and 1 over the whole row: a row of five gets 0, 1, 0, 1, 0. Going
            // through store matters, as it also reaches the last element, which is kept apart from
            // the tagged ones.
            for (int k = 0; k < flags.size(); ++k) flags.store(k, std::int16_t(k % 2));
            for (FundItem& item : d.fund.bank(side, kind)) {
                // The text and the number beside it agree, as for an entry that was typed and
                // accepted.
                item.PctText = TaggedValue::text(QStringLiteral("75"));
                item.PctValid = TaggedValue::real(75);
                item.Weight = TaggedValue::int16(200);
                item.Points = 15000;
            }
        }
    for (int k = 0; k < kPeriodCount; ++k) {
        TechPeriod& p = d.tech.TechPeriods[std::size_t(k)];
        // These eight hold text, as typed, even though they look like numbers; the computed Target
        // and DownDistance below are stored as doubles. The two kinds of tag are kept distinct on
        // purpose of the data, so don't unify them.
        for (TaggedValue* v : {&p.CurPrize, &p.CurRsi, &p.LastPrize, &p.LastRsi, &p.LastTopRsi,
                               &p.LastTopPrize, &p.LastBtmRsi, &p.LastBtmPrize})
            *v = TaggedValue::text(QStringLiteral("1.2345"));
        p.Target = TaggedValue::real(1.28461234);
        p.DownDistance = TaggedValue::real(0.0125);
        d.tech.TechEstimates[std::size_t(k)].LinestValue = TaggedValue::real(1.3333333333);
        // Past prices are counted from 1, up to and including kPastPrices.
        for (int i = 1; i <= kPastPrices; ++i)
            d.trend.PeriodPrices[std::size_t(k)].last(i) =
                TaggedValue::text(QStringLiteral("1.23"));
        d.trend.TrendEstimates[std::size_t(k)].Trend = 1.30012345;
        d.summary.target[std::size_t(k)] = QStringLiteral("1.2500");
        d.summary.direction[std::size_t(k)] = QStringLiteral("Buy to 1.2500");
    }
    for (int k = 0; k < 6; ++k) {
        // Gives the texts 2.1 to 2.6, one step of 0.1 for each box.
        d.economic[econ::kValueBoxes[std::size_t(k)]] = QString::number(2.1 + k * 0.1);
        // The digit is appended to the price, giving 1.230 for the first box and 1.235 for the
        // sixth.
        d.economic[econ::kPriceBoxes[std::size_t(k)]] = QStringLiteral("1.23%1").arg(k);
    }
    d.economic[econ::EconBox::CurVL] = QStringLiteral("2.8");
    d.economic[econ::EconBox::CurPR] = QStringLiteral("1.2345");
    d.economic[econ::EconBox::ValLine] = QStringLiteral("2.9");
    d.economic[econ::EconBox::PRLine] = QStringLiteral("1.2400");
    d.economic[econ::EconBox::PRFore] = QStringLiteral("1.2410");
    d.economic[econ::EconBox::PRTrend] = QStringLiteral("1.2420");
    d.economic.caption = QStringLiteral("Japan Monthly Economical Growth Analysis");
    d.economic.country = QStringLiteral("Japan");
    d.economic.period = QStringLiteral("Monthly");
    d.economic.indicator = QStringLiteral("Economical Growth");
    d.summary.lblfund = QStringLiteral("Japan is stronger than United States by 300 points");
    for (std::size_t k = 0; k < 3; ++k) {
        // The factor texts are numbered from 0, so each row and each country has a text of its own
        // and a mix-up between them would show in a comparison.
        d.summary.country1[k] = TaggedValue::text(QStringLiteral("Japan factor %1").arg(k));
        d.summary.country2[k] = TaggedValue::text(QStringLiteral("United States factor %1").arg(k));
    }
    d.prices = {TaggedValue::text(QStringLiteral("1.2301")),
                TaggedValue::text(QStringLiteral("1.2330")),
                TaggedValue::text(QStringLiteral("1.2340"))};
    // Only the path texts are set; no picture is opened here.
    d.Picture1Path = TaggedValue::text(QStringLiteral("/home/user/pictures/japan.bmp"));
    d.Picture2Path = TaggedValue::text(QStringLiteral("/home/user/pictures/usa.bmp"));
    return d;
}

}  // namespace vs::doc
