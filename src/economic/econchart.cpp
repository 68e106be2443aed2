/*
 * Draws the economic estimate chart into the window's three graphs, the Summary's graph or a
 * graph-page slot. Each target's entry point pairs its charts with estimates and hands them, with
 * a profile, to one routine, which runs the opening writes, reads the prices during the
 * large-price test and then fills the body of each chart still live. Failure has two levels:
 * unreadable prices end the whole target, while a bad estimate or a refused write ends one chart.
 * The entry points turn those two results into a message, a bool or an exception.
 */
#include "economic/econchart.h"

#include "results/chartrules.h"

#include "platform/numbers.h"

#include <vector>

namespace vs::econ {
namespace {

// What differs between the targets: the writes before the chart's body, in
// the target's order, and the graph title's ending.
struct Profile {
    std::vector<ChartOpening> opening;
    // The graph title names the estimate; without one drawn it is not
    // written. Otherwise it ends in " Analysis" alone.
    bool estimateInTitle;
};

const Profile kWindow{{ChartOpening::DataReset, ChartOpening::GivenRange, ChartOpening::LargeValues,
                       ChartOpening::ModeFlagOn, ChartOpening::GraphTitle,
                       ChartOpening::BottomTitle, ChartOpening::LeftTitle},
                      true};
// The order of the steps decides what a failed price test leaves behind. Here the test stands
// before DataReset and ModeFlagOn, so the Summary's chart keeps its old data; in the other two
// profiles the reset has already happened.
const Profile kSummary{{ChartOpening::GivenRange, ChartOpening::LargeValues,
                        ChartOpening::DataReset, ChartOpening::ModeFlagOn, ChartOpening::GraphTitle,
                        ChartOpening::BottomTitle, ChartOpening::LeftTitle},
                       false};
const Profile kPage{{ChartOpening::DataReset, ChartOpening::ModeFlagOn, ChartOpening::GivenRange,
                     ChartOpening::LargeValues, ChartOpening::GraphTitle, ChartOpening::BottomTitle,
                     ChartOpening::LeftTitle},
                    true};

// One chart of a target and the estimate it draws (none: no G button bold).
struct Drawing {
    ChartModel* chart;
    std::optional<int> estimate;
    bool live = true;  // still to be drawn
};

// All or nothing: one box that is not strictly a number gives no prices at all, so later code can
// count on seven.
std::optional<std::array<double, 7>> strictPrices(const EconInputs& in) {
    std::array<double, 7> prices{};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto v = num::tryStrictNumber(in[kPriceBoxes[i]]);
        if (!v)
            return std::nullopt;
        prices[i] = *v;
    }
    return prices;
}

// Large when a price, or an estimate that reads as a number, is above 9999.
// An estimate that is no number fails only the chart that draws it.
bool anyLarge(const EconInputs& in, const std::array<double, 7>& prices) {
    // The comparison is strict, so 9999 itself is not large. All three estimates count, whichever
    // one a chart draws: with every price below 9999 and a second estimate of 10000, the first and
    // third charts are switched to the automatic range too.
    for (double p : prices)
        if (p > kLargePrice)
            return true;
    for (EconBox b : kPriceEstimateBoxes)
        if (const auto v = num::tryStrictNumber(in[b]); v && *v > kLargePrice)
            return true;
    return false;
}

// Point 8's label: the typed value in the given-value mode, else the drawn
// estimate's next value; none without an estimate.
std::optional<double> pointEightLabel(const EconInputs& in, EconMode mode,
                                      std::optional<int> estimate) {
    if (mode == EconMode::Given)
        return num::leadingNumber(in[EconBox::ValLine]);
    if (!estimate)
        return std::nullopt;
    return num::leadingNumber(in[kNextValueBoxes[std::size_t(*estimate)]]);
}

// Labels go to whichever set is current, so the caller picks the set first. Points 1 to 7 take the
// box texts as typed; without a value for point 8 its label is not written.
void labelPass(ChartModel& c, const EconInputs& in, std::optional<double> eight) {
    for (int p = 1; p <= 7; ++p) {
        c.setThisPoint(p);
        c.setLabelText(in[kValueBoxes[std::size_t(p - 1)]]);
    }
    c.setThisPoint(8);
    if (eight)
        c.setLabelText(*eight);
}

void drawBody(ChartModel& c, const EconInputs& in, EconMode mode, std::optional<int> estimate,
              const std::array<double, 7>& prices, const QString& pattern) {
    c.setNumSets(8);
    // Set 1 carries the steps 1 to 8 and set 2 the prices. The other six sets get no data here;
    // they exist so that eight legend texts, one for each price and one for the estimate, have a
    // set each.
    c.setNumPoints(8);
    c.setThisSet(1);
    for (int p = 1; p <= 8; ++p) {
        c.setThisPoint(p);
        c.setGraphData(double(p));
    }
    const std::optional<double> eight = pointEightLabel(in, mode, estimate);
    labelPass(c, in, eight);

    std::optional<double> e;
    if (estimate)
        e = num::leadingNumber(in[kPriceEstimateBoxes[std::size_t(*estimate)]]);
    c.setThisSet(2);
    for (int p = 1; p <= 7; ++p) {
        c.setThisPoint(p);
        // The formatted text is what is plotted, while the axis limits below are worked out from
        // the unrounded prices.
        c.setGraphData(priceText(prices[std::size_t(p - 1)], pattern));
    }
    c.setThisPoint(8);
    if (e)
        c.setGraphData(priceText(*e, pattern));
    for (int s = 1; s <= 7; ++s) {
        c.setThisSet(s);
        c.setLegendText(priceText(prices[std::size_t(s - 1)], pattern));
    }
    c.setThisSet(8);
    if (e)
        c.setLegendText(priceText(*e, pattern));
    labelPass(c, in, eight);

    // Without an estimate there are only seven candidates, and no limits are set.
    if (e) {
        std::vector<double> candidates(prices.begin(), prices.end());
        candidates.push_back(*e);
        setSoleLimits(c, candidates);
    }
    // The draw mode comes last, so a chart whose write was refused earlier never gets it from this
    // routine.
    c.setDrawMode(ChartModel::kDraw);
}

// The one drawing routine. False when the prices are no numbers, which
// ends every chart of the target at the test; an estimate that is no
// number, or a write the chart refuses, ends only the chart concerned (its
// `live` goes false).
bool draw(const Profile& profile, std::vector<Drawing>& drawings, const EconInputs& in,
          EconMode mode, const QString& pattern) {
    std::vector<ChartModel*> charts;
    for (const Drawing& d : drawings) charts.push_back(d.chart);
    bool tested = false;
    std::optional<std::array<double, 7>> prices;
    OpeningReads reads;
    // The test also fetches the prices for the body, so they are read at the moment the profile's
    // order puts the test.
    reads.largeValue = [&]() -> std::optional<bool> {
        tested = true;
        prices = strictPrices(in);
        if (!prices)
            return std::nullopt;
        return anyLarge(in, *prices);
    };
    reads.goesOn = [&](std::size_t i) {
        const std::optional<int> estimate = drawings[i].estimate;
        // The strict test here comes before the body's leadingNumber, so a text that only begins
        // with a number ends the chart instead of being drawn in part. A chart without an estimate
        // has nothing to test and goes on.
        return !estimate ||
               num::tryStrictNumber(in[kPriceEstimateBoxes[std::size_t(*estimate)]]).has_value();
    };
    reads.title = [&](ChartOpening step, std::size_t i) -> std::optional<QString> {
        if (step == ChartOpening::BottomTitle)
            return bottomTitle(in);
        if (step == ChartOpening::LeftTitle)
            return QString::fromLatin1(kLeftTitle);
        if (!profile.estimateInTitle)
            return graphTitle(in, std::nullopt);
        if (const std::optional<int> estimate = drawings[i].estimate)
            return graphTitle(in, estimate);
        return std::nullopt;
    };
    const std::vector<bool> open = writeOpening(profile.opening, charts, reads);
    // Without the test `prices` would stay empty and look just like unreadable prices.
    VS_REQUIRE(tested, "an economic chart profile without its large-price test");
    for (std::size_t i = 0; i < drawings.size(); ++i) drawings[i].live = open[i];
    if (!prices)
        return false;
    for (Drawing& d : drawings) {
        if (!d.live)
            continue;
        // A write the chart refuses ends that chart where it stands.
        try {
            drawBody(*d.chart, in, mode, d.estimate, *prices, pattern);
        } catch (const Error&) {
            d.live = false;
        }
    }
    // True says only that the prices were read; each chart's own result is in its `live`, which
    // callers must check as well.
    return true;
}

}  // namespace

