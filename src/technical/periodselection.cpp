/*
 * Moves a period's record between the store and the window's boxes, and builds what Next displays.
 * loadPeriod fills the boxes from the period, target and estimate records, and storeNext writes
 * most of them back. nextShow mixes both sources: RSIs, target and current price come from the
 * boxes, the distance from the record of k, so boxes and k must belong to the same period.
 */
#include "technical/periodselection.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "state/periods.h"

namespace vs::tech {

TechBoxes loadPeriod(Technical& store, int k, const QString& mainPrice) {
    const TechPeriod& r = store.period(k);
    const TechTarget& t = store.target(k);
    const TechEstimate& e = store.estimate(k);
    TechBoxes b;
    b.inputs.CurPrize = mainPrice;
    b.inputs.CurRSI = r.CurRsi.toText();
    b.inputs.LastRSI = r.LastRsi.toText();
    b.inputs.LastPrize = r.LastPrize.toText();
    b.inputs.LastTopRSI = r.LastTopRsi.toText();
    b.inputs.LastTopPrize = r.LastTopPrize.toText();
    b.inputs.LastBtmRSI = r.LastBtmRsi.toText();
    b.inputs.LastBtmPrize = r.LastBtmPrize.toText();
    // Only the down bounds become work values here. The work distances may still be those of
    // another period, which is why nextShow takes its distance from the period's record.
    store.WorkDownHigh = t.DownHigh;
    store.WorkDownTarget = t.DownTarget;
    b.TVAL = r.Target.toText();
    b.estimates.Techline = e.Linest.toText();
    b.estimates.techfore = e.Forecast.toText();
    b.estimates.techtrend = e.Trend.toText();
    b.estimates.techave = e.Average.toText();
    b.estimates.LinestValue = e.LinestValue.toText();
    return b;
}

void storeNext(Technical& store, int k, const TechBoxes& boxes) {
    // An edited last price is not kept by this step; loadPeriod will show the stored one again.
    TechPeriod& r = store.period(k);
    r.Target = TaggedValue::text(boxes.TVAL);
    r.CurPrize = TaggedValue::text(boxes.inputs.CurPrize);
    r.CurRsi = TaggedValue::text(boxes.inputs.CurRSI);
    r.LastRsi = TaggedValue::text(boxes.inputs.LastRSI);
    r.LastTopRsi = TaggedValue::text(boxes.inputs.LastTopRSI);
    r.LastTopPrize = TaggedValue::text(boxes.inputs.LastTopPrize);
    r.LastBtmRsi = TaggedValue::text(boxes.inputs.LastBtmRSI);
    r.LastBtmPrize = TaggedValue::text(boxes.inputs.LastBtmPrize);
    TechEstimate& e = store.estimate(k);
    e.Linest = TaggedValue::text(boxes.estimates.Techline);
    e.Forecast = TaggedValue::text(boxes.estimates.techfore);
    e.Trend = TaggedValue::text(boxes.estimates.techtrend);
    e.Average = TaggedValue::text(boxes.estimates.techave);
    // storeCalculation throws on such a text, but here it is passed over silently, so the stored
    // Linest text can be newer than the stored LinestValue.
    if (const auto v = num::tryStrictNumber(boxes.estimates.LinestValue))
        e.LinestValue = TaggedValue::real(*v);
}

int periodAfter(int k) {
    VS_REQUIRE(k >= 0 && k < kPeriodCount, "period " << k << " outside 0.." << kPeriodCount - 1);
    // 3 gives 4, and 9 gives 10 % 10 = 0.
    return (k + 1) % kPeriodCount;
}

NextShow nextShow(const Technical& store, int k, const TechBoxes& boxes,
                  const QString& pricePattern) {
    const TechPeriod& r = store.period(k);
    const Direction d = rsiDirection(boxes.inputs.CurRSI, boxes.inputs.LastRSI);
    if (d == Direction::Undecided)
        return {std::nullopt, QString::fromLatin1(kUndecidedText)};
    const bool up = d == Direction::Up;
    // The caption is set before any figure is worked out, so it is still returned when the price
    // is no number or a figure fails below; only the status line is then left alone.
    NextShow show{moveCaption(d), std::nullopt};
    const TaggedValue& distance = up ? r.UpDistance : r.DownDistance;
    const double dist = distance.toNumber();
    const double t = num::leadingNumber(boxes.TVAL);
    try {
        QString next;
        if (distance.isEmpty()) {
            // Nothing to add: the current price is shown as the box holds it.
            next = num::formatText(boxes.inputs.CurPrize, pricePattern);
        } else {
            const auto cp = num::tryStrictNumber(boxes.inputs.CurPrize);
            if (!cp)
                return show;
            next = num::formatNumber(up ? *cp + dist : *cp - dist, pricePattern);
        }
        // Going up with target 112, price 100 and distance 2, the next move is 102 and the
        // liquidation 112 - 0.6 = 111.4. Going down from target 88 they are 98 and 88.6. An empty
        // distance makes the liquidation equal the target.
        const double liquidation = up ? t - kSafetyFactor * dist : t + kSafetyFactor * dist;
        show.display =
            statusPieces(StatusWriter::Next, k, d, num::formatText(boxes.TVAL, pricePattern), next,
                         num::formatNumber(liquidation, pricePattern))
                .join(QString());
    } catch (const Error&) {
        // A figure beyond a double's range: the status line stays.
    }
    return show;
}

LastValues lastValues(const Technical& store, int k) {
    const TechLastInput& r = store.lastInput(k);
    // Filled by position: the order must follow the members of LastValues, and as all of them are
    // QString a swapped pair would still compile.
    return {r.CurPrize.toText(),    r.CurRsi.toText(),       r.LastRsi.toText(),
            r.LastTopRsi.toText(),  r.LastTopPrize.toText(), r.LastBtmRsi.toText(),
            r.LastBtmPrize.toText()};
}

}  // namespace vs::tech
