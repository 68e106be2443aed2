#pragma once

namespace vs {

class ChartModel;
class Graph;

// Whether two charts were given the same properties: what they would draw
// and every value they read back.
bool sameChart(const ChartModel& a, const ChartModel& b);

// Shows a store's chart on a window's Graph: the graph is given the model's
// properties, then its draw mode, which draws it or blanks it. A graph that
// already holds the same model and shows it is left alone, so a store change
// redraws only the charts it changed.
void showChart(Graph& graph, const ChartModel& model);

}  // namespace vs
