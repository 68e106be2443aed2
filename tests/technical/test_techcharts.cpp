// The per-period chart in both branches, the page slots, the combined chart
// with its range rule, and Graph Type's cycle.
#include "platform/errors.h"
#include "state/decval.h"
#include "technical/calculation.h"
#include "technical/tech_fixture.h"
#include "technical/techcharts.h"
#include "technical/techtable.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;
using vs::test::kPattern4;
using vs::test::text;

namespace {

// Period k calculated from the boxes, as Calculate stores it.
Technical calculated(int k, const TechInputs& in) {
    // The state is local, so the returned store has one calculated period and start values in the
    // other nine. Going through runPeriodStep gives the charts the same kinds of stored value that
    // a real calculation leaves.
    Decval state;
    test::StepRecorder w;
    w.boxes = in;
    runPeriodStep(state, k, kPattern4, w.window());
    return state.Tech;
}

// Checks the layout both directions share: sets 1 and 2 hold the same six values, and sets 3 to 6
// exist but stay empty. Points and sets count from 1, the vectors from 0. The ASSERT lines keep
// the code below from reading a missing value, but they end this helper only and not the test that
// called it.
void expectPoints(const ChartModel& c, const std::vector<double>& values,
                  const QStringList& labels) {
    ASSERT_EQ(c.numSets(), 6);
    ASSERT_EQ(c.numPoints(), 6);
    for (int n = 1; n <= 6; ++n) {
        for (int set = 1; set <= 2; ++set) {
            ASSERT_TRUE(c.data(set, n)) << set << "," << n;
            EXPECT_NEAR(*c.data(set, n), values[std::size_t(n - 1)], 1e-12) << set << "," << n;
        }
        for (int set = 3; set <= 6; ++set) EXPECT_FALSE(c.data(set, n)) << set << "," << n;
        EXPECT_EQ(c.label(n), labels[n - 1]);
    }
}

// The six points rise from the last bottom to the target. The third is the current price plus the
// up distance, 1.2345 + 0.00176 = 1.23626, and the fifth lies 0.3 of that distance before the
// target. The legends show the same values in the price pattern, so 1.23626 reads "1.2363" and
// 1.25 gets no added zeros.
TEST(PeriodChart, ABuyRunsFromTheLastBottomToTheTarget) {
    const Technical store = calculated(0, test::buyCase());
    ChartModel c;
    drawMovingChart(c, store, 0, kPattern4);
    EXPECT_EQ(c.graphTitle(), "5 mnt Technical moving Analysis");
    EXPECT_EQ(c.bottomTitle(), "Move");
    EXPECT_EQ(c.leftTitle(), "Price");
    EXPECT_EQ(c.auxiliary(), 1);
    // The target has 15 digits here because the period stores the displayed text and the chart
    // reads it back; the unrounded sum would be 1.2517635714285714.
    const double target = 1.25176357142857;
    const double up = 0.0017635714285714286;
    expectPoints(
        c, {1.2, 1.2345, 1.2345 + up, 1.25, target - 0.3 * up, target},
        {"Last btm Prize", "CurPrize", "Next Move", "Last top Prize", "Savety Liq", "Est Target"});
    const QStringList legends{"1.2", "1.2345", "1.2363", "1.25", "1.2512", "1.2518"};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(c.legend(s), legends[s - 1]) << s;
    // In a buy the axis runs from the first point, the last bottom, up to the target. Both ends
    // are set by hand, which is why the style must be kGivenRange.
    EXPECT_DOUBLE_EQ(c.yAxisMin(), 1.2);
    EXPECT_DOUBLE_EQ(c.yAxisMax(), target);
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(c.thisSet(), 6);
    EXPECT_EQ(c.thisPoint(), 6);
}

TEST(PeriodChart, ASellRunsFromTheLastTopDownToItsTargetWithDecimals) {
    const Technical store = calculated(7, test::sellCase());
    ChartModel c;
    drawMovingChart(c, store, 7, kPattern4);
    EXPECT_EQ(c.graphTitle(), "3Monthly Technical moving Analysis");
    const double down = 0.00823;
    expectPoints(
        c, {1.25, 1.2345, 1.2345 - down, 1.2, 1.19177 + 0.3 * down, 1.19177},
        {"Last top Prize", "CurPrize", "Next Move", "Last btm Prize", "Savety Liq", "Est Target"});
    const QStringList legends{"1.25", "1.2345", "1.2263", "1.2", "1.1942", "1.1918"};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(c.legend(s), legends[s - 1]) << s;
    // The axis ends swap their sources: the last top is now the maximum and the target the
    // minimum.
    EXPECT_DOUBLE_EQ(c.yAxisMax(), 1.25);
    EXPECT_DOUBLE_EQ(c.yAxisMin(), 1.19177);
}

// As text "9" would sort above "10" and give a buy. The first label reveals the branch taken,
// since a sell starts at the last top and a buy at the last bottom.
TEST(PeriodChart, TheRsisAreComparedAsNumbers) {
    TechPeriod r;
    r.CurPrize = text("1.2345");
    r.LastTopPrize = text("1.25");
    r.LastBtmPrize = text("1.2");
    r.Target = text("1.19");
    r.DownDistance = TaggedValue::real(0);
    r.CurRsi = text("9");
    r.LastRsi = text("10");
    ChartModel c;
    drawPeriodChart(c, r, "t", kPattern4);
    EXPECT_EQ(c.label(1), "Last top Prize");
    // A down distance of 0: the next move is the current price, the safety
    // level the target.
    EXPECT_DOUBLE_EQ(*c.data(1, 3), 1.2345);
    EXPECT_DOUBLE_EQ(*c.data(1, 5), 1.19);
    // The same record is turned into a buy by swapping the RSIs. Its UpDistance is still empty,
    // and the drawing goes through without an exception.
    r.CurRsi = text("10");
    r.LastRsi = text("9");
    r.Target = text("1.26");
    drawPeriodChart(c, r, "t", kPattern4);
    EXPECT_EQ(c.label(1), "Last btm Prize");
}

// Equal RSIs give no direction, so there is nothing to plot, but the titles, the size and the draw
// mode are still set. The prices of period 2 are good ones from a calculation, so the RSIs alone
// keep the chart empty.
TEST(PeriodChart, EqualRsisGiveTitlesAndNoData) {
    Technical store = calculated(2, test::buyCase());
    store.period(2).CurRsi = text("50");
    store.period(2).LastRsi = text("50.00");
    ChartModel c;
    drawMovingChart(c, store, 1, kPattern4);  // never calculated: equal, empty
    drawMovingChart(c, store, 2, kPattern4);
    EXPECT_FALSE(c.hasData());
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(c.label(n).isEmpty());
        EXPECT_TRUE(c.legend(n).isEmpty());
    }
    EXPECT_EQ(c.graphTitle(), "30 mnt Technical moving Analysis");
    EXPECT_EQ(c.numSets(), 6);
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
}

