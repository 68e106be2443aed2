#include "platform/maskedit.h"

#include "platform/datetimefmt.h"
#include "platform/numbers.h"
#include "platform/textlimit.h"

#include <QKeyEvent>
#include <QValidator>

#include <utility>

namespace vs {
namespace {

// Refuses any edit that would leave a character the box does not take.
class CharsValidator : public QValidator {
public:
    CharsValidator(std::function<bool(QChar)> accepts, QObject* parent)
        : QValidator(parent), m_accepts(std::move(accepts)) {}
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (!m_accepts(c))
                return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(QChar)> m_accepts;
};

}  // namespace

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt sends textEdited, for user edits only, before textChanged.
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
    connect(this, &QLineEdit::textChanged, this, &MaskedEdit::onLineChanged);
}

bool MaskedEdit::editing() const {
    return hasFocus();
}

void MaskedEdit::setValue(const QString& given) {
    // The content keeps to the box's length, as the line does for typing.
    const QString content = fitText(given, maxLength());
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
    QString shown = m_content;
    if (!editing())
        shown = isDateTimePattern(m_format) ? formatDateTimeText(m_content, m_format)
                                            : num::formatText(m_content, m_format);
    if (QLineEdit::text() == shown)
        return;
    m_updatingShown = true;
    QLineEdit::setText(shown);
    m_updatingShown = false;
}

void MaskedEdit::onLineChanged(const QString& shown) {
    const bool byUser = std::exchange(m_userEdit, false);
    if (m_updatingShown)
        return;
    // Written to the line itself (a user edit, or QLineEdit::setText and
    // clear): what the line holds is the new content. The user edits the
    // content as it stands in the line, formatted or not.
    if (shown == m_content)
        return;
    m_content = shown;
    emit changed();
    // A user edit that came without a key (the context menu's paste, cut or
    // delete, a drop, an input method) counts as typing all the same.
    if (byUser) {
        if (m_keyDepth == 0)
            emit keyPressed(QChar());
    } else {
        // A program's write shows formatted like any other.
        refreshShown();
    }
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

void acceptCharactersOnly(QLineEdit* box, std::function<bool(QChar)> accepts) {
    box->setValidator(new CharsValidator(std::move(accepts), box));
}

void acceptPriceCharactersOnly(QLineEdit* box) {
    acceptCharactersOnly(box, &num::isPriceCharacter);
}

}  // namespace vs
