#include "results/techgraph.h"

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/graph.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "results/analysiswindows.h"
#include "results/chartview.h"
#include "state/techgraphstore.h"

#include <QEvent>
#include <QPushButton>

#include <algorithm>

namespace vs {

TechGraph::TechGraph() {
    setObjectName(QStringLiteral("TechGraph"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    paintLightGrey(this);
    m_graph1 = new Graph(this);
    m_graph1->setObjectName(QStringLiteral("Graph1"));
    QPushButton* print =
        form::button(this, "Printformbtn", QStringLiteral("&Print Form"), {0, 0, 855, 375});
    print->setFont(designFont(8.25));
    // Both start at the top-left corner; the button stays clickable on top.
    print->raise();
    setDefaultButton(this, print);
    connect(print, &QPushButton::clicked, this, &TechGraph::printformbtnClick);
    connect(m_graph1, &Graph::doubleClicked, this, &TechGraph::graphSecondClick);
    setOuterSizeTwips(this, kDesignWidth, kDesignHeight);
    // Destroyed, the window loses its chart: the next one is blank.
    form::destroyOnTitleBarClose(this, [this] {
        techGraphStore().dropViewer(this);
        techGraphStore().clear();
    });
    techGraphStore().setViewer(this, [this] { render(); });
    render();
}

TechGraph::~TechGraph() {
    techGraphStore().dropViewer(this);
}

void TechGraph::load() {
    form::centreOnScreen(this);
    relayout();
    m_loaded = true;
}

void TechGraph::render() {
    showChart(*m_graph1, techGraphStore().content().graph1);
}

void TechGraph::relayout() {
    const QSizeF outer = outerSizeTwips(this);
    // Below its margins the chart shrinks to nothing rather than failing.
    // The rule counts a title bar 10 twips lower than ours: the chart ends
    // at the window's edge rather than a pixel beyond it.
    placeTwips(m_graph1, 0, 0, std::max(0.0, outer.width() - 120),
               std::max(0.0, outer.height() - 410));
    m_graph1->resize(m_graph1->size().boundedTo(size()));
}

void TechGraph::graphSecondClick() {
    returnToAnalysis(this, AnalysisWindow::Techniform);
}

void TechGraph::printformbtnClick() {
    form::printOrReport(this, form::kSummaryPrintFailure);
}

bool TechGraph::event(QEvent* e) {
    if (e->type() == QEvent::Show)
        render();
    return QWidget::event(e);
}

void TechGraph::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_loaded)
        relayout();
}

}  // namespace vs
