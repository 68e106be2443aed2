// The texts a filing composes, on worked cases: each memo's exact lines,
// labels, blanks and columns, and the header fields.
#include "fundamental/catalogue.h"
#include "history/memos.h"
#include "state/periods.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::history;

namespace {

// In these patterns a # stands for a digit shown when there is one: 1.2500 shows as 1.25 and
// 1234.5 as 1,234.5. The digits after the point cap the decimals, and the rest is rounded.
constexpr auto kFour = "###,###,###.####";
constexpr auto kTwo = "###,###,###.##";

// The lines of a text whose every line ends with CR LF; fails on a line
// break of any other kind.
QStringList lines(const QString& text) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
    // cannot stand in a function that returns one. The split below therefore runs even after a
    // failure.
    EXPECT_TRUE(text.endsWith("\r\n")) << text.right(20).toStdString();
    QStringList out = text.split("\r\n");
    // The final CR LF leaves an empty string after the last split, which is no line of the text. A
    // blank last line survives: "a\r\n\r\n" splits into "a", "" and "", and one "" is dropped.
    out.removeLast();
    for (const QString& l : out) {
        // The split has consumed each CR LF pair, so a CR or LF still found here stood alone.
        EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n')) << l.toStdString();
    }
    return out;
}

// ---------------------------------------------------------------- prices

struct PriceCase {
    // What the price box holds, the digit pattern in force, and the text the header should get.
    const char* content;
    const char* pattern;
    const char* shown;
};

TEST(HeaderPrice, ReadStrictlyAndFallingBackToTheLeadingNumber) {
    const PriceCase cases[] = {
        {"1,234.5", kTwo, "1,234.5"},  // the thousands separator no longer ends it
        {"1234.567", kTwo, "1,234.57"},
        {" 122.45 ", kTwo, "122.45"},
        {"1e3", kTwo, "1,000"},
        {"0.5", kTwo, "0.5"},
        {"12,34", kTwo, "12"},  // refused as a whole: its leading number
        {"1.2x", kTwo, "1.2"},
        {"75%", kTwo, "75"},
        {"", kTwo, "0"},
        {"abc", kTwo, "0"},
        {"1.2846", "", "1.2846"},  // no digits chosen yet: the plain number
        {"1234.5", "###,###,###", "1,235"},
    };
    // All cases share this line, so the message has to name the content and the pattern that
    // failed.
    for (const PriceCase& c : cases)
        EXPECT_EQ(headerPrice(c.content, c.pattern), c.shown) << c.content << " / " << c.pattern;
}

// Unlike headerPrice, this keeps what is not a number: "n/a" stays "n/a" and an empty text stays
// empty, where the header would show 0.
TEST(StoredPrice, NumbersAndNumberTextsFormattedOtherTextsAsTheyAre) {
    EXPECT_EQ(storedPrice(TaggedValue(), kTwo), "");
    EXPECT_EQ(storedPrice(TaggedValue::text(""), kTwo), "");
    EXPECT_EQ(storedPrice(TaggedValue::text("1234.567"), kTwo), "1,234.57");
    EXPECT_EQ(storedPrice(TaggedValue::text("n/a"), kTwo), "n/a");
    // A stored zero is a value and shows as 0. A tagged value that was never set shows as nothing,
    // as the first case checks.
    EXPECT_EQ(storedPrice(TaggedValue::int16(0), kTwo), "0");
    EXPECT_EQ(storedPrice(TaggedValue::int32(1234), kTwo), "1,234");
    EXPECT_EQ(storedPrice(TaggedValue::real(1.23456), kFour), "1.2346");
    EXPECT_EQ(storedPrice(TaggedValue::real(1.23456), ""), "1.23456");
}

// ----------------------------------------------------------- fundamental

fund::SideChoices choose(std::initializer_list<std::pair<FundKind, int>> entries) {
    fund::SideChoices c;
    // The index counts from 0 within its kind, so Good 0 and Bad 0 are different events. Captions
    // are not set here; a test that wants risks listed has to declare them itself.
    for (auto [kind, k] : entries) c.of(kind).set(std::size_t(k));
    return c;
}

