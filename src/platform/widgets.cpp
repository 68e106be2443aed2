#include "platform/widgets.h"

#include "platform/buttonsteps.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace vs {

void paintLightGrey(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kWindowGrey);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

GreySurface::GreySurface(QWidget* parent) : QWidget(parent) {
    // It covers what lies behind it, which then is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GreySurface::paintEvent(QPaintEvent* e) {
    QPainter(this).fillRect(e->rect(), kWindowGrey);
}

StretchedPicture::StretchedPicture(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
}

void StretchedPicture::paintEvent(QPaintEvent* e) {
    const QPixmap shown = pixmap();
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QSize size = shown.deviceIndependentSize().toSize();
    // A disabled label greys its picture, which only the label's own
    // drawing does.
    if (!hasScaledContents() || shown.isNull() || !isEnabled() || area.width() < size.width() ||
        area.height() < size.height()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, shown);
}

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
    QPushButton* button() const { return m_button.data(); }
    void setButton(QPushButton* button) { m_button = button; }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        const QWidget* window = static_cast<QWidget*>(parent())->window();
        QPushButton* target = focused && focused->window() == window ? focused : m_button.data();
        if (!target)
            return false;
        // A disabled default button keeps the key: Enter reaches nothing else.
        if (target->isEnabled() && target->isVisible())
            target->click();
        return true;
    }

private:
    QPointer<QPushButton> m_button;
};

class CancelButtonFilter : public QObject {
public:
    CancelButtonFilter(QWidget* window, QPushButton* button) : QObject(window), m_button(button) {}
    void setButton(QPushButton* button) { m_button = button; }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        if (!m_button || !m_button->isEnabled() || !m_button->isVisible())
            return false;
        m_button->click();
        return true;
    }

private:
    QPointer<QPushButton> m_button;
};

// The filter of this kind that window holds, if any.
template <class Filter>
Filter* filterOf(const QWidget* window) {
    for (QObject* child : window->children())
        if (auto* f = dynamic_cast<Filter*>(child))
            return f;
    return nullptr;
}

// Qt gives the focus to a control of an inactive window without telling
// it, and delivers the focus-in when the window becomes active, with the
// reason of a mere return. The window reports each such grant, so that the
// control that was given the focus meanwhile tells its focus-in from the
// return of the control that held it when the window lost activation.
class FocusFilter : public QObject {
public:
    FocusFilter(QWidget* w, std::function<void()> h)
        : QObject(w), m_widget(w), m_handler(std::move(h)) {
        watchWindow();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::WindowDeactivate:
                watchWindow();
                return false;
            case QEvent::FocusIn:
                break;
            default:
                return false;
        }
        watchWindow();
        const bool given = m_givenWhileInactive;
        m_givenWhileInactive = false;
        // The window becoming active again, or a popup closing, hands the
        // focus back to where it was: no focus move, so the last text stays.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || (reason == Qt::ActiveWindowFocusReason && !given))
            return false;
        m_handler();
        return false;
    }

private:
    // The window's handle exists once it is shown; it is the one that
    // reports the focus given while the window is inactive.
    void watchWindow() {
        QWindow* handle = m_widget->window()->windowHandle();
        if (!handle || handle == m_watched)
            return;
        disconnect(m_watching);
        m_watched = handle;
        m_watching = connect(handle, &QWindow::focusObjectChanged, this, &FocusFilter::focusGiven);
    }
    void focusGiven(QObject* to) {
        // While the window is active the focus-in follows at once, with the
        // move's own reason; so does the grant of its re-activation, which
        // names the control already marked.
        if (!m_widget->isActiveWindow())
            m_givenWhileInactive = to == m_widget;
        else if (to != m_widget)
            m_givenWhileInactive = false;
    }

    QWidget* m_widget;
    std::function<void()> m_handler;
    QPointer<QWindow> m_watched;
    QMetaObject::Connection m_watching;
    bool m_givenWhileInactive = false;
};

}  // namespace

void setDefaultButton(QWidget* window, QPushButton* button) {
    // Qt's default flag gives the button the look a user expects of the one
    // Enter presses; the filter below stays what decides what Enter does.
    auto* f = filterOf<DefaultButtonFilter>(window);
    QPushButton* before = f ? f->button() : nullptr;
    if (before && before != button)
        before->setDefault(false);
    if (button)
        button->setDefault(true);
    // A key that no control used travels up to the window: line edits, lists
    // and buttons pass Enter on, a multi-line box keeps it for a new line.
    if (f) {
        f->setButton(button);
        return;
    }
    window->installEventFilter(new DefaultButtonFilter(window, button));
}

void switchButton(QWidget* window, QPushButton* button, Switch to) {
    switch (to) {
        case Switch::Off:
        case Switch::On:
            button->setEnabled(to == Switch::On);
            break;
        case Switch::Default:
            setDefaultButton(window, button);
            break;
        case Switch::NotDefault:
            if (defaultButton(window) == button)
                setDefaultButton(window, nullptr);
            break;
    }
}

QPushButton* defaultButton(const QWidget* window) {
    const auto* f = filterOf<DefaultButtonFilter>(window);
    return f ? f->button() : nullptr;
}

void setCancelButton(QWidget* window, QPushButton* button) {
    if (auto* f = filterOf<CancelButtonFilter>(window)) {
        f->setButton(button);
        return;
    }
    window->installEventFilter(new CancelButtonFilter(window, button));
}

void setEachEnabled(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* c : controls) c->setEnabled(on);
}

void onFocusIn(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, std::move(handler)));
}

SingleChoiceList::SingleChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_choosing)
            return;
        m_changedSincePress = true;
        emit chosenByUser();
    });
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (!m_changedSincePress)
            emit chosenAgain();
    });
}

void SingleChoiceList::mousePressEvent(QMouseEvent* e) {
    m_changedSincePress = false;
    QListWidget::mousePressEvent(e);
}

int SingleChoiceList::chosenRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SingleChoiceList::choose(int row) {
    m_choosing = true;
    if (row < 0) {
        clearSelection();
        setCurrentRow(-1, QItemSelectionModel::Clear);
    } else {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(row));
    }
    m_choosing = false;
}

QItemSelectionModel::SelectionFlags SingleChoiceList::selectionCommand(const QModelIndex& index,
                                                                       const QEvent*) const {
    // Whatever the keys held: the item pointed at becomes the one chosen,
    // and a point beside every item changes nothing.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

}  // namespace vs
