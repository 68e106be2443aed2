/*
 * Carries the stored technical results into the Summary: a chart of the current price and the
 * period targets, then a target text and direction caption per period. techSummaryTransfer draws
 * on a copy of the Summary's chart, puts it back, fills the frames and announces the change. The
 * chart covers all periods, while the frames stop at the first undecided one.
 */
#include "technical/techsummary.h"

#include "platform/numbers.h"
#include "state/periods.h"
#include "technical/recommendation.h"
#include "technical/storedvalue.h"
#include "technical/techcharts.h"
#include "technical/techtable.h"

namespace vs::tech {
namespace {

// A target the chart leaves at the current price: nothing stored, an empty
// text or zero. Any other text must be a number.
bool missingTarget(const TaggedValue& target) {
    if (target.isEmpty())
        return true;
    // A text of "0.00" counts as missing just as "" does, while "abc" makes strictNumber throw and
    // ends the drawing.
    if (target.kind() == TaggedValue::Kind::Text)
        return target.toText().isEmpty() || num::strictNumber(target.toText()) == 0;
    return target.toNumber() == 0;
}

}  // namespace

void drawSummaryChart(ChartModel& chart, const Technical& store, const QString& curPrize,
                      const QString& pricePattern) {
    constexpr int kPoints = kPeriodCount + 1;
    openAllPeriodsChart(chart, kPoints, curPrize, pricePattern);
    // Legends 2 to 11 belong to periods 0 to 9, the same offset of two that the points use.
    for (int k = 0; k < kPeriodCount; ++k) {
        chart.setThisSet(k + 2);
        chart.setLegendText(QString::fromLatin1(techRow(k).summaryLegend) +
                            formatStored(store.period(k).Target, pricePattern));
    }
    // Point p > 1 belongs to period p - 2.
    auto value = [&](int p) {
        chart.setThisPoint(p);
        if (p == 1) {
            chart.setGraphData(curPrize);
            return;
        }
        const TaggedValue& target = store.period(p - 2).Target;
        if (missingTarget(target))
            chart.setGraphData(curPrize);
        else
            setStoredData(chart, target);
    };
    for (int set = 1; set <= 2; ++set) {
        const bool texts = set == 2;
        // Set 1 is labelled with the prices themselves, set 2 with "Start" and the periods' names;
        // both sets hold the same values.
        auto label = [&](int p) {
            chart.setThisPoint(p);
            if (texts)
                chart.setLabelText(p == 1 ? QStringLiteral("Start")
                                          : QString::fromLatin1(techRow(p - 2).nextLabel));
            else if (p == 1)
                chart.setLabelText(curPrize);
            else
                setStoredLabel(chart, store.period(p - 2).Target);
        };
        // Both lambdas write into the set chosen here. Each selects its own point, which matters
        // because points 1 and 2 get both their values before either label.
        chart.setThisSet(set);
        value(1);
        value(2);
        label(1);
        label(2);
        for (int p = 3; p <= kPoints; ++p) {
            value(p);
            label(p);
        }
    }
    // The top of the range comes from one period's UpTarget and the bottom from another lookup's
    // DownTarget, so the two may belong to different periods.
    setStoredYMax(chart, store.target(upperBoundPeriod(store)).UpTarget);
    setStoredYMin(chart, store.target(lowerBoundPeriod(store)).DownTarget);
    chart.setDrawMode(ChartModel::kDraw);
}

std::optional<int> techSummaryPeriods(SummaryContent& summary, const Technical& store) {
    for (int k = 0; k < kPeriodCount; ++k) {
        const TechPeriod& r = store.period(k);
        summary.target[std::size_t(k)] = r.Target.toText();
        const Direction d = rsiDirection(r.CurRsi, r.LastRsi);
        // The target is already written at this point. If period 3 is the first undecided one,
        // targets 0 to 3 are new, captions 0 to 2 are new, and 3 is returned.
        if (d == Direction::Undecided)
            return k;
        summary.direction[std::size_t(k)] =
            QString::fromLatin1(d == Direction::Up ? kUpCaption : kDownCaption);
    }
    return std::nullopt;
}

std::optional<int> techSummaryTransfer(SummaryStore& summary, const Technical& store,
                                       const QString& curPrize, const QString& pricePattern) {
    ChartModel chart = summary.content().techniGraph;
    drawSummaryChart(chart, store, curPrize, pricePattern);
    summary.content().techniGraph = chart;
    const std::optional<int> undecided = techSummaryPeriods(summary.content(), store);
    // Reached also when an undecided period cut the frames short, since the chart and the earlier
    // frames have changed by then.
    summary.changed();
    return undecided;
}

}  // namespace vs::tech