TEST(FundamentalMemo, NothingChosenIsEmpty) {
    EXPECT_EQ(fundamentalMemo(fund::SideChoices{}), "");
}

TEST(FundamentalMemo, ChosenEventsInCatalogueOrder) {
    // The entries are given out of order on purpose of the check: Bad 12, Good 3, Good 1 must come
    // out as Good 1, Good 3, Bad 12.
    const fund::SideChoices c =
        choose({{FundKind::Bad, 12}, {FundKind::Good, 3}, {FundKind::Good, 1}});
    EXPECT_EQ(fundamentalMemo(c),
              "Standing aviation with UN\r\nWin World Cup\r\nInflation soars\r\n");
}

TEST(FundamentalMemo, RisksListedOnlyWhenChosenAndDeclared) {
    // A risk's index also picks its caption. Of the four risks chosen, 5 and 14 carry an exact
    // "Bad" or "Good" and are listed. The affair is passed first but comes out last, following the
    // catalogue.
    fund::SideChoices c = choose({{FundKind::Affair, 2},
                                  {FundKind::Risk, 0},
                                  {FundKind::Risk, 5},
                                  {FundKind::Risk, 9},
                                  {FundKind::Risk, 14}});
    c.captions[0] = "G/B";   // chosen, undeclared
    c.captions[5] = "Bad";   // chosen, declared
    c.captions[7] = "Good";  // declared earlier, no longer chosen
    c.captions[9] = "good";  // a caption is compared exactly
    c.captions[14] = "Good";
    EXPECT_EQ(fundamentalMemo(c),
              "Polutan or polution problem\r\nCoup or Cudeta\r\nExtreme foreign affair\r\n");
}

TEST(FundamentalMemo, EveryEventChosenListsTheWholeCatalogue) {
    fund::SideChoices c;
    for (FundKind kind : kFundKindOrder)
        for (int k = 0; k < entryCount(kind); ++k) c.of(kind).set(std::size_t(k));
    // A chosen risk without a declaration is left out, so the memo would fall short of the
    // catalogue's size without these captions.
    for (QString& caption : c.captions) caption = "Good";
    const QStringList memo = lines(fundamentalMemo(c));
    // Must stop the test on a mismatch, since the loop below indexes the memo up to the
    // catalogue's size.
    ASSERT_EQ(memo.size(), fund::kCatalogueSize);
    for (int i = 0; i < fund::kCatalogueSize; ++i)
        EXPECT_EQ(memo[i], QLatin1String(fund::catalogue()[std::size_t(i)].text));
    EXPECT_EQ(memo.first(), "Win Nobel Prize");
    EXPECT_EQ(memo[8], "Labour unrest");
    EXPECT_EQ(memo[22], "Exodus Problem");
    EXPECT_EQ(memo.last(), "Extreme foreign affair");
}

// -------------------------------------------------------------- technical

// Period 0 calculated, period 3 reset, the others never stored.
Technical workedTechnical() {
    Technical t;
    TechPeriod& p = t.period(0);
    // Prices and RSI values are both given as texts, some with trailing zeros, so that the memo
    // shows which of them are reformatted.
    p.CurPrize = TaggedValue::text("1.2345");
    p.CurRsi = TaggedValue::text("55.50");
    p.LastPrize = TaggedValue::text("1.23");
    p.LastRsi = TaggedValue::text("45");
    p.LastTopPrize = TaggedValue::text("1.2500");
    p.LastTopRsi = TaggedValue::text("70");
    p.LastBtmPrize = TaggedValue::text("1.2000");
    p.LastBtmRsi = TaggedValue::text("30.125");
    p.Target = TaggedValue::text("1234.56789");
    p.UpDistance = TaggedValue::real(99);  // not part of the memo
    TechEstimate& e = t.estimate(0);
    // The "Lines Price" line is taken from this value, not from the Linest text set below.
    e.LinestValue = TaggedValue::real(1.2401);
    // Rounds up through several digits: with four decimals 1.23999 becomes 1.2400, shown as 1.24.
    e.Forecast = TaggedValue::text("1.23999");
    e.Trend = TaggedValue::text("1.2399");
    // An error text is no number, so it has to reach the memo unchanged.
    e.Average = TaggedValue::text("#DIV/0!");
    e.Linest = TaggedValue::text("not shown");
    Technical reset;
    // The reset runs on a separate object and only its period 3 is copied over. That leaves the
    // values of period 0, and the untouched state of the other periods, in place in t.
    resetTechnical(reset);
    t.period(3) = reset.period(3);
    t.estimate(3) = reset.estimate(3);
    return t;
}

