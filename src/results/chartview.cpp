#include "results/chartview.h"

#include "platform/chartmodel.h"
#include "platform/graph.h"

namespace vs {

bool sameChart(const ChartModel& a, const ChartModel& b) {
    if (a.auxiliary() != b.auxiliary() || a.numSets() != b.numSets() ||
        a.numPoints() != b.numPoints() || a.thisSet() != b.thisSet() ||
        a.thisPoint() != b.thisPoint() || a.graphTitle() != b.graphTitle() ||
        a.bottomTitle() != b.bottomTitle() || a.leftTitle() != b.leftTitle() ||
        a.yAxisMax() != b.yAxisMax() || a.yAxisMin() != b.yAxisMin() ||
        a.yAxisStyle() != b.yAxisStyle() || a.drawMode() != b.drawMode() ||
        a.graphType() != b.graphType())
        return false;
    // The counts are known to be equal by now, so a's bounds serve for both charts.
    for (int p = 1; p <= a.numPoints(); ++p)
        if (a.label(p) != b.label(p))
            return false;
    for (int s = 1; s <= a.numSets(); ++s) {
        if (a.legend(s) != b.legend(s))
            return false;
        for (int p = 1; p <= a.numPoints(); ++p)
            if (a.data(s, p) != b.data(s, p))
                return false;
    }
    return true;
}

void showChart(Graph& graph, const ChartModel& m) {
    // Both, since a window may write into a graph between its drawings (the
    // graph type, say): a graph that holds the model but has not drawn it
    // yet is drawn.
    if (sameChart(graph.model(), m) && sameChart(graph.shown(), m))
        return;
    graph.setDataReset(ChartModel::kResetAll);
    graph.setAuxiliary(m.auxiliary());
    graph.setNumSets(m.numSets());
    graph.setNumPoints(m.numPoints());
    for (int s = 1; s <= m.numSets(); ++s) {
        graph.setThisSet(s);
        if (!m.legend(s).isEmpty())
            graph.setLegendText(m.legend(s));
        for (int p = 1; p <= m.numPoints(); ++p) {
            if (const auto v = m.data(s, p)) {
                graph.setThisPoint(p);
                graph.setGraphData(*v);
            }
        }
    }
    for (int p = 1; p <= m.numPoints(); ++p) {
        if (!m.label(p).isEmpty()) {
            graph.setThisPoint(p);
            graph.setLabelText(m.label(p));
        }
    }
    graph.setThisSet(m.thisSet());
    graph.setThisPoint(m.thisPoint());
    graph.setGraphTitle(m.graphTitle());
    graph.setBottomTitle(m.bottomTitle());
    graph.setLeftTitle(m.leftTitle());
    graph.setYAxisMax(m.yAxisMax());
    graph.setYAxisMin(m.yAxisMin());
    graph.setYAxisStyle(m.yAxisStyle());
    graph.setGraphType(m.graphType());
    graph.setDrawMode(m.drawMode());
}

}  // namespace vs
