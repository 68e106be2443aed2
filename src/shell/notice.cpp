#include "shell/notice.h"

#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/kambrel.h"
#include "state/decval.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace vs {
namespace {}  // namespace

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
    setFixedSize(twipsToPixels(6630), twipsToPixels(4125));

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setScaledContents(true);
    background->setPixmap(QPixmap(Paths::picture(QStringLiteral("notice.png"))));
    background->setGeometry(rect());

    auto* title = new QLabel(QStringLiteral("Valsorin Trading Analysis"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(designFont(9.75, true));
    placeTwips(title, 120, 240, 6255, 255);

    auto* intro = new QLabel(
        QStringLiteral("Valsorin is menu software to analysis moving of currency of the country."),
        this);
    intro->setObjectName(QStringLiteral("Label2"));
    intro->setFont(designFont(8.25, false));
    intro->setWordWrap(true);
    placeTwips(intro, 600, 600, 5775, 495);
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
    tabs->addTab(page, QStringLiteral("Notice"));
    // Places inside the tab are measured from the tab control's top left.
    const int tabBar = tabs->tabBar()->sizeHint().height();
    auto insideTab = [&](QWidget* w, double l, double t, double wd, double h) {
        QRect r = twipsRect(l, t, wd, h);
        r.translate(0, -tabBar);
        w->setGeometry(r);
    };

    m_letter = new QPlainTextEdit(page);
    m_letter->setObjectName(QStringLiteral("letter"));
    m_letter->setReadOnly(true);
    m_letter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_letter->setFont(designFont(8.25, false));
    QPalette lp = m_letter->palette();
    lp.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_letter->setPalette(lp);
    insideTab(m_letter, 2760, 360, 3255, 1695);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), page);
    ok->setObjectName(QStringLiteral("OkAbout"));
    ok->setAutoDefault(false);
    insideTab(ok, 1560, 1680, 1095, 375);
    connect(ok, &QPushButton::clicked, this, &AboutFrm::okClick);

    auto* refuse = new QPushButton(QStringLiteral("&Not agree..."), page);
    refuse->setObjectName(QStringLiteral("Command1"));
    refuse->setAutoDefault(false);
    insideTab(refuse, 120, 1680, 1335, 375);
    connect(refuse, &QPushButton::clicked, this, [] { endProgram(); });

    setDefaultButton(this, ok);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void AboutFrm::load() {
    fillLetter();
}

void AboutFrm::fillLetter() {
    DECVAL.CrLf = TaggedValue::text(crlf());
    m_letter->setPlainText(noticeText());
}

bool AboutFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        fillLetter();
    return QWidget::event(e);
}

void AboutFrm::closeEvent(QCloseEvent* e) {
    // No close box: only its two buttons end the notice.
    e->ignore();
}

void AboutFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        return;  // no cancel button
    QWidget::keyPressEvent(e);
}

void AboutFrm::okClick() {
    vs::window<Kambrel>().showMaximized();
    hide();
}

}  // namespace vs
