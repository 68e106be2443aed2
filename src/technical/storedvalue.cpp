/*
 * Hands stored values to the charts and to price formatting according to their kind, so that a
 * text stays a text until its reader interprets it.
 */
#include "technical/storedvalue.h"

#include "platform/numbers.h"

namespace vs::tech {

double storedNumber(const TaggedValue& v) {
    if (v.kind() == TaggedValue::Kind::Text)
        return num::strictNumber(v.toText());
    return v.toNumber();
}

QString formatStored(const TaggedValue& v, const QString& pricePattern) {
    // Tested first, because an empty value would otherwise go on to toNumber and show as a
    // formatted 0.
    if (v.isEmpty())
        return QString();
    if (v.kind() == TaggedValue::Kind::Text)
        return num::formatText(v.toText(), pricePattern);
    return num::formatNumber(v.toNumber(), pricePattern);
}

void setStoredData(ChartModel& chart, const TaggedValue& v) {
    if (v.kind() == TaggedValue::Kind::Text)
        chart.setGraphData(v.toText());
    else
        chart.setGraphData(v.toNumber());
}

void setStoredLabel(ChartModel& chart, const TaggedValue& v) {
    // Tests for a number where the other setters test for a text, so a value that is neither is
    // labelled with its text and not with 0.
    if (v.isNumber())
        chart.setLabelText(v.toNumber());
    else
        chart.setLabelText(v.toText());
}

void setStoredYMax(ChartModel& chart, const TaggedValue& v) {
    if (v.kind() == TaggedValue::Kind::Text)
        chart.setYAxisMax(v.toText());
    else
        chart.setYAxisMax(v.toNumber());
}

void setStoredYMin(ChartModel& chart, const TaggedValue& v) {
    if (v.kind() == TaggedValue::Kind::Text)
        chart.setYAxisMin(v.toText());
    else
        chart.setYAxisMin(v.toNumber());
}

}  // namespace vs::tech