TEST(TechnicalMemo, AWorkedCaseLineByLine) {
    const QStringList memo = lines(technicalMemo(workedTechnical(), kFour));
    // Ten periods of fifteen lines each: a title, thirteen values and a blank.
    ASSERT_EQ(memo.size(), 150);
    // Prices go through the pattern, so "1.2500" becomes 1.25 and "1234.56789" becomes 1,234.5679.
    // RSI values are copied as they stand, so "55.50" keeps its zero.
    const QStringList first{
        "5mnt moving technical Analysis",
        "Current Price 5mnt = 1.2345",
        "Current RSI 5mnt = 55.50",
        "Last Price 5mnt = 1.23",
        "Last RSI 5mnt = 45",
        "Last Top Price 5mnt = 1.25",
        "Last Top RSI 5mnt = 70",
        "Last Bottom Price 5mnt = 1.2",
        "Last Bottom RSI 5mnt = 30.125",
        "Target Move 5mnt = 1,234.5679",
        "Lines Price 5mnt = 1.2401",
        "Forecast Price 5mnt = 1.24",
        "Trend Price 5mnt = 1.2399",
        "Average Price 5mnt = #DIV/0!",
        "",
    };
    EXPECT_EQ(memo.mid(0, 15), first);
    // Never stored: the RSI lines end at " = "; the whole-number Linest
    // value starts at 0.
    const QStringList untouched{
        "15mnt moving technical Analysis",
        "Current Price 15mnt = ",
        "Current RSI 15mnt = ",
        "Last Price 15mnt = ",
        "Last RSI 15mnt = ",
        "Last Top Price 15mnt = ",
        "Last Top RSI 15mnt = ",
        "Last Bottom Price 15mnt = ",
        "Last Bottom RSI 15mnt = ",
        "Target Move 15mnt = ",
        "Lines Price 15mnt = 0",
        "Forecast Price 15mnt = ",
        "Trend Price 15mnt = ",
        "Average Price 15mnt = ",
        "",
    };
    EXPECT_EQ(memo.mid(15, 15), untouched);
    // After a reset every value reads 0.
    for (int line = 1; line < 14; ++line)
        EXPECT_TRUE(memo[45 + line].endsWith(" = 0")) << memo[45 + line].toStdString();
    EXPECT_EQ(memo[45], "Hourly moving technical Analysis");
}

TEST(TechnicalMemo, EveryBlockCarriesItsPeriodsCode) {
    const QString text = technicalMemo(Technical{}, kTwo);
    // The last block ends with its blank line too, hence the two line breaks in a row.
    EXPECT_TRUE(text.endsWith("Average Price Yearly = \r\n\r\n"));
    const QStringList memo = lines(text);
    const char* labels[] = {"Current Price ",     "Current RSI ",     "Last Price ",
                            "Last RSI ",          "Last Top Price ",  "Last Top RSI ",
                            "Last Bottom Price ", "Last Bottom RSI ", "Target Move ",
                            "Lines Price ",       "Forecast Price ",  "Trend Price ",
                            "Average Price "};
    // Block k starts at line k * 15, its label l stands at k * 15 + 1 + l, and its blank at k * 15
    // + 14.
    for (int k = 0; k < kPeriodCount; ++k) {
        const QString code = QLatin1String(period(k).memoCode);
        EXPECT_EQ(memo[k * 15], code + " moving technical Analysis");
        for (int l = 0; l < 13; ++l)
            EXPECT_TRUE(memo[k * 15 + 1 + l].startsWith(QLatin1String(labels[l]) + code + " = "))
                << memo[k * 15 + 1 + l].toStdString();
        EXPECT_EQ(memo[k * 15 + 14], "");
    }
    EXPECT_EQ(memo[7 * 15], "3Monthly moving technical Analysis");
}

