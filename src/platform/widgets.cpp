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

constexpr const char* kDefaultButtonFilter = "vsDefaultButton";

class DefaultButtonFilter : public QObject {
public:
    explicit DefaultButtonFilter(QWidget* window) : QObject(window) {
        setObjectName(QLatin1String(kDefaultButtonFilter));
    }
    void setButton(QPushButton* button) { m_button = button; }
    QPushButton* button() const { return m_button.data(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focused && m_button && focused->window() == m_button->window()) {
            focused->click();
            return true;
        }
        // The key is the default button's, pressable or not: a disabled
        // default button must not let Enter reach anything else.
        if (m_button && m_button->isEnabled() && m_button->isVisible())
            m_button->click();
        return true;
    }

private:
    QPointer<QPushButton> m_button;
};

DefaultButtonFilter* defaultButtonFilter(const QWidget* window) {
    return static_cast<DefaultButtonFilter*>(window->findChild<QObject*>(
        QLatin1String(kDefaultButtonFilter), Qt::FindDirectChildrenOnly));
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
    // A key that no control used travels up to the window: line edits, lists
    // and buttons pass Enter on, a multi-line box keeps it for a new line.
    // One filter per window, so that handing the role on leaves no second
    // filter to press the old button.
    DefaultButtonFilter* filter = defaultButtonFilter(window);
    if (!filter) {
        filter = new DefaultButtonFilter(window);
        window->installEventFilter(filter);
    }
    filter->setButton(button);
}

QPushButton* defaultButton(const QWidget* window) {
    const DefaultButtonFilter* filter = defaultButtonFilter(window);
    return filter ? filter->button() : nullptr;
}

void onFocusIn(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, std::move(handler)));
}

SingleChoiceList::SingleChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_choosing)
            emit chosenByUser();
    });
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
