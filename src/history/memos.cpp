/*
 * Composes the texts that one filing writes into a history record. composeRecord() fills the
 * header first, then the two fundamental memos and the technical, economic and trend memos,
 * handing the main window's price pattern to those that print prices. Tagged prices go through
 * storedPrice() and the price box through headerPrice(), which share priceOfNumber(); the economic
 * memo formats its typed texts directly. The sources are only read, and nothing that changes is
 * kept between calls.
 */
#include "history/memos.h"

#include "fundamental/catalogue.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "state/periods.h"

#include <QStringBuilder>

namespace vs::history {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString priceOfNumber(double value, const QString& pattern) {
    return pattern.isEmpty() ? num::plainText(value) : num::formatNumber(value, pattern);
}
}  // namespace

QString storedPrice(const TaggedValue& value, const QString& pattern) {
    // Empty is handled apart so that an unset price never reaches toNumber(); any kind other than
    // Empty and Text is read as a number.
    switch (value.kind()) {
        case TaggedValue::Kind::Empty:
            return QString();
        case TaggedValue::Kind::Text:
            return num::formatText(value.toText(), pattern);
        default:
            return priceOfNumber(value.toNumber(), pattern);
    }
}

QString headerPrice(const QString& content, const QString& pattern) {
    // The test is on the optional, not on the number, so a strictly read 0 counts as a price and
    // does not fall through to leadingNumber().
    const auto strict = num::tryStrictNumber(content);
    return priceOfNumber(strict ? *strict : num::leadingNumber(content), pattern);
}

QString fundamentalMemo(const fund::SideChoices& choices) {
    QString out;
    for (FundKind kind : kFundKindOrder) {
        const fund::EntrySet& selected = choices.of(kind);
        // The entry's index is both its bit in the selection and, for a risk, the place of its
        // caption, so those must be numbered as the catalogue is. The order in which entries were
        // picked has no effect on the lines.
        for (const fund::CatalogueEntry& e : fund::catalogueList(kind)) {
            if (!selected.test(std::size_t(e.index)))
                continue;
            // An undeclared risk is not counted, so it is not listed either.
            if (kind == FundKind::Risk) {
                if (!isDeclared(choices.captions[std::size_t(e.index)]))
                    continue;
            }
            out += QLatin1String(e.text) + kCrLf;
        }
    }
    return out;
}

namespace {
enum class Shown { Price, AsStored };

// One line of a technical block, naming its value by member pointer so that a single loop can
// print them all. Exactly one of the two pointers is set in each row of kTechLines; with both
// null, technicalMemo() would go through a null ofEstimate.
struct TechLine {
    const char* label;  // before the period's code; " = " follows it
    Shown shown;
    // The field, in the period's record or in its estimates.
    TaggedValue TechPeriod::*ofPeriod;
    TaggedValue TechEstimate::*ofEstimate;
};

// Lines 2 to 14 of a period's block.
const std::array<TechLine, 13> kTechLines{{
    {"Current Price ", Shown::Price, &TechPeriod::CurPrize, nullptr},
    {"Current RSI ", Shown::AsStored, &TechPeriod::CurRsi, nullptr},
    {"Last Price ", Shown::Price, &TechPeriod::LastPrize, nullptr},
    {"Last RSI ", Shown::AsStored, &TechPeriod::LastRsi, nullptr},
    {"Last Top Price ", Shown::Price, &TechPeriod::LastTopPrize, nullptr},
    {"Last Top RSI ", Shown::AsStored, &TechPeriod::LastTopRsi, nullptr},
    {"Last Bottom Price ", Shown::Price, &TechPeriod::LastBtmPrize, nullptr},
    {"Last Bottom RSI ", Shown::AsStored, &TechPeriod::LastBtmRsi, nullptr},
    {"Target Move ", Shown::Price, &TechPeriod::Target, nullptr},
    {"Lines Price ", Shown::Price, nullptr, &TechEstimate::LinestValue},
    {"Forecast Price ", Shown::Price, nullptr, &TechEstimate::Forecast},
    {"Trend Price ", Shown::Price, nullptr, &TechEstimate::Trend},
    {"Average Price ", Shown::Price, nullptr, &TechEstimate::Average},
}};
}  // namespace

