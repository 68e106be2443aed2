#include "results/techgraph.h"

#include "platform/form.h"
#include "platform/graph.h"
#include "platform/navigation.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/resultwindow.h"

#include <QCloseEvent>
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
    Graph1 = new Graph(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Printformbtn =
        form::button(this, "Printformbtn", QStringLiteral("&Print Form"), {0, 0, 855, 375});
    Printformbtn->setFont(arialFont());
    // Both start at the top-left corner; the button stays clickable on top.
    Printformbtn->raise();
    setDefaultButton(this, Printformbtn);
    connect(Printformbtn, &QPushButton::clicked, this, &TechGraph::printformbtnClick);
    connect(Graph1, &Graph::doubleClicked, this, &TechGraph::graphSecondClick);
    setOuterSizeTwips(this, kDesignWidth, kDesignHeight);
    form::destroyOnTitleBarClose(this);
}

void TechGraph::load() {
    form::centreOnScreen(this);
    relayout();
    m_loaded = true;
}

void TechGraph::relayout() {
    const QSizeF outer = outerSizeTwips(this);
    // Below its margins the chart shrinks to nothing rather than failing.
    placeTwips(Graph1, 0, 0, std::max(0.0, outer.width() - 120),
               std::max(0.0, outer.height() - 410));
}

void TechGraph::graphSecondClick() {
    hide();
    // The technical window lives in a library above this one: reach it by name.
    if (QWidget* back = WindowRegistry::touch(QStringLiteral("Techniform")))
        Modal::showModal(back);
}

void TechGraph::printformbtnClick() {
    form::printOrReport(this,
                        QStringLiteral("The Summary could not be printed, Check your Printer."));
}

void TechGraph::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_loaded)
        relayout();
}

}  // namespace vs
