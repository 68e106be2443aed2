#pragma once

#include "results/analysiswindows.h"
#include "state/graphpagestore.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace vs {

class Graph;

// What sets the three graph pages apart.
struct GraphPageDesign {
    const char* name;
    GraphPageId page;
    const char* caption;
    const char* title;
    float width;  // outer design size, twips
    float height;
    AnalysisWindow returnTo;  // the analysis window Close shows again
    const char* printFailure;
    // Header places, twips.
    int titleLeft, titleWidth;
    int priceLeft, priceWidth;
    int timeLeft;
    int dateLeft;
    int buttonsLeft;  // "Print Page"; "&Close" lies 1080 further right
};

// The header's price text: the price in its format, " ", the first currency
// code, " / 1 " and the second.
QString pageHeaderPrice(const QString& price, const QString& pattern, const QString& currency1,
                        const QString& currency2);

// A page of nine charts (GraphSlots 1 to 9, row by row) under a header with
// the price, the time and the date. It shows its graph page store
// (state/graphpagestore.h), which the analyses draw into; the page itself
// only lays out, clears, prints and closes.
class GraphPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = GraphPageStore::kSlots;

    ~GraphPage() override;
    void load();
    const GraphPageDesign& design() const { return m_design; }
    GraphPageStore& store() const;

    // The price confirmation's header: price text, time and date.
    void setHeader(const QString& price, const QString& time, const QString& date);
    // The first slot whose chart reads clear, 0 when all nine are drawn.
    int firstFreeSlot() const;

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
    void render();
    // Slot k, 1 to 9.
    Graph* graph(int k) const;
    QPushButton* clearButton(int k) const;

    const GraphPageDesign& m_design;
    QLabel* m_lblprize = nullptr;
    QLabel* m_lbltime = nullptr;
    QLabel* m_lbldate = nullptr;
    QWidget* m_panel = nullptr;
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
