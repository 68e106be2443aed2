#pragma once

#include "platform/chartmodel.h"

namespace vs {

// Where a chart of a given height puts its y-axis: the range shown and its
// ticks. Ticks fall at round steps (1, 2 or 5 times a power of ten), about
// one to every 28 pixels; an automatic range is widened to whole steps. No
// more labels than fit their height (one to every 20 pixels): the step is
// doubled until they fit. Where no round step works (a range too wide or too
// narrow for doubles), a few evenly spread ticks over the plain range.
struct YAxisScale {
    double min = 0;
    double max = 1;
    bool roundSteps = false;
    // With round steps: ticks at anchor + k * step within min..max.
    double anchor = 0;
    double step = 0;
    // Without: this many ticks, from min to max.
    int tickCount = 0;

    // How many labelled ticks the axis shows.
    int labelCount() const;

    static YAxisScale compute(const ChartModel::Range& range, int heightPixels);
    // The range the model's y-axis style, limits and data give.
    static YAxisScale compute(const ChartModel& model, int heightPixels);
};

}  // namespace vs
