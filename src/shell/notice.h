#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace vs {

// The start-up notice: OK maximises the main window and lets the start-up
// go on; "&Not agree..." ends the program.
class AboutFrm : public QWidget {
    Q_OBJECT
public:
    AboutFrm();
    void load();

    // The sixteen lines of the notice, joined with CrLf.
    static QString noticeText();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillLetter();
    void okClick();

    QPlainTextEdit* m_letter = nullptr;
    bool m_letterFilled = false;
};

}  // namespace vs
