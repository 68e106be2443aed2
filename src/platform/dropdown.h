#pragma once

#include <QComboBox>

namespace vs {

// A combo box whose drop-down list is made when it first drops down. Qt's
// makes the list at the box's first change of font, which a window's design
// gives a box right after making it: a window whose boxes the user may
// never open is made without their lists. A box whose size was asked for
// before takes a new font as Qt's does, list and all, so that no size it
// gave goes stale.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void changeEvent(QEvent* e) override;

private:
    bool hasList() const;

    mutable bool m_sized = false;  // a size was asked for, and is kept
    bool m_fontPending = false;    // a font change the list has not taken yet
};

}  // namespace vs
