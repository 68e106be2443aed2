/*
 * Checks the calculation behind the Ok button, from chosen events to an expected price. Choosing
 * entries fills in Points as percent times weight; Ok then recounts the risk entries, adds up each
 * list, divides by 100 into a total, and scores a country as bad plus affair plus risk minus good.
 * The score difference over Curfactor is added to the price, and the result also carries the
 * status, label and summary texts. Store and choices are changed along the way, so percentages and
 * captions have to be set before the choice that uses them.
 */
#include "fundamental/catalogue.h"
#include "fundamental/evaluation.h"
#include "fundamental/selection.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::fund;

namespace vs::fund {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the enum's own
// namespace. The array is indexed by the enum's value: a new OkFailure needs its name added at the
// matching place, or the lookup reads past the end.
void PrintTo(OkFailure f, std::ostream* os) {
    const char* names[] = {"None", "PriceNotNumber", "DigitsNotSet", "PriceOutOfRange"};
    *os << names[int(f)];
}
}  // namespace vs::fund

namespace {

EntrySet entries(std::initializer_list<int> ks) {
    EntrySet s;
    for (int k : ks) s.set(std::size_t(k));
    return s;
}

// The enum values serve as array indexes, because choices and FundResult::dropped hold one element
// per country.
constexpr std::size_t kFirst = std::size_t(FundSide::First);
constexpr std::size_t kRival = std::size_t(FundSide::Rival);

// The stores and the window's choices, with the selection handling run after
// each change as the lists run it.
class Analysis : public ::testing::Test {
protected:
    // Points are percent times weight, so the weights must be in the store before the first
    // choose().
    void SetUp() override { applyCatalogueWeights(store); }

    // Replaces the whole set for that list instead of adding to it, then runs the matching
    // handler. The risk handler also reads the captions, so call declare() first if the points
    // should follow from the declaration.
    void choose(FundSide side, FundKind kind, std::initializer_list<int> ks) {
        SideChoices& c = choices[std::size_t(side)];
        c.of(kind) = entries(ks);
        if (kind == FundKind::Risk)
            riskSelectionChanged(store, side, c.of(kind), c.captions, "", "");
        else
            listSelectionChanged(store, side, kind, c.of(kind), "", "");
    }
    // Only stores the caption and runs no handler; the points change at the next risk choice or at
    // the recount inside Ok.
    void declare(FundSide side, int k, const char* caption) {
        choices[std::size_t(side)].captions[std::size_t(k)] = caption;
    }
    // Works on the fixture's own store and choices, so totals, recounted points and dropped
    // entries stay in place for the next call.
    FundResult ok(const QString& price = "1.2345", std::int32_t curfactor = 10000) {
        return evaluateFundamental(store, choices, {"Japan", "Chile", price, curfactor});
    }