// A failed drawing shows the order of the steps: set 1 is filled point by point before set 2
// begins, and the draw mode is set last. A chart left half filled therefore stays in kClear.
TEST(PeriodChart, APriceThatIsNoNumberStopsAtItsFirstUse) {
    Technical store = calculated(4, test::sellCase());
    // The target read for the safety level, the fifth value.
    store.period(4).Target = text("");
    ChartModel c;
    EXPECT_THROW(drawMovingChart(c, store, 4, kPattern4), ConversionError);
    EXPECT_TRUE(c.data(1, 4));
    EXPECT_FALSE(c.data(1, 5));
    EXPECT_FALSE(c.data(2, 1));
    EXPECT_EQ(c.drawMode(), ChartModel::kClear);
    // "1,320" reads as the whole number, "1.25x" as none.
    store.period(4).Target = text("1,320");
    drawMovingChart(c, store, 4, kPattern4);
    // The axis minimum of a sell is the target itself, not the smallest value found: 1320 is taken
    // although the last top is only 1.25.
    EXPECT_DOUBLE_EQ(c.yAxisMin(), 1320);
    // In a sell the last top is the first value read. That no data remains afterwards shows that a
    // drawing removes the previous values before it reads the new ones.
    store.period(4).LastTopPrize = text("1.25x");
    EXPECT_THROW(drawMovingChart(c, store, 4, kPattern4), ConversionError);
    EXPECT_FALSE(c.hasData());
}