QString graphTitle(const EconInputs& in, std::optional<int> estimate) {
    QString title =
        in.country + u' ' + in.period + u' ' + in.indicator + QStringLiteral(" Analysis");
    // Estimates count from 0 inside and from 1 in titles: 0 gives "(Est 1)". The number is put
    // into the suffix alone, so a "%1" in a country's name is left as it is.
    if (estimate)
        title += QStringLiteral(" (Est %1)").arg(*estimate + 1);
    return title;
}

QString bottomTitle(const EconInputs& in) {
    return QStringLiteral("Moving of ") + in.country + QStringLiteral("'s ") + in.period + u' ' +
           in.indicator;
}

QString priceText(double value, const QString& pattern) {
    return pattern.isEmpty() ? num::plainText(value) : num::formatNumber(value, pattern);
}

AxisLimits axisLimits(const std::array<double, 7>& prices, double estimate) {
    std::vector<double> c(prices.begin(), prices.end());
    c.push_back(estimate);
    AxisLimits limits;
    // With prices 10, 12, 11, 13, 12, 14, 13 and estimate 15, the limits are 15 and 10. With
    // estimate 14 the top is shared, so only the minimum is set.
    if (const auto top = soleMaximum(c))
        limits.max = c[*top];
    if (const auto bottom = soleMinimum(c))
        limits.min = c[*bottom];
    return limits;
}

