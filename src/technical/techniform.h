#pragma once

#include "technical/calculation.h"
#include "technical/periodselection.h"
#include "technical/recommendation.h"
#include "technical/techbuttons.h"
#include "technical/techsheet.h"

#include <QString>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vs {

class ChartModel;
class Graph;
class MaskedEdit;
class SingleChoiceList;

// The technical analysis window: one period at a time, chosen in Periode,
// the user types the prices and RSIs and presses Calculate; the window
// shows the target, the direction, the four estimates and the period's
// chart, and keeps a chart of all ten periods. The work is done by the
// plain functions of this library; the window is its table of controls and
// the handlers that call them. It lives hidden from the main window's load
// until the program ends, and is shown modally.
class Techniform : public QWidget {
    Q_OBJECT
public:
    Techniform();
    void load();

    // The client area, twips: the controls reach down to 6495.
    static constexpr int kDesignWidth = 9495;
    static constexpr int kDesignHeight = 6615;

    // --- What other windows ask of it ---------------------------------------
    // Chooses period k in Periode (-1: none) and runs the list's click
    // behaviour, also when k was chosen already.
    void selectPeriod(int k);
    // The period chosen in Periode, -1 when none is.
    int selectedPeriod() const;
    // What opening an analysis file asks: the price pattern on the last top
    // and bottom prices, the current price and TVAL; Last Value offered.
    void setPriceFormat(const QString& pattern);
    void enableLastValue();
    // The price confirmation's technical steps: the price pattern on the
    // price boxes, the price in CurPrize, period 0 chosen, "##.##" on the
    // RSI boxes.
    void confirmPrice(const QString& price, const QString& pricePattern);
    // The common reset: the chart of all periods cleared.
    void clearCombinedChart();
    // The common reset: the boxes but the last price emptied, Calculate,
    // Last Value and the Summary transfer disabled, no title, no period.
    void resetWindow();

    void periodeClick();
    void calculateClick();
    void nextbtnClick();
    void lastvalClick();
    void cancelBtnClick();
    void printformbtnClick();
    void techpagebtnClick();
    void techOkClick();
    void graphTypeClick();
    // The second pointer event of Graph1: to the enlarged chart.
    void graph1SecondClick();
    // The change event shared by the seven boxes Calculate needs.
    void inputCheck();

    // --- The procedures the other steps call by name --------------------------
    void historicalmove();
    void techexcelup() { techexcel(tech::Direction::Up); }
    void techexceldown() { techexcel(tech::Direction::Down); }
    void movinggraph5mnt() { movinggraph(0); }
    void movinggraph15mnt() { movinggraph(1); }
    void movinggraph30mnt() { movinggraph(2); }
    void movinggraphhourly() { movinggraph(3); }
    void movinggraphdaily() { movinggraph(4); }
    void movinggraphweekly() { movinggraph(5); }
    void movinggraphmonthly() { movinggraph(6); }
    void movinggraph3Monthly() { movinggraph(7); }
    void movinggraph6monthly() { movinggraph(8); }
    void movinggraphyearly() { movinggraph(9); }
    // The nine page slots; no trap of its own.
    void drawtechpages();
    // The chart of all ten periods into TechGraph and Graph1, then the page
    // slots, with its own trap and message.
    void drawtechgraphs();

protected:
    bool event(QEvent* e) override;

private:
    void buildControls();
    void historicalmovehide();
    void techexcel(tech::Direction d);
    // Period k's moving chart, drawn into a copy that is shown once whole.
    void movinggraph(int k);
    tech::PeriodStepWindow periodStepWindow();
    tech::TechInputs inputs() const;
    tech::TechEstimateBoxes estimateBoxes() const;
    void showEstimates(const tech::TechEstimateBoxes& boxes);
    tech::TechBoxes boxes() const;
    static QString pricePattern();
    void apply(const tech::ButtonSwitch& buttons);
    QPushButton* button(tech::TechButton b) const;

    // The input boxes, in the window's rows.
    MaskedEdit* m_lastTopRsi = nullptr;
    MaskedEdit* m_lastTopPrize = nullptr;
    MaskedEdit* m_lastBtmRsi = nullptr;
    MaskedEdit* m_lastBtmPrize = nullptr;
    MaskedEdit* m_lastRsi = nullptr;
    MaskedEdit* m_lastPrize = nullptr;
    MaskedEdit* m_curRsi = nullptr;
    MaskedEdit* m_curPrize = nullptr;
    MaskedEdit* m_tval = nullptr;
    QLabel* m_movelbl = nullptr;
    QLabel* m_techLabel = nullptr;
    QLabel* m_klpLbl = nullptr;
    MaskedEdit* m_klp = nullptr;
    SingleChoiceList* m_periode = nullptr;
    // The estimate boxes; Techline stays hidden.
    QLineEdit* m_linestValue = nullptr;
    QLineEdit* m_techline = nullptr;
    QLineEdit* m_techfore = nullptr;
    QLineEdit* m_techtrend = nullptr;
    QLineEdit* m_techave = nullptr;
    std::array<QPushButton*, tech::kTechButtons> m_buttons{};
    std::array<Graph*, 10> m_graphmoving{};
    Graph* m_graph1 = nullptr;
    // Graph Type's counter: empty until its first press.
    TaggedValue m_graphTypeCounter;
    // The graph type Graph1 is drawn with, as Graph Type last set it.
    int m_graph1Type = 0;
};

}  // namespace vs
