#pragma once

#include "shell/resetform.h"
#include "state/fundamental.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QPixmap;
class QPushButton;
class QTimer;
class QToolButton;

namespace vs {

class ClickLabel;
class MaskedEdit;

// Outer window size in twips to the places of the controls that follow it.
// Steps stop at the first value the platform would refuse (a negative size).
struct KambrelLayout {
    // How far the layout got: 0 nothing, 1 the background, 5 the pictures
    // and their pickers as well, 6 the status line too.
    int steps = 0;
    float backgroundWidth = 0, backgroundHeight = 0;
    float imageTop = 120, imageWidth = 0, imageHeight = 0;
    float image2Top = 0;
    float displayHeight = 0;

    static KambrelLayout compute(float outerWidth, float outerHeight);
};

// The main window: the country pair, the digits and price, the navigation
// buttons, the pictures, the clock and the status line. Other windows reach
// it through the operations below; what the analyses read of it is kept in
// MainWindowStore. The title and the Save commands follow the analysis
// file (shell/analysisfile.h), whose flows the File menu runs on it.
class Kambrel : public QMainWindow, private ResetWindow {
    Q_OBJECT
public:
    Kambrel();
    void load();

    // Design size of the window, in twips, frame and menu bar included.
    static constexpr int kDesignWidth = 9360;
    static constexpr int kDesignHeight = 6360;

    // The status line: every write replaces the whole text.
    void setStatus(const QString& text) override;
    QString status() const;

    // The lists' indexes and the price at the last OK, which a cancelled
    // digits prompt puts back.
    std::int16_t okIndex1() const { return m_sides[0].okIndex; }
    std::int16_t okIndex2() const { return m_sides[1].okIndex; }
    QString okPrice() const { return m_okPrice; }
    void setPicturePaths(const QString& picture, const QString& rival);
    // Loads a picture file into the first (1) or rival (2) image, and the
    // fundamental window's; false when the file is no picture, which leaves
    // both as they were.
    bool loadPicture(int which, const QString& path);

    // Refills both country lists: an empty first entry, then names. A pair
    // chosen before keeps its selection (found again by name) and its codes,
    // without running the choice flows.
    void fillCountryLists(const QStringList& names);

    // The price confirmation's Yes (true): Save, Save As, the four analysis
    // buttons, Summary and Reset open and OK closes; false undoes it.
    void setAnalysisStarted(bool started);
    // The price confirmation's No: the price box takes emptyPrice and shows
    // whole numbers until the next OK restores the digits' pattern.
    void refusePrice(const QString& emptyPrice);
    void focusPriceBox();
    void focusFundamental();
    void focusCountryButton();

    // A country change that resets the analysis: the main window's first
    // steps, the analyses' part (AnalysisReset), the main window's last.
    void resetanalysis();
    // File New's reset: the pair, the reference prices and the save
    // commands go too.
    void newanalysis();
    // The reset before an analysis file is read.
    void resetforopen();

    // --- What the analysis file asks of the window ---
    // The first (1) or rival (2) list's index; the names and codes are
    // published in MainWindowStore.
    int countryIndex(int which) const;
    // The entries of the country lists, the empty first one included.
    QStringList countryEntries() const;
    // Chooses an opened file's pair with the full effect of a user's choice.
    void choosePair(int country, int rivalCountry);
    // The price box and its pattern, as a file brings them.
    void showPrice(const QString& price, const QString& pattern);
    // The price confirmation, as OK pressed by Enter from the price box.
    void confirmPriceByEnter();
    // A side's picture path in the kind the file carries.
    const TaggedValue& storedPicturePath(int which) const;
    // The pictures a file names; one that cannot be shown leaves its box
    // empty and keeps its path.
    void showPictures(const TaggedValue& picture, const TaggedValue& rivalPicture);
    // Save to History Database opens.
    void openSaveHistory();

    // Ends the program: Exit, File > Exit and the title-bar close.
    void exitClick();

    // Applies the layout rules to the current size (the Resize handler).
    void relayout();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the two countries: the country to analyse or the rival.
    struct Side {
        QComboBox* list = nullptr;      // Combo1, Combo2
        ClickLabel* code = nullptr;     // cur1, cur2: the currency code
        QLabel* picture = nullptr;      // Image1, Image2
        QToolButton* picker = nullptr;  // colay1, colay2
        std::int16_t okIndex = 0;       // the list's index at the last OK
        // The picture last chosen or opened, in the kind the file carries:
        // nothing until then.
        TaggedValue picturePath;
    };
    // How a side's remembered country comes back.
    enum class PutBack {
        Silently,     // the list's choice flow does not run
        ThroughFlow,  // the selection runs the choice flow, as a user's does
    };
    enum class CodeAfter { LookUp, Leave };

    Side& first() { return m_sides[0]; }
    Side& rival() { return m_sides[1]; }
    Side& side(int which);
    const Side& side(int which) const;
    FundSide fundSide(const Side& s) const;

    void buildControls();
    void buildMenus();
    void tick();
    void prizeChanged();
    void prizeKeyPress();
    void okClick();
    void pickPicture(Side& s);
    bool showPicture(Side& s, const QString& path);
    void showPicture(Side& s, const QPixmap& picture);
    void printClick();
    void lookUpCode(Side& s);
    void clearCode(Side& s);
    // The writers of what MainWindowStore mirrors and the signals do not
    // tell: each publishes.
    void setCode(Side& s, const QString& code);
    void setPriceFormat(const QString& pattern);
    void selectQuietly(Side& s, int index);
    void putBackCountry(Side& s, PutBack how, CodeAfter code);
    void chooseFlow(Side& own);
    void askDigits(Side& s);
    void applyDigits(int digits);
    void setPairCaption(const QString& separator);
    bool analysisUnderWay() const;
    // Keeps MainWindowStore in step with what the window shows: every
    // change of it feeds this.
    void publish();
    // The reset's steps in the main window (shell/resetform.h).
    void clearBeforeReset(const ResetForm& form) override;
    void clearAfterReset() override;

    // Navigation: the windows these open are shown modally.
    void countryDtClick();
    void calcClick();
    void aboutClick();
    // Sets the fundamental window's headings from the two lists first.
    void fundamentalClick();
    void techClick();
    void trendClick();
    void econClick();
    // The history window, modeless.
    void loadHistoryClick();
    void rstClick();
    // Chooses entry index in a list with the full effect of a user's choice.
    void chooseCountry(Side& s, int index);
    void saveHistoryClick();

    std::array<Side, 2> m_sides;
    MaskedEdit* m_prize = nullptr;
    QPushButton* m_okbtn = nullptr;
    QPushButton* m_fundamental = nullptr;
    QPushButton* m_tech = nullptr;
    QPushButton* m_trend = nullptr;
    QPushButton* m_econ = nullptr;
    QPushButton* m_rst = nullptr;
    QPushButton* m_sum = nullptr;
    QPushButton* m_countryDt = nullptr;
    QAction* m_saveItem = nullptr;    // Filemnu(2)
    QAction* m_saveAsItem = nullptr;  // Filemnu(3)
    QLabel* m_display = nullptr;
    QLabel* m_lbltime = nullptr;
    QLabel* m_lbldate = nullptr;
    QLabel* m_background = nullptr;
    QWidget* m_surface = nullptr;
    QTimer* m_timer1 = nullptr;

    QString m_digitCount;
    QString m_okPrice;
    QAction* m_saveHistoryItem = nullptr;
    int m_validDigitAnswers = 0;
};

}  // namespace vs
