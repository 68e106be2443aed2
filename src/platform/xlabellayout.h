#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vs {

// Where a chart of a given size has room for its texts, and how it lays out
// its points' labels under the plot: side by side while every label fits
// its slot, on two lines while that makes them fit, else upright, so that a
// crowded axis still names its points rather than showing only the few
// short labels. Texts are shortened to these rooms by the caller, cheaply,
// so that the chart's own layout never has to search for a length that
// fits.
struct XLabelLayout {
    // The rooms allow for the margins, the axis labels and the titles.
    static constexpr int kTitleMargin = 24;        // the graph title, across
    static constexpr int kBottomTitleMargin = 80;  // the x-axis title, across
    static constexpr int kLeftTitleMargin = 70;    // the y-axis title, upright
    static constexpr int kPlotMargin = 60;         // the y-axis and the sides
    static constexpr int kLegendPadding = 28;      // a legend's marker and rim
    static constexpr int kLabelGap = 4;            // between two labels' slots
    static constexpr int kUprightRoom = 70;        // an upright label at most

    enum class Labels { SideBySide, TwoLines, Upright };

    // A point's label as shown: one line to shorten to room, or two lines
    // that fit as they are (room 0); nothing for an empty label.
    struct Shown {
        QString line;
        std::optional<QString> secondLine;
        int room = 0;
    };

    int titleRoom = 0;
    int bottomTitleRoom = 0;
    int leftTitleRoom = 0;
    // A label's room side by side: a plot's width shared by the points.
    int slot = 0;
    Labels labels = Labels::SideBySide;
    std::vector<Shown> shown;  // point 1 first

    // width x height pixels; widestLegend the widest legend entry, nothing
    // without a legend; labelWidth how wide a text is in the labels' font.
    static XLabelLayout compute(int width, int height, std::optional<int> widestLegend,
                                const std::vector<QString>& labels,
                                const std::function<int(const QString&)>& labelWidth);
};

}  // namespace vs
