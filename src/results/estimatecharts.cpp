#include "results/estimatecharts.h"

#include "platform/errors.h"
#include "platform/graph.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "results/chartview.h"

#include <QPushButton>

namespace vs {

std::vector<int> printedEstimates(const std::array<bool, 3>& chosen) {
    std::vector<int> out;
    for (int n = 1; n <= 3; ++n)
        if (chosen[std::size_t(n - 1)])
            out.push_back(n);
    return out;
}

void EstimateCharts::build(QWidget* parent, const form::Place& place, Start start) {
    for (int k = 0; k < kCharts; ++k) {
        // parent owns the Graph in Qt's way, and m_graphs keeps a plain pointer that is of no use
        // once parent is gone.
        auto* g = new Graph(parent);
        g->setObjectName(QStringLiteral("Graph%1").arg(k + 1));
        placeTwips(g, place.left, place.top, place.width, place.height);
        if (start == Start::FirstAlone)
            g->setHidden(k > 0);
        m_graphs[std::size_t(k)] = g;
    }
}

void EstimateCharts::setButtons(const std::array<QPushButton*, kCharts>& buttons) {
    m_buttons = buttons;
}

Graph& EstimateCharts::graph(int k) const {
    VS_REQUIRE(k >= 0 && k < kCharts, "estimate chart " << k << " outside 0..2");
    return *m_graphs[std::size_t(k)];
}

void EstimateCharts::show() {
    for (std::size_t k = 0; k < m_graphs.size(); ++k) showChart(*m_graphs[k], m_models[k]);
}

void EstimateCharts::takeGraphTypes() {
    for (std::size_t k = 0; k < m_graphs.size(); ++k)
        m_graphs[k]->setGraphType(m_models[k].graphType());
}

void EstimateCharts::clear() {
    for (ChartModel& c : m_models) c.setDrawMode(ChartModel::kClear);
    show();
}

void EstimateCharts::showAlone(int k) {
    for (int i = 0; i < kCharts; ++i) m_graphs[std::size_t(i)]->setHidden(i != k);
}

void EstimateCharts::choose(int k) {
    // graph() checks k, so this call comes before the charts are hidden or shown by it.
    graph(k).raise();
    showAlone(k);
    setBold(k);
}

void EstimateCharts::setBold(int k) {
    VS_REQUIRE(k >= 0 && k < kCharts, "estimate chart " << k << " outside 0..2");
    std::array<bool, kCharts> bold{};
    bold[std::size_t(k)] = true;
    setBold(bold);
}

void EstimateCharts::setBold(const std::array<bool, kCharts>& bold) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // The change is made on a copy of the button's own font, so that its family and size stay
        // as they were.
        QFont f = m_buttons[i]->font();
        f.setBold(bold[i]);
        m_buttons[i]->setFont(f);
    }
}

std::array<bool, EstimateCharts::kCharts> EstimateCharts::bold() const {
    std::array<bool, kCharts> bold{};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) bold[i] = m_buttons[i]->font().bold();
    return bold;
}

bool EstimateCharts::printEach(QWidget* window, const std::array<bool, kCharts>& chosen) {
    for (int n : printedEstimates(chosen)) {
        // Estimates count from 1 and the array from 0. The chart printed last, or the one that
        // failed, stays alone on view afterwards. With none chosen, nothing is printed and the
        // result is true.
        showAlone(n - 1);
        if (!Printing::printWidget(window))
            return false;
    }
    return true;
}

}  // namespace vs
