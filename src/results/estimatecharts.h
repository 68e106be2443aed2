#pragma once

#include "platform/chartmodel.h"
#include "platform/form.h"

#include <array>
#include <vector>

class QPushButton;
class QWidget;

namespace vs {

class Graph;

// The charts of an estimate print, numbered 1 to 3: the chosen ones, in
// order, each printed alone.
std::vector<int> printedEstimates(const std::array<bool, 3>& chosen);

// The three estimate charts an analysis window stacks in one rectangle, and
// the G button of each: a G button's choice brings its chart alone to the
// front and makes its own text alone bold. Each chart shows the model it was
// last given whole (showChart); a drawing goes into a copy of the models.
class EstimateCharts {
public:
    static constexpr int kCharts = 3;
    // How the stack starts: all three shown, the last in front; or the first
    // alone.
    enum class Start { AllShown, FirstAlone };

    // Makes Graph1 .. Graph3 on parent at place.
    void build(QWidget* parent, const form::Place& place, Start start);
    // The G buttons, G1 first; the window makes and switches them.
    void setButtons(const std::array<QPushButton*, kCharts>& buttons);

    Graph& graph(int k) const;  // k 0 to 2
    std::array<ChartModel, kCharts>& models() { return m_models; }
    const std::array<ChartModel, kCharts>& models() const { return m_models; }

    // Each Graph shows its model.
    void show();
    // Each Graph takes its model's graph type, which shows at its next
    // drawing.
    void takeGraphTypes();
    // Every model cleared, then shown.
    void clear();
    // Chart k (0 to 2) alone shown and in front, its G button alone bold.
    void choose(int k);
    // G button k's text alone bold; or each as bold says.
    void setBold(int k);
    void setBold(const std::array<bool, kCharts>& bold);
    std::array<bool, kCharts> bold() const;
    // Prints window once for each chosen chart, that chart alone shown;
    // false at the first page that fails.
    bool printEach(QWidget* window, const std::array<bool, kCharts>& chosen);

private:
    void showAlone(int k);

    std::array<Graph*, kCharts> m_graphs{};
    std::array<QPushButton*, kCharts> m_buttons{};
    std::array<ChartModel, kCharts> m_models;
};

}  // namespace vs
