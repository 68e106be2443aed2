#pragma once

#include "platform/chartmodel.h"
#include "results/estimatecharts.h"
#include "state/priceconfirmation.h"
#include "state/taggedvalue.h"
#include "trend/boxes.h"
#include "trend/commands.h"
#include "trend/trendchart.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vs {

class MaskedEdit;
class SingleChoiceList;

// The trend analysis window: for one of the ten periods the six past prices
// and the current price, the spreadsheet's three estimates of the next price
// with their average, the three estimate charts and the transfers to the
// Summary and the trend graph page. It keeps no analysis state but its
// controls; the period stores are DECVAL.Trend. The calculations are the
// plain functions of this library; the window is its table of controls and
// the handlers that call them.
class TrendForm : public QWidget {
    Q_OBJECT
public:
    TrendForm();
    void load();

    // Client area, twips.
    static constexpr int kClientWidth = 9495;
    static constexpr int kClientHeight = 5025;

    // The price confirmation's part: the price format to the seven price
    // boxes, the main window's price as the current price, the first period.
    void confirmPrice(const ConfirmedPrice& price);
    // Selects period k (0 to 9) as a click on it does; the period selection
    // runs even when k was selected already.
    void selectPeriod(int k);
    // The selected period, -1 when none is (after a reset).
    int selectedPeriod() const;

    // What opening an analysis file asks: the price format copied to the
    // seven price boxes, and Last Value offered again.
    void setPriceFormat(const QString& pattern);
    void enableLastValue();

    // The window's part of the common reset: first its three charts are
    // cleared; later its boxes, buttons, title and period list.
    void clearCharts();
    void resetWindow();

private:
    void buildControls();

    // The handlers, named after their controls.
    void trendPeriodeClick();
    void inputCheck();
    void calculateClick();
    void gClick(int estimate);
    void gGotFocus(int estimate);
    void graphTypeClick();
    void mnlGraphClick();
    void graphpagebtnClick();
    void graphpageshowClick();
    void printTrendGraphClick();
    void cancelBtnClick();
    void trendOKClick();
    void qsaveClick();
    void lastvalTrendClick();

    // drawtrendgraphs: the three charts from the boxes; reports its own
    // failure and returns normally.
    void drawtrendgraphs();
    // drawtrendpage1 .. drawtrendpage9: the shown estimate into page slot
    // k; a failure passes to the caller, and the slot keeps what it showed.
    void drawtrendpage(int slot);

    trend::TrendPrices prices() const;
    trend::EstimateTexts estimates() const;
    trend::TrendChartInput chartInput() const;
    QString periodText(int k) const;

    void apply(const trend::ButtonSwitch& buttons);
    QPushButton* button(trend::TrendButton which) const;

    static constexpr int kSwitchedButtons = int(trend::TrendButton::CancelBtn) + 1;

    QLabel* m_trendLabel = nullptr;
    SingleChoiceList* m_trendPeriode = nullptr;
    // LastPrize1 .. Lastprize6, the Prize1 row first.
    std::array<QLabel*, kPastPrices> m_rowCaptions{};
    QLabel* m_cpLabel = nullptr;
    std::array<MaskedEdit*, kPastPrices> m_prize{};  // Prize1 .. Prize6
    MaskedEdit* m_curPrizeTrend = nullptr;
    // The three charts and what they were given; a drawing goes into a copy
    // and replaces them only when it ran to its end.
    EstimateCharts m_charts;
    std::array<QLabel*, trend::kEstimates> m_labels{};
    std::array<QLineEdit*, trend::kEstimates> m_estimates{};
    QLabel* m_averagelbl = nullptr;
    QLineEdit* m_avarage = nullptr;
    std::array<QPushButton*, kSwitchedButtons> m_buttons{};
    // Graph Type's count: empty until the first press.
    TaggedValue m_graphTypeCount;
};

}  // namespace vs
