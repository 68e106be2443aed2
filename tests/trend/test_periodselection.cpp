// The period selection's texts for each of the ten periods, from the stores
// as a fresh program, a reset and a Calculate leave them, and the Manual
// Graph test of its last step.
#include "trend/periodselection.h"

#include "trend/calculation.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::trend;

namespace {

// The current price, the two currencies, the clock text and the date. The date fixes the weekday
// and month that the caption test expects.
const SelectionContext kContext{"1.2360", "USD", "JPY", "10:15:07 AM", QDate(2000, 11, 2)};

// Each period's captions, as the user reads them beside the six rows
// (the Prize1 row first), the current price and the three estimates.
struct PeriodCase {
    // Index of the period, from 0 for 5 minutes to 9 for Yearly.
    int k;
    std::array<const char*, kPastPrices> rows;
    // Goes into the middle of each estimate caption: "5 mnt" gives "Est1, 5 mnt Next".
    const char* unit;
    // The full label, currency pair included. It also names the case when a test fails.
    const char* title;
};

// GoogleTest finds this function by the argument's type. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.title;
}

class EachPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(EachPeriod, WritesItsCaptionsAndTitle) {
    const PeriodCase& c = GetParam();
    // Empty stores are enough, because captions, title and current price come from the period and
    // the context, not from stored prices.
    const PeriodSelection s = selectPeriod(TrendStores{}, c.k, kContext);
    for (int i = 0; i < kPastPrices; ++i)
        EXPECT_EQ(s.rowCaptions[std::size_t(i)], c.rows[std::size_t(i)])
            << kRowCaptionNames[std::size_t(i)];
    // Estimates are numbered from 1 in the captions but held from index 0.
    for (int n = 1; n <= kEstimates; ++n)
        EXPECT_EQ(s.estimateCaptions[std::size_t(n - 1)],
                  QStringLiteral("Est%1, %2 Next").arg(n).arg(QString::fromLatin1(c.unit)));
    EXPECT_EQ(s.trendLabel, c.title);
    // Every period takes the main window's price, "Yearly" too.
    EXPECT_EQ(s.current, "1.2360");
}

// One case for each period. The texts are compared character by character, so their uneven spacing
// counts: period 1 has "Last 1H:15mnt", period 2 "Last 1H:30 mnt". Fix the table together with the
// captions if either changes.
INSTANTIATE_TEST_SUITE_P(
    Table, EachPeriod,
    ::testing::Values(PeriodCase{0,
                                 {"Last 5 mnt", "Last 10 mnt", "Last 15 mnt", "Last 20 mnt",
                                  "Last 25 mnt", "Last 30 mnt"},
                                 "5 mnt",
                                 "USD - JPY 5 Minute Trend Analysis"},
                      PeriodCase{1,
                                 {"Last 15 mnt", "Last 30 mnt", "Last 45 mnt", "Last 60 mnt",
                                  "Last 1H:15mnt", "Last 1H:30mnt"},
                                 "15 mnt",
                                 "USD - JPY 15 Minute Trend Analysis"},
                      PeriodCase{2,
                                 {"Last 30 mnt", "Last 1H:00 mnt", "Last 1H:30 mnt",
                                  "Last 2H:00 mnt", "Last 2H:30 mnt", "Last 3H:00 mnt"},
                                 "30 mnt",
                                 "USD - JPY 30 Minute Trend Analysis"},
                      PeriodCase{3,
                                 {"Last 1 Hour", "Last 2 Hour", "Last 3 Hour", "Last 4 Hour",
                                  "Last 5 Hour", "Last 6 Hour"},
                                 "Hour",
                                 "USD - JPY Hourly Trend Analysis"},
                      PeriodCase{4,
                                 {"Last 1 Day", "Last 2 Day", "Last 3 Day", "Last 4 Day",
                                  "Last 5 Day", "Last 6 Day"},
                                 "Day",
                                 "USD - JPY Daily Trend Analysis"},
                      PeriodCase{5,
                                 {"Last 1 Week", "Last 2 Week", "Last 3 Week", "Last 4 Week",
                                  "Last 5 Week", "Last 6 Week"},
                                 "Week",
                                 "USD - JPY Weekly Trend Analysis"},
                      PeriodCase{6,
                                 {"Last 1 Month", "Last 2 Month", "Last 3 Month", "Last 4 Month",
                                  "Last 5 Month", "Last 6 Month"},
                                 "Month",
                                 "USD - JPY Monthly Trend Analysis"},
                      PeriodCase{7,
                                 {"Last 3 Month", "Last 6 Month", "Last 1 Year", "Last 1Y:3M",
                                  "Last 1Y:6M", "Last 2 Year"},
                                 "3 Month",
                                 "USD - JPY 3 Monthly Trend Analysis"},
                      PeriodCase{8,
                                 {"Last 6 Month", "Last 1 Year", "Last 1Y:6M", "Last 2 Year",
                                  "Last 2Y:6M", "Last 3 Year"},
                                 "6 Month",
                                 "USD - JPY 6 Monthly Trend Analysis"},
                      PeriodCase{9,
                                 {"Last 1 Year", "Last 2 Year", "Last 3 Year", "Last 4 Year",
                                  "Last 5 Year", "Last 6 Year"},
                                 "Year",
                                 "USD - JPY Yearly Trend Analysis"}));

