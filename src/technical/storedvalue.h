#pragma once

#include "platform/chartmodel.h"
#include "state/taggedvalue.h"

#include <QString>

namespace vs::tech {

// How the charts take a stored value. A number is itself; a text is read
// whole (ConversionError when it is no number, the empty text too);
// nothing stored reads 0.
double storedNumber(const TaggedValue& v);
// A stored value with the price pattern: a text that is no number shows
// unchanged, nothing stored shows nothing.
QString formatStored(const TaggedValue& v, const QString& pricePattern);
// A stored value passed to a chart as it stands: a text for the chart to
// read as the number it spells, a number as itself.
void setStoredData(ChartModel& chart, const TaggedValue& v);
void setStoredLabel(ChartModel& chart, const TaggedValue& v);
void setStoredYMax(ChartModel& chart, const TaggedValue& v);
void setStoredYMin(ChartModel& chart, const TaggedValue& v);

}  // namespace vs::tech