WindowDrawing drawWindowCharts(std::array<ChartModel, 3>& charts, const EconInputs& in,
                               EconMode mode, const QString& pattern) {
    std::vector<Drawing> drawings{{&charts[0], 0}, {&charts[1], 1}, {&charts[2], 2}};
    const bool pricesRead = draw(kWindow, drawings, in, mode, pattern);
    WindowDrawing result;
    bool all = pricesRead;
    for (std::size_t k = 0; k < 3; ++k) {
        result.drawn[k] = pricesRead && drawings[k].live;
        all = all && result.drawn[k];
    }
    if (all)
        result.status = QString::fromLatin1(kTransferHint);
    else
        result.message = QString::fromLatin1(kDrawingFailureMessage);
    return result;
}

bool drawSummaryChart(ChartModel& econGraph, const EconInputs& in, const QString& pattern) {
    std::vector<Drawing> drawings{{&econGraph, shownEstimate(in)}};
    return draw(kSummary, drawings, in, transferMode(in), pattern) && drawings[0].live;
}

void drawPageChart(ChartModel& slot, const EconInputs& in, const QString& pattern) {
    std::vector<Drawing> drawings{{&slot, shownEstimate(in)}};
    // A refused write was already caught in draw, so it too reaches the caller as this
    // ConversionError.
    if (!draw(kPage, drawings, in, transferMode(in), pattern) || !drawings[0].live)
        throw ConversionError("a price or the shown estimate of the economic chart is no number");
}

PageTransfer transferToPage(GraphPageStore& page, const EconInputs& in, const QString& pattern) {
    PageTransfer t;
    t.slot = page.firstFreeSlot();
    // Slot 0 means that no slot is free; `result` already starts as Full.
    if (t.slot == 0) {
        t.message = QString::fromLatin1(kPageFullMessage);
        return t;
    }
    try {
        page.drawSlot(t.slot, [&](ChartModel& slot) { drawPageChart(slot, in, pattern); });
        t.result = PageTransfer::Result::Drawn;
    } catch (const Error&) {
        t.result = PageTransfer::Result::Failed;
        t.message = QString::fromLatin1(kDrawingFailureMessage);
    }
    return t;
}

void stepGraphType(int& counter, ChartModel& graph1, ChartModel& graph2, ChartModel& graph3) {
    counter = nextGraphType(counter, {&graph1, &graph2, &graph3});
}

}  // namespace vs::econ