TEST(CurrentPriceCaption, TheClockForShortPeriodsTheDateForLongOnes) {
    // Day and month names depend on the machine's language, so the expected texts are built from
    // the system locale instead of being written out in English.
    const QLocale l = QLocale::system();
    // Qt numbers weekdays from Monday as 1, which makes Thursday 4.
    const QString weekday = l.dayName(4, QLocale::LongFormat);  // 2 November 2000, a Thursday
    const QString shortDay = l.dayName(4, QLocale::ShortFormat);
    const QString month = l.monthName(11, QLocale::ShortFormat);
    // Up to Hourly the clock text is passed through exactly as the context gives it, with no
    // formatting of its own.
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(selectPeriod(TrendStores{}, k, kContext).cpLabel, "10:15:07 AM") << k;
    EXPECT_EQ(selectPeriod(TrendStores{}, 4, kContext).cpLabel, weekday);
    // Weekly shows the short weekday, month and year but no day number: "Thu-Nov-2000" where the
    // locale uses those English short names.
    EXPECT_EQ(selectPeriod(TrendStores{}, 5, kContext).cpLabel, shortDay + "-" + month + "-2000");
    // From Monthly on the weekday is dropped too, and the four longest periods share one form.
    for (int k = 6; k <= 9; ++k)
        EXPECT_EQ(selectPeriod(TrendStores{}, k, kContext).cpLabel, month + "-2000") << k;
}

TEST(TrendTitle, BeforeAnyPeriodAndWithOne) {
    EXPECT_EQ(trendTitle("USD", "JPY"), "USD - JPY Trend Analysis");
    // Empty currencies leave their separators behind. The dash keeps its spaces and another space
    // comes before the period's name, hence the two in a row.
    EXPECT_EQ(trendTitle("", "", "Daily"), " -  Daily Trend Analysis");
}

TEST(SelectPeriod, ANeverCalculatedPeriodShowsEmptyBoxesAndAZeroTrend) {
    const PeriodSelection s = selectPeriod(TrendStores{}, 2, kContext);
    EXPECT_EQ(s.prize, (std::array<QString, kPastPrices>{}));
    // The first two estimates are tagged values and can be empty. The third is a plain number,
    // which has no empty state and so shows "0" before any calculation.
    EXPECT_EQ(s.estimates, (EstimateTexts{"", "", "0"}));
    // The empty price boxes alone are enough to refuse Manual Graph, although the current price is
    // good.
    EXPECT_FALSE(manualGraphOffered({s.prize, s.current}, s.estimates));
}

