/*
 * Works out from a chart's size, and a callback that measures text, how much room the titles have
 * and how the point labels are set. A first pass over the labels picks one arrangement for the
 * whole axis. A second pass then fills shown under that arrangement, one entry per label in the
 * same order.
 */
#include "platform/xlabellayout.h"

#include <algorithm>
#include <utility>

namespace vs {

XLabelLayout XLabelLayout::compute(int w, int h, std::optional<int> widestLegend,
                                   const std::vector<QString>& labels,
                                   const std::function<int(const QString&)>& labelWidth) {
    XLabelLayout l;
    l.titleRoom = w - kTitleMargin;
    l.bottomTitleRoom = w - kBottomTitleMargin;
    l.leftTitleRoom = h - kLeftTitleMargin;

    // Points stand at 0 .. n-1, each labelled at its own place, a plot's
    // width / n apart.
    const int points = int(labels.size());
    // The legend takes half the width at most. With w 400, a widest entry of 100 and four points,
    // it takes 128, the plot keeps 400 - 60 - 128 = 212, and a slot is 212 / 4 - 4 = 49.
    const int legendWidth = widestLegend ? std::min(*widestLegend + kLegendPadding, w / 2) : 0;
    const int plot = w - kPlotMargin - legendWidth;
    const int slot = plot / std::max(points, 1) - kLabelGap;
    l.slot = slot;
    auto split = [&](const QString& text) -> std::optional<std::pair<QString, QString>> {
        std::optional<std::pair<QString, QString>> best;
        // Starting one above slot admits only a break whose wider half fits. Later breaks must be
        // strictly narrower, so the first of equals stays.
        int widest = slot + 1;
        for (int i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1)) {
            const QString a = text.left(i);
            const QString b = text.mid(i + 1);
            const int wide = std::max(labelWidth(a), labelWidth(b));
            if (wide < widest) {
                widest = wide;
                best = std::make_pair(a, b);
            }
        }
        return best;
    };
    bool oneLine = true;
    bool twoLines = true;
    for (const QString& text : labels) {
        if (text.isEmpty() || labelWidth(text) <= slot)
            continue;
        oneLine = false;
        twoLines = twoLines && split(text).has_value();
    }
    l.labels = oneLine ? Labels::SideBySide : twoLines ? Labels::TwoLines : Labels::Upright;
    const int uprightRoom = std::min(h / 5, kUprightRoom);
    for (const QString& text : labels) {
        Shown s;
        if (l.labels == Labels::Upright) {
            s = {text, std::nullopt, uprightRoom};
        } else if (oneLine || labelWidth(text) <= slot) {
            s = {text, std::nullopt, slot};
        } else {
            const auto lines = split(text);
            // lines holds a value here, because TwoLines is chosen only when split() succeeded for
            // every label wider than slot.
            s = {lines->first, lines->second, 0};
        }
        if (text.isEmpty())
            s = {};
        l.shown.push_back(s);
    }
    return l;
}

}  // namespace vs
