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
// button has the focus, which Enter then presses instead.
void setDefaultButton(QWidget* window, QPushButton* button);

// Runs handler whenever widget receives the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> handler);

}  // namespace vs