    Fundamental store;
    std::array<SideChoices, kFundSides> choices;
};

// The chosen entries mix declared and undeclared ones, with undeclared ones at the start, in the
// middle and next to each other in the set, so a loop that skips an entry after removing one would
// be caught.
TEST_F(Analysis, RecountVisitsEveryEntryAndDropsEachUndeclaredOne) {
    declare(FundSide::First, 7, "Bad");
    declare(FundSide::First, 12, "Good");
    declare(FundSide::First, 5, "Good");
    choose(FundSide::First, FundKind::Risk, {0, 3, 5, 7, 9, 12});
    // Declared, but PctText empty since start-up: the list gave them 0.
    ASSERT_EQ(store.RiskItems[7].Points, 0);
    store.RiskItems[5].PctValid = TaggedValue::real(0.125);
    store.RiskItems[12].PctValid = TaggedValue::text("50");
    store.RiskItems[12].PctText = TaggedValue::text("80");  // typed later, never accepted
    store.RiskItems[1].PctText = TaggedValue::text("33");   // not selected: untouched

    // A reference into choices, not a copy: recountRisk() removes the undeclared entries from this
    // very set and returns the ones it removed.
    EntrySet& selected = choices[kFirst].of(FundKind::Risk);
    const EntrySet dropped = recountRisk(store.bank(FundSide::First, FundKind::Risk), selected,
                                         choices[kFirst].captions);
    EXPECT_EQ(dropped, entries({0, 3, 9}));
    EXPECT_EQ(selected, entries({5, 7, 12}));
    EXPECT_EQ(store.RiskItems[0].Points, 0);
    EXPECT_EQ(store.RiskItems[5].Points, -50);  // 0.125 × 400
    EXPECT_EQ(store.RiskItems[5].PctText, TaggedValue::real(0.125));
    // PctValid is empty here and counts as 100, so 100 × 400 = 40000; "Bad" keeps the sign
    // positive.
    EXPECT_EQ(store.RiskItems[7].Points, 40000);
    EXPECT_EQ(store.RiskItems[7].PctText, TaggedValue::int16(100));
    EXPECT_EQ(store.RiskItems[12].Points, -10000);  // weight 200 at the accepted 50
    // The recount copies the accepted percentage back over the typed one, so the 80 that was never
    // accepted gives way to 50.
    EXPECT_EQ(store.RiskItems[12].PctText, TaggedValue::real(50));
    EXPECT_EQ(store.RiskItems[1].PctText, TaggedValue::text("33"));
    EXPECT_EQ(store.RiskItems[1].Points, 0);

    // A second recount with nothing changed finds nothing to change.
    const Fundamental before = store;
    EXPECT_TRUE(
        recountRisk(store.bank(FundSide::First, FundKind::Risk), selected, choices[kFirst].captions)
            .none());
    EXPECT_EQ(store, before);
    EXPECT_EQ(selected, entries({5, 7, 12}));
}

// The typed text is 99 in each case and never shows up in the result, which proves that only
// PctValid counts. An empty value means 100, "Good" turns the sign, and text that is no number
// gives 0 points while the entry stays selected.
TEST_F(Analysis, RecountSignsFromTheAcceptedPercent) {
    struct Case {
        TaggedValue pctValid;
        int k;  // weights: 13 is 100, 12 is 200, 0 is 400
        const char* caption;
        std::int32_t points;
    };
    // The small fractions pin rounding half to even: 0.125 × 100 = 12.5 becomes 12, while 0.375 ×
    // 100 = 37.5 becomes 38, and the negative cases mirror them. Rounding half up would give 13
    // for the first.
    const Case cases[] = {
        {TaggedValue(), 0, "Bad", 40000},
        {TaggedValue(), 0, "Good", -40000},
        {TaggedValue::int16(100), 0, "Good", -40000},
        {TaggedValue::text(""), 13, "Bad", 10000},
        {TaggedValue::real(50), 12, "Good", -10000},
        {TaggedValue::real(0.125), 13, "Bad", 12},
        {TaggedValue::real(0.125), 13, "Good", -12},
        {TaggedValue::real(0.375), 13, "Bad", 38},
        {TaggedValue::real(0.375), 13, "Good", -38},
        {TaggedValue::text("abc"), 0, "Bad", 0},
    };
    for (const Case& c : cases) {
        FundItem& item = store.RivalRiskItems[std::size_t(c.k)];
        item.PctValid = c.pctValid;
        item.PctText = TaggedValue::text("99");
        RiskCaptions captions = undeclaredCaptions();
        captions[std::size_t(c.k)] = c.caption;
        EntrySet selected = entries({c.k});
        recountRisk(store.bank(FundSide::Rival, FundKind::Risk), selected, captions);
        EXPECT_EQ(item.Points, c.points)
            << c.k << ' ' << c.caption << ' ' << c.pctValid.toText().toStdString();
        EXPECT_TRUE(selected.test(std::size_t(c.k)));
    }
}

// The full path with round numbers: 100 × 400 = 40000 points make a bad total of 400, and the
// rival's prize makes a good total of 100, which counts against its score. The difference is 400 -
// (-100) = 500, and 500 / 10000 moves the price from 1.2345 to 1.2845.
TEST_F(Analysis, OkOnRiotsAgainstANobelPrize) {
    choose(FundSide::First, FundKind::Bad, {11});  // Riots in street, 100 %
    choose(FundSide::Rival, FundKind::Good, {0});  // Win Nobel Prize, 100 %
    const FundResult r = ok();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(store.BadTotal, 400);
    EXPECT_EQ(store.RivalGoodTotal, 100);
    EXPECT_EQ(r.firstScore, 400);
    EXPECT_EQ(r.rivalScore, -100);
    EXPECT_EQ(r.pointsDiff, 500);
    EXPECT_DOUBLE_EQ(r.expectedPrice, 1.2845);
    EXPECT_EQ(r.statusTexts,
              QStringList({"Japan Fundamental = 400 Pts", "Chile Fundamental = -100 Pts",
                           "Japan - Chile Fundamental (Curfactor = 10000 )\r\n(Prize move to "
                           "1.2845 )"}));
    EXPECT_EQ(r.ptsfund, "500 Pts");
    EXPECT_EQ(r.prizefund, "1.2845");
    EXPECT_EQ(r.lblfund, "Beware to Weak to");
    EXPECT_EQ(r.country1, QStringList({"_____Bad Fundamental", "Riots in street"}));
    EXPECT_EQ(r.country2, QStringList({"_____Good Fundamental", "Win Nobel Prize"}));
}

// Rounding, dropped entries and both signs of declaration meet in one run. The percentages are
// stored before choose(), because the handlers work out the points from what is in the store at
// that moment.
TEST_F(Analysis, OkWithPercentagesDeclarationsAndDropsOnBothSides) {
    // The country to analyse, two digits: Curfactor 100.
    store.GoodItems[3].PctText = TaggedValue::text("50");    // Win World Cup 200: 10000
    store.BadItems[0].PctText = TaggedValue::text("12.5");   // Labour unrest 100: 1250
    store.AffairItems[1].PctText = TaggedValue::real(37.5);  // Garbage problem 200: 7500
    store.RiskItems[0].PctValid = TaggedValue::real(50);     // Election 400, Bad: 20000
    choose(FundSide::First, FundKind::Good, {3});
    choose(FundSide::First, FundKind::Bad, {0});
    choose(FundSide::First, FundKind::Affair, {1});
    declare(FundSide::First, 0, "Bad");
    declare(FundSide::First, 13, "Good");  // Support to other country 100: -10000
    declare(FundSide::First, 7, "Bad");    // Stock market crash 400: 40000 once recounted
    choose(FundSide::First, FundKind::Risk, {0, 5, 7, 9, 13});
    // The rival.
    store.RivalBadItems[11].PctText = TaggedValue::text("75%");  // Riots 400: 30000
    store.RivalRiskItems[14].PctValid = TaggedValue::real(0.375);
    choose(FundSide::Rival, FundKind::Good, {0, 1, 2, 3, 4, 5, 6, 7});
    choose(FundSide::Rival, FundKind::Bad, {11});
    declare(FundSide::Rival, 14, "Good");  // Extreme foreign affair 400 at 0.375: -150
    declare(FundSide::Rival, 2, "Bad");    // declared but not chosen
    choose(FundSide::Rival, FundKind::Risk, {14});

    const FundResult r = ok("1,234.56", 100);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(store.GoodTotal, 100);
    // The points are 12.5 × 100 = 1250, and 1250 / 100 = 12.5 rounds half to even, giving 12.
    EXPECT_EQ(store.BadTotal, 12);  // 12.5
    EXPECT_EQ(store.AffairTotal, 75);
    EXPECT_EQ(store.RiskTotal, 500);  // 20000 - 10000 + 40000
    // 12 + 75 + 500 - 100 = 487. Each list total is rounded before it enters the score; adding the
    // exact 12.5 would give 487.5 instead.
    EXPECT_EQ(r.firstScore, 487);
    EXPECT_EQ(r.dropped[kFirst], entries({5, 9}));
    EXPECT_EQ(choices[kFirst].of(FundKind::Risk), entries({0, 7, 13}));
    EXPECT_EQ(store.RivalGoodTotal, 1100);
    EXPECT_EQ(store.RivalBadTotal, 300);
    EXPECT_EQ(store.RivalRiskTotal, -2);  // -1.5
    EXPECT_EQ(store.RivalAffairTotal, 0);
    // 300 + 0 - 2 - 1100 = -802.
    EXPECT_EQ(r.rivalScore, -802);
    EXPECT_TRUE(r.dropped[kRival].none());
    EXPECT_EQ(r.pointsDiff, 1289);
    // The difference is 487 + 802 = 1289, and 1234.56 + 1289 / 100 = 1247.45.
    EXPECT_DOUBLE_EQ(r.expectedPrice, 1247.45);
    EXPECT_EQ(r.statusTexts.last(),
              "Japan - Chile Fundamental (Curfactor = 100 )\r\n(Prize move to 1247.45 )");
    EXPECT_EQ(r.prizefund, "1247.45");
    EXPECT_EQ(r.ptsfund, "1289 Pts");
    EXPECT_EQ(r.lblfund, "Beware to Weak to");
    // Groups come in the order good, bad, affair, risk. Entries 5 and 9 are missing because the
    // recount dropped them before the list was built.
    EXPECT_EQ(r.country1,
              QStringList({"_____Good Fundamental", "Win World Cup", "_____Bad Fundamental",
                           "Labour unrest", "_____Affair Fundamental", "Garbage problem",
                           "_____Risk Fundamental", "Election", "Stock market crash",
                           "Support to other country"}));
    QStringList rival = {"_____Good Fundamental"};
    rival << listTexts(FundKind::Good);
    rival << "_____Bad Fundamental"
          << "Riots in street"
          << "_____Risk Fundamental"
          << "Extreme foreign affair";
    EXPECT_EQ(r.country2, rival);

    // The same choices give the same figure at every Ok.
    const Fundamental after = store;
    const FundResult again = ok("1,234.56", 100);
    EXPECT_EQ(again.pointsDiff, 1289);
    EXPECT_EQ(again.statusTexts, r.statusTexts);
    EXPECT_EQ(again.country1, r.country1);
    EXPECT_EQ(store, after);
}

// A negative difference lowers the price and switches the label: 50 - 100 = -50, and -50 / 10000 =
// -0.005.
TEST_F(Analysis, AStrongerFirstCountryWarnsOfStrength) {
    store.BadItems[0].PctText = TaggedValue::text("50");
    choose(FundSide::First, FundKind::Bad, {0});
    choose(FundSide::Rival, FundKind::Bad, {1});
    const FundResult r = ok();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.firstScore, 50);
    EXPECT_EQ(r.rivalScore, 100);
    EXPECT_EQ(r.pointsDiff, -50);
    EXPECT_DOUBLE_EQ(r.expectedPrice, 1.2345 - 0.005);
    EXPECT_EQ(r.prizefund, "1.2295");
    EXPECT_EQ(r.ptsfund, "-50 Pts");
    EXPECT_EQ(r.lblfund, "Beware to Strength to");
    EXPECT_EQ(r.statusTexts[1], "Chile Fundamental = 100 Pts");
}

