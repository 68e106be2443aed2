#include "results/graphpage.h"

#include "platform/datetimefmt.h"
#include "platform/form.h"
#include "platform/graph.h"
#include "platform/navigation.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/resultwindow.h"

#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTime>

#include <algorithm>

namespace vs {

const GraphPageDesign Graphpage::kDesign = {
    "Graphpage",
    "Economical Page Graph",
    "Economical Graph Outlook by Kambrel  Ver 1.2",
    9420,
    7035,
    "EconForm",
    "The Enonomical Page could not be printed, Check your Printer.",
    120,
    2295,
    2400,
    1695,
    4200,
    5640,
    7440,
};

const GraphPageDesign Techpage::kDesign = {
    "Techpage",
    "Technical Page Graph",
    "Technical  Graph Analysis by Valsorin",
    9390,
    6990,
    "Techniform",
    "The page could not be printed, Check your Printer.",
    0,
    2295,
    2280,
    1575,
    3960,
    5400,
    7320,
};

const GraphPageDesign Trendpage::kDesign = {
    "Trendpage",
    "Trend Page Graph",
    "Trend Graph Analysis by Valsorin ",
    9390,
    6975,
    "TrendForm",
    "The page could not be printed, Check your Printer.",
    0,
    2175,
    2280,
    1695,
    4080,
    5520,
    7320,
};

Graphpage::Graphpage() : GraphPage(kDesign) {}
Techpage::Techpage() : GraphPage(kDesign) {}
Trendpage::Trendpage() : GraphPage(kDesign) {}

GraphPage::GraphPage(const GraphPageDesign& d) : m_design(d) {
    setObjectName(QString::fromLatin1(d.name));
    setWindowTitle(QString::fromLatin1(d.caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    paintLightGrey(this);
    setFont(arialFont());

    using namespace form;
    label(this, "Label1", QString::fromLatin1(d.title),
          {double(d.titleLeft), 0, double(d.titleWidth), 495}, kCentred)
        ->setWordWrap(true);
    const double priceLeft = d.priceLeft;
    const double timeLeft = d.timeLeft;
    const double dateLeft = d.dateLeft;
    label(this, "Label5", QStringLiteral("Current Prize"),
          {priceLeft, 0, double(d.priceWidth), 255}, kCentred);
    lblprize = label(this, "lblprize", QString(), {priceLeft, 195, double(d.priceWidth), 255},
                     kCentred | kBoxed);
    label(this, "Label6", QStringLiteral("Time"), {timeLeft, 0, 1335, 255}, kCentred);
    lbltime = label(this, "lbltime", QString(), {timeLeft, 195, 1335, 255}, kCentred | kBoxed);
    label(this, "Label7", QStringLiteral("Date"), {dateLeft, 0, 1695, 255}, kCentred);
    lbldate = label(this, "lbldate", QString(), {dateLeft, 195, 1695, 255}, kCentred | kBoxed);

    printpage = button(this, "printpage", QStringLiteral("Print Page"),
                       {double(d.buttonsLeft), 60, 975, 375});
    closebtn = button(this, "closebtn", QStringLiteral("&Close"),
                      {double(d.buttonsLeft + 1080), 60, 855, 375});
    setDefaultButton(this, closebtn);
    closebtn->setFocus();  // so that Enter closes a page just shown
    connect(printpage, &QPushButton::clicked, this, &GraphPage::printpageClick);
    connect(closebtn, &QPushButton::clicked, this, &GraphPage::closebtnClick);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->move(0, twipsToPixels(480));
    Panel = panel;

    QFont clearFont(QStringLiteral("MS Sans Serif"));
    clearFont.setPointSizeF(8.25);
    for (int k = 1; k <= kSlots; ++k) {
        auto* g = new Graph(Panel);
        g->setObjectName(QStringLiteral("Graph%1").arg(k));
        QPushButton* b = button(Panel, QStringLiteral("clearbtn%1").arg(k),
                                QStringLiteral("Clear this graph"), {0, 0, 1935, 615});
        b->setFont(clearFont);
        b->hide();
        connect(g, &Graph::clicked, this, [this, k] { graphClick(k); });
        connect(b, &QPushButton::clicked, this, [this, k] { clearbtnClick(k); });
        m_graphs[std::size_t(k - 1)] = g;
        m_clear[std::size_t(k - 1)] = b;
    }
    setOuterSizeTwips(this, d.width, d.height);
    form::destroyOnTitleBarClose(this);
}

void GraphPage::load() {
    form::centreOnScreen(this);
    relayout();
    m_loaded = true;
}

Graph* GraphPage::graph(int k) const {
    return k >= 1 && k <= kSlots ? m_graphs[std::size_t(k - 1)] : nullptr;
}

QPushButton* GraphPage::clearButton(int k) const {
    return k >= 1 && k <= kSlots ? m_clear[std::size_t(k - 1)] : nullptr;
}

int GraphPage::firstFreeSlot() const {
    for (int k = 1; k <= kSlots; ++k)
        if (graph(k)->drawMode() == 1)
            return k;
    return 0;
}

void GraphPage::relayout() {
    const QSizeF outer = outerSizeTwips(this);
    // Below its margins the page keeps an empty panel rather than failing.
    setWidthTwips(Panel, std::max(0.0f, float(outer.width()) - 120));
    setHeightTwips(Panel, std::max(0.0f, float(outer.height()) - 900));
    Graph* first = graph(1);
    first->setGeometry(0, 0, twipsToPixels(widthTwips(Panel) / 3),
                       twipsToPixels(heightTwips(Panel) / 3));
    // The other eight take the size Graph1 reports, tiling without gaps.
    const QRect g1 = first->geometry();
    for (int k = 2; k <= kSlots; ++k) {
        const int r = (k - 1) / 3;
        const int c = (k - 1) % 3;
        graph(k)->setGeometry(g1.x() + c * g1.width(), g1.y() + r * g1.height(), g1.width(),
                              g1.height());
    }
    for (int k = 1; k <= kSlots; ++k) clearButton(k)->move(graph(k)->pos());
}

void GraphPage::activate() {
    lbltime->setText(clockText(QTime::currentTime()));
    lbldate->setText(formatDate(QDate::currentDate(), QStringLiteral("MMM DD, YYYY")));
}

void GraphPage::graphClick(int k) {
    QPushButton* b = clearButton(k);
    if (b->isVisible()) {
        b->hide();
    } else {
        b->show();
        b->raise();
    }
}

void GraphPage::clearbtnClick(int k) {
    graph(k)->setDrawMode(1);
    clearButton(k)->hide();
}

void GraphPage::printpageClick() {
    for (int k = 1; k <= kSlots; ++k) clearButton(k)->hide();
    form::printOrReport(this, QString::fromLatin1(m_design.printFailure));
}

void GraphPage::closebtnClick() {
    hide();
    // The analysis window lives in a library above this one: reach it by name.
    if (QWidget* back = WindowRegistry::touch(QString::fromLatin1(m_design.returnTo)))
        Modal::showModal(back);
}

bool GraphPage::event(QEvent* e) {
    // Each showing is an activation: the time and date are those of the
    // display, whether or not the window manager activates the window.
    if (e->type() == QEvent::Show)
        activate();
    return QWidget::event(e);
}

void GraphPage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_loaded)
        relayout();
}

}  // namespace vs
