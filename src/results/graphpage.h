#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace vs {

class Graph;

// What sets the three graph pages apart.
struct GraphPageDesign {
    const char* name;
    const char* caption;
    const char* title;
    float width;  // outer design size, twips
    float height;
    const char* returnTo;  // the analysis window Close shows again
    const char* printFailure;
    // Header places, twips.
    int titleLeft, titleWidth;
    int priceLeft, priceWidth;
    int timeLeft;
    int dateLeft;
    int buttonsLeft;  // "Print Page"; "&Close" lies 1080 further right
};

// A page of nine charts (GraphSlots 1 to 9, row by row) under a header with
// the price, the time and the date. The page only lays out, clears, prints
// and closes; the analyses draw into its charts.
class GraphPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 9;

    void load();
    const GraphPageDesign& design() const { return m_design; }

    // Slot k, 1 to 9.
    Graph* graph(int k) const;
    QPushButton* clearButton(int k) const;
    // The first slot whose chart reads clear, 0 when all nine are drawn.
    int firstFreeSlot() const;

    QLabel* lblprize = nullptr;
    QLabel* lbltime = nullptr;
    QLabel* lbldate = nullptr;
    QPushButton* printpage = nullptr;
    QPushButton* closebtn = nullptr;
    QWidget* Panel = nullptr;

    // The handlers.
    void relayout();
    void activate();
    void graphClick(int k);
    void clearbtnClick(int k);
    void printpageClick();
    void closebtnClick();

protected:
    explicit GraphPage(const GraphPageDesign& design);

    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    const GraphPageDesign& m_design;
    std::array<Graph*, kSlots> m_graphs{};
    std::array<QPushButton*, kSlots> m_clear{};
    bool m_loaded = false;
};

// The economic estimate charts.
class Graphpage : public GraphPage {
    Q_OBJECT
public:
    Graphpage();
    static const GraphPageDesign kDesign;
};

// The technical per-period charts, slot k = period k.
class Techpage : public GraphPage {
    Q_OBJECT
public:
    Techpage();
    static const GraphPageDesign kDesign;
};

// The trend estimate charts, slot k = period k.
class Trendpage : public GraphPage {
    Q_OBJECT
public:
    Trendpage();
    static const GraphPageDesign kDesign;
};

}  // namespace vs
