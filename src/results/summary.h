#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vs {

class Graph;
class MaskedEdit;
class SummaryStore;

// The Summary's layout for an outer size in twips: nine steps in order, each
// sizing or placing controls, that stop silently at the first that would make
// a size negative; steps says how many ran, and only their places apply (the
// rest keep what they had). snap gives the size a control reports after it
// was set (whole pixels on the screen); without it the places are exact.
struct SummaryLayout {
    int steps = 0;
    float frameHeight = 0;  // FrameGraphic: the outer height less 460 (step 1)
    float frameWidth = 0;   // and the outer width less 4600 (step 2)
    float trendHeight = 0;  // TrendGraph: a third of the frame's height less 200 (step 3)
    // EconGraph and TechniGraph: as high as TrendGraph (step 4); EconGraph's
    // top at that height plus 300 (step 5), TechniGraph's at twice it plus
    // 400 (step 6).
    float chartHeight = 0;
    float econTop = 0;
    float techniTop = 0;
    // TrendGraph: the frame's width less 240 (step 7), then the other two
    // charts as wide.
    float trendWidth = 0;
    float chartWidth = 0;
    float listHeight = 0;  // country1 and country2: the outer height less 6000 (step 8)
    float imageWidth = 0;  // Imagegraph at 0, 0, the frame's size (step 9)
    float imageHeight = 0;

    using Snap = float (*)(float);
    static SummaryLayout compute(float outerWidth, float outerHeight, Snap snap = nullptr);
};

// The result window that gathers what the analyses concluded. It shows the
// Summary store (state/summarystore.h), which the analyses write; it computes
// nothing. Its controls are its own: writers use the store or the intent
// methods below, which touch (and so make) the window as the writers did.
class Summary : public QWidget {
    Q_OBJECT
public:
    Summary();
    ~Summary() override;
    void load();

    static constexpr float kDesignWidth = 9300;
    static constexpr float kDesignHeight = 6810;

    static SummaryStore& store();

    // The price confirmation: the pattern of the ten target boxes and of the
    // fundamental target box.
    void setPriceFormat(const QString& pattern);
    // The Summary button, from the main window.
    void setCountries(const QString& country1, const QString& country2);
    void setCurrentPrice(const QString& price, const QString& pattern);
    void setCurrencyPair(const QString& currency1, const QString& currency2);
    bool hasClearedChart() const;

    // The layout rules for the current outer size; returns how many of the
    // nine steps ran.
    int relayout();

    void activate();
    void closeClick();
    void printClick();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildHeader();
    void buildResults();
    void buildCharts();
    void buildLists();
    void render();

    QLabel* m_lbltime = nullptr;
    QLabel* m_lbldate = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_print = nullptr;
    MaskedEdit* m_currentPrize = nullptr;
    QLabel* m_curlabel = nullptr;
    std::array<QLabel*, 10> m_direction{};
    std::array<MaskedEdit*, 10> m_target{};
    QLabel* m_lblfund = nullptr;
    MaskedEdit* m_prizefund = nullptr;
    MaskedEdit* m_ptsfund = nullptr;
    QGroupBox* m_frameGraphic = nullptr;
    Graph* m_trendGraph = nullptr;
    Graph* m_econGraph = nullptr;
    Graph* m_techniGraph = nullptr;
    QLabel* m_imagegraph = nullptr;
    QLabel* m_country1panel = nullptr;
    QLabel* m_country2panel = nullptr;
    QListWidget* m_country1 = nullptr;
    QListWidget* m_country2 = nullptr;
    bool m_loaded = false;
};

}  // namespace vs
