/*
 * Checks the functions behind an economic panel by calling them directly with texts and enum
 * values: the lists offered, the captions composed, the guard messages, the boxes a pick or a
 * reset empties, and the prices stored and restored. The price tests tie two orders together. The
 * boxes run from the oldest price, PR1, to the most recent, PR6, while the stored record runs from
 * Last1, the most recent, to Last6. Storing and restoring must both turn the order round, so the
 * tests check the stored fields as well as the round trip.
 */
#include "economic/selection.h"
#include "platform/textlimit.h"

#include "econ_cases.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::econ;

namespace {

TEST(EconLists, LoadFillsTheTenPeriodsAndTheNineteenIndicators) {
    const QStringList periods = periodItems();
    // Asserted rather than expected, since the indexed reads below would run past the end of a
    // shorter list.
    ASSERT_EQ(periods.size(), 10);
    EXPECT_EQ(periods.first(), "5 Minute");
    EXPECT_EQ(periods[3], "Hourly");
    EXPECT_EQ(periods.last(), "Yearly");
    // The default has to be one of the offered texts, character for character, because periodIndex
    // matches exactly.
    EXPECT_TRUE(periods.contains(kDefaultPeriod));

    const QStringList& indicators = indicatorItems();
    ASSERT_EQ(indicators.size(), 19);
    EXPECT_EQ(indicators.first(), "Stock Index");
    EXPECT_EQ(indicators[2], kDefaultIndicator);
    EXPECT_EQ(indicators[13], "Consumers Goods Production");
    EXPECT_EQ(indicators[16], "Oil Prize");
    EXPECT_EQ(indicators.last(), "Gold Prize");
}

TEST(EconLists, TheCountryListHoldsThePairSorted) {
    // Both argument orders give the same list, so its order says nothing about which country is
    // the main one.
    EXPECT_EQ(countryItems("Japan", "Chile"), QStringList({"Chile", "Japan"}));
    EXPECT_EQ(countryItems("Chile", "Japan"), QStringList({"Chile", "Japan"}));
    // Sorted without regard to case, as the list sorts.
    EXPECT_EQ(countryItems("brazil", "Argentina"), QStringList({"Argentina", "brazil"}));
    // A main list without a country adds an empty entry, which sorts first.
    EXPECT_EQ(countryItems("Japan", ""), QStringList({"", "Japan"}));
}

TEST(EconCaption, LoadAndChoicesComposeThePanel) {
    EXPECT_EQ(loadCaption("Japan"), "Japan Economical Analysis");
    // The country's place stays when it is empty, which leaves the leading space.
    EXPECT_EQ(loadCaption(""), " Economical Analysis");
    EXPECT_EQ(panelCaption("Japan", "Monthly", "GDP"), "Japan Monthly GDP Analysis");
    // Nothing trimmed or tested.
    EXPECT_EQ(panelCaption(" Japan ", "monthly", ""), " Japan  monthly  Analysis");
    // Each of the three empty parts is still followed by its space, hence three spaces before
    // "Analysis".
    EXPECT_EQ(panelCaption("", "", ""), "   Analysis");
}

// The caption is saved with the analysis: however long the lists' texts,
// it stays within what the file holds.
TEST(EconCaption, HeldToTheFilesLongestText) {
    const QString longest(kMaxTextLength, u'x');
    EXPECT_EQ(panelCaption(longest, longest, longest), longest);
    // "Japan " takes six places, so the period is cut to the limit less six and neither the
    // indicator nor "Analysis" is left.
    EXPECT_EQ(panelCaption("Japan", longest, "GDP").size(), kMaxTextLength);
    EXPECT_TRUE(panelCaption("Japan", longest, "GDP").startsWith("Japan x"));
    EXPECT_EQ(loadCaption(longest), longest);
    // " Economical Analysis" has 20 characters, so this caption ends exactly at the limit and must
    // come back uncut.
    const QString fits(kMaxTextLength - 20, u'y');
    EXPECT_EQ(loadCaption(fits), fits + " Economical Analysis");
}

// One row of the guard table: the three picked texts and the messages expected for them, in the
// order shown.
struct GuardCase {
    const char* country;
    const char* period;
    const char* indicator;
    QStringList messages;
};

// GoogleTest finds this printer through the parameter's namespace, so it has to stay beside
// GuardCase; a failing row is then reported by its three texts.
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << '"' << c.country << "\" \"" << c.period << "\" \"" << c.indicator << '"';
}

class EconGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(EconGuard, ShowsItsMessagesInOrderOnlyWithoutACountry) {
    const GuardCase& c = GetParam();
    EXPECT_EQ(guardMessages(c.country, c.period, c.indicator), c.messages);
}

const QString kCountry = kNoCountryMessage;
const QString kPeriod = kNoPeriodMessage;
const QString kIndicator = kNoIndicatorMessage;

// The checks are nested: the period is looked at when the country is empty, and the indicator when
// both are. So "", "Monthly", "" gives one message although two texts are missing, and a country
// silences everything.
INSTANTIATE_TEST_SUITE_P(EveryCombination, EconGuard,
                         ::testing::Values(GuardCase{"Japan", "Monthly", "GDP", {}},
                                           GuardCase{"Japan", "", "", {}},
                                           GuardCase{"Japan", "", "GDP", {}},
                                           GuardCase{"", "Monthly", "GDP", {kCountry}},
                                           // The third test lies inside the second.
                                           GuardCase{"", "Monthly", "", {kCountry}},
                                           GuardCase{"", "", "GDP", {kCountry, kPeriod}},
                                           GuardCase{"", "", "", {kCountry, kPeriod, kIndicator}},
                                           // A blank is a text.
                                           GuardCase{" ", "", "", {}}));

