/*
 * Builds the start-up notice, a frameless fixed-size window with a picture behind one tab that
 * holds a read-only letter and two buttons. The constructor lays out the controls but leaves the
 * letter empty. fillLetter() supplies the text, called by load() and again when the window is
 * activated; m_letterFilled turns the later calls into a mere rewind. OK shows the main window
 * maximised and hides the notice, the other button ends the program.
 */
#include "shell/notice.h"

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/kambrel.h"
#include "state/decval.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>

#include <algorithm>

namespace vs {
namespace {}  // namespace

// Paragraphs start with five blanks, menu entries with ten, and the twelfth line holds the five
// blanks alone. Long lines are not broken here; the letter wraps them.
QString AboutFrm::noticeText() {
    const QString five(5, u' ');
    const QString ten(10, u' ');
    const QStringList lines{
        five + QStringLiteral("This program is a linked program with microsoft excel, so you "
                              "should have excel in "
                              "you hardisk."),
        QString(),
        five +
            QStringLiteral(
                "You must include your path the directory Microsoft Excel and add share.exe in you "
                "Autoexec.bat (For Win ver. 3.x) to linked comunication between Kambrel and "
                "Excel."),
        QString(),
        five +
            QStringLiteral(
                "Valsorin is a menu program to help you to calculated the moving of currency with "
                "menu :"),
        ten + QStringLiteral("Fundamental Menu"),
        ten + QStringLiteral("Technical Menu"),
        ten + QStringLiteral("Trend Menu"),
        ten + QStringLiteral("Economical Menu"),
        ten + QStringLiteral("And summary for all Analysis."),
        QString(),
        five,
        QString(),
        five + QStringLiteral(
                   "Valsorin only calculated all information you input to the menu and display the "
                   "Analysis basicly from your information."),
        QString(),
        QStringLiteral("------END-------"),
    };
    return lines.join(crlf());
}

AboutFrm::AboutFrm() {
    setObjectName(QStringLiteral("AboutFrm"));
    // No title bar and no close box; kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Only its two buttons end the notice.
    form::refuseClose(this);
    setFixedSize(twipsToPixels(6630), twipsToPixels(4125));

    auto* background = new StretchedPicture(this);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(QPixmap(Paths::picture(QStringLiteral("notice.png"))));
    // Relies on the fixed size set above, as rect() is read just once. Being the first child, the
    // picture stays beneath the controls created later.
    background->setGeometry(rect());

    QLabel* title =
        form::label(this, QStringLiteral("Label1"), QStringLiteral("Valsorin Trading Analysis"),
                    {120, 240, 6255, 255}, form::kCentred);
    title->setFont(designFont(9.75, true));

    QLabel* intro = form::label(
        this, QStringLiteral("Label2"),
        QStringLiteral("Valsorin is menu software to analysis moving of currency of the country."),
        {600, 600, 5775, 495});
    intro->setFont(designFont(8.25, false));
    intro->setWordWrap(true);
    for (QLabel* l : {title, intro}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x40));
        l->setPalette(p);
    }

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(tabs, 240, 1560, 6135, 2175);
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    // Comes before the bar is measured, so that its height hint has a tab to go by. The tab
    // control becomes the page's owner here.
    tabs->addTab(page, QStringLiteral("Notice"));
    // Places inside the tab are measured from the tab control's top left.
    const int tabBar = tabs->tabBar()->sizeHint().height();
    // A control that would reach above the page (Qt's tab bar is higher
    // than the design's) starts at its top.
    auto insideTab = [&](QWidget* w) { w->move(w->x(), std::max(0, w->y() - tabBar)); };

    m_letter = new QPlainTextEdit(page);
    m_letter->setObjectName(QStringLiteral("letter"));
    m_letter->setReadOnly(true);
    m_letter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_letter->setTabChangesFocus(true);
    m_letter->setFont(designFont(8.25, false));
    QPalette lp = m_letter->palette();
    lp.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_letter->setPalette(lp);
    placeTwips(m_letter, 2760, 360, 3255, 1695);
    // Must follow the placing, as it corrects the place the widget already has. At 15 twips to a
    // pixel, 360 twips are 24 pixels: a bar 20 high leaves 4, one 30 high gives 0 instead of -6.
    insideTab(m_letter);

    QPushButton* ok = form::button(page, QStringLiteral("OkAbout"), QStringLiteral("&Ok"),
                                   {1560, 1680, 1095, 375});
    insideTab(ok);
    connect(ok, &QPushButton::clicked, this, &AboutFrm::okClick);

    QPushButton* refuse = form::button(page, QStringLiteral("Command1"),
                                       QStringLiteral("&Not agree..."), {120, 1680, 1335, 375});
    insideTab(refuse);
    connect(refuse, &QPushButton::clicked, this, [] { endProgram(); });

    setDefaultButton(this, ok);
    form::centreOnScreen(this);
}

void AboutFrm::load() {
    fillLetter();
}

// CrLf is set ahead of the early return, so a rewind writes it too.
void AboutFrm::fillLetter() {
    DECVAL.CrLf = TaggedValue::text(crlf());
    // The letter is read-only: once it holds the notice, filling it again
    // only takes it back to its start, which is done without laying it out
    // anew.
    if (m_letterFilled) {
        // Moving the cursor also drops any selection made in the letter; the scroll bar is then
        // put at the top explicitly.
        m_letter->moveCursor(QTextCursor::Start);
        m_letter->verticalScrollBar()->setValue(0);
        return;
    }
    m_letter->setPlainText(noticeText());
    m_letterFilled = true;
}

// Coming back to the notice from another window shows the letter from its start again. The event
// still goes on to QWidget for its own handling.
bool AboutFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        fillLetter();
    return QWidget::event(e);
}

void AboutFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        return;  // no cancel button
    QWidget::keyPressEvent(e);
}

void AboutFrm::okClick() {
    // The vs:: is required: inside a QWidget, plain window would find the member
    // QWidget::window(). The main window is shown before the notice hides, and the hidden notice
    // keeps its filled letter.
    vs::window<Kambrel>().showMaximized();
    hide();
}

}  // namespace vs