TEST(TechnicalMemo, ThePatternInForceFormatsEveryPrice) {
    Technical t;
    // The same text goes into a price and an RSI value. The price follows the pattern, 1.23 or
    // 1.2346, while the RSI value stays 1.23456.
    t.period(2).CurPrize = TaggedValue::text("1.23456");
    t.period(2).CurRsi = TaggedValue::text("1.23456");
    EXPECT_TRUE(technicalMemo(t, kTwo).contains("Current Price 30mnt = 1.23\r\n"));
    EXPECT_TRUE(technicalMemo(t, kFour).contains("Current Price 30mnt = 1.2346\r\n"));
    EXPECT_TRUE(technicalMemo(t, kTwo).contains("Current RSI 30mnt = 1.23456\r\n"));
}

// --------------------------------------------------------------- economic

econ::EconInputs workedEconomic() {
    using econ::EconBox;
    econ::EconInputs in;
    in.country = "Japan";
    in.period = "Daily";
    in.indicator = "GDP";
    // The boxes run from the oldest value to the newest, while the memo counts back from the
    // current one. VL6, "12.50", is therefore printed as the 1st Last Value and VL1, "1.5", as the
    // 6th.
    const char* values[] = {"1.5", "2", "2.25", "3", "4", "12.50"};  // VL1 .. VL6
    for (int i = 0; i < 6; ++i) in[econ::kValueBoxes[std::size_t(i)]] = values[i];
    in[EconBox::CurVL] = "13";
    // Same direction as the values: the last box, 1.6666, becomes the 1st Last Price.
    const char* prices[] = {"1.1111", "1.2222", "1.3333", "1.4444", "1.5555", "1.6666"};
    for (int i = 0; i < 6; ++i) in[econ::kPriceBoxes[std::size_t(i)]] = prices[i];
    in[EconBox::CurPR] = "1234.5";
    in[EconBox::PRLine] = "1.23456";
    in[EconBox::PRFore] = "1.2";
    // Not a number, so it must appear in the memo as it is, next to formatted neighbours such as
    // 1.23456, shown as 1.2346.
    in[EconBox::PRTrend] = "#N/A";
    in[EconBox::ValLine] = "14";  // the typed next value is not in the memo
    return in;
}

TEST(EconomicMemo, AWorkedCaseLineByLine) {
    // Values appear as typed, so "12.50" keeps its zero, while prices are formatted. The spacing
    // differs between labels and is part of the text: a space follows the colon of a value line
    // but not that of a price line.
    const QStringList expected{
        "Economical Data of : Japan",
        "Periode                   : Daily",
        "Economical Data    : GDP",
        "",
        "Economical Value of Daily GDP",
        "Current Value  : 13",
        "1st Last Value : 12.50",
        "2nd Last Value : 4",
        "3rd Last Value : 3",
        "4th Last Value : 2.25",
        "5th Last Value : 2",
        "6th Last Value : 1.5",
        "",
        "Moving Price of Japan Daily Currency",
        "Current Price of :1,234.5",
        "1st Last Price of :1.6666",
        "2nd Last Price of :1.5555",
        "3rd Last Price of :1.4444",
        "4th Last Price of :1.3333",
        "5th Last Price of :1.2222",
        "6th Last Price of :1.1111",
        "",
        "From Calculating :",
        "Linest Price depend of Japan Daily GDP = 1.2346",
        "Forecast Price depend of Japan Daily GDP = 1.2",
        "Trend Price depend of Japan Daily GDP = #N/A",
    };
    EXPECT_EQ(lines(economicMemo(workedEconomic(), kFour)), expected);
}

