#pragma once

#include <QLabel>
#include <QObject>

#include <functional>

class QPushButton;
class QWidget;

namespace vs {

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

// Enter pressed anywhere in window presses button, unless another push
// button has the focus, which Enter then presses instead. A later call
// moves the default to another button; nullptr leaves the window without
// one, so that Enter presses only a focused button.
void setDefaultButton(QWidget* window, QPushButton* button);
// The button Enter presses in window; nullptr without one.
QPushButton* defaultButton(const QWidget* window);
// Escape pressed anywhere in window presses button.
void setCancelButton(QWidget* window, QPushButton* button);

// Runs handler whenever widget receives the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> handler);

}  // namespace vs
