#pragma once

#include <QLineEdit>

#include <functional>

namespace vs {

// The masked entry box. Its content (value) is kept exactly as typed or
// written; the format pattern (a number pattern, or a date or time pattern:
// platform/datetimefmt.h) only changes what the box shows (text()) while it
// is not being edited. The content is the user property, so generic code
// (bound records, the exchange's cell links) reaches it through
// QMetaObject::userProperty() without knowing this class. changed() follows
// every change of the content, program writes included; keyPressed() comes
// before a typed key changes the content, and right after changed() for a
// user edit made without a key (the context menu's paste, cut or delete, a
// drop), so that every user edit counts as typing.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY changed USER true)
public:
    explicit MaskedEdit(QWidget* parent = nullptr);

    QString value() const { return m_content; }
    // Cut to the box's maxLength(), as typing is.
    void setValue(const QString& content);
    // Empties the content as a program's write: unlike QLineEdit::clear(),
    // it leaves no step for the user's undo to bring the old text back.
    void clear() { setValue(QString()); }

    QString format() const { return m_format; }
    void setFormat(const QString& pattern);

signals:
    void changed();
    void keyPressed(QChar key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void onLineChanged(const QString& shown);
    void refreshShown();
    bool editing() const;

    QString m_content;
    QString m_format;
    bool m_updatingShown = false;
    bool m_userEdit = false;  // the line change under way is the user's
    int m_keyDepth = 0;       // inside keyPressEvent: keyPressed already sent
};

// Typing or pasting into box takes only what a price can hold (digits, a
// sign, the grouping comma, the point and blanks), so that no quote or line
// break typed there ever reaches the analysis file. A program's write is
// not filtered.
void acceptPriceCharactersOnly(QLineEdit* box);
// The same for any rule of which characters the box takes.
void acceptCharactersOnly(QLineEdit* box, std::function<bool(QChar)> accepts);

}  // namespace vs