TEST(EconomicMemo, TheColonsStandInTheirColumns) {
    const QStringList memo = lines(economicMemo(workedEconomic(), kFour));
    // "Economical Data of " is 19 characters long, which puts the colon at index 19.
    EXPECT_EQ(memo[0].indexOf(':'), 19);
    EXPECT_EQ(memo[1].indexOf(':'), 26);  // seven to the right of lines 1 and 3
    EXPECT_EQ(memo[2].indexOf(':'), 19);
    // The current value and the six last values. "Current Value" has 13 characters and "1st Last
    // Value" 14, so the first needs two blanks before the colon and the others one.
    for (int l = 5; l <= 11; ++l) EXPECT_EQ(memo[l].indexOf(':'), 15) << memo[l].toStdString();
    EXPECT_EQ(memo[1].mid(7, 19), QString(19, u' '));
    EXPECT_EQ(memo[2].mid(15, 4), QString(4, u' '));
    EXPECT_EQ(memo[5].mid(13, 2), "  ");
}

TEST(EconomicMemo, AnUnusedWindowKeepsEveryLabel) {
    const QStringList memo = lines(economicMemo(econ::EconInputs{}, kTwo));
    // The line count does not depend on the input: the worked case has the same 26 lines, with no
    // blank after the last.
    ASSERT_EQ(memo.size(), 26);
    EXPECT_EQ(memo[0], "Economical Data of : ");
    // The blank between period and indicator is written even when both are empty, so two blanks
    // end the line.
    EXPECT_EQ(memo[4], "Economical Value of  ");
    EXPECT_EQ(memo[6], "1st Last Value : ");
    // Three blanks: one after "of", one between country and period, and one before "Currency".
    EXPECT_EQ(memo[13], "Moving Price of   Currency");
    EXPECT_EQ(memo[14], "Current Price of :");
    EXPECT_EQ(memo[25], "Trend Price depend of    = ");
}

// ------------------------------------------------------------------ trend

TEST(TrendMemo, AWorkedCaseLineByLine) {
    TrendStores t;
    // This reference is used again after resetTrend below, so the reset has to clear the series in
    // place and not replace its storage.
    PriceSeries& p = t.prices(0);
    const char* past[] = {"1.2846", "1.2801", "1.27", "1,265.5", "x", ""};
    // last() counts its steps from 1, the array from 0.
    for (int n = 1; n <= 6; ++n) p.last(n) = TaggedValue::text(past[n - 1]);
    // Now is a plain number, not a tagged one. Four decimals round 1.28456 to 1.2846.
    p.Now = 1.28456;
    t.estimates(0).Linest = TaggedValue::real(1.29);
    t.estimates(0).Forecast = TaggedValue::real(1.2912345);
    t.estimates(0).Trend = 1.3;
    t.lastPrices(0).Now = 9;  // not part of the memo
    // Wipes all that was written above, so the lines expected for period 0 come from the second
    // writing and those for period 1 show the bare reset.
    resetTrend(t);            // a reset, then period 0 written again
    for (int n = 1; n <= 6; ++n) p.last(n) = TaggedValue::text(past[n - 1]);
    p.Now = 1.28456;
    t.estimates(0).Linest = TaggedValue::real(1.29);
    t.estimates(0).Forecast = TaggedValue::real(1.2912345);
    t.estimates(0).Trend = 1.3;

    const QStringList memo = lines(trendMemo(t, kFour));
    // Ten periods of eleven lines each: the current price, six past prices, three estimates and a
    // blank.
    ASSERT_EQ(memo.size(), 110);
    // Past prices that are number texts are formatted, "1,265.5" with its separator included. "x"
    // stays as it is and the empty text leaves its line blank after the equals sign.
    const QStringList first{
        "Current Price = 1.2846",
        "Last 5mnt Price = 1.2846",
        "Last 10mnt Price = 1.2801",
        "Last 15mnt Price = 1.27",
        "Last 20mnt Price = 1,265.5",
        "Last 25mnt Price = x",
        "Last 30mnt Price = ",
        "Linest 5mnt Price = 1.29",
        "Forecest 5mnt Price = 1.2912",
        "Trend 5mnt Price = 1.3",
        "",
    };
    EXPECT_EQ(memo.mid(0, 11), first);
    const QStringList afterReset{
        "Current Price = 0",
        "Last 15mnt Price = 0",
        "Last 30mnt Price = 0",
        "Last 45mnt Price = 0",
        "Last 1Hours Price = 0",
        "Last 1Hour.15mnt Price = 0",
        "Last 1Hour.30mnt Price = 0",
        "Linest 15mnt Price = 0",
        "Forecest 15mnt Price = 0",
        "Trend 15mnt Price = 0",
        "",
    };
    EXPECT_EQ(memo.mid(11, 11), afterReset);
}

