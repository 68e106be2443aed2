// Calculate's period step over the stores: the order of its steps, what it
// stores in which kind, its stops, the completion check and the move.
#include "platform/errors.h"
#include "state/decval.h"
#include "technical/calculation.h"
#include "technical/tech_fixture.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;
using vs::test::kPattern4;
using vs::test::StepRecorder;
using vs::test::text;

namespace {

// Runs the period step against a Decval and a StepRecorder, which stands in for the window by
// handing out box texts and noting each callback. The step reads the boxes and works out both
// directions. If the RSIs differ it shows the decision, asks for the estimate, reads the boxes
// again, stores the period and draws its chart. The tests compare the recorded call order and the
// stored values with their kinds, then what is left behind when a step stops or throws. The last
// two groups check which stored targets count as present and which periods are selected after a
// Calculate.
TEST(PeriodStep, ABuyShowsThenEstimatesThenStoresThenDraws) {
    Decval state;
    StepRecorder w;
    w.boxes = test::buyCase();
    w.onChart = [&](int) {
        // Everything of the period is stored before its chart is drawn.
        EXPECT_EQ(state.Tech.period(0).Target, text("1.25176357142857"));
        // LinestValue is the last value written, so finding it here shows that the whole period
        // was stored. The box text "1.2357" has become a double by then.
        EXPECT_EQ(state.Tech.estimate(0).LinestValue, TaggedValue::real(1.2357));
    };
    // The callbacks from window() hold a pointer to the recorder, so it must stay alive and in
    // place until the step returns.
    EXPECT_EQ(runPeriodStep(state, 0, kPattern4, w.window()), StepOutcome::Stored);
    // The boxes are read twice, first to decide and then again after the estimate. The status
    // comes before the estimate, so the recommendation cannot depend on it.
    EXPECT_EQ(w.calls,
              (QStringList{"inputs", "decision", "status", "estimate", "inputs", "chart 0"}));
    EXPECT_EQ(w.tval, "1.25176357142857");
    EXPECT_EQ(w.movelbl, "Up to");
    // The target 1.251763... is shown as 1.2518. The next move is 1.2345 + 0.001764 = 1.236264,
    // and the liquidation price lies 0.3 of the distance under the target: 1.251764 - 0.000529 =
    // 1.251235.
    EXPECT_EQ(w.status,
              "From 5 Minute moving periode technical Analysis I recomanded you to\r\n"
              "Buy to 1.2518 ( Next move = 1.2363, Liquidation at = 1.2512 For Safety)");
    EXPECT_EQ(w.estimated, Direction::Up);
    EXPECT_EQ(state.CrLf, TaggedValue::text(QStringLiteral("\r\n")));

    const TechPeriod& p = state.Tech.period(0);
    EXPECT_EQ(p.CurPrize, text("1.2345"));
    EXPECT_EQ(p.CurRsi, text("60"));
    EXPECT_EQ(p.LastPrize, text("1.2340"));
    EXPECT_EQ(p.LastRsi, text("55"));
    EXPECT_EQ(p.LastTopRsi, text("70"));
    EXPECT_EQ(p.LastTopPrize, text("1.25"));
    EXPECT_EQ(p.LastBtmRsi, text("30"));
    EXPECT_EQ(p.LastBtmPrize, text("1.2"));
    EXPECT_EQ(p.Target, text("1.25176357142857"));
    // Both directions' values are stored whatever the decision.
    EXPECT_EQ(p.UpDistance, state.Tech.WorkUpDistance);
    EXPECT_EQ(p.UpDistance.kind(), TaggedValue::Kind::Double);
    // The number agrees with 1.2345 * (70 - 60) / 70 / 100: the gap from the current RSI up to the
    // last top, taken as a percentage of the price.
    EXPECT_NEAR(p.UpDistance.toNumber(), 0.0017635714285714286, 1e-15);
    EXPECT_EQ(p.DownDistance, state.Tech.WorkDownDistance);
    EXPECT_EQ(p.DownDistance.kind(), TaggedValue::Kind::Double);
    // The down side agrees with 1.2345 * (60 - 30) / 30 / 100, the gap from the last bottom RSI
    // taken the same way.
    EXPECT_NEAR(p.DownDistance.toNumber(), 0.012345, 1e-15);

    const TechTarget& t = state.Tech.target(0);
    // Each distance is laid on both sides of its turning price: 1.25 plus and minus 0.001764 for
    // the up bounds, 1.2 plus and minus 0.012345 for the down bounds.
    EXPECT_NEAR(t.UpTarget.toNumber(), 1.2517635714285714, 1e-15);
    EXPECT_NEAR(t.UpLow.toNumber(), 1.2482364285714286, 1e-15);
    EXPECT_NEAR(t.DownHigh.toNumber(), 1.212345, 1e-15);
    EXPECT_NEAR(t.DownTarget.toNumber(), 1.187655, 1e-15);
    // The near checks compare numbers only, so the kind needs a check of its own.
    for (const TaggedValue* v : {&t.UpTarget, &t.UpLow, &t.DownHigh, &t.DownTarget})
        EXPECT_EQ(v->kind(), TaggedValue::Kind::Double);

    const TechEstimate& e = state.Tech.estimate(0);
    // These four estimates keep the text of their boxes; LinestValue alone is turned into a
    // number.
    EXPECT_EQ(e.Forecast, text("1.2301"));
    EXPECT_EQ(e.Linest, text("0.0012"));
    EXPECT_EQ(e.Trend, text("1.2302"));
    EXPECT_EQ(e.Average, text("1.2303"));

    // Before: nothing stored, so the previous target is 0 and the copies
    // are empty.
    TechLastInput before;
    before.Target = TaggedValue::real(0);
    EXPECT_EQ(state.Tech.lastInput(0), before);
    // No other period is touched.
    for (int k = 1; k < kPeriodCount; ++k) {
        EXPECT_EQ(state.Tech.period(k), TechPeriod{}) << k;
        EXPECT_EQ(state.Tech.target(k), TechTarget{}) << k;
    }
}

TEST(PeriodStep, ASellKeepsItsDecimalsEverywhere) {
    Decval state;
    StepRecorder w;
    w.boxes = test::sellCase();
    EXPECT_EQ(runPeriodStep(state, 4, kPattern4, w.window()), StepOutcome::Stored);
    // The distance is 1.2345 * (50 - 30) / 30 / 100 = 0.00823, and the target is the last bottom
    // less that: 1.2 - 0.00823 = 1.19177.
    EXPECT_EQ(w.tval, "1.19177");
    EXPECT_EQ(w.movelbl, "Down to");
    EXPECT_EQ(w.estimated, Direction::Down);
    // A sell mirrors the buy: the next move is 1.2345 - 0.00823 = 1.22627, and the liquidation
    // price lies above the target at 1.19177 + 0.3 * 0.00823 = 1.194239.
    EXPECT_EQ(w.status,
              "From Daily moving periode technical Analysis I recomanded you to\r\n"
              "Sell to 1.1918 (Next move = 1.2263, Liquidation at = 1.1942 For Safety)");
    EXPECT_EQ(state.Tech.period(4).Target, text("1.19177"));
    EXPECT_EQ(state.Tech.period(4).DownDistance.kind(), TaggedValue::Kind::Double);
    EXPECT_NEAR(state.Tech.period(4).DownDistance.toNumber(), 0.00823, 1e-15);
    EXPECT_NEAR(state.Tech.target(4).DownTarget.toNumber(), 1.19177, 1e-15);
    EXPECT_EQ(state.Tech.WorkDownTarget, state.Tech.target(4).DownTarget);
    EXPECT_TRUE(hasTarget(state.Tech.period(4)));
}

TEST(PeriodStep, APairBelowOneGetsASellTarget) {
    Decval state;
    StepRecorder w;
    w.boxes = test::techInputs("0.6543", "40", "45", "70", "0.66", "30", "0.65");
    ASSERT_EQ(runPeriodStep(state, 2, kPattern4, w.window()), StepOutcome::Stored);
    // 0.65 - 0.6543 * (40 - 30) / 30 / 100 = 0.647819. Its whole part is 0, so a completion check
    // that dropped the decimals would take this period for missing.
    EXPECT_EQ(w.tval, "0.647819");
    EXPECT_TRUE(hasTarget(state.Tech.period(2)));
}

TEST(PeriodStep, EqualRsisStopAfterTheWorkValues) {
    // The RSIs are compared as numbers, so "55" and "55.00" are equal although their texts differ.
    for (const char* last : {"55", "55.00"}) {
        Decval state;
        StepRecorder w;
        w.boxes = test::buyCase();
        w.boxes.CurRSI = QStringLiteral("55");
        w.boxes.LastRSI = QString::fromLatin1(last);
        EXPECT_EQ(runPeriodStep(state, 0, kPattern4, w.window()), StepOutcome::Undecided);
        EXPECT_EQ(w.calls, (QStringList{"inputs", "undecided"}));
        // A null string, not merely an empty one, shows that the decision callback never assigned
        // it.
        EXPECT_TRUE(w.tval.isNull());
        // Only the work values of the attempt remain.
        Technical want;
        // The expected store comes from workOutPeriod() alone on a fresh store, so the whole-store
        // comparison also proves that no period was written.
        workOutPeriod(want, w.boxes);
        EXPECT_EQ(state.Tech, want);
        // Without this the comparison above would also pass if neither side had worked anything
        // out.
        EXPECT_NE(state.Tech.WorkUpDistance, TaggedValue());
    }
}

TEST(PeriodStep, ASecondCalculateKeepsTheFirstAsLastInputs) {
    Decval state;
    StepRecorder w;
    w.boxes = test::buyCase();
    runPeriodStep(state, 6, kPattern4, w.window());
    // Taken as a copy, because the next step writes over the period this reference would point to.
    const TechPeriod first = state.Tech.period(6);
    runPeriodStep(state, 6, kPattern4, w.window());
    const TechLastInput& last = state.Tech.lastInput(6);
    EXPECT_EQ(last.CurPrize, first.CurPrize);
    EXPECT_EQ(last.CurRsi, first.CurRsi);
    EXPECT_EQ(last.LastPrize, first.LastPrize);
    EXPECT_EQ(last.LastRsi, first.LastRsi);
    EXPECT_EQ(last.LastTopRsi, first.LastTopRsi);
    EXPECT_EQ(last.LastTopPrize, first.LastTopPrize);
    EXPECT_EQ(last.LastBtmRsi, first.LastBtmRsi);
    EXPECT_EQ(last.LastBtmPrize, first.LastBtmPrize);
    // The previous target is a double now: the buy target with its decimals.
    EXPECT_EQ(last.Target, TaggedValue::real(1.25176357142857));
    w.boxes.CurRSI = QStringLiteral("40");
    runPeriodStep(state, 6, kPattern4, w.window());
    // The last inputs reach one Calculate back: the third run moves the second's 60 there while
    // the period itself takes 40.
    EXPECT_EQ(state.Tech.lastInput(6).CurRsi, text("60"));
    EXPECT_EQ(state.Tech.period(6).CurRsi, text("40"));
}

TEST(PeriodStep, LastInputsAreExactCopiesKindIncluded) {
    Decval state;
    // The reset fills the inputs with int16 zeros, a kind that box texts never have, so a copy
    // that went by way of text would be noticed.
    resetTechnical(state.Tech);
    StepRecorder w;
    w.boxes = test::buyCase();
    runPeriodStep(state, 1, kPattern4, w.window());
    const TechLastInput& last = state.Tech.lastInput(1);
    EXPECT_EQ(last.CurPrize, TaggedValue::int16(0));
    EXPECT_EQ(last.LastBtmPrize, TaggedValue::int16(0));
    // The target is the exception to the exact copy: it is turned into a double.
    EXPECT_EQ(last.Target, TaggedValue::real(0));
}

TEST(PeriodStep, AnEmptyPreviousTargetReadsZero) {
    // Next stores TVAL's text as it stands, also an empty one; the next
    // Calculate of the period still stores.
    for (const char* previous : {"", "abc", "2.5"}) {
        Decval state;
        test::giveTarget(state.Tech, 3, previous);
        StepRecorder w;
        w.boxes = test::buyCase();
        EXPECT_EQ(runPeriodStep(state, 3, kPattern4, w.window()), StepOutcome::Stored);
        // The texts "" and "abc" become 0 instead of stopping the step, while "2.5" keeps its
        // value.
        EXPECT_EQ(state.Tech.lastInput(3).Target,
                  TaggedValue::real(QString::fromLatin1(previous) == "2.5" ? 2.5 : 0))
            << previous;
        EXPECT_TRUE(hasTarget(state.Tech.period(3)));
    }
}

TEST(PeriodStep, ALinestValueThatIsNoNumberFailsAtTheLastWrite) {
    for (const char* linest : {"", "old text", "1.2357x"}) {
        Decval state;
        // A value that no box supplies, so that an untouched LinestValue can be told from a
        // rewritten one.
        state.Tech.estimate(5).LinestValue = TaggedValue::real(9.5);
        StepRecorder w;
        w.boxes = test::buyCase();
        w.estimates.LinestValue = QString::fromLatin1(linest);
        // "1.2357x" fails too: the whole text must be a number, a leading one is not enough.
        // Nothing is rolled back, so the period is left with new values beside the old
        // LinestValue.
        EXPECT_THROW(runPeriodStep(state, 5, kPattern4, w.window()), ConversionError) << linest;
        EXPECT_FALSE(w.calls.contains(QStringLiteral("chart 5")));
        // Everything else of the period is stored.
        EXPECT_EQ(state.Tech.period(5).Target, text("1.25176357142857"));
        EXPECT_EQ(state.Tech.estimate(5).Average, text("1.2303"));
        EXPECT_EQ(state.Tech.target(5).DownTarget.kind(), TaggedValue::Kind::Double);
        EXPECT_EQ(state.Tech.estimate(5).LinestValue, TaggedValue::real(9.5));
    }
}

TEST(PeriodStep, APriceThatIsNoNumberStopsBeforeAnythingIsShown) {
    for (const char* price : {"1.25x", "1,2345", ""}) {
        Decval state;
        StepRecorder w;
        w.boxes = test::buyCase();
        w.boxes.CurPrize = QString::fromLatin1(price);
        EXPECT_THROW(runPeriodStep(state, 0, kPattern4, w.window()), ConversionError) << price;
        EXPECT_EQ(w.calls, QStringList{"inputs"});
        // Not even the work values or CrLf have changed, so the prices are converted before the
        // first write. An undecided step differs here: it leaves its work values behind.
        EXPECT_EQ(state, Decval{});
    }
}

TEST(PeriodStep, AChartThatFailsLeavesThePeriodStored) {
    Decval state;
    StepRecorder w;
    w.boxes = test::sellCase();
    // The chart comes after the last write, so its error reaches the caller with the period
    // already complete in the store.
    w.onChart = [](int) { throw ChartPropertyError("Invalid property value"); };
    EXPECT_THROW(runPeriodStep(state, 9, kPattern4, w.window()), ChartPropertyError);
    EXPECT_EQ(state.Tech.estimate(9).LinestValue, TaggedValue::real(1.2357));
}

TEST(Completion, ATargetIsItsLeadingNumberNotZero) {
    struct Case {
        TaggedValue target;
        bool has;
    };
    // Zero counts as no target in each kind and spelling, and so does text without a number. The
    // sign does not matter, and "0.647819" guards against reading only the whole part.
    const Case cases[] = {{TaggedValue(), false},
                          {text(""), false},
                          {text("0"), false},
                          {text("0.0000"), false},
                          {TaggedValue::int16(0), false},
                          {TaggedValue::int32(0), false},
                          {text("abc"), false},
                          {text("1.25176357142857"), true},
                          {text("0.647819"), true},
                          {text("-1"), true},
                          {TaggedValue::real(0.5), true},
                          {text("1,320"), true}};
    for (const Case& c : cases) {
        TechPeriod r;
        r.Target = c.target;
        EXPECT_EQ(hasTarget(r), c.has) << c.target.toText().toStdString();
    }
}

TEST(Completion, TheLastMissingPeriodCompletes) {
    Decval state;
    // Fills nine periods directly, so that the single real step for period 7 decides completeness.
    for (int k = 0; k < kPeriodCount; ++k)
        if (k != 7)
            test::giveTarget(state.Tech, k, "1.2");
    EXPECT_FALSE(allPeriodsHaveTarget(state.Tech));
    StepRecorder w;
    w.boxes = test::sellCase();
    runPeriodStep(state, 7, kPattern4, w.window());
    EXPECT_TRUE(allPeriodsHaveTarget(state.Tech));
    // A target of exactly 0 is none.
    w.boxes = test::techInputs("100", "60", "65", "70", "110", "30", "1");
    runPeriodStep(state, 7, kPattern4, w.window());
    // The distance is 100 * (60 - 30) / 30 / 100 = 1, which takes the last bottom 1 down to 0. The
    // step still stores it over the good target, so a complete set becomes incomplete again.
    EXPECT_EQ(w.tval, "0");
    EXPECT_FALSE(allPeriodsHaveTarget(state.Tech));
}

TEST(Move, GoesToTheNextPeriodOrBackToTheHighestMissingOne) {
    Technical store;
    for (int k = 0; k < kPeriodCount; ++k) test::giveTarget(store, k, "1.2");
    EXPECT_EQ(movesAfterCalculate(store, 3), std::vector<int>{4});
    EXPECT_EQ(movesAfterCalculate(store, 0), std::vector<int>{1});
    EXPECT_EQ(movesAfterCalculate(store, 8), std::vector<int>{9});
    // After Yearly: each missing period in turn, the highest ends selected.
    EXPECT_EQ(movesAfterCalculate(store, 9), std::vector<int>{});
    store.period(2).Target = TaggedValue();
    store.period(6).Target = TaggedValue::int16(0);
    // The list is in ascending order and is meant to be applied in turn, so its last entry is the
    // period left selected.
    EXPECT_EQ(movesAfterCalculate(store, 9), (std::vector<int>{2, 6}));
    // Read as the completion check reads them: an empty text and a text
    // that is no number count as no target, and nothing fails.
    test::giveTarget(store, 0, "");
    test::giveTarget(store, 4, "abc");
    test::giveTarget(store, 5, "0.00");
    EXPECT_EQ(movesAfterCalculate(store, 9), (std::vector<int>{0, 2, 4, 5, 6}));
    // Yearly itself is never chosen again.
    store.period(9).Target = TaggedValue();
    EXPECT_EQ(movesAfterCalculate(store, 9), (std::vector<int>{0, 2, 4, 5, 6}));
    // Without a current period there is no move, even though targets are missing here.
    EXPECT_EQ(movesAfterCalculate(store, std::nullopt), std::vector<int>{});
}

}  // namespace
