/*
 * Builds the three chart pages, which share one base class and differ in a constant design record
 * of texts, sizes and return window. What a page shows lives in the store chosen by the design's
 * page id, not in the widgets: setHeader(), activate() and the clear buttons write to the store,
 * and render() copies its content into the labels and the nine charts. The constructor builds the
 * controls and registers render() with the store; load() must follow, because it sizes the panel
 * and charts and lets later resizes lay them out again.
 */
#include "results/graphpage.h"

#include "platform/datetimefmt.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/graph.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "results/chartview.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTime>

#include <algorithm>
#include <string>

namespace vs {

// The values are positional and must keep the field order of GraphPageDesign. The last seven are
// header places in twips: here the date box starts at 5640 and, being 1695 wide, ends at 7335,
// just short of the buttons.
const GraphPageDesign Graphpage::kDesign = {
    "Graphpage",
    GraphPageId::Graphpage,
    "Economical Page Graph",
    "Economical Graph Outlook by Kambrel  Ver 1.2",
    9420,
    7035,
    AnalysisWindow::EconForm,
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
    GraphPageId::Techpage,
    "Technical Page Graph",
    "Technical  Graph Analysis by Valsorin",
    9390,
    6990,
    AnalysisWindow::Techniform,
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
    GraphPageId::Trendpage,
    "Trend Page Graph",
    "Trend Graph Analysis by Valsorin ",
    9390,
    6975,
    AnalysisWindow::TrendForm,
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

QString pageHeaderPrice(const QString& price, const QString& pattern, const QString& currency1,
                        const QString& currency2) {
    return num::formatText(price, pattern) + QStringLiteral(" ") + currency1 +
           QStringLiteral(" / 1 ") + currency2;
}

GraphPage::GraphPage(const GraphPageDesign& d) : m_design(d) {
    setObjectName(QString::fromLatin1(d.name));
    setWindowTitle(QString::fromLatin1(d.caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    paintLightGrey(this);
    setFont(designFont(8.25));

    using namespace form;
    const double priceLeft = d.priceLeft;
    const double priceWidth = d.priceWidth;
    const double timeLeft = d.timeLeft;
    const double dateLeft = d.dateLeft;
    // The two buttons keep their designed place unless it would put Close
    // beyond the window's right edge (the economic page's design does).
    const double buttonsLeft =
        std::min(double(d.buttonsLeft), double(d.width - kFrameWidthTwips) - (1080 + 855));
    label(this, "Label1", QString::fromLatin1(d.title),
          {double(d.titleLeft), 0, double(d.titleWidth), 495}, kCentred)
        ->setWordWrap(true);
    label(this, "Label5", QStringLiteral("Current Prize"), {priceLeft, 0, priceWidth, 255},
          kCentred);
    m_lblprize =
        label(this, "lblprize", QString(), {priceLeft, 195, priceWidth, 255}, kCentred | kBoxed);
    label(this, "Label6", QStringLiteral("Time"), {timeLeft, 0, 1335, 255}, kCentred);
    m_lbltime = label(this, "lbltime", QString(), {timeLeft, 195, 1335, 255}, kCentred | kBoxed);
    label(this, "Label7", QStringLiteral("Date"), {dateLeft, 0, 1695, 255}, kCentred);
    m_lbldate = label(this, "lbldate", QString(), {dateLeft, 195, 1695, 255}, kCentred | kBoxed);

    // Close ends 1935 twips to the right of buttonsLeft. On Graphpage the limit is 9420 - 120 -
    // 1935 = 7365, which wins over the designed 7440; on Techpage it is 7335, so the designed 7320
    // stands.
    QPushButton* printpage =
        button(this, "printpage", QStringLiteral("Print Page"), {buttonsLeft, 60, 975, 375});
    QPushButton* closebtn =
        button(this, "closebtn", QStringLiteral("&Close"), {buttonsLeft + 1080, 60, 855, 375});
    setDefaultButton(this, closebtn);
    closebtn->setFocus();  // so that Enter closes a page just shown
    connect(printpage, &QPushButton::clicked, this, &GraphPage::printpageClick);
    connect(closebtn, &QPushButton::clicked, this, &GraphPage::closebtnClick);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->move(0, twipsToPixels(480));
    m_panel = panel;

    QFont clearFont(QStringLiteral("MS Sans Serif"));
    clearFont.setPointSizeF(8.25);
    for (int k = 1; k <= kSlots; ++k) {
        // A page is made to show what a transfer has just drawn.
        auto* g = new Graph(m_panel, Graph::Build::WithControl);
        g->setObjectName(QStringLiteral("Graph%1").arg(k));
        QPushButton* b = button(m_panel, QStringLiteral("clearbtn%1").arg(k),
                                QStringLiteral("Clear this graph"), {0, 0, 1935, 615});
        b->setFont(clearFont);
        b->hide();
        // k is captured by value, so each handler keeps the slot of its own turn of the loop.
        connect(g, &Graph::clicked, this, [this, k] { graphClick(k); });
        connect(b, &QPushButton::clicked, this, [this, k] { clearbtnClick(k); });
        m_graphs[std::size_t(k - 1)] = g;
        m_clear[std::size_t(k - 1)] = b;
    }
    setOuterSizeTwips(this, d.width, d.height);
    // Destroyed, the page loses its charts and header: the next one is empty.
    form::destroyOnTitleBarClose(this, [this] {
        // The viewer goes first, so that emptying the store does not redraw a page that is
        // closing.
        store().dropViewer(this);
        store().clear();
    });
    // Charts may have reached the store before this page existed, so one render() by hand follows
    // the registration; both need the labels and charts built above.
    store().setViewer(this, [this] { render(); });
    render();
}

// The registered callback captures this page, so it has to go before the page does. The store's
// content is left alone here.
GraphPage::~GraphPage() {
    store().dropViewer(this);
}

GraphPageStore& GraphPage::store() const {
    return graphPageStore(m_design.page);
}

// m_loaded turns true last, so resize events up to here are ignored and the first layout is this
// explicit call.
void GraphPage::load() {
    form::centreOnScreen(this);
    relayout();
    m_loaded = true;
}

void GraphPage::render() {
    const GraphPageContent& c = store().content();
    m_lblprize->setText(c.lblprize);
    m_lbltime->setText(c.lbltime);
    m_lbldate->setText(c.lbldate);
    for (int k = 1; k <= kSlots; ++k) showChart(*graph(k), store().slot(k));
}

void GraphPage::setHeader(const QString& price, const QString& time, const QString& date) {
    store().setHeader(price, time, date);
}

Graph* GraphPage::graph(int k) const {
    VS_REQUIRE(k >= 1 && k <= kSlots,
               "graph page slot " + std::to_string(k) + " outside 1..9 (GraphPage::graph)");
    return m_graphs[std::size_t(k - 1)];
}

QPushButton* GraphPage::clearButton(int k) const {
    VS_REQUIRE(k >= 1 && k <= kSlots,
               "graph page slot " + std::to_string(k) + " outside 1..9 (GraphPage::clearButton)");
    return m_clear[std::size_t(k - 1)];
}

int GraphPage::firstFreeSlot() const {
    return store().firstFreeSlot();
}

void GraphPage::relayout() {
    const QSizeF outer = outerSizeTwips(this);
    // Below its margins the page keeps an empty panel rather than failing.
    setWidthTwips(m_panel, std::max(0.0f, float(outer.width()) - 120));
    // The 900 is the 420 twips of frame height plus the 480 at which the panel starts, so the
    // panel reaches the bottom of the client area.
    setHeightTwips(m_panel, std::max(0.0f, float(outer.height()) - 900));
    // For a panel 620 pixels wide Graph1 gets 206; three columns take 618 and 2 pixels stay free
    // on the right.
    Graph* first = graph(1);
    // A third of the panel in whole pixels, rounded down, so that three in a
    // row end inside the panel.
    first->setGeometry(0, 0, m_panel->width() / 3, m_panel->height() / 3);
    // The other eight take the size Graph1 reports, tiling without gaps.
    const QRect g1 = first->geometry();
    for (int k = 2; k <= kSlots; ++k) {
        // Slots run row by row: k = 6 gives r = 5 / 3 = 1 and c = 5 % 3 = 2, the third chart of
        // the second row.
        const int r = (k - 1) / 3;
        const int c = (k - 1) % 3;
        graph(k)->setGeometry(g1.x() + c * g1.width(), g1.y() + r * g1.height(), g1.width(),
                              g1.height());
    }
    // Hidden buttons are moved too, so that a later click shows them on their own chart.
    for (int k = 1; k <= kSlots; ++k) clearButton(k)->move(graph(k)->pos());
}

// Replaces the time and date that setHeader() stored; the price stays.
void GraphPage::activate() {
    store().setTimeAndDate(clockText(QTime::currentTime()),
                           formatDate(QDate::currentDate(), QStringLiteral("MMM DD, YYYY")));
}

void GraphPage::graphClick(int k) {
    QPushButton* b = clearButton(k);
    if (b->isVisible()) {
        b->hide();
    } else {
        b->show();
        // Charts created after this button are stacked above it, so without the raise a neighbour
        // could cover it where a chart is narrower than the button.
        b->raise();
    }
}

// Only the store is told; no chart is touched here, so the blank chart appears through the
// registered render().
void GraphPage::clearbtnClick(int k) {
    store().clearSlot(k);
    clearButton(k)->hide();
}

// Open clear buttons are hidden first, since they are part of the window being printed; they stay
// hidden afterwards.
void GraphPage::printpageClick() {
    for (int k = 1; k <= kSlots; ++k) clearButton(k)->hide();
    form::printOrReport(this, QString::fromLatin1(m_design.printFailure));
}

// This handler empties nothing itself, unlike the title bar close set up in the constructor.
void GraphPage::closebtnClick() {
    returnToAnalysis(this, m_design.returnTo);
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