TEST(SelectPeriod, AfterAResetEveryBoxShowsZero) {
    TrendStores stores;
    // The reset stores real zeros, where a fresh store holds empty values. That is why the boxes
    // now read "0" instead of nothing.
    resetTrend(stores);
    const PeriodSelection s = selectPeriod(stores, 6, kContext);
    EXPECT_EQ(s.prize, (std::array<QString, kPastPrices>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(s.estimates, (EstimateTexts{"0", "0", "0"}));
    // The zeros in the price boxes cause this refusal. Estimates of 0 would pass.
    EXPECT_FALSE(manualGraphOffered({s.prize, s.current}, s.estimates));
}

// A whole-number store would bring 1.2846 back as "1", and the charts would
// draw 1 as the next price.
TEST(SelectPeriod, ACalculatedPeriodComesBackAsStored) {
    TrendStores stores;
    // Newest first, as the boxes are: "1.2351" is stored as Last1 and must come back in the first
    // box.
    const TrendPrices p{{"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"}, "1.2360"};
    // The dereference is valid because period 3 is a real one; with -1 there would be no update to
    // commit. The fourth answer, 1.23, is not among the three estimates read back below.
    commitCalculation(stores,
                      *prepareCalculation(stores, 3, p, {"1.2371", "1.2372", "1.2846", "1.23"}));
    const PeriodSelection s = selectPeriod(stores, 3, kContext);
    // Prices are stored as the text that was typed, so "1.2330" keeps its final zero.
    EXPECT_EQ(s.prize, p.prize);
    // These were converted to numbers when stored, and turning them back into text must not lose
    // decimals.
    EXPECT_EQ(s.estimates, (EstimateTexts{"1.2371", "1.2372", "1.2846"}));
    EXPECT_TRUE(manualGraphOffered({s.prize, s.current}, s.estimates));
    // Another period is untouched.
    EXPECT_EQ(selectPeriod(stores, 4, kContext).estimates, (EstimateTexts{"", "", "0"}));
}

TEST(SelectPeriod, NumbersFromAFileShowTheirText) {
    TrendStores stores;
    // A tagged value may hold a real, a 32-bit integer or a text. The selection must show each by
    // its text, whatever type a calculation would have stored.
    stores.prices(9).Last1 = TaggedValue::real(1.5);
    stores.prices(9).Last2 = TaggedValue::int32(2);
    stores.estimates(9).Linest = TaggedValue::text("1.25");
    const PeriodSelection s = selectPeriod(stores, 9, kContext);
    EXPECT_EQ(s.prize[0], "1.5");
    // The integer 2 shows as "2", with no decimals added.
    EXPECT_EQ(s.prize[1], "2");
    EXPECT_EQ(s.estimates[0], "1.25");
}

struct GraphCase {
    const char* name;
    std::array<QString, kPastPrices + 1> prices;  // Prize1 .. Prize6, CurPrizeTrend
    EstimateTexts estimates;
    // The expected answer of the Manual Graph test for these prices and estimates.
    bool offered;
};

void PrintTo(const GraphCase& c, std::ostream* os) {
    *os << c.name;
}

class ManualGraphTest : public ::testing::TestWithParam<GraphCase> {};

TEST_P(ManualGraphTest, OffersItForPricesAboveZeroAndEstimatesFromZero) {
    const GraphCase& c = GetParam();
    TrendPrices p;
    // The list holds seven prices. The first six fill the boxes in order and the last, at index
    // kPastPrices, is the current price.
    for (int i = 0; i < kPastPrices; ++i) p.prize[std::size_t(i)] = c.prices[std::size_t(i)];
    p.current = c.prices[kPastPrices];
    EXPECT_EQ(manualGraphOffered(p, c.estimates), c.offered);
}

// Good prices shared by the cases that are about the estimates, so that a refusal there can come
// from nothing but an estimate.
const std::array<QString, kPastPrices + 1> kGood{"1.5", "1.4", "1.3", "1.2", "1.1", "1.0", "1.6"};

// Prices and estimates are judged by different rules. A price must be a whole valid number above
// zero, so "0", "1.3x" and "1,1" refuse. An estimate is read by its leading number and may be 0,
// so "1.7abc" passes, while "-0.1" and an empty text do not. One bad entry among the ten is enough
// to refuse.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualGraphTest,
    ::testing::Values(
        GraphCase{"all there", kGood, {"1.7", "1.7", "0.9"}, true},
        GraphCase{"an estimate of 0", kGood, {"1.7", "0", "0.9"}, true},
        GraphCase{"a negative estimate", kGood, {"1.7", "-0.1", "0.9"}, false},
        GraphCase{"an estimate with letters after its number", kGood, {"1.7abc", "1", "1"}, true},
        GraphCase{"an empty estimate", kGood, {"1.7", "1.7", ""}, false},
        GraphCase{"a zero price",
                  {"1.5", "0", "1.3", "1.2", "1.1", "1.0", "1.6"},
                  {"1", "1", "1"},
                  false},
        GraphCase{"an empty current price",
                  {"1.5", "1.4", "1.3", "1.2", "1.1", "1.0", ""},
                  {"1", "1", "1"},
                  false},
        // The same strict reading as the input check.
        GraphCase{"a price with letters after its number",
                  {"1.5", "1.4", "1.3x", "1.2", "1.1", "1.0", "1.6"},
                  {"1", "1", "1"},
                  false},
        GraphCase{"a decimal comma",
                  {"1.5", "1.4", "1.3", "1.2", "1,1", "1.0", "1.6"},
                  {"1", "1", "1"},
                  false}));

}  // namespace