// Odd periods are sold and even ones bought, so a slot that showed its neighbour's period would
// start with the wrong label. The viewer is told once for the whole page, not once per slot.
TEST(PageSlots, SlotKShowsPeriodKUnderThePagesTitles) {
    Decval state;
    for (int k = 0; k < kPeriodCount; ++k) {
        test::StepRecorder w;
        w.boxes = k % 2 ? test::sellCase() : test::buyCase();
        runPeriodStep(state, k, kPattern4, w.window());
    }
    GraphPageStore page;
    int told = 0;
    page.setViewer(&page, [&] { ++told; });
    drawTechPages(page, state.Tech, kPattern4);
    EXPECT_EQ(told, 1);
    for (int slot = 1; slot <= GraphPageStore::kSlots; ++slot) {
        const ChartModel& c = page.slot(slot);
        EXPECT_EQ(c.graphTitle(), techPageChartTitle(slot));
        // A chart drawn directly from the same period serves as the reference, so the page is
        // checked against drawPeriodChart and not against copied numbers.
        ChartModel same;
        drawPeriodChart(same, state.Tech.period(slot), techPageChartTitle(slot), kPattern4);
        EXPECT_EQ(c.label(1), same.label(1)) << slot;
        EXPECT_EQ(c.legend(6), same.legend(6)) << slot;
        EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
    }
    EXPECT_EQ(page.slot(7).graphTitle(), "3 Monthly Technical move Analysis");
    EXPECT_EQ(page.slot(1).label(1), "Last top Prize");  // 15 Minute sold
    EXPECT_EQ(page.slot(2).label(1), "Last btm Prize");  // 30 Minute bought
}

// Slots are drawn in rising order and each finished one stays, so the page can end up partly new.
// The viewer is still told once before the exception leaves, so that it can show the slots that
// did change.
TEST(PageSlots, AFailingSlotStopsThePageAndKeepsTheSlotsBefore) {
    Decval state;
    for (int k = 0; k < kPeriodCount; ++k) {
        test::StepRecorder w;
        w.boxes = test::buyCase();
        runPeriodStep(state, k, kPattern4, w.window());
    }
    GraphPageStore page;
    page.clearSlot(3);
    // In a buy the current price is the second value, so one point is already known when the
    // drawing fails. Slot 4 still has no data below: a half-filled chart does not reach the page.
    state.Tech.period(4).CurPrize = text("abc");
    int told = 0;
    page.setViewer(&page, [&] { ++told; });
    EXPECT_THROW(drawTechPages(page, state.Tech, kPattern4), ConversionError);
    EXPECT_EQ(told, 1);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(page.slot(slot).drawMode(), ChartModel::kDraw);
    // The failing slot and those after it keep what they showed.
    for (int slot = 4; slot <= 9; ++slot) {
        EXPECT_EQ(page.slot(slot).drawMode(), ChartModel::kClear) << slot;
        EXPECT_FALSE(page.slot(slot).hasData()) << slot;
    }
}

// The second argument chooses the highest or the lowest value. In the first row 110.45 occurs at 1
// and 4, so the answer is 9, although 110.25 there is not an extreme. In the second row 106 occurs
// once, at 3, and wins.
TEST(RangeRule, AUniqueExtremeWinsASharedOneGivesWayToYearly) {
    using V = std::array<double, kPeriodCount>;
    const V up{110.20, 110.45, 110.30, 110.10, 110.45, 110.00, 109.90, 110.35, 110.15, 110.25};
    EXPECT_EQ(boundingPeriod(up, true), 9);
    const V down{108, 107, 109, 106, 108, 107, 109, 108, 107, 108};
    EXPECT_EQ(boundingPeriod(down, false), 3);
    const V summary{1.21, 1.25, 1.23, 1.25, 1.22, 1.20, 1.24, 1.19, 1.18, 1.17};
    EXPECT_EQ(boundingPeriod(summary, true), 9);
    V first = summary;
    first[3] = 1.26;
    EXPECT_EQ(boundingPeriod(first, true), 3);
    V yearly = summary;
    yearly[9] = 1.30;
    EXPECT_EQ(boundingPeriod(yearly, true), 9);
    EXPECT_EQ(boundingPeriod(summary, false), 9);
    V lowShared = down;
    lowShared[7] = 106;
    EXPECT_EQ(boundingPeriod(lowShared, false), 9);
    // Nothing stored compares as 0.
    Technical store;
    // With the other nine fields counting as 0, a single 1.3 is the only highest value and a
    // single -0.5 the only lowest. A positive lone down target would leave nine shared zeros as
    // the lowest and give Yearly.
    store.target(5).UpTarget = TaggedValue::real(1.3);
    store.target(2).DownTarget = TaggedValue::real(-0.5);
    EXPECT_EQ(upperBoundPeriod(store), 5);
    EXPECT_EQ(lowerBoundPeriod(store), 2);
}