TEST(TrendMemo, NeverStoredPeriodsAndTheStepsOfEveryPeriod) {
    // In stores never written to, Now and Trend still read 0, while the past prices, Linest and
    // Forecast are blank. After a reset those show 0 as well.
    const QString text = trendMemo(TrendStores{}, kTwo);
    EXPECT_TRUE(text.endsWith("Trend Yearly Price = 0\r\n\r\n"));
    const QStringList memo = lines(text);
    ASSERT_EQ(memo.size(), 110);
    for (int k = 0; k < kPeriodCount; ++k) {
        const QString code = QLatin1String(period(k).memoCode);
        const int at = k * 11;
        EXPECT_EQ(memo[at], "Current Price = 0");
        // Each period names its six steps itself, and trendSteps(k)[n] is the label of the price n
        // + 1 steps back.
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(memo[at + 1 + n],
                      QStringLiteral("Last %1 Price = ").arg(QLatin1String(trendSteps(k)[n])));
        EXPECT_EQ(memo[at + 7], "Linest " + code + " Price = ");
        EXPECT_EQ(memo[at + 8], "Forecest " + code + " Price = ");
        EXPECT_EQ(memo[at + 9], "Trend " + code + " Price = 0");
        EXPECT_EQ(memo[at + 10], "");
    }
    // The step names are not spaced alike, "1 Year.3Months" but "1Year.6Month", so both are pinned
    // as literals. They are the fifth step of period 7 and the third step of period 8.
    EXPECT_EQ(memo[7 * 11 + 5], "Last 1 Year.3Months Price = ");
    EXPECT_EQ(memo[8 * 11 + 3], "Last 1Year.6Month Price = ");
}

// ----------------------------------------------------------------- header

FilingSources workedSources() {
    FilingSources s;
    s.main.country1 = "USA";
    s.main.country2 = "Japan";
    s.main.currency1 = "USD";
    s.main.currency2 = "JPY";
    s.main.price = "1,234.5";
    // The pattern for the header's prices and, in composeRecord, for the memos as well.
    s.main.priceFormat = kTwo;
    s.main.fileName = "/home/trader/USDJPY.VSR";
    s.lastOpen = TaggedValue::text("122.1");
    s.lastClose = TaggedValue::text("1222.456");
    s.curOpen = TaggedValue::int16(0);
    s.analyst = "trader";
    // A fixed moment keeps the stored time and date independent of the clock. Its hour, minute and
    // second differ, so a swap would show.
    s.now = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    return s;
}

