#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace vs {

class ClickLabel;
class MaskedEdit;

// Outer window size in twips to the places of the controls that follow it.
// Steps stop at the first value the platform would refuse (a negative size).
struct KambrelLayout {
    int steps = 0;  // how many of the six rules applied
    float backgroundWidth = 0, backgroundHeight = 0;
    float imageTop = 120, imageWidth = 0, imageHeight = 0;
    float image2Top = 0;
    float displayHeight = 0;

    static KambrelLayout compute(float outerWidth, float outerHeight);
};

// The main window: the country pair, the digits and price, the navigation
// buttons, the pictures, the clock and the status line.
class Kambrel : public QMainWindow {
    Q_OBJECT
public:
    Kambrel();
    void load();

    // Design size of the window, in twips, frame and menu bar included.
    static constexpr int kDesignWidth = 9360;
    static constexpr int kDesignHeight = 6360;

    QComboBox* combo1() const { return m_combo1; }
    QComboBox* combo2() const { return m_combo2; }
    QLabel* cur1() const;
    QLabel* cur2() const;
    MaskedEdit* prize() const { return m_prize; }
    QPushButton* button(const char* objectName) const;
    QLabel* display() const { return m_display; }
    QLabel* lbltime() const { return m_lbltime; }
    QLabel* lbldate() const { return m_lbldate; }
    QAction* action(const char* objectName) const;

    // The status line: every write replaces the whole text.
    void setStatus(const QString& text);
    QString status() const;

    // The price format pattern, held by the price box.
    QString priceFormat() const;

    // The current analysis file name; empty while the analysis has none.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }

    QString digitCount() const { return m_digitCount; }
    std::int16_t okIndex1() const { return m_okIndex1; }
    std::int16_t okIndex2() const { return m_okIndex2; }
    QString okPrice() const { return m_okPrice; }
    QString picturePath() const { return m_picturePath; }
    QString rivalPicturePath() const { return m_rivalPicturePath; }
    void setPicturePaths(const QString& picture, const QString& rival);
    // Loads a picture file into the first (1) or rival (2) image; false when
    // the file is no picture.
    bool loadPicture(int which, const QString& path);

    // Refills both country lists: an empty first entry, then names. A pair
    // chosen before keeps its selection (found again by name) and its codes,
    // without running the choice flows.
    void fillCountryLists(const QStringList& names);

    // The choice flows and the digits prompt, as the lists' click handlers
    // run them; public for the windows that put a country back.
    void combo1Click();
    void combo2Click();
    void askdigits1();
    void askdigits2();
    void currencycode1();
    void currencycode2();
    // A country change that resets the analysis: the main window's part,
    // then the common reset of the analysis stores and windows.
    void resetanalysis();

    // Handlers of later subsystems plug in here; until one is set its button
    // or menu does nothing.
    using Handler = std::function<void()>;
    void setHandler(const QString& controlName, Handler handler);

    // Ends the program: Exit, File > Exit and the title-bar close.
    void exitClick();
    // Saves the analysis for Exit; returns false when the user backed out.
    using SaveHandler = std::function<bool()>;
    void setSaveHandler(SaveHandler save) { m_save = std::move(save); }

    // Applies the layout rules to the current size (the Resize handler).
    void relayout();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void tick();
    void prizeChanged();
    void prizeKeyPress();
    void okClick();
    void pickPicture(int which);
    void printClick();
    void runHandler(const QString& controlName);
    void putBackCountry(int which);
    void chooseFlow(int which);
    void askDigits(int which);
    void setPairCaption(const QString& separator);
    bool analysisUnderWay() const;
    void selectSilently(QComboBox* combo, int index);

    QComboBox* m_combo1 = nullptr;
    QComboBox* m_combo2 = nullptr;
    ClickLabel* m_cur1 = nullptr;
    ClickLabel* m_cur2 = nullptr;
    MaskedEdit* m_prize = nullptr;
    QLabel* m_display = nullptr;
    QLabel* m_lbltime = nullptr;
    QLabel* m_lbldate = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_image2 = nullptr;
    QToolButton* m_colay1 = nullptr;
    QToolButton* m_colay2 = nullptr;
    QLabel* m_background = nullptr;
    QWidget* m_surface = nullptr;
    QTimer* m_timer1 = nullptr;

    QString m_fileName;
    QString m_digitCount;
    std::int16_t m_okIndex1 = 0;
    std::int16_t m_okIndex2 = 0;
    QString m_okPrice;
    QString m_picturePath;
    QString m_rivalPicturePath;
    QHash<QString, Handler> m_handlers;
    SaveHandler m_save;
    int m_validDigitAnswers = 0;
};

}  // namespace vs