TEST_F(Analysis, NothingChosenKeepsThePrice) {
    const FundResult r = ok("0.8", 10);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.pointsDiff, 0);
    EXPECT_EQ(r.ptsfund, "0 Pts");
    EXPECT_EQ(r.prizefund, "0.8");
    // A difference of exactly 0 takes the same label as a positive one; only a negative one reads
    // "Strength".
    EXPECT_EQ(r.lblfund, "Beware to Weak to");
    EXPECT_TRUE(r.country1.isEmpty());
    EXPECT_TRUE(r.country2.isEmpty());
    EXPECT_EQ(r.statusTexts.last(),
              "Japan - Chile Fundamental (Curfactor = 10 )\r\n(Prize move to 0.8 )");
}

// The fraction is lost in the list total, before the price is worked out: 33.3 becomes 33, and 33
// / 10000 adds 0.0033. Keeping the fraction would add 0.00333.
TEST_F(Analysis, AThirdOfAPercentMovesThePriceByWholePoints) {
    store.BadItems[0].PctText = TaggedValue::text("33.3");  // 3330 points: total 33
    choose(FundSide::First, FundKind::Bad, {0});
    const FundResult r = ok("1.2345", 10000);
    EXPECT_EQ(r.pointsDiff, 33);
    EXPECT_EQ(r.prizefund, "1.2378");
}

