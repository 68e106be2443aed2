#pragma once

#include <QWidget>

class QPushButton;

namespace vs {

class Graph;

// The technical chart of all ten periods over a whole window, to study and
// print it. The technical analysis draws into Graph1; a double click on the
// chart goes back to the technical window.
class TechGraph : public QWidget {
    Q_OBJECT
public:
    TechGraph();
    void load();

    static constexpr float kDesignWidth = 9600;
    static constexpr float kDesignHeight = 6975;

    Graph* Graph1 = nullptr;
    QPushButton* Printformbtn = nullptr;

    void relayout();
    void graphSecondClick();
    void printformbtnClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool m_loaded = false;
};

}  // namespace vs
