/*
 * Builds filled analysis documents in memory and cuts written files into lines and comma-separated
 * items, so that a test can compare or alter them. The second document starts as a copy of the
 * first and overwrites chosen parts, so whatever it leaves alone stays equal in both. On the file
 * side, replacing an item goes through splitting and rejoining, which undo each other as long as
 * the lines end in CR LF. No state is kept between calls; each one returns a fresh value.
 */
#include "documents_fixture.h"

#include "documents/documentwriter.h"
#include "economic/econinputs.h"

#include <gtest/gtest.h>

namespace vs::doc {

void PrintTo(const AnalysisDocument& d, std::ostream* os) {
    *os << "document priced " << d.main.price.toStdString() << " of " << writeDocument(d).size()
        << " bytes";
}

namespace test {

namespace {

// Keeps the literal a text even when it reads as a number, so text("75") and int16(100) put two
// different kinds into the same place.
TaggedValue text(const char* t) {
    return TaggedValue::text(QString::fromUtf8(t));
}

}  // namespace

AnalysisDocument richDocument() {
    AnalysisDocument d;
    d.main.price = QStringLiteral("1.2345");
    d.main.priceFormat = QStringLiteral("###,###,###.####");
    d.main.Curfactor = 10000;
    d.main.currency1 = QStringLiteral("JPY");
    d.main.currency2 = QStringLiteral("USD");
    d.main.country1 = QStringLiteral("Japan");
    d.main.country2 = QStringLiteral("United States");
    d.main.FileCountryIndex = 5;
    d.main.FileRivalIndex = 12;

    // n runs on through all sides and kinds and is not reset for each bank, so no two items of one
    // side share their Points, and its parity alternates the kinds of PctText and PctValid.
    int n = 0;
    for (FundSide side : kFundSideOrder) {
        for (FundKind kind : kFundKindOrder) {
            MarkRow& flags = d.marks.flags(side, kind);
            // Stops before the last flag, which is set apart below. k = 0, 1, 2, 3 gives 0, 1,
            // empty, 0, so a stored flag here is 0 or 1 and each third place stays empty.
            for (int k = 0; k < flags.size() - 1; ++k) {
                if (k % 3 == 2)
                    flags.tagged(k) = TaggedValue();  // never captured
                else
                    flags.store(k, std::int16_t(k % 3));
            }
            flags.last() = 1;
            auto bank = d.fund.bank(side, kind);
            for (int k = 0; k < bank.size(); ++k, ++n) {
                FundItem& item = bank[k];
                item.PctText = n % 2 ? text("75") : TaggedValue::int16(100);
                item.PctValid = n % 2 ? TaggedValue::real(75.5) : TaggedValue::int16(100);
                item.Weight = TaggedValue::int16(std::int16_t(k % 2 ? 200 : 400));
                item.Points = side == FundSide::First ? -15000 - n : 30000 + n;
            }
            // The totals sit at the ends of the 32-bit range: the largest int for Good, the
            // smallest plus n otherwise. The smallest is written as a subtraction because
            // 2147483648 does not fit an int. n has already counted this bank's items here.
            d.fund.total(side, kind) = kind == FundKind::Good ? 2147483647 : -2147483647 - 1 + n;
        }
        MarkRow& codes = d.marks.codes(side);
        for (int k = 0; k < codes.size() - 1; ++k) codes.store(k, std::int16_t(k % 3));
        // Has to follow the loop, which would otherwise store 4 % 3 = 1 in this place again.
        codes.tagged(4) = TaggedValue();
    }
    // The fifteenth codes differ, so a file that swaps them shows it.
    d.marks.RiskCodes.last() = 2;
    d.marks.RivalRiskCodes.last() = 1;

    // Four kinds side by side: 16-bit, empty, text, and 70000, which needs 32 bits because it is
    // above 32767.
    d.spares.SpareWindowValues = {TaggedValue::int16(0), TaggedValue(), text("spare"),
                                  TaggedValue::int32(70000)};
    for (int i = 0; i < 8; ++i) d.spares.SpareWindowExtras[std::size_t(i)] = TaggedValue::int16(i);
    d.spares.SpareValue = TaggedValue::real(-0.5);

    Technical& t = d.tech;
    for (int k = 0; k < kPeriodCount; ++k) {
        TechPeriod& p = t.TechPeriods[std::size_t(k)];
        p.CurPrize = text("1.2345");
        p.CurRsi = text("55.5");
        // Dividing by 100.0 keeps the fraction, so k = 3 gives 1.23; an integer division would
        // give every period 1.2.
        p.LastPrize = TaggedValue::real(1.2 + k / 100.0);
        p.LastRsi = TaggedValue::int16(std::int16_t(40 + k));
        p.LastTopRsi = TaggedValue();
        p.LastTopPrize = TaggedValue::int32(100000 + k);
        p.LastBtmRsi = text("30");
        // Small enough that a number format may turn to an exponent.
        p.LastBtmPrize = TaggedValue::real(-1.5e-7);
        p.Target = TaggedValue::real(1.23456789012345);
        p.UpDistance = TaggedValue::int16(0);
        p.DownDistance = k % 2 ? TaggedValue::real(0.0125) : TaggedValue::int32(-3);
        TechLastInput& l = t.TechLastInputs[std::size_t(k)];
        l.CurPrize = text("1.1");
        l.LastTopPrize = TaggedValue::real(2.5);
        l.Target = TaggedValue::real(1.2846);
        TechEstimate& e = t.TechEstimates[std::size_t(k)];
        e.Forecast = text("1.30");
        // A spreadsheet error is held as plain text where its neighbours hold numbers.
        e.Trend = text("#DIV/0!");
        e.Linest = TaggedValue::real(1.31);
        e.Average = TaggedValue::int16(1);
        // Fifteen significant digits would not bring this double back exactly, so it shows a
        // writer that rounds.
        e.LinestValue = TaggedValue::real(1.3333333333333333);
        TechTarget& g = t.TechTargets[std::size_t(k)];
        g.UpTarget = TaggedValue::real(1.25);
        g.UpLow = text("1.24");
        g.DownHigh = TaggedValue::int16(0);
        g.DownTarget = k % 2 ? TaggedValue::int32(100000) : TaggedValue::real(1.1999);
    }
    t.SpareLastInput.CurPrize = text("spare");
    t.SpareLastInput.Target = TaggedValue::int32(7);
    t.SpareEstimate.Average = TaggedValue::real(0.25);
    t.SpareEstimate.LinestValue = TaggedValue::int32(0);
    t.WorkUpDistance = TaggedValue::real(0.0025);
    t.WorkDownDistance = text("12");
    t.WorkDownHigh = TaggedValue::real(1.5);
    t.WorkDownTarget = TaggedValue::real(1.2846);

    for (int k = 0; k < kPeriodCount; ++k) {
        PriceSeries& s = d.trend.PeriodPrices[std::size_t(k)];
        // last(i) counts from 1. Odd places get texts, such as "1.231" for i = 1, and even ones
        // doubles, such as 1.202 for i = 2.
        for (int i = 1; i <= kPastPrices; ++i)
            s.last(i) = i % 2 ? TaggedValue::text(QStringLiteral("1.23%1").arg(i))
                              : TaggedValue::real(1.2 + i / 1000.0);
        // The first period has a current price of zero; the others rise by one, from 2.2846 for k
        // = 1.
        s.Now = k == 0 ? 0 : 1.2846 + k;
        PriceSeries& l = d.trend.PeriodLastPrices[std::size_t(k)];
        l.Last1 = TaggedValue::int16(0);
        l.Last6 = text("9");
        l.Now = -2.5;
        TrendEstimate& e = d.trend.TrendEstimates[std::size_t(k)];
        e.Linest = TaggedValue::real(1.2999);
        e.Forecast = text("1.3001");
        e.Trend = 1.3 + k;
    }

    EconFileContent& e = d.economic;
    for (int i = 0; i < 6; ++i) {
        e[econ::kValueBoxes[std::size_t(i)]] = QString::number(100 + i);
        e[econ::kPriceBoxes[std::size_t(i)]] = QStringLiteral("1.23%1").arg(i);
    }
    e[econ::EconBox::CurVL] = QStringLiteral("106");
    e[econ::EconBox::ValLine] = QStringLiteral("107.5");
    e[econ::EconBox::ValFore] = QStringLiteral("#N/A");
    e[econ::EconBox::ValTrend] = QString();
    e[econ::EconBox::CurPR] = QStringLiteral("1.2345");
    e[econ::EconBox::PRLine] = QStringLiteral("1.25");
    e[econ::EconBox::PRFore] = QStringLiteral("1.26");
    e[econ::EconBox::PRTrend] = QStringLiteral("1.27");
    e.caption = QStringLiteral("Japan Daily GDP Analysis");
    e.country = QStringLiteral("Japan");
    e.period = QStringLiteral("Daily");
    e.indicator = QStringLiteral("GDP");

    SummaryValues& s = d.summary;
    s.lblfund = QStringLiteral("Japan is stronger than United States");
    s.prizefund = QStringLiteral("1.2400");
    s.ptsfund = QStringLiteral("-55");
    for (int k = 0; k < kPeriodCount; ++k) {
        s.direction[std::size_t(k)] = k % 2 ? QStringLiteral("Buy") : QString();
        s.target[std::size_t(k)] = QStringLiteral("1.2%1").arg(k);
        // The first three periods get a text here but only the first gets one in country2, so the
        // rows cover both filled, one filled and neither.
        s.country1[std::size_t(k)] = k < 3 ? TaggedValue::text(QStringLiteral("Good %1").arg(k))
                                           : TaggedValue::text(QString());
        s.country2[std::size_t(k)] = k < 1 ? text("Riots in street") : TaggedValue::text(QString());
    }
    d.techPeriodIndex = 3;
    // -1 means that no trend period is selected, while the technical index beside it names one.
    d.trendPeriodIndex = -1;
    d.Picture1Path = TaggedValue::text(QStringLiteral("/home/user/pictures/japan flag.bmp"));
    // The doubled backslashes are C++ escapes; the path itself holds single ones.
    d.Picture2Path = TaggedValue::text(QStringLiteral("C:\\Pictures\\usa.bmp"));
    d.prices = {text("1.2340"), text("1.2350"), TaggedValue::int16(0)};
    return d;
}

AnalysisDocument otherDocument() {
    AnalysisDocument d = richDocument();
    // Price, format and Curfactor change together: two decimals with 100, against four decimals
    // with 10000 in the first document.
    d.main.price = QStringLiteral("98.76");
    d.main.priceFormat = QStringLiteral("###,###,###.##");
    d.main.Curfactor = 100;
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            for (FundItem& item : d.fund.bank(side, kind)) {
                item.PctText = TaggedValue::text(QStringLiteral("a much longer percentage text"));
                item.Points = 7;
            }
        }
    for (TechPeriod& p : d.tech.TechPeriods) p.CurRsi = TaggedValue::real(12.345678901234);
    for (PriceSeries& s : d.trend.PeriodPrices) s.Now = 77.125;
    // Two thousand characters make this line far longer than its counterpart in the first
    // document.
    d.summary.lblfund = QString(2000, u'x');
    d.economic.caption = QStringLiteral("Another panel");
    d.techPeriodIndex = 9;
    return d;
}

// "a\r\nb\r\n" splits at the line feeds into "a\r", "b\r" and an empty piece, which is dropped
// before the carriage returns are cut. The expectations don't stop the function: after a failure
// the last piece and each line's last character are removed all the same.
QList<QByteArray> fileLines(const QByteArray& file) {
    EXPECT_TRUE(file.endsWith("\r\n"));
    QList<QByteArray> lines = file.split('\n');
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
        line.chop(1);
    }
    return lines;
}

// The last line gets its end too, and an empty list gives an empty file. Passing another end
// rewrites the file with different line endings.
QByteArray joinLines(const QList<QByteArray>& lines, const QByteArray& end) {
    QByteArray out;
    for (const QByteArray& line : lines) out += line + end;
    return out;
}

// Line and item must exist, as neither is checked against the file. With item 2 and "x", the line
// "a,b,c" becomes "a,x,c". The new text goes in as it is, so a comma in it adds an item.
QByteArray withItem(const QByteArray& file, int line, int item, const QByteArray& text) {
    QList<QByteArray> lines = fileLines(file);
    QList<QByteArray> items = lines[line - 1].split(',');
    items[item - 1] = text;
    lines[line - 1] = items.join(',');
    return joinLines(lines);
}

}  // namespace test
}  // namespace vs::doc
