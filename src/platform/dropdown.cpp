#include "platform/dropdown.h"

#include <QAbstractItemView>
#include <QEvent>

namespace vs {

bool DropDown::hasList() const {
    return findChild<QAbstractItemView*>() != nullptr;
}

QSize DropDown::sizeHint() const {
    m_sized = true;
    return QComboBox::sizeHint();
}

QSize DropDown::minimumSizeHint() const {
    m_sized = true;
    return QComboBox::minimumSizeHint();
}

void DropDown::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange && !m_sized && !hasList()) {
        // The combo box's own handling gives its list the font, making the
        // list; the list takes it when it is made.
        m_fontPending = true;
        QWidget::changeEvent(e);
        return;
    }
    QComboBox::changeEvent(e);
}

void DropDown::showPopup() {
    if (m_fontPending) {
        m_fontPending = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

}  // namespace vs