// Ten decided periods: even ones bought, odd ones sold; period 6 has a
// target of 0.
Technical tenPeriods() {
    // The figures are simple enough to follow by hand: bought targets rise from 1.25 and sold ones
    // fall from 1.2, by 0.001 per period. The up distance 0.01 and down distance 0.02 give safety
    // gaps of 0.003 and 0.006, so a wrong choice of side shows in the legend.
    Technical s;
    for (int k = 0; k < kPeriodCount; ++k) {
        TechPeriod& r = s.period(k);
        const bool buy = k % 2 == 0;
        r.CurRsi = text(buy ? "60" : "40");
        r.LastRsi = text("45.5");
        r.Target = TaggedValue::text(QString::number(buy ? 1.25 + 0.001 * k : 1.2 - 0.001 * k));
        r.UpDistance = TaggedValue::real(0.01);
        r.DownDistance = TaggedValue::real(0.02);
        s.target(k).UpTarget = TaggedValue::real(1.25 + 0.001 * k);
        s.target(k).DownTarget = TaggedValue::real(1.2 - 0.001 * k);
    }
    // This replaces the period's own target only; target(6) keeps its two figures, so the range of
    // the combined chart is not affected by the zero.
    s.period(6).Target = TaggedValue::int16(0);
    return s;
}

// The 21 points are one start and two for each period: period k takes 2k + 2 and 2k + 3, so
// Hourly, k = 3, has 8 and 9. The legend of the first of the two names the safety level, while its
// plotted value is the current price.
TEST(CombinedChart, LegendsValuesLabelsAndRange) {
    const Technical s = tenPeriods();
    ChartModel c;
    drawCombinedChart(c, s, QStringLiteral("1.2345"), kPattern4);
    EXPECT_EQ(c.numSets(), 21);
    EXPECT_EQ(c.numPoints(), 21);
    EXPECT_EQ(c.auxiliary(), 0);
    EXPECT_EQ(c.legend(1), "Start =1.2345");
    EXPECT_EQ(c.legend(2), "Savety 5mnt = 1.247");  // 1.25 - 0.003
    EXPECT_EQ(c.legend(3), "5mnt Trg = 1.25");
    EXPECT_EQ(c.legend(4), "Savety 15mnt = 1.205");   // 1.199 + 0.006
    EXPECT_EQ(c.legend(8), "Savety Hourly = 1.203");  // 1.197 + 0.006
    // The zero target: its own legend shows 0, its next point the price.
    EXPECT_EQ(c.legend(14), "Savety Monthly = -0.003");
    EXPECT_EQ(c.legend(15), "Monthly Trg = 0");
    EXPECT_EQ(c.legend(16), "Savety 3Monthly = 1.199");  // 1.193 + 0.006
    EXPECT_EQ(c.legend(17), "3Monthly Trg = 1.193");
    EXPECT_EQ(c.legend(18), "Savety 6Monthly = 1.255");  // 1.258 - 0.003
    EXPECT_EQ(c.legend(21), "Yearly Trg = 1.191");
    for (int set = 1; set <= 2; ++set) {
        EXPECT_DOUBLE_EQ(*c.data(set, 1), 1.2345);
        for (int k = 0; k < kPeriodCount; ++k) {
            EXPECT_DOUBLE_EQ(*c.data(set, 2 * k + 2), 1.2345);
            // A target of 0 would pull the line down to the bottom, so the current price is
            // plotted in its place. The other nine periods plot their own target.
            const double next = k == 6 ? 1.2345 : s.period(k).Target.toNumber();
            EXPECT_DOUBLE_EQ(*c.data(set, 2 * k + 3), next) << k;
        }
    }
    for (int set = 3; set <= 21; ++set) EXPECT_FALSE(c.data(set, 1)) << set;
    // The texts are written last.
    EXPECT_EQ(c.label(1), "Start");
    for (int k = 0; k < kPeriodCount; ++k) {
        EXPECT_EQ(c.label(2 * k + 2), techRow(k).currentLabel);
        EXPECT_EQ(c.label(2 * k + 3), techRow(k).nextLabel);
    }
    EXPECT_EQ(c.label(8), "HC");
    EXPECT_EQ(c.label(21), "YN");
    // The highest UpTarget is Yearly's alone; the lowest DownTarget too,
    // with its decimals.
    EXPECT_DOUBLE_EQ(c.yAxisMax(), 1.259);
    EXPECT_DOUBLE_EQ(c.yAxisMin(), 1.191);
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
}

// The combined chart has to write a safety level for every period, so equal RSIs count as the up
// side here, unlike in the period chart, which stays empty. Period 3 guards the comparison as
// numbers: "10.20" sorts below "9.50" as text.
TEST(CombinedChart, EqualRsisTakeTheUpSafetyLevel) {
    Technical s = tenPeriods();
    s.period(1).CurRsi = text("45.50");  // equal to 45.5
    s.period(3).CurRsi = text("10.20");
    s.period(3).LastRsi = text("9.50");  // a rise
    ChartModel c;
    drawCombinedChart(c, s, QStringLiteral("1.2345"), kPattern4);
    EXPECT_EQ(c.legend(4), "Savety 15mnt = 1.196");   // 1.199 - 0.003
    EXPECT_EQ(c.legend(8), "Savety Hourly = 1.194");  // 1.197 - 0.003
}

