#include "platform/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace vs {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

namespace {
class DefaultButtonFilter : public QObject {
public:
    DefaultButtonFilter(QWidget* window, QPushButton* button) : QObject(window), m_button(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QPushButton* target = focused && focused->window() == parent() ? focused : m_button.data();
        if (!target || !target->isEnabled() || !target->isVisible())
            return false;
        target->click();
        return true;
    }

    QPushButton* button() const { return m_button.data(); }
    void setButton(QPushButton* button) { m_button = button; }

    static constexpr const char* kName = "defaultButtonFilter";

private:
    QPointer<QPushButton> m_button;
};

DefaultButtonFilter* defaultButtonFilter(const QWidget* window) {
    return dynamic_cast<DefaultButtonFilter*>(window->findChild<QObject*>(
        QString::fromLatin1(DefaultButtonFilter::kName), Qt::FindDirectChildrenOnly));
}

class FocusFilter : public QObject {
public:
    FocusFilter(QWidget* w, std::function<void()> h) : QObject(w), m_handler(std::move(h)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            m_handler();
        return false;
    }

private:
    std::function<void()> m_handler;
};

}  // namespace

void setDefaultButton(QWidget* window, QPushButton* button) {
    if (DefaultButtonFilter* filter = defaultButtonFilter(window)) {
        filter->setButton(button);
        return;
    }
    // A key that no control used travels up to the window: line edits, lists
    // and buttons pass Enter on, a multi-line box keeps it for a new line.
    auto* filter = new DefaultButtonFilter(window, button);
    filter->setObjectName(QString::fromLatin1(DefaultButtonFilter::kName));
    window->installEventFilter(filter);
}

QPushButton* defaultButton(const QWidget* window) {
    const DefaultButtonFilter* filter = defaultButtonFilter(window);
    return filter ? filter->button() : nullptr;
}

void onFocusIn(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, std::move(handler)));
}

}  // namespace vs