TEST_F(Analysis, EveryEntryOfBothCountries) {
    for (FundSide side : kFundSideOrder) {
        for (int k = 0; k < kRiskEntries; ++k)
            declare(side, k, side == FundSide::First ? "Bad" : "Good");
        for (FundKind kind : kFundKindOrder) {
            // choose() takes an initializer list, which cannot be filled by a loop, so its steps
            // are repeated here. Every caption is set before the risk handler runs.
            SideChoices& c = choices[std::size_t(side)];
            for (int k = 0; k < entryCount(kind); ++k) c.of(kind).set(std::size_t(k));
            if (kind == FundKind::Risk)
                riskSelectionChanged(store, side, c.of(kind), c.captions, "", "");
            else
                listSelectionChanged(store, side, kind, c.of(kind), "", "");
        }
    }
    const FundResult r = ok();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.firstScore, 2400 + 5500 + 500 - 1100);
    EXPECT_EQ(r.rivalScore, 2400 - 5500 + 500 - 1100);
    // The countries differ only in the sign of the risk total, so everything else cancels out:
    // 5500 - (-5500) = 11000, which moves the price by 1.1.
    EXPECT_EQ(r.pointsDiff, 11000);
    EXPECT_EQ(r.prizefund, "2.3345");
    // 40 events and 4 headers. Each header follows the group before it: 0, then 0 + 1 + 8 = 9,
    // then 9 + 1 + 14 = 24, then 24 + 1 + 3 = 28.
    ASSERT_EQ(r.country1.size(), 44);
    ASSERT_EQ(r.country2.size(), 44);
    EXPECT_EQ(r.country1[0], "_____Good Fundamental");
    EXPECT_EQ(r.country1[9], "_____Bad Fundamental");
    EXPECT_EQ(r.country1[24], "_____Affair Fundamental");
    EXPECT_EQ(r.country1[28], "_____Risk Fundamental");
    EXPECT_EQ(r.country1[43], "Extreme foreign affair");
    // The first country declared everything "Bad" and the rival everything "Good", yet the lists
    // match: the summary does not show which way a risk was declared.
    EXPECT_EQ(r.country1, r.country2);
}

