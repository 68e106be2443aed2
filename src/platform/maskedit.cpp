#include "platform/maskedit.h"

#include "platform/numbers.h"

#include <QKeyEvent>

namespace vs {

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &MaskedEdit::onLineChanged);
}

bool MaskedEdit::editing() const {
    return hasFocus();
}

void MaskedEdit::setValue(const QString& content) {
    if (content == m_content) {
        refreshShown();
        return;
    }
    m_content = content;
    refreshShown();
    emit changed();
}

void MaskedEdit::setFormat(const QString& pattern) {
    m_format = pattern;
    refreshShown();
}

void MaskedEdit::refreshShown() {
    const QString shown = editing() ? m_content : num::formatText(m_content, m_format);
    if (QLineEdit::text() == shown)
        return;
    m_updatingShown = true;
    QLineEdit::setText(shown);
    m_updatingShown = false;
}

void MaskedEdit::onLineChanged(const QString& shown) {
    if (m_updatingShown)
        return;
    // A user edit: the line holds the content while the box is edited.
    if (shown == m_content)
        return;
    m_content = shown;
    emit changed();
    // An edit that came without a key (the context menu's paste, cut or
    // delete, a drop, an input method) counts as typing all the same.
    if (m_keyDepth == 0)
        emit keyPressed(QChar());
}

void MaskedEdit::keyPressEvent(QKeyEvent* e) {
    // Keys that can change the content announce themselves first.
    const bool edits = !e->text().isEmpty() || e->key() == Qt::Key_Backspace ||
                       e->key() == Qt::Key_Delete || e->matches(QKeySequence::Paste) ||
                       e->matches(QKeySequence::Cut);
    if (edits && isEnabled() && !isReadOnly()) {
        const QString t = e->text();
        emit keyPressed(t.isEmpty() ? QChar() : t.at(0));
    }
    ++m_keyDepth;
    QLineEdit::keyPressEvent(e);
    --m_keyDepth;
}

void MaskedEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    refreshShown();
}

void MaskedEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    refreshShown();
}

}  // namespace vs