QString technicalMemo(const Technical& tech, const QString& pattern) {
    QString out;
    out.reserve(kPeriodCount * 600);
    for (int k = 0; k < kPeriodCount; ++k) {
        const QString code = QLatin1String(period(k).memoCode);
        const TechPeriod& p = tech.period(k);
        const TechEstimate& e = tech.estimate(k);
        out += code % QLatin1String(" moving technical Analysis") % kCrLf;
        // The label brings its own trailing space, so with a code of X the first row reads
        // "Current Price X = " and the price.
        for (const TechLine& line : kTechLines) {
            const TaggedValue& v = line.ofPeriod ? p.*line.ofPeriod : e.*line.ofEstimate;
            out += QLatin1String(line.label) % code % QLatin1String(" = ") %
                   (line.shown == Shown::Price ? storedPrice(v, pattern) : v.toText()) % kCrLf;
        }
        out += kCrLf;
    }
    return out;
}

QString economicMemo(const econ::EconInputs& in, const QString& pattern) {
    using econ::EconBox;
    const QString& country = in.country;
    const QString& periode = in.period;
    const QString& indicator = in.indicator;
    auto price = [&](EconBox b) { return num::formatText(in[b], pattern); };
    static const char* const kOrdinals[6] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    // "1st" is the most recent: VL6 and PR6.
    static constexpr EconBox kValues[6] = {EconBox::VL6, EconBox::VL5, EconBox::VL4,
                                           EconBox::VL3, EconBox::VL2, EconBox::VL1};
    // Runs parallel to kOrdinals and kValues: i = 0 gives "1st" with VL6 and PR6, i = 5 gives
    // "6th" with VL1 and PR1. Reordering one array alone would put values under the wrong ordinal.
    static constexpr EconBox kPrices[6] = {EconBox::PR6, EconBox::PR5, EconBox::PR4,
                                           EconBox::PR3, EconBox::PR2, EconBox::PR1};
    QStringList lines;
    lines << QStringLiteral("Economical Data of : ") + country
          << QStringLiteral("Periode                   : ") + periode
          << QStringLiteral("Economical Data    : ") + indicator << QString()
          << QStringLiteral("Economical Value of ") % periode % u' ' % indicator
          << QStringLiteral("Current Value  : ") + in[EconBox::CurVL];
    for (int i = 0; i < 6; ++i)
        lines << QLatin1String(kOrdinals[i]) % QLatin1String(" Last Value : ") % in[kValues[i]];
    lines << QString()
          << QStringLiteral("Moving Price of ") % country % u' ' % periode %
                 QLatin1String(" Currency")
          << QStringLiteral("Current Price of :") + price(EconBox::CurPR);
    for (int i = 0; i < 6; ++i)
        lines << QLatin1String(kOrdinals[i]) % QLatin1String(" Last Price of :") %
                     price(kPrices[i]);
    lines << QString() << QStringLiteral("From Calculating :");
    const QString subject = country % u' ' % periode % u' ' % indicator;
    lines << QStringLiteral("Linest Price depend of ") % subject % QLatin1String(" = ") %
                 price(EconBox::PRLine)
          << QStringLiteral("Forecast Price depend of ") % subject % QLatin1String(" = ") %
                 price(EconBox::PRFore)
          << QStringLiteral("Trend Price depend of ") % subject % QLatin1String(" = ") %
                 price(EconBox::PRTrend);
    // join() puts line ends only between lines, so the last one is added here. The empty strings
    // in the list become blank lines.
    return lines.join(kCrLf) + kCrLf;
}

// Row k belongs to the analysis period of the same index, and column n - 1 to the price n steps
// back: row 0 holds "10mnt" for n = 2. The table is static, so the returned reference stays valid.
const std::array<const char*, kPastPrices>& trendSteps(int k) {
    // As the original wrote them, irregular singulars and spaces included.
    static const std::array<std::array<const char*, kPastPrices>, kPeriodCount> kSteps{{
        {"5mnt", "10mnt", "15mnt", "20mnt", "25mnt", "30mnt"},
        {"15mnt", "30mnt", "45mnt", "1Hours", "1Hour.15mnt", "1Hour.30mnt"},
        {"30mnt", "1Hour", "1Hour.30mnt", "2Hours", "2Hour.30mnt", "3Hours"},
        {"1Hour", "2Hour", "3Hour", "4Hour", "5Hour", "6Hour"},
        {"1Day", "2Days", "3Days", "4Days", "5Days", "6Days"},
        {"1Week", "2Weeks", "3Weeks", "4Weeks", "5Weeks", "6Weeks"},
        {"1Month", "2Months", "3Months", "4Months", "5Months", "6Months"},
        {"3Months", "6Months", "9Months", "1Year", "1 Year.3Months", "1 Year.6Months"},
        {"6Month", "1Year", "1Year.6Month", "2Years", "2Year.6Month", "3Years"},
        {"1Year", "2Years", "3Years", "4Years", "5Years", "6Years"},
    }};
    // Checked before the cast to size_t, which would turn a negative k into a huge index.
    VS_REQUIRE(k >= 0 && k < kPeriodCount,
               "analysis period index " << k << " outside 0.." << kPeriodCount - 1);
    return kSteps[std::size_t(k)];
}

