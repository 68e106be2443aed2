#pragma once

#include "fundamental/selection.h"
#include "state/fundamental.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace vs {

// The fundamental analysis window. For each country the user chooses events
// in four lists, gives them market-watch percentages with the right mouse
// button and declares each risk event good or bad on the button beside it;
// Ok evaluates both countries (fundamental/evaluation.h) and hides the
// window, which keeps everything for the next showing. Escape and the window
// manager's close hide it without evaluating: after a failed Ok they are the
// way back to the main window, where the cause is put right.
//
// Every handler is one routine over a side and a list (or a button number):
// the six list clicks and presses, the two risk lists, the thirty buttons'
// clicks and presses. The selection and the declarations live in the lists
// and on the buttons only; the records are DECVAL.Fund.
class Fundform : public QWidget {
    Q_OBJECT
public:
    Fundform();
    void load();

    // Client area, twips.
    static constexpr int kWidth = 9180;
    static constexpr int kHeight = 6285;

    // --- What the main window writes ---
    // A country's heading (Comfund1, Comfund2), which also titles that
    // country's prompts. Shown as written, "&" included.
    void setHeading(FundSide side, const QString& caption);
    QString heading(FundSide side) const;
    // The country's picture (Image1, Image2); false when the file is no
    // picture, which leaves the one shown.
    bool loadPicture(FundSide side, const QString& path);
    // A picture already loaded; a null one empties the box.
    void showPicture(FundSide side, const QPixmap& picture);

    // --- What the analysis file, the resets and the history read and write ---
    bool isSelected(FundSide side, FundKind kind, int k) const;
    fund::EntrySet selection(FundSide side, FundKind kind) const;
    // Writes an entry's selection and runs its list's handling at once, as a
    // user's click does, even when the entry already was so. The records'
    // OverflowError (only an edited file brings one) reaches the caller.
    void setSelected(FundSide side, FundKind kind, int k, bool selected);
    // The declaration of risk entry k: its button's caption.
    QString caption(FundSide side, int k) const;
    // Writes a caption and nothing else: no points, no status text.
    void setCaption(FundSide side, int k, const QString& caption);
    fund::RiskCaptions captions(FundSide side) const;
    fund::SideChoices choices(FundSide side) const;

    // The common reset: the lists' part deselects every entry, list after
    // list, each write running its handling; the stores' part sets the
    // records and totals to their reset values and the thirty captions to
    // "G/B".
    // afterList, when given, is told as each list is done.
    void deselectAll(const std::function<void(FundSide, FundKind)>& afterList = {});
    void resetStores();

    void okbtnClick();
    void printfundbtnClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        QPushButton* heading = nullptr;                // Comfund1, Comfund2
        QString headingCaption;                        // as written, unescaped
        QTabWidget* tabs = nullptr;                    // SSTab1, SSTab3
        std::array<QListWidget*, kFundKinds> lists{};  // by FundKind
        std::array<QPushButton*, kRiskEntries> buttons{};
        QLabel* picture = nullptr;  // Image1, Image2
    };
    // What a press on a watched control is.
    struct Target {
        FundSide side;
        FundKind kind;  // Risk with k >= 0: a declaration button
        int k = -1;
    };

    void buildSide(FundSide side, QWidget* page);
    QListWidget* buildList(FundSide side, FundKind kind, QWidget* page);

    Side& sideOf(FundSide side) { return m_sides[std::size_t(side)]; }
    const Side& sideOf(FundSide side) const { return m_sides[std::size_t(side)]; }
    QListWidget* list(FundSide side, FundKind kind) const;
    QListWidgetItem* entry(FundSide side, FundKind kind, int k) const;
    QString country(FundSide side) const;
    QString currentText(FundSide side, FundKind kind) const;

    // The list handlers (Good.Click … Risk1.Click): records, buttons, status.
    void selectionChanged(FundSide side, FundKind kind);
    // Good.MouseDown … Affair1.MouseDown: the market-watch prompt.
    void listMouseDown(FundSide side, FundKind kind, Qt::MouseButton button);
    // Riskmove1a.Click … riskmove15b.Click: the declaration cycle.
    void riskmoveClick(FundSide side, int k);
    // Riskmove1a.MouseDown …: the market-watch prompt of a declared entry.
    void riskmoveMouseDown(FundSide side, int k, Qt::MouseButton button);
    // Deselects the entries the recount dropped, as the recount did.
    void dropEntries(FundSide side, const fund::EntrySet& dropped);

    std::array<Side, kFundSides> m_sides;
    QTabWidget* m_sstab2 = nullptr;
    QPushButton* m_okbtn = nullptr;
    QPushButton* m_printfundbtn = nullptr;
    // While a selection is written by code: the writer runs the handler.
    bool m_writing = false;
    std::vector<std::pair<QObject*, Target>> m_watched;
    // The row height of the lists other than risk, which share one font:
    // measured on the first and given to the rest.
    int m_listRowHeight = 0;
};

}  // namespace vs
