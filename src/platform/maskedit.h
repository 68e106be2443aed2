#pragma once

#include <QLineEdit>

namespace vs {

// The masked entry box. Its content is kept exactly as typed or written; the
// format pattern only changes what the box shows while it is not being
// edited. changed() follows every change of the content, program writes
// included; keyPressed() comes before a typed key changes the content, and
// right after changed() for an edit made without a key (the context menu's
// paste, cut or delete, a drop), so that every user edit counts as typing.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);

    // The value and text roles: the content as typed.
    QString value() const { return m_content; }
    QString text() const { return m_content; }
    void setValue(const QString& content);
    void setText(const QString& content) { setValue(content); }
    void clear() { setValue(QString()); }

    QString format() const { return m_format; }
    void setFormat(const QString& pattern);

    // What the box shows right now (the content, or its formatted form).
    QString shownText() const { return QLineEdit::text(); }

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
    int m_keyDepth = 0;  // inside keyPressEvent: keyPressed already sent
};

}  // namespace vs
