/*
 * Turns a value range and a pixel height into a y-axis. It picks a round step near the wanted
 * spacing, widens an automatic range to multiples of it, and doubles the step while too many
 * labels remain. Without a usable step it stores a plain tick count instead, and labelCount()
 * reads whichever of the two applies.
 */
#include "platform/yaxisscale.h"

#include <algorithm>
#include <cmath>

namespace vs {
namespace {

// Labelled ticks from the first whole step at or above lo up to hi.
double labelsBetween(double lo, double hi, double step) {
    return std::floor((hi - std::ceil(lo / step) * step) / step) + 1;
}

}  // namespace

int YAxisScale::labelCount() const {
    return roundSteps ? int(labelsBetween(min, max, step)) : tickCount;
}

YAxisScale YAxisScale::compute(const ChartModel::Range& range, int heightPixels) {
    const int ticks = std::clamp((heightPixels - 60) / 28, 2, 6);
    const int room = std::max(2, (heightPixels - 50) / 20);

    YAxisScale s;
    s.min = range.min;
    s.max = range.max;
    const double raw = (range.max - range.min) / ticks;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / mag;
    // For 0 to 97 at height 200, ticks is 5, raw 19.4, mag 10 and norm 1.94, so step is 20 and an
    // automatic range becomes 0..100.
    double step = (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * mag;
    auto widen = [&] {
        // Each call starts again from the given range, so that a doubled step does not widen the
        // result of a smaller one.
        s.min = range.min;
        s.max = range.max;
        if (!range.automatic)
            return;
        const double lo = std::floor(range.min / step) * step;
        const double hi = std::ceil(range.max / step) * step;
        if (std::isfinite(lo) && std::isfinite(hi) && lo < hi) {
            s.min = lo;
            s.max = hi;
        }
    };
    // Equal limits end up with step 0 and reversed ones with NaN; both go to the plain ticks.
    bool round = std::isfinite(step) && step > 0;
    if (round) {
        widen();
        for (int i = 0; i < 8 && labelsBetween(s.min, s.max, step) > room; ++i) {
            step *= 2;
            widen();
        }
        round = std::isfinite(std::ceil(s.min / step) * step) &&
                labelsBetween(s.min, s.max, step) <= room;
    }
    s.roundSteps = round;
    if (round) {
        s.anchor = std::ceil(s.min / step) * step;
        s.step = step;
    } else {
        s.tickCount = std::min(room, 3);
    }
    return s;
}

YAxisScale YAxisScale::compute(const ChartModel& model, int heightPixels) {
    return compute(model.yRange(), heightPixels);
}

}  // namespace vs