TEST(Header, TheFieldsAFilingWrites) {
    HistoryRecord r;
    composeHeader(r, workedSources());
    EXPECT_EQ(r[Field::Cur1data], "USA");
    EXPECT_EQ(r[Field::Cur2data], "Japan");
    // Built from the two currencies, while the two fields above take the countries.
    EXPECT_EQ(r[Field::lblCurdata], "USD/JPY");
    EXPECT_EQ(r[Field::Pricedata], "1,234.5");
    EXPECT_EQ(r[Field::Anbydata], "trader");
    EXPECT_EQ(r[Field::Timedata], "14:05:09");
    EXPECT_EQ(r[Field::Datedata], "2024-03-07");
    EXPECT_EQ(r[Field::NamaFile], "/home/trader/USDJPY.VSR");
    EXPECT_EQ(r[Field::Lopendata], "122.1");
    // 1222.456 is stored rounded to the two decimals of priceFormat, with its thousands separator.
    EXPECT_EQ(r[Field::LClosedata], "1,222.46");
    EXPECT_EQ(r[Field::COpendata], "0");
    // The memos, the note and the key are not the header's.
    for (Field f : {Field::CountID, Field::FundCur1data, Field::MemoTechnical, Field::Memodata})
        EXPECT_EQ(r[f], "") << fieldName(f).toStdString();
}

TEST(Header, TimeIsTwentyFourHourAndTheDateIsoWhateverTheLocale) {
    // Midnight is hour 00, not 12, and single digits are padded to two places.
    EXPECT_EQ(storedTime(QTime(0, 0, 5)), "00:00:05");
    EXPECT_EQ(storedTime(QTime(23, 59, 59)), "23:59:59");
    EXPECT_EQ(storedDate(QDate(1999, 12, 31)), "1999-12-31");
}

TEST(Record, TheFilingComposesEveryGeneratedField) {
    FilingSources s = workedSources();
    // Each side gets a different event, so a mix-up of first and rival would show in the two
    // fundamental fields.
    s.first = choose({{FundKind::Good, 0}});
    s.rival = choose({{FundKind::Bad, 0}});
    s.economic = workedEconomic();
    s.tech = workedTechnical();
    const HistoryRecord r = composeRecord(s);
    EXPECT_EQ(r[Field::FundCur1data], "Win Nobel Prize\r\n");
    EXPECT_EQ(r[Field::FundCur2data], "Labour unrest\r\n");
    // The memos' wording is tested above. These comparisons show that each memo lands in its own
    // field and is built with the pattern from the main sources, kTwo.
    EXPECT_EQ(r[Field::MemoTechnical], technicalMemo(s.tech, kTwo));
    EXPECT_EQ(r[Field::MemoEconimical], economicMemo(s.economic, kTwo));
    EXPECT_EQ(r[Field::MemoTrend], trendMemo(s.trend, kTwo));
    EXPECT_EQ(r[Field::Pricedata], "1,234.5");
    EXPECT_EQ(r[Field::Memodata], "");
}

// ------------------------------------------------------------------ table

TEST(HistoryTable, FieldsInTheWindowsBindingOrder) {
    const char* names[] = {
        "CountID",      "Cur1data",  "Cur2data",      "lblCurdata",     "Pricedata", "FundCur1data",
        "FundCur2data", "Timedata",  "Datedata",      "Anbydata",       "Lopendata", "LClosedata",
        "COpendata",    "MemoTrend", "MemoTechnical", "MemoEconimical", "Memodata",  "NamaFile"};
    ASSERT_EQ(fields().size(), std::size(names));
    for (int i = 0; i < kFieldCount; ++i) {
        // A field's enum value is also its index in the table, so a field added or moved in one
        // has to be added or moved in the other.
        EXPECT_EQ(int(fields()[std::size_t(i)].field), i);
        EXPECT_STREQ(fields()[std::size_t(i)].name, names[i]);
    }
    // These patterns differ from the stored form: 14:05:09 is stored in 24-hour form and the date
    // as 2024-03-07.
    EXPECT_STREQ(fieldInfo(Field::Timedata).pattern, "hh:mm AM/PM");
    EXPECT_STREQ(fieldInfo(Field::Datedata).pattern, "dd-mmm-yyyy");
}

}  // namespace