QString trendMemo(const TrendStores& trend, const QString& pattern) {
    QString out;
    out.reserve(kPeriodCount * 400);
    for (int k = 0; k < kPeriodCount; ++k) {
        const QString code = QLatin1String(period(k).memoCode);
        const PriceSeries& prices = trend.prices(k);
        const TrendEstimate& e = trend.estimates(k);
        out += QLatin1String("Current Price = ") %
               storedPrice(TaggedValue::real(prices.Now), pattern) % kCrLf;
        const auto& steps = trendSteps(k);
        // last() is asked from 1 while the steps count from 0, hence n - 1: in the first period
        // last(6) is labelled "30mnt".
        for (int n = 1; n <= kPastPrices; ++n)
            out += QLatin1String("Last ") % QLatin1String(steps[std::size_t(n - 1)]) %
                   QLatin1String(" Price = ") % storedPrice(prices.last(n), pattern) % kCrLf;
        out += QLatin1String("Linest ") % code % QLatin1String(" Price = ") %
               storedPrice(e.Linest, pattern) % kCrLf;
        out += QLatin1String("Forecest ") % code % QLatin1String(" Price = ") %
               storedPrice(e.Forecast, pattern) % kCrLf;
        out += QLatin1String("Trend ") % code % QLatin1String(" Price = ") %
               storedPrice(TaggedValue::real(e.Trend), pattern) % kCrLf;
        out += kCrLf;
    }
    return out;
}

// Uses the 24-hour clock with leading zeros, so five past three in the afternoon is "15:05:00". An
// invalid time gives an empty text.
QString storedTime(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// Year first and zero-padded, so four-digit years sort as text in the order of time.
QString storedDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Writes eleven fields of r and leaves the others as they were. The price box holds text and needs
// headerPrice(), while the open and close prices are tagged values for storedPrice(). Time and
// date come from the one s.now, so they cannot fall on different sides of midnight.
void composeHeader(HistoryRecord& r, const FilingSources& s) {
    const QString& pattern = s.main.priceFormat;
    r[Field::Cur1data] = s.main.country1;
    r[Field::Cur2data] = s.main.country2;
    r[Field::lblCurdata] = s.main.currency1 + u'/' + s.main.currency2;
    r[Field::Pricedata] = headerPrice(s.main.price, pattern);
    r[Field::Anbydata] = s.analyst;
    r[Field::Timedata] = storedTime(s.now.time());
    r[Field::Datedata] = storedDate(s.now.date());
    r[Field::NamaFile] = s.main.fileName;
    r[Field::Lopendata] = storedPrice(s.lastOpen, pattern);
    r[Field::LClosedata] = storedPrice(s.lastClose, pattern);
    r[Field::COpendata] = storedPrice(s.curOpen, pattern);
}

// The header's eleven fields and the five memos make sixteen of the eighteen; CountID and Memodata
// stay null strings in the returned record.
HistoryRecord composeRecord(const FilingSources& s) {
    HistoryRecord r;
    composeHeader(r, s);
    const QString& pattern = s.main.priceFormat;
    r[Field::FundCur1data] = fundamentalMemo(s.first);
    r[Field::FundCur2data] = fundamentalMemo(s.rival);
    r[Field::MemoTechnical] = technicalMemo(s.tech, pattern);
    r[Field::MemoEconimical] = economicMemo(s.economic, pattern);
    r[Field::MemoTrend] = trendMemo(s.trend, pattern);
    return r;
}

}  // namespace vs::history