// Periods 2 and 5 share the highest value and 0 and 4 the lowest, so both ends come from period 9.
// Its 1.195 is not even the next lowest, since period 8 has 1.192: the rule goes straight to
// Yearly and does not look for a runner-up.
TEST(CombinedChart, ASharedExtremeFallsBackToYearly) {
    Technical s = tenPeriods();
    s.target(2).UpTarget = TaggedValue::real(1.3);
    s.target(5).UpTarget = TaggedValue::real(1.3);
    s.target(9).DownTarget = TaggedValue::real(1.195);
    s.target(0).DownTarget = TaggedValue::real(1.1);
    s.target(4).DownTarget = TaggedValue::real(1.1);
    ChartModel c;
    drawCombinedChart(c, s, QStringLiteral("1.2345"), kPattern4);
    EXPECT_DOUBLE_EQ(c.yAxisMax(), 1.259);
    EXPECT_DOUBLE_EQ(c.yAxisMin(), 1.195);
}

// A target that is an empty text fails, whereas the Integer 0 of period 6 is accepted. The second
// call uses a fresh, good store, so the price is the only possible cause.
TEST(CombinedChart, AnEmptyTargetOrABadPriceFails) {
    Technical s = tenPeriods();
    s.period(5).Target = text("");
    ChartModel c;
    EXPECT_THROW(drawCombinedChart(c, s, QStringLiteral("1.2345"), kPattern4), ConversionError);
    EXPECT_EQ(c.drawMode(), ChartModel::kClear);
    EXPECT_THROW(drawCombinedChart(c, tenPeriods(), QStringLiteral("1.2345x"), kPattern4),
                 ConversionError);
}

// The three targets get the same data but keep their own settings: the graph type 2 chosen for one
// chart is neither overwritten nor carried over to the enlarged one.
TEST(CombinedChart, BothTargetsAndThePageAreDrawnAlike) {
    Technical s = tenPeriods();
    TechGraphStore enlarged;
    int toldEnlarged = 0;
    enlarged.setViewer(&enlarged, [&] { ++toldEnlarged; });
    GraphPageStore page;
    ChartModel own;
    own.setGraphType(2);
    drawTechGraphs(enlarged, own, page, s, QStringLiteral("1.2345"), kPattern4);
    EXPECT_EQ(toldEnlarged, 1);
    EXPECT_EQ(own.graphType(), 2);
    EXPECT_EQ(enlarged.content().graph1.graphType(), 0);
    for (int p = 1; p <= 21; ++p) {
        EXPECT_EQ(own.label(p), enlarged.content().graph1.label(p));
        EXPECT_EQ(own.legend(p), enlarged.content().graph1.legend(p));
        EXPECT_EQ(own.data(1, p), enlarged.content().graph1.data(1, p));
    }
    // The test periods have no prices stored, yet slot 9 is drawn: a value that was never set does
    // not stop the drawing as an empty text does.
    EXPECT_EQ(page.slot(9).drawMode(), ChartModel::kDraw);
    EXPECT_EQ(page.slot(9).legend(6), "1.191");
    // A failure leaves every chart as it was.
    s.period(0).Target = text("");
    // Legend 3 shows the target of period 0, the very value that is now bad, so it would be the
    // first to reveal a chart drawn in place.
    ChartModel before = own;
    EXPECT_THROW(drawTechGraphs(enlarged, own, page, s, QStringLiteral("1.2345"), kPattern4),
                 ConversionError);
    EXPECT_EQ(own.legend(3), before.legend(3));
    EXPECT_EQ(enlarged.content().graph1.legend(3), "5mnt Trg = 1.25");
}

// The counter starts empty and counts as 0, so the first press gives 1. After 3 the next press
// returns both the chart and the counter to 0, and the count starts again. The counter must end as
// an Integer that agrees with the chart's type.
TEST(GraphType, CountsUpAndGoesBackToZeroWhenRefused) {
    TaggedValue counter;
    ChartModel c;
    std::vector<int> types;
    for (int press = 0; press < 6; ++press) {
        stepGraphType(counter, c);
        types.push_back(c.graphType());
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(counter, TaggedValue::int16(2));
}

}  // namespace
