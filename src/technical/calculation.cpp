/*
 * Carries one period's calculation from the window's boxes to the stored records, and tells which
 * periods come next. runPeriodStep lets workOutPeriod compute the figures, which also leaves the
 * distances in the store's work values; calculateStatus and storeCalculation read them back from
 * there, so nothing may change them in between. Screen output and estimates go through the
 * callbacks of PeriodStepWindow.
 */
#include "technical/calculation.h"

#include "platform/errors.h"
#include "platform/numbers.h"

namespace vs::tech {

void storeCalculation(Technical& store, int k, const TechInputs& boxes, const QString& tval,
                      const TechValues& v, const TechEstimateBoxes& estimates) {
    TechPeriod& period = store.period(k);
    TechLastInput& last = store.lastInput(k);
    // The record has to be copied before the box texts overwrite it below, or the last inputs
    // would equal the new ones and lastValues would have nothing older to give back.
    last.Target = TaggedValue::real(period.Target.toNumber());
    last.CurPrize = period.CurPrize;
    last.CurRsi = period.CurRsi;
    last.LastRsi = period.LastRsi;
    last.LastPrize = period.LastPrize;
    last.LastTopRsi = period.LastTopRsi;
    last.LastTopPrize = period.LastTopPrize;
    last.LastBtmRsi = period.LastBtmRsi;
    last.LastBtmPrize = period.LastBtmPrize;

    period.UpDistance = store.WorkUpDistance;
    period.DownDistance = store.WorkDownDistance;
    period.Target = TaggedValue::text(tval);
    period.CurPrize = TaggedValue::text(boxes.CurPrize);
    period.CurRsi = TaggedValue::text(boxes.CurRSI);
    period.LastRsi = TaggedValue::text(boxes.LastRSI);
    period.LastPrize = TaggedValue::text(boxes.LastPrize);
    period.LastTopRsi = TaggedValue::text(boxes.LastTopRSI);
    period.LastTopPrize = TaggedValue::text(boxes.LastTopPrize);
    period.LastBtmRsi = TaggedValue::text(boxes.LastBtmRSI);
    period.LastBtmPrize = TaggedValue::text(boxes.LastBtmPrize);

    TechTarget& target = store.target(k);
    target.UpTarget = TaggedValue::real(v.upTarget);
    target.UpLow = TaggedValue::real(v.upLow);
    target.DownHigh = TaggedValue::real(v.downHigh);
    target.DownTarget = TaggedValue::real(v.downTarget);

    TechEstimate& estimate = store.estimate(k);
    estimate.Linest = TaggedValue::text(estimates.Techline);
    estimate.Forecast = TaggedValue::text(estimates.techfore);
    estimate.Trend = TaggedValue::text(estimates.techtrend);
    estimate.Average = TaggedValue::text(estimates.techave);
    estimate.LinestValue = TaggedValue::real(num::strictNumber(estimates.LinestValue));
}

StepOutcome runPeriodStep(Decval& state, int k, const QString& pricePattern,
                          const PeriodStepWindow& window) {
    VS_REQUIRE(k >= 0 && k < kPeriodCount, "period " << k << " outside 0.." << kPeriodCount - 1);
    Technical& store = state.Tech;
    const TechInputs in = window.inputs();
    const TechValues v = workOutPeriod(store, in);
    state.CrLf = TaggedValue::text(crlf());
    const Direction d = rsiDirection(in.CurRSI, in.LastRSI);
    if (d == Direction::Undecided) {
        window.undecided();
        return StepOutcome::Undecided;
    }
    // From here TVAL and the status line change before the record does: if the estimate throws,
    // the window shows the new decision while the store still holds the period's previous
    // calculation.
    const QString tval = targetText(d, v);
    window.showDecision(tval, moveCaption(d));
    window.showStatus(calculateStatus(k, d, tval, in.CurPrize, store, pricePattern));
    const TechEstimateBoxes estimates = window.estimate(d, in);
    // The boxes as the estimate left them; the inputs are untouched by it.
    storeCalculation(store, k, window.inputs(), tval, v, estimates);
    // Not reached when the Linest value makes storeCalculation throw, so the chart is then not
    // redrawn although the rest of the record is new.
    window.drawChart(k);
    return StepOutcome::Stored;
}

bool hasTarget(const TechPeriod& record) {
    return record.Target.toNumber() != 0;
}

bool allPeriodsHaveTarget(const Technical& store) {
    for (const TechPeriod& r : store.TechPeriods)
        if (!hasTarget(r))
            return false;
    return true;
}

std::vector<int> movesAfterCalculate(const Technical& store, std::optional<int> selected) {
    if (!selected)
        return {};
    const int k = *selected;
    VS_REQUIRE(k >= 0 && k < kPeriodCount, "period " << k << " outside 0.." << kPeriodCount - 1);
    // The next period's target is not looked at: 3 gives {4} even when period 4 already has one.
    if (k < kPeriodCount - 1)
        return {k + 1};
    // With Yearly selected and only periods 2 and 5 lacking a target, the result is {2, 5}.
    // Yearly's own target is not tested.
    std::vector<int> moves;
    for (int j = 0; j < kPeriodCount - 1; ++j)
        if (!hasTarget(store.period(j)))
            moves.push_back(j);
    return moves;
}

}  // namespace vs::tech