// The risk header and the risk entries follow different conditions. With an entry chosen, the
// header needs only some declared caption in the list, even on another entry, while an entry is
// listed only if it is itself both chosen and declared.
TEST(SummaryList, GroupsAndTheRiskHeaderRule) {
    SideChoices c;
    EXPECT_TRUE(fundSummaryList(c).isEmpty());

    c.of(FundKind::Good) = entries({0, 3});
    EXPECT_EQ(fundSummaryList(c),
              QStringList({"_____Good Fundamental", "Win Nobel Prize", "Win World Cup"}));

    // A chosen "Bad" entry and a "Good" one not chosen: only the first is listed.
    SideChoices r;
    r.of(FundKind::Risk) = entries({2});
    r.captions[2] = "Bad";
    r.captions[6] = "Good";
    EXPECT_EQ(fundSummaryList(r), QStringList({"_____Risk Fundamental", "Border dispute"}));

    // A chosen undeclared entry and a declared one not chosen: the header alone.
    SideChoices h;
    h.of(FundKind::Risk) = entries({4});
    h.captions[10] = "Good";
    EXPECT_EQ(fundSummaryList(h), QStringList({"_____Risk Fundamental"}));

    // Chosen, but nothing declared anywhere: no risk group at all.
    h.captions[10] = "G/B";
    EXPECT_TRUE(fundSummaryList(h).isEmpty());

    // Captions count only when exactly "Good" or "Bad".
    h.captions[4] = "bad";
    EXPECT_TRUE(fundSummaryList(h).isEmpty());
}

// The price and Curfactor are checked before anything is recounted or totalled, so a refused Ok
// leaves the user's choices and the store alone.
TEST_F(Analysis, AFailedCheckChangesNothing) {
    store.BadItems[0].PctText = TaggedValue::text("50");
    choose(FundSide::First, FundKind::Bad, {0});
    choose(FundSide::First, FundKind::Risk, {3});  // undeclared: a recount would drop it
    // A marker value: no good entry is chosen, so any totalling would overwrite the 9 with 0 and
    // show up in the comparison below.
    store.GoodTotal = 9;
    const Fundamental before = store;
    const auto choicesBefore = choices;
    struct Case {
        QString price;
        std::int32_t curfactor;
        OkFailure failure;
    };
    // A comma is accepted as a thousands separator, as in " 1,234.5 " further down, but not as a
    // decimal sign, and a percent sign is refused. When price and Curfactor are both bad, the
    // price is reported first.
    const Case cases[] = {
        {"1.2345x", 10000, OkFailure::PriceNotNumber}, {"", 10000, OkFailure::PriceNotNumber},
        {"50%", 100, OkFailure::PriceNotNumber},       {"1,6", 100, OkFailure::PriceNotNumber},
        {"1.2345x", 0, OkFailure::PriceNotNumber},     {"1.2345", 0, OkFailure::DigitsNotSet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkOk(c.price, c.curfactor), c.failure) << c.price.toStdString();
        const FundResult r = ok(c.price, c.curfactor);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_TRUE(r.statusTexts.isEmpty());
        EXPECT_TRUE(r.ptsfund.isEmpty() && r.prizefund.isEmpty() && r.lblfund.isEmpty());
        EXPECT_TRUE(r.dropped[kFirst].none());
        EXPECT_EQ(store, before);
        EXPECT_EQ(choices[kFirst].of(FundKind::Risk), choicesBefore[kFirst].of(FundKind::Risk));
    }
    EXPECT_EQ(checkOk(" 1,234.5 ", 100), OkFailure::None);
    EXPECT_EQ(okFailureMessage(OkFailure::PriceNotNumber),
              "The current price is not a number: correct it in the main window.");
    EXPECT_EQ(okFailureMessage(OkFailure::DigitsNotSet),
              "The number of digits of the price is not set: choose it in the main window.");
    EXPECT_EQ(okFailureMessage(OkFailure::PriceOutOfRange), "The expected price is out of range.");
    EXPECT_TRUE(okFailureMessage(OkFailure::None).isEmpty());
}