TEST(EconPicks, CountryAndIndicatorEmptyTheValuesThePeriodTheEstimatesToo) {
    using B = EconBox;
    // Order counts here, as the vectors are compared element by element.
    const std::vector<EconBox> values{B::VL1, B::VL2,   B::VL3,     B::VL4,     B::VL5,
                                      B::VL6, B::CurVL, B::ValLine, B::ValFore, B::ValTrend};
    EXPECT_EQ(clearedOnPick(EconList::Country), values);
    EXPECT_EQ(clearedOnPick(EconList::Indicator), values);
    // A new period also makes the price estimates stale, so the three PR boxes follow the ten
    // value boxes.
    std::vector<EconBox> period = values;
    period.insert(period.end(), {B::PRLine, B::PRFore, B::PRTrend});
    EXPECT_EQ(clearedOnPick(EconList::Period), period);
    EXPECT_FALSE(restoresPrices(EconList::Country));
    EXPECT_FALSE(restoresPrices(EconList::Indicator));
    EXPECT_TRUE(restoresPrices(EconList::Period));
}

TEST(EconPeriods, OnlyAListTextExactlyNamesAPeriod) {
    EXPECT_EQ(periodIndex("5 Minute"), 0);
    // Indexes count from zero: the eighth entry gives 7 and the tenth, "Yearly", gives 9.
    EXPECT_EQ(periodIndex("3 Monthly"), 7);
    EXPECT_EQ(periodIndex("Yearly"), 9);
    // Other case, a trailing blank and the empty text give no index, rather than a nearest match
    // or 0, which would mean "5 Minute".
    EXPECT_EQ(periodIndex("monthly"), std::nullopt);
    EXPECT_EQ(periodIndex("Monthly "), std::nullopt);
    EXPECT_EQ(periodIndex(""), std::nullopt);
}

TEST(EconPeriods, TheOldestBoxPairsWithTheOldestField) {
    const econ::EconInputs in = cases::growthCase();
    const StoredPrices record = pricesToStore(in);
    // Last1 is PR6, the most recent; Last6 is PR1, each stored as the text.
    EXPECT_EQ(record[0], TaggedValue::text("1.0889"));
    // Box i goes to record element 5 - i, so PR5 lands in element 1.
    EXPECT_EQ(record[1], TaggedValue::text("1.0893"));
    EXPECT_EQ(record[5], TaggedValue::text("1.0842"));
    const std::array<QString, 6> back = pricesFromStore(record);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(back[i], in[kPriceBoxes[i]]) << i;
}

TEST(EconPeriods, RestoreShowsEachStoredKindInItsTextForm) {
    // A reset leaves the Integer 0, a file may bring numbers, and a record
    // never written holds nothing.
    const StoredPrices record{TaggedValue::int16(0),   TaggedValue::real(1.25),
                              TaggedValue(),           TaggedValue::text(" "),
                              TaggedValue::int32(117), TaggedValue::text("1.0842")};
    // The result is in box order, so the record is read from its end: the last element, "1.0842",
    // comes first and the Integer 0 comes last as "0". The blank stays a blank and the unwritten
    // element becomes an empty text.
    const std::array<QString, 6> boxes = pricesFromStore(record);
    EXPECT_EQ(boxes, (std::array<QString, 6>{"1.0842", "117", " ", "", "1.25", "0"}));
}

TEST(EconReset, EmptiesTheBoxesInFileOrderKeepingTheCurrentOnesBeforeOpening) {
    const std::vector<EconBox> all = resetBoxes(false);
    // Ten value boxes come first and ten price boxes after them, which puts PR1 at index 10. With
    // true the two current boxes drop out, leaving 18.
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front(), EconBox::VL1);
    EXPECT_EQ(all[7], EconBox::ValLine);
    EXPECT_EQ(all[10], EconBox::PR1);
    EXPECT_EQ(all.back(), EconBox::PRTrend);
    const std::vector<EconBox> open = resetBoxes(true);
    ASSERT_EQ(open.size(), 18u);
    for (EconBox b : open) {
        EXPECT_NE(b, EconBox::CurVL);
        EXPECT_NE(b, EconBox::CurPR);
    }
    using B = EconButton;
    // Each button is paired with the enabled state it gets; the comparison covers the order too.
    EXPECT_EQ(resetButtons(), (ButtonChanges{{B::G1, false},
                                             {B::G2, false},
                                             {B::G3, false},
                                             {B::calculate, false},
                                             {B::MnlGraph, false},
                                             {B::OkcalBtn, false},
                                             {B::PrintEconGraph, false}}));
}

// The boxes reach the trend's record and come back from it: PR6 is Last1,
// PR1 Last6, and the record's Now stays the trend's own.
TEST(EconPeriods, ThePricesGoThroughTheTrendsRecord) {
    EconInputs in;
    // Listed from PR1 to PR6, the order of kPriceBoxes.
    const char* prices[] = {"1.0842", "1.0857", "1.0851", "1.0880", "1.0893", "1.0889"};
    for (std::size_t i = 0; i < 6; ++i) in[kPriceBoxes[i]] = prices[i];
    PriceSeries record;
    // A value set beforehand shows whether storing the six prices touches this field.
    record.Now = 1.0912;
    storeRecordPrices(record, pricesToStore(in));
    EXPECT_EQ(record.Last1, TaggedValue::text("1.0889"));
    EXPECT_EQ(record.Last6, TaggedValue::text("1.0842"));
    EXPECT_EQ(record.Now, 1.0912);
    const std::array<QString, 6> back = pricesFromStore(recordPrices(record));
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(back[i], prices[i]) << i;
}

}  // namespace
