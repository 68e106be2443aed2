#pragma once

#include <QImage>
#include <QString>

namespace vs {
class Graph;
}

namespace vs::test {

// What a chart shows, read from the Qt chart inside it rather than from its
// model: "blank" while it shows nothing, else the kind of its series,
// "line", "bar", "scatter" or "spline" ("mixed" when they differ).
QString shownKind(const Graph& graph);

// The chart's picture, as it would be painted now.
QImage picture(Graph& graph);

}  // namespace vs::test
