// Period selection, Next and Last Value over stored, never-calculated and
// reset periods.
#include "state/decval.h"
#include "technical/calculation.h"
#include "technical/periodselection.h"
#include "technical/tech_fixture.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;
using vs::test::kPattern4;
using vs::test::StepRecorder;
using vs::test::text;

namespace {

// Exercises what happens around a Calculate: loading a period into the boxes, storing the boxes
// with Next, and restoring earlier inputs with Last Value. Periods are filled by the real period
// step, so these tests rest on what it stores. Loading also writes to the store, because it makes
// the period's down bounds the work ones. Several tests therefore leave work values of another
// Calculate behind and check that they do not leak into the period at hand.
const QString kMainPrice = QStringLiteral("1.2345");

// Calculates period k from the boxes.
void calculate(Decval& state, int k, const TechInputs& boxes) {
    StepRecorder w;
    w.boxes = boxes;
    // A failed ASSERT returns from this helper only; the calling test carries on with the period
    // not stored.
    ASSERT_EQ(runPeriodStep(state, k, kPattern4, w.window()), StepOutcome::Stored);
}

TEST(Selection, ANeverCalculatedPeriodShowsEmptyBoxesAndTheMainPrice) {
    Technical store;
    // Seeds two work values with numbers no period holds, to tell the one that loading replaces
    // from the one it leaves alone.
    store.WorkUpDistance = TaggedValue::real(0.5);
    store.WorkDownHigh = TaggedValue::real(1.5);
    const TechBoxes b = loadPeriod(store, 2, kMainPrice);
    EXPECT_EQ(b.inputs.CurPrize, kMainPrice);
    EXPECT_TRUE(b.inputs.CurRSI.isEmpty());
    EXPECT_TRUE(b.inputs.LastPrize.isEmpty());
    EXPECT_TRUE(b.TVAL.isEmpty());
    EXPECT_TRUE(b.estimates.techfore.isEmpty());
    EXPECT_TRUE(b.estimates.Techline.isEmpty());
    // LinestValue shows as 0 even when never written, unlike the other estimates, which show
    // empty.
    EXPECT_EQ(b.estimates.LinestValue, "0");
    // The period's down bounds become the work ones; the distances stay.
    EXPECT_TRUE(store.WorkDownHigh.isEmpty());
    // A fresh period's down target is an int32 zero while its down high is empty, and loading
    // keeps each as it is.
    EXPECT_EQ(store.WorkDownTarget, TaggedValue::int32(0));
    EXPECT_EQ(store.WorkUpDistance, TaggedValue::real(0.5));
}

TEST(Selection, ACalculatedPeriodShowsWhatWasStored) {
    Decval state;
    calculate(state, 4, test::sellCase());
    // Calculated after period 4, so the work values belong to period 1 when period 4 is loaded
    // below.
    calculate(state, 1, test::buyCase());
    const TaggedValue workUp = state.Tech.WorkUpDistance;
    // The price differs from the 1.2345 used in the calculation, which shows that the box takes
    // the main window's price and not the stored one.
    const TechBoxes b = loadPeriod(state.Tech, 4, QStringLiteral("1.2400"));
    EXPECT_EQ(b.inputs.CurPrize, "1.2400");
    EXPECT_EQ(b.inputs.CurRSI, "50");
    EXPECT_EQ(b.inputs.LastRSI, "55");
    EXPECT_EQ(b.inputs.LastPrize, "1.2340");
    EXPECT_EQ(b.inputs.LastTopRSI, "70");
    EXPECT_EQ(b.inputs.LastTopPrize, "1.25");
    EXPECT_EQ(b.inputs.LastBtmRSI, "30");
    EXPECT_EQ(b.inputs.LastBtmPrize, "1.2");
    EXPECT_EQ(b.TVAL, "1.19177");
    EXPECT_EQ(b.estimates.techfore, "1.2301");
    EXPECT_EQ(b.estimates.Techline, "0.0012");
    EXPECT_EQ(b.estimates.techtrend, "1.2302");
    EXPECT_EQ(b.estimates.techave, "1.2303");
    EXPECT_EQ(b.estimates.LinestValue, "1.2357");
    // The work target moves from period 1's 1.187655 to period 4's 1.19177, while the up distance
    // stays that of period 1.
    EXPECT_EQ(state.Tech.WorkDownTarget, state.Tech.target(4).DownTarget);
    EXPECT_EQ(state.Tech.WorkDownHigh, state.Tech.target(4).DownHigh);
    EXPECT_EQ(state.Tech.WorkUpDistance, workUp);
}

TEST(Selection, AResetPeriodShowsZeros) {
    Technical store;
    resetTechnical(store);
    const TechBoxes b = loadPeriod(store, 9, kMainPrice);
    EXPECT_EQ(b.inputs.CurPrize, kMainPrice);
    // The int16 zeros of a reset show as "0", where a never-calculated period shows empty boxes.
    // Only the current price comes from outside the store.
    for (const QString* box :
         {&b.inputs.CurRSI, &b.inputs.LastRSI, &b.inputs.LastPrize, &b.inputs.LastTopRSI,
          &b.inputs.LastTopPrize, &b.inputs.LastBtmRSI, &b.inputs.LastBtmPrize, &b.TVAL,
          &b.estimates.techfore, &b.estimates.LinestValue})
        EXPECT_EQ(*box, "0");
}

TEST(Next, StoresTheBoxesButKeepsThePeriodsOwnDistancesAndBounds) {
    Decval state;
    calculate(state, 3, test::buyCase());
    const Technical before = state.Tech;
    // Another period is calculated, and a refused attempt follows.
    calculate(state, 0, test::sellCase());
    StepRecorder confused;
    confused.boxes = test::techInputs("2.5", "40", "40", "90", "3", "10", "2");
    // Equal RSIs stop the step after its work values, so the store now holds distances for a price
    // of 2.5 that belong to no period.
    ASSERT_EQ(runPeriodStep(state, 0, kPattern4, confused.window()), StepOutcome::Undecided);

    TechBoxes b = loadPeriod(state.Tech, 3, kMainPrice);
    b.inputs.CurRSI = QStringLiteral("65");
    // Next does not store this box, so the odd value must not turn up in the period.
    b.inputs.LastPrize = QStringLiteral("9.99");
    b.TVAL = QStringLiteral("1.3");
    b.estimates.techave = QStringLiteral("1.1");
    b.estimates.LinestValue = QStringLiteral("1,234.5");
    storeNext(state.Tech, 3, b);

    const TechPeriod& p = state.Tech.period(3);
    EXPECT_EQ(p.CurRsi, text("65"));
    EXPECT_EQ(p.Target, text("1.3"));
    EXPECT_EQ(p.CurPrize, text("1.2345"));
    // Not the last price, not the distances of the other Calculate.
    EXPECT_EQ(p.LastPrize, before.period(3).LastPrize);
    EXPECT_EQ(p.UpDistance, before.period(3).UpDistance);
    EXPECT_EQ(p.DownDistance, before.period(3).DownDistance);
    EXPECT_EQ(state.Tech.target(3), before.target(3));
    EXPECT_EQ(state.Tech.lastInput(3), before.lastInput(3));
    EXPECT_EQ(state.Tech.estimate(3).Average, text("1.1"));
    // The box text "1,234.5" is stored as a double, with its comma read as a group separator.
    EXPECT_EQ(state.Tech.estimate(3).LinestValue, TaggedValue::real(1234.5));
    // Period 0 is not touched by storing period 3.
    EXPECT_EQ(state.Tech.period(0).Target, text("1.19177"));
}

TEST(Next, ALinestValueThatIsNoNumberKeepsTheStoredOne) {
    for (const char* linest : {"", "#VALUE!", "1.2357x"}) {
        Decval state;
        calculate(state, 5, test::buyCase());
        TechBoxes b = loadPeriod(state.Tech, 5, kMainPrice);
        b.estimates.LinestValue = QString::fromLatin1(linest);
        b.estimates.techfore = QStringLiteral("2");
        // A bad LinestValue raises nothing here, unlike in the period step, where the same kind of
        // text throws. The other boxes are still stored, as the changed forecast shows.
        storeNext(state.Tech, 5, b);
        EXPECT_EQ(state.Tech.estimate(5).LinestValue, TaggedValue::real(1.2357)) << linest;
        EXPECT_EQ(state.Tech.estimate(5).Forecast, text("2"));
    }
}

TEST(Next, AnEmptyTargetIsStoredAsItStands) {
    Technical store;
    TechBoxes b = loadPeriod(store, 8, kMainPrice);
    storeNext(store, 8, b);
    // The result is a text of no length, which is a different value from the empty TaggedValue
    // that LastPrize keeps because Next never writes it.
    EXPECT_EQ(store.period(8).Target, text(""));
    EXPECT_EQ(store.period(8).CurRsi, text(""));
    EXPECT_EQ(store.period(8).LastPrize, TaggedValue());
}

TEST(Next, MovesOnAndYearlyGoesBackTo5Minute) {
    EXPECT_EQ(periodAfter(0), 1);
    EXPECT_EQ(periodAfter(8), 9);
    // The step wraps from the last index to the first, so pressing Next repeatedly goes round all
    // ten periods.
    EXPECT_EQ(periodAfter(9), 0);
}

struct ShowCase {
    const char* name;
    int k;
    TechPeriod stored;
    TechBoxes shown;
    // In both optional fields no value means that nextShow() gives no new text for that label.
    std::optional<QString> movelbl;
    std::optional<QString> display;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

// Sets just the RSIs and distances; the target and prices stay at their defaults, so the expected
// texts must take those from the boxes.
TechPeriod storedRsis(const char* cur, const char* last, TaggedValue up, TaggedValue down) {
    TechPeriod r;
    r.CurRsi = text(cur);
    r.LastRsi = text(last);
    r.UpDistance = std::move(up);
    r.DownDistance = std::move(down);
    return r;
}

TechBoxes shownBoxes(const char* cur, const char* last, const char* tval,
                     const char* curPrize = "1.2345") {
    TechBoxes b;
    b.inputs.CurRSI = QString::fromLatin1(cur);
    b.inputs.LastRSI = QString::fromLatin1(last);
    b.inputs.CurPrize = QString::fromLatin1(curPrize);
    b.TVAL = QString::fromLatin1(tval);
    return b;
}

// Starts with a blank because the period's name is put directly in front of it.
const QString kFrom = QStringLiteral(" moving periode technical Analysis I recomanded you to\r\n");

class NextShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(NextShows, TheNewPeriodsRecommendationFromItsOwnDistances) {
    const ShowCase& c = GetParam();
    Technical store;
    store.period(c.k) = c.stored;
    // The work distances of some other Calculate play no part.
    store.WorkUpDistance = TaggedValue::real(0.25);
    store.WorkDownDistance = TaggedValue::real(0.25);
    // With the work distance of 0.25 the Hourly case would announce a next move of 1.4845 instead
    // of 1.2355.
    const NextShow show = nextShow(store, c.k, c.shown, kPattern4);
    EXPECT_EQ(show.movelbl, c.movelbl);
    EXPECT_EQ(show.display, c.display);
}

// In the Hourly buy, 1.2345 + 0.001 gives 1.2355 and 1.25 - 0.3 * 0.001 gives 1.2497. The sell
// uses the down distance: 1.2345 - 0.002 = 1.2325 and 1.19177 + 0.0006 = 1.19237. In the last case
// the direction is known from the RSIs, so the label is set although the bad price leaves no
// display text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextShows,
    ::testing::Values(
        ShowCase{"buy in Hourly, the blank in every period", 3,
                 storedRsis("60", "55", TaggedValue::real(0.001), TaggedValue::real(0.002)),
                 shownBoxes("60", "55", "1.25"), QStringLiteral("Up to"),
                 "From Hourly" + kFrom +
                     "Buy to 1.25 ( Next move = 1.2355, Liquidation at = 1.2497 For Safety)"},
        ShowCase{"sell in 5 Minute", 0,
                 storedRsis("50", "55", TaggedValue::real(0.001), TaggedValue::real(0.002)),
                 shownBoxes("50", "55", "1.19177"), QStringLiteral("Down to"),
                 "From 5 Minute" + kFrom +
                     "Sell to 1.1918 (Next move = 1.2325, Liquidation at = 1.1924 For Safety)"},
        ShowCase{"never calculated: both RSIs empty", 4, TechPeriod{}, shownBoxes("", "", ""),
                 std::nullopt, QStringLiteral("I still don't know the direction of moving prize")},
        ShowCase{"a reset period: both RSIs 0", 9,
                 storedRsis("0", "0", TaggedValue::int16(0), TaggedValue::int32(0)),
                 shownBoxes("0", "0", "0"), std::nullopt,
                 QStringLiteral("I still don't know the direction of moving prize")},
        ShowCase{"equal as numbers", 1,
                 storedRsis("45.50", "45.5", TaggedValue::real(0.001), TaggedValue::real(0.002)),
                 shownBoxes("45.50", "45.5", "1.25"), std::nullopt,
                 QStringLiteral("I still don't know the direction of moving prize")},
        // RSIs typed and stored by Next, never calculated: no distance, so
        // the current price shows as the box holds it.
        ShowCase{"no distance yet", 6, storedRsis("60", "55", TaggedValue(), TaggedValue::int32(0)),
                 shownBoxes("60", "55", "1.25", "1.2345"), QStringLiteral("Up to"),
                 "From Monthly" + kFrom +
                     "Buy to 1.25 ( Next move = 1.2345, Liquidation at = 1.25 For Safety)"},
        ShowCase{"a current price that is no number", 2,
                 storedRsis("60", "55", TaggedValue::real(0.001), TaggedValue::real(0.002)),
                 shownBoxes("60", "55", "1.25", "1.2345x"), QStringLiteral("Up to"),
                 std::nullopt}));

TEST(NextShows, ThroughAllTenPeriodsFromTheStores) {
    Decval state;
    for (int k = 0; k < kPeriodCount; ++k)
        calculate(state, k, k % 2 ? test::sellCase() : test::buyCase());
    // Starting at Yearly makes the first move wrap to period 0, so the ten steps show each period
    // once and end at Yearly again.
    int k = 9;
    for (int step = 0; step < kPeriodCount; ++step) {
        // Stores the boxes just as they were loaded, so a round trip through Next must not alter
        // any recommendation.
        storeNext(state.Tech, k, loadPeriod(state.Tech, k, kMainPrice));
        k = periodAfter(k);
        const TechBoxes b = loadPeriod(state.Tech, k, kMainPrice);
        const NextShow show = nextShow(state.Tech, k, b, kPattern4);
        // Must be an ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(show.display);
        EXPECT_TRUE(show.display->startsWith(QStringLiteral("From ") +
                                             QString::fromLatin1(period(k).listText)));
        EXPECT_EQ(show.movelbl, k % 2 ? "Down to" : "Up to");
        EXPECT_TRUE(show.display->contains(k % 2 ? "Sell to 1.1918 (Next move = 1.2263"
                                                 : "Buy to 1.2518 ( Next move = 1.2363"))
            << show.display->toStdString();
    }
}

TEST(LastValue, PutsBackTheInputsFromBeforeTheLastCalculate) {
    Decval state;
    TechInputs first = test::buyCase();
    calculate(state, 7, first);
    TechInputs second = first;
    second.CurRSI = QStringLiteral("65");
    second.LastBtmPrize = QStringLiteral("1.19");
    // This run moves the first inputs into the last ones. The current RSI is 60, then 65, then 70
    // in the box stored by Next, so the value restored tells which of the three was kept.
    calculate(state, 7, second);
    // Next stores other boxes; Last Value still restores the first inputs.
    TechBoxes b = loadPeriod(state.Tech, 7, kMainPrice);
    b.inputs.CurRSI = QStringLiteral("70");
    storeNext(state.Tech, 7, b);
    const LastValues v = lastValues(state.Tech, 7);
    EXPECT_EQ(v.CurPrize, first.CurPrize);
    EXPECT_EQ(v.CurRSI, first.CurRSI);
    EXPECT_EQ(v.LastRSI, first.LastRSI);
    EXPECT_EQ(v.LastTopRSI, first.LastTopRSI);
    EXPECT_EQ(v.LastTopPrize, first.LastTopPrize);
    EXPECT_EQ(v.LastBtmRSI, first.LastBtmRSI);
    EXPECT_EQ(v.LastBtmPrize, first.LastBtmPrize);
}

TEST(LastValue, EmptiesTheBoxesOfANeverCalculatedPeriodAndShowsZerosAfterAReset) {
    Technical store;
    const LastValues never = lastValues(store, 0);
    EXPECT_TRUE(never.CurPrize.isEmpty());
    EXPECT_TRUE(never.LastBtmPrize.isEmpty());
    resetTechnical(store);
    // The reset also reaches the last inputs, so the same call that gave empty texts now gives
    // zeros.
    const LastValues reset = lastValues(store, 0);
    EXPECT_EQ(reset.CurPrize, "0");
    EXPECT_EQ(reset.LastTopRSI, "0");
}

}  // namespace
