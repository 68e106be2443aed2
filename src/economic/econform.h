#pragma once

#include "economic/econfile.h"
#include "economic/econinputs.h"
#include "economic/selection.h"
#include "platform/chartmodel.h"
#include "results/estimatecharts.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vs {

struct ConfirmedPrice;

// The economic analysis window: one indicator of one country against the
// pair's price over one period, estimated three ways in one of two modes.
// A table of controls plus handlers; the rules are the economic core's
// (econinputs.h, selection.h, inputcheck.h, econchart.h, calculation.h),
// which the handlers run on the window's contents read as EconInputs.
class EconForm : public QWidget {
    Q_OBJECT
public:
    EconForm();
    void load();

    // Client area, twips.
    static constexpr int kWidth = 12000;
    static constexpr int kHeight = 6960;

    // --- What the other windows ask of it ---
    // The price confirmation: the price pattern, the price into CurPR and
    // the pair in the country list.
    void confirmPrice(const ConfirmedPrice& confirmed);
    // Its part of the common reset: the three charts cleared; then the boxes,
    // buttons, caption and list texts (keepCurrentValues: the reset before
    // opening a file, which leaves CurVL and CurPR alone).
    void clearCharts();
    void resetWindow(bool keepCurrentValues);
    // The analysis file: what it saves, and its restore in the order the
    // boxes' own rules need (ValLine before ValFore and ValTrend), ending
    // with the pair added to the country list.
    EconFileContent fileContent() const;
    void restoreFromFile(const EconFileContent& content, const QString& pattern,
                         const QString& country1, const QString& country2);

    // The window's contents as the core reads them.
    econ::EconInputs inputs() const;

    void activate();
    void cancelClick();
    void calculateClick();
    void mnlGraphClick();
    void graphTypeClick();
    void printClick();
    void okcalClick();
    void graphpagebtnClick();
    void graphpageshowClick();
    void gClick(int estimate);  // 0 to 2
    void listChanged();
    void listPicked(econ::EconList list);
    void inputChanged();
    void valLineChanged();

protected:
    bool event(QEvent* e) override;

private:
    void buildLists();
    void buildBoxes();
    void buildButtons();
    void buildCharts();

    QWidget* box(econ::EconBox b) const { return m_boxes[std::size_t(b)]; }
    QString boxText(econ::EconBox b) const;
    // A write as the program makes it: the box's change rule runs.
    void setBox(econ::EconBox b, const QString& text);
    // The boxes, the mode and the bold button as in; ValLine is written
    // without its change rule, as Calculate's estimate is.
    void writeBack(const econ::EconInputs& in);
    // PR1 .. PR6 and CurPR take the price format.
    void setPricePattern(const QString& pattern);
    QPushButton* button(econ::EconButton b) const { return m_buttons[std::size_t(b)]; }
    // The changes in order, the default button's move included.
    void applyButtons(const econ::ButtonChanges& changes);
    // The choice guard's messages; true when the command may go on.
    static bool passGuard(const QStringList& messages);
    QComboBox* list(econ::EconList l) const { return m_lists[std::size_t(l)]; }

    std::array<QComboBox*, 3> m_lists{};
    QLabel* m_panel = nullptr;  // EconPanel
    std::array<QWidget*, econ::kEconBoxes> m_boxes{};
    std::array<QPushButton*, econ::kEconButtons> m_buttons{};
    QPushButton* m_cancel = nullptr;
    // The three charts and what each was given; the Graph shows it after
    // each drawing.
    EstimateCharts m_charts;
    int m_graphType = 0;  // the Graph Type counter
    bool m_silentValLine = false;
};

}  // namespace vs
