#pragma once

#include <QWidget>

class QPushButton;

namespace vs {

class Graph;

// The technical chart of all ten periods over a whole window, to study and
// print it. It shows the TechGraph store (state/techgraphstore.h), which the
// technical analysis draws into; a double click on the chart goes back to
// the technical window.
class TechGraph : public QWidget {
    Q_OBJECT
public:
    TechGraph();
    ~TechGraph() override;
    void load();

    static constexpr float kDesignWidth = 9600;
    static constexpr float kDesignHeight = 6975;

    void relayout();
    void graphSecondClick();
    void printformbtnClick();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();

    Graph* m_graph1 = nullptr;
    bool m_loaded = false;
};

}  // namespace vs
