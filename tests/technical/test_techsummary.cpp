// The technical results handed to the Summary: its chart, the ten frames
// and the stop at the first undecided period.
#include "platform/errors.h"
#include "state/periods.h"
#include "technical/tech_fixture.h"
#include "technical/techsummary.h"
#include "technical/techtable.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;
using vs::test::text;

namespace {

const QString kPattern4 = QStringLiteral("###,###,###.####");

// Even periods bought, odd ones sold; Monthly's target is 0.
Technical tenPeriods() {
    // Every field the transfer tests read is filled here, so each test overwrites just the one it
    // is about and leaves the rest decided.
    Technical s;
    for (int k = 0; k < kPeriodCount; ++k) {
        TechPeriod& r = s.period(k);
        // The direction comes from comparing CurRsi with LastRsi: 60 against 45.5 is a rise and is
        // shown as "Up to", 40 against 45.5 a fall, shown as "Down to".
        const bool buy = k % 2 == 0;
        r.CurRsi = text(buy ? "60" : "40");
        r.LastRsi = text("45.5");
        // Target is a text here, while UpTarget and DownTarget below are reals. A bought period
        // repeats its up value, a sold one its down value: k = 2 gives 1.252, k = 3 gives 1.197.
        r.Target = TaggedValue::text(QString::number(buy ? 1.25 + 0.001 * k : 1.2 - 0.001 * k));
        s.target(k).UpTarget = TaggedValue::real(1.25 + 0.001 * k);
        s.target(k).DownTarget = TaggedValue::real(1.2 - 0.001 * k);
    }
    // A target of 0 is shown as "0" in the legend and the frame, but the chart draws the current
    // price at that point, so the curve does not drop to zero.
    s.period(6).Target = TaggedValue::int16(0);
    return s;
}

// A Summary whose frames hold "old" texts, and a count of its renders.
struct Summary {
    // The "old" texts tell a frame the transfer left alone from one it wrote, even one written as
    // empty. The viewer captures this, so a Summary must stay where it was built.
    Summary() {
        store.content().target.fill(QStringLiteral("old"));
        store.content().direction.fill(QStringLiteral("old"));
        store.setViewer(this, [this] { ++told; });
    }
    SummaryStore store;
    int told = 0;
};

TEST(SummaryTransfer, TenDecidedPeriods) {
    Summary summary;
    const Technical s = tenPeriods();
    // An empty result means that no period was undecided. Otherwise the result is the index of the
    // first undecided one.
    EXPECT_EQ(techSummaryTransfer(summary.store, s, QStringLiteral("1.2345"), kPattern4),
              std::nullopt);
    EXPECT_EQ(summary.told, 1);
    const ChartModel& c = summary.store.content().techniGraph;
    // The start price and the ten periods make eleven, for the sets as for the points.
    EXPECT_EQ(c.numSets(), 11);
    EXPECT_EQ(c.numPoints(), 11);
    EXPECT_EQ(c.auxiliary(), 0);
    const QStringList legends{"Start =1.2345", "5m = 1.25",  "15m = 1.199", "30m = 1.252",
                              "H = 1.197",     "D = 1.254",  "W = 1.195",   "M = 0",
                              "3M = 1.193",    "6M = 1.258", "Y = 1.191"};
    for (int set = 1; set <= 11; ++set) EXPECT_EQ(c.legend(set), legends[set - 1]) << set;
    // Sets 1 and 2 carry the same curve. Point 1 is the start price, so period k sits at point k +
    // 2.
    for (int set = 1; set <= 2; ++set) {
        EXPECT_DOUBLE_EQ(*c.data(set, 1), 1.2345);
        for (int k = 0; k < kPeriodCount; ++k) {
            const double want = k == 6 ? 1.2345 : s.period(k).Target.toNumber();
            EXPECT_DOUBLE_EQ(*c.data(set, k + 2), want) << k;
        }
    }
    // The third set has a legend but no value at its first point.
    EXPECT_FALSE(c.data(3, 1));
    EXPECT_EQ(c.label(1), "Start");
    for (int k = 0; k < kPeriodCount; ++k) EXPECT_EQ(c.label(k + 2), techRow(k).nextLabel);
    EXPECT_EQ(c.label(2), "5N");
    EXPECT_EQ(c.label(5), "HN");
    // The range comes from the up and down targets, not from the drawn ones: Yearly is sold and
    // drawn at 1.191, yet its up target 1.25 + 0.009 sets the top.
    EXPECT_DOUBLE_EQ(c.yAxisMax(), 1.259);
    EXPECT_DOUBLE_EQ(c.yAxisMin(), 1.191);  // with its decimals
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
    const SummaryContent& f = summary.store.content();
    for (int k = 0; k < kPeriodCount; ++k) {
        EXPECT_EQ(f.target[std::size_t(k)], s.period(k).Target.toText()) << k;
        EXPECT_EQ(f.direction[std::size_t(k)], k % 2 ? "Down to" : "Up to") << k;
    }
    EXPECT_EQ(f.target[6], "0");
}

TEST(SummaryTransfer, StopsAtTheFirstUndecidedPeriod) {
    Summary summary;
    Technical s = tenPeriods();
    // "45.50" and "45.5" differ as texts but are equal as numbers, and that is enough to leave the
    // period undecided.
    s.period(3).CurRsi = text("45.50");
    // A second undecided period further on must not change the answer, which stays 3.
    s.period(7).CurRsi = text("45.5");
    EXPECT_EQ(techSummaryTransfer(summary.store, s, QStringLiteral("1.2345"), kPattern4), 3);
    EXPECT_EQ(techUnknownDirection(3),
              "From Hourly Periode, I still don't know the direction of moving prize");
    const SummaryContent& f = summary.store.content();
    // The target of the undecided period is still written. The stop comes between its target and
    // its direction.
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(f.target[std::size_t(k)], s.period(k).Target.toText());
    for (int k = 0; k <= 2; ++k) EXPECT_NE(f.direction[std::size_t(k)], "old") << k;
    for (int k = 3; k < kPeriodCount; ++k) EXPECT_EQ(f.direction[std::size_t(k)], "old") << k;
    for (int k = 4; k < kPeriodCount; ++k) EXPECT_EQ(f.target[std::size_t(k)], "old") << k;
    // The chart is complete all the same.
    EXPECT_EQ(f.techniGraph.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(summary.told, 1);

    s.period(0).CurRsi = text("45.5");
    // A fresh Summary is needed, as the frames of the first one no longer all hold "old". The
    // expected 0 is a period index, not the empty result of a full transfer.
    Summary first;
    EXPECT_EQ(techSummaryTransfer(first.store, s, QStringLiteral("1.2345"), kPattern4), 0);
    EXPECT_EQ(first.store.content().target[0], "1.25");
    EXPECT_EQ(first.store.content().direction[0], "old");
    EXPECT_EQ(first.store.content().target[1], "old");
}

TEST(SummaryTransfer, AnEmptyTargetTakesTheCurrentPrice) {
    Summary summary;
    Technical s = tenPeriods();
    // A value that was never set and an empty text are treated alike. Periods 2 and 4 land on
    // points 4 and 6.
    s.period(2).Target = TaggedValue();
    s.period(4).Target = text("");
    techSummaryTransfer(summary.store, s, QStringLiteral("1.2345"), kPattern4);
    const ChartModel& c = summary.store.content().techniGraph;
    EXPECT_DOUBLE_EQ(*c.data(1, 4), 1.2345);
    EXPECT_DOUBLE_EQ(*c.data(2, 6), 1.2345);
    EXPECT_EQ(c.legend(4), "30m = ");
    EXPECT_EQ(summary.store.content().target[2], "");
}

TEST(SummaryTransfer, ATargetThatIsNoNumberFailsAndChangesNothing) {
    Summary summary;
    ChartModel drawn;
    drawn.setDrawMode(ChartModel::kDraw);
    // The chart is given a draw mode but no data, so both a half-filled chart and a reset one
    // would show up after the failure.
    summary.store.content().techniGraph = drawn;
    Technical s = tenPeriods();
    // The bad target stands at period 5, so a transfer that wrote as it converted would already
    // have replaced frame 0.
    s.period(5).Target = text("1.195x");
    EXPECT_THROW(techSummaryTransfer(summary.store, s, QStringLiteral("1.2345"), kPattern4),
                 ConversionError);
    EXPECT_EQ(summary.told, 0);
    EXPECT_FALSE(summary.store.content().techniGraph.hasData());
    EXPECT_EQ(summary.store.content().techniGraph.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(summary.store.content().target[0], "old");
    // So does a current price that is no number.
    EXPECT_THROW(techSummaryTransfer(summary.store, tenPeriods(), QStringLiteral("abc"), kPattern4),
                 ConversionError);
}

TEST(SummaryTransfer, ASharedHighestUpTargetGivesTheYearlyOne) {
    Summary summary;
    Technical s = tenPeriods();
    // 1.25 is the highest value and belongs to periods 1 and 3, so the top becomes the last entry,
    // 1.17. The lowest down target, 1.05, is shared by periods 1 and 8, so the bottom becomes
    // Yearly's 1.191.
    const double up[kPeriodCount] = {1.21, 1.25, 1.23, 1.25, 1.22, 1.20, 1.24, 1.19, 1.18, 1.17};
    for (int k = 0; k < kPeriodCount; ++k) s.target(k).UpTarget = TaggedValue::real(up[k]);
    s.target(1).DownTarget = TaggedValue::real(1.05);
    s.target(8).DownTarget = TaggedValue::real(1.05);
    techSummaryTransfer(summary.store, s, QStringLiteral("1.2345"), kPattern4);
    EXPECT_DOUBLE_EQ(summary.store.content().techniGraph.yAxisMax(), 1.17);
    EXPECT_DOUBLE_EQ(summary.store.content().techniGraph.yAxisMin(), 1.191);
    // Now one period alone has the highest value, and that value is taken.
    s.target(3).UpTarget = TaggedValue::real(1.26);
    techSummaryTransfer(summary.store, s, QStringLiteral("1.2345"), kPattern4);
    EXPECT_DOUBLE_EQ(summary.store.content().techniGraph.yAxisMax(), 1.26);
}

}  // namespace
