#pragma once

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QObject>

#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;

namespace vs {

// The windows' light grey, &H00E0E0E0&: most windows' background, and that
// of their locked boxes and lists.
inline const QColor kWindowGrey{0xE0, 0xE0, 0xE0};
// Fills the window's background with the light grey.
void paintLightGrey(QWidget* w);

// A container painted the light grey without a palette of its own. A
// palette set on a container gives each control in it a copy with a key of
// its own, and the style then draws every button afresh instead of from its
// cache of button pictures. Controls that fill their own background take the
// grey themselves (paintLightGrey).
class GreySurface : public QWidget {
    Q_OBJECT
public:
    explicit GreySurface(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A label that reports clicks, for the original's clickable captions.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A picture stretched to the label's size. A picture shown at its size or
// larger is drawn from the original, smoothed, at each painting: the plain
// label first makes a smoothed copy at every new size, which for a
// maximised window's background costs several times the drawing. A picture
// shown smaller keeps the label's averaged copy, which a straight drawing
// would alias.
class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Enter pressed anywhere in window presses button, unless another push
// button has the focus, which Enter then presses instead. A later call
// moves the default to another button; nullptr leaves the window without
// one, so that Enter presses only a focused button.
void setDefaultButton(QWidget* window, QPushButton* button);
// The button Enter presses in window; nullptr without one.
QPushButton* defaultButton(const QWidget* window);
// Escape pressed anywhere in window presses button.
void setCancelButton(QWidget* window, QPushButton* button);

// Enables or disables each control in the given order: disabling the
// focused control moves the focus on, which writes the next control's hint.
void setEachEnabled(std::initializer_list<QWidget*> controls, bool on);

// Runs handler whenever the keyboard focus moves to widget (Tab, a click, a
// shortcut, the program's setFocus); not when its window becomes active
// again or a popup closes and the focus merely returns to it. A widget given
// the focus while its window is inactive runs it when the window becomes
// active and the focus arrives.
void onFocusIn(QWidget* widget, std::function<void()> handler);

// A list whose user always leaves one item chosen once one is: a click, a
// Ctrl+click or Ctrl+Space moves the choice but never empties it, as Qt's
// single selection would. Only the program empties it (choose(-1)).
class SingleChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit SingleChoiceList(QWidget* parent = nullptr);

    // The chosen row, -1 when none is.
    int chosenRow() const;
    // The program's choice of row (-1: none). It sends no chosenByUser():
    // the caller runs the list's click behaviour itself, also when row was
    // chosen already, where Qt would report no change at all.
    void choose(int row);

signals:
    // The user changed the choice.
    void chosenByUser();
    // The user clicked the row already chosen, which Qt reports as no change.
    void chosenAgain();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool m_choosing = false;
    // Whether the user changed the choice since the last press.
    bool m_changedSincePress = false;
};

}  // namespace vs