// 3300000 / 100 = 33000 is above 32767, the largest signed 16-bit value. The first country is
// finished by then and the rival's recount and totals are done, so a failure at this stage does
// not undo earlier work, unlike a failed check.
TEST_F(Analysis, ARivalScoreBeyondSixteenBitsIsOutOfRange) {
    // Points only an edited file brings: 3,300,000 in one bad entry.
    choose(FundSide::First, FundKind::Bad, {11});
    // Set directly and not through choose(), and it survives Ok because only risk entries are
    // recounted there.
    store.RivalBadItems[0].Points = 3300000;
    choose(FundSide::Rival, FundKind::Risk, {1});  // undeclared
    const FundResult r = ok();
    EXPECT_EQ(r.failure, OkFailure::PriceOutOfRange);
    // What was written before the failing step stays.
    EXPECT_EQ(r.statusTexts, QStringList({"Japan Fundamental = 400 Pts"}));
    EXPECT_EQ(store.BadTotal, 400);
    EXPECT_EQ(store.RivalBadTotal, 33000);
    EXPECT_EQ(r.dropped[kRival], entries({1}));
    EXPECT_TRUE(r.ptsfund.isEmpty() && r.prizefund.isEmpty() && r.lblfund.isEmpty());
    EXPECT_TRUE(r.country1.isEmpty() && r.country2.isEmpty());

    store.RivalBadItems[0].Points = 3276700;  // 32767: still fits
    EXPECT_TRUE(ok().ok());
}

// The two bad entries add up to 4294967294, more than a signed 32-bit sum can hold. The good list
// is totalled first, so its 1000 / 100 = 10 is already stored, but no score exists yet and no
// status text is written. Nothing is chosen here, which shows that the totals add up stored Points
// and not the selection.
TEST_F(Analysis, AListSumBeyond32BitsIsOutOfRange) {
    store.GoodItems[0].Points = 1000;
    store.BadItems[0].Points = 2147483647;
    store.BadItems[1].Points = 2147483647;
    const FundResult r = ok();
    EXPECT_EQ(r.failure, OkFailure::PriceOutOfRange);
    EXPECT_TRUE(r.statusTexts.isEmpty());
    EXPECT_EQ(store.GoodTotal, 10);
}

TEST(ExpectedPrice, FloatingPointNeverWholeNumberDivision) {
    EXPECT_DOUBLE_EQ(expectedPrice(1.2345, 500, 10000), 1.2845);
    // Whole-number division would turn 7 / 10000 into 0 and leave the price unmoved.
    EXPECT_DOUBLE_EQ(expectedPrice(1.2345, 7, 10000), 1.2352);
    EXPECT_DOUBLE_EQ(expectedPrice(100, -3, 10), 99.7);
    EXPECT_DOUBLE_EQ(expectedPrice(100, 3, 1), 103);
    // A zero Curfactor throws even when the points are 0 as well, instead of giving infinity or
    // NaN. Ok does not get this far with it, because checkOk() reports DigitsNotSet first.
    EXPECT_THROW(expectedPrice(1, 1, 0), OverflowError);
    EXPECT_THROW(expectedPrice(1, 0, 0), OverflowError);
}

}  // namespace
