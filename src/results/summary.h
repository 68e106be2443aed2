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

// The result window that gathers what the analyses concluded. Other parts
// write its controls directly; it computes nothing.
class Summary : public QWidget {
    Q_OBJECT
public:
    Summary();
    void load();

    static constexpr float kDesignWidth = 9300;
    static constexpr float kDesignHeight = 6810;

    // Header.
    QLabel* lbltime = nullptr;
    QLabel* lbldate = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Close = nullptr;
    QPushButton* Print = nullptr;
    MaskedEdit* CurrentPrize = nullptr;
    QLabel* curlabel = nullptr;

    // Results, one direction label and one target box per analysis period.
    QGroupBox* Framedata = nullptr;
    std::array<QLabel*, 10> direction{};
    std::array<MaskedEdit*, 10> target{};
    QLabel* lblfund = nullptr;
    MaskedEdit* prizefund = nullptr;
    MaskedEdit* ptsfund = nullptr;

    // Charts.
    QGroupBox* FrameGraphic = nullptr;
    Graph* TrendGraph = nullptr;
    Graph* EconGraph = nullptr;
    Graph* TechniGraph = nullptr;
    QLabel* Imagegraph = nullptr;

    // The fundamental events of the two countries.
    QLabel* country1panel = nullptr;
    QLabel* country2panel = nullptr;
    QListWidget* country1 = nullptr;
    QListWidget* country2 = nullptr;

    // The layout rules for the current outer size. They stop silently at the
    // first step that would make a size negative, keeping what was set;
    // returns how many of the nine steps ran.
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
    bool m_loaded = false;
};

}  // namespace vs
