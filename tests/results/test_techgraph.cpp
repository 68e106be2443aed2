/*
 * Covers the enlarged technical chart: its fit to the window, printing, rendering from the store,
 * and the way back to the technical window by double click. A plain QWidget named Techniform
 * stands in for the technical window and is supplied through the analysis window hook. Drawings go
 * into techGraphStore() and reach the chart when changed() is called or when the window is shown.
 */
#include "platform/graph.h"
#include "platform/navigation.h"
#include "platform/twips.h"
#include "results/analysiswindows.h"
#include "results/techgraph.h"
#include "results_fixture.h"
#include "state/techgraphstore.h"

#include <QPushButton>
#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

struct TechGraphTest : ResultsFixture {
    TechGraph* t = nullptr;
    // A QPointer turns null if the widget is deleted elsewhere, so techWindow() can make a new one
    // and TearDown can delete it without checking.
    QPointer<QWidget> techniform;
    void SetUp() override {
        ResultsFixture::SetUp();
        // The widget is made only when the hook is first called, which lets a test find out
        // whether anyone asked for it. The lambda holds this, so TearDown has to clear the hooks
        // before the fixture goes away.
        setAnalysisWindowHook(AnalysisWindow::Techniform, [this] { return techWindow(); });
        t = &window<TechGraph>();
    }
    void TearDown() override {
        delete techniform.data();
        clearAnalysisWindowHooks();
        ResultsFixture::TearDown();
    }
    Graph* graph1() const { return control<Graph>(t, "Graph1"); }
    QWidget* techWindow() {
        if (!techniform) {
            techniform = new QWidget;
            techniform->setObjectName("Techniform");
        }
        return techniform.data();
    }
    // The technical analysis's drawing: into the store, then telling it.
    void drawCombined() {
        ChartModel* g = &techGraphStore().content().graph1;
        g->setDataReset(9);
        g->setAuxiliary(0);
        g->setNumSets(21);
        g->setNumPoints(21);
        // Set s gets a single value, at point s, so the data runs along a diagonal: 120.1 in set 1
        // up to 122.1 in set 21.
        for (int s = 1; s <= 21; ++s) {
            g->setThisSet(s);
            g->setThisPoint(s);
            g->setGraphData(120 + s * 0.1);
        }
        g->setDrawMode(2);
        techGraphStore().changed();
    }
};

TEST_F(TechGraphTest, TheChartFillsTheWindowAtEverySize) {
    EXPECT_EQ(t->objectName(), "TechGraph");
    EXPECT_EQ(t->windowTitle(), "");
    EXPECT_EQ(control<QPushButton>(t, "Printformbtn")->text(), "&Print Form");
    EXPECT_EQ(graph1()->pos(), QPoint(0, 0));
    EXPECT_TWIPS(graph1()->width(), 9480);
    EXPECT_TWIPS(graph1()->height(), 6565);
    EXPECT_EQ(graph1()->drawMode(), 1);  // empty until the technical analysis draws
    t->show();
    // The second size is smaller than the margins taken off below: 60 - 120 and 100 - 410 are
    // negative, and the chart must then get zero. The outer size is read back because the platform
    // may not grant such a small window.
    for (QSizeF size : {QSizeF(16000, 12000), QSizeF(60, 100)}) {
        setOuterSizeTwips(t, float(size.width()), float(size.height()));
        QApplication::processEvents();
        t->relayout();
        const QSizeF outer = outerSizeTwips(t);
        EXPECT_TWIPS(graph1()->width(), std::max(0.0, outer.width() - 120));
        EXPECT_TWIPS(graph1()->height(), std::max(0.0, outer.height() - 410));
    }
    t->showMaximized();
    ASSERT_TRUE(waitFor([&] { return t->isMaximized(); }));
    QApplication::processEvents();
    EXPECT_TWIPS(graph1()->width(), outerSizeTwips(t).width() - 120);
}

TEST_F(TechGraphTest, EnterPrintsAndAFailureIsReported) {
    t->show();
    QApplication::setActiveWindow(t);
    printer.pdfPrinter();
    // The key goes to the window itself and not to the button, so Enter has to print wherever the
    // focus is.
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(printer.printed, 1);
    EXPECT_TRUE(printer.pdfWritten());
    printer.noPrinter();
    dialogs.answer(Answer::Ok);
    t->printformbtnClick();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "The Summary could not be printed, Check your Printer.");
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_TRUE(t->isVisible());
}

// Technical window -> enlarged chart -> double click -> technical window,
// over and over, in one modal wait.
TEST_F(TechGraphTest, DoubleClickRoundTripsNeverNest) {
    WarningLog log;
    QWidget* tech = techWindow();
    drawCombined();
    int trips = 0;
    int maxDepth = 0;
    // Runs four times: three round trips, then a last call that hides the technical window and so
    // ends the wait. The lambdas capture locals by reference, which holds because showModal(tech)
    // below does not return before that.
    std::function<void()> step = [&] {
        maxDepth = std::max(maxDepth, Modal::depth());
        ASSERT_TRUE(tech->isVisible());
        if (trips == 3) {
            tech->hide();
            return;
        }
        tech->hide();  // the small chart's double click
        // Called inside the wait that is already running, and it has to return at once. If it
        // waited here, the soon() after it would not be queued and the depth would grow with every
        // trip.
        Modal::showModal(t);
        soon([&] {
            maxDepth = std::max(maxDepth, Modal::depth());
            ASSERT_TRUE(t->isVisible());
            QTest::mouseClick(graph1(), Qt::LeftButton, {}, QPoint(200, 200));
            EXPECT_TRUE(t->isVisible());  // a single click does not return
            QTest::mouseDClick(graph1(), Qt::LeftButton, {}, QPoint(200, 200));
            ++trips;
            soon(step);
        });
    };
    soon(step);
    Modal::showModal(tech);
    EXPECT_EQ(trips, 3);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_EQ(graph1()->drawMode(), 2);
    // Qt warnings logged during the window changes fail the test even when the windows end up as
    // expected.
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join("\n").toStdString();
}

TEST_F(TechGraphTest, TitleBarCloseMakesItAnewWithABlankChart) {
    drawCombined();
    t->show();
    ASSERT_FALSE(graph1()->isBlank());
    QPointer<TechGraph> old = t;
    t->close();
    TechGraph& fresh = window<TechGraph>();
    EXPECT_NE(&fresh, old.data());
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(control<Graph>(&fresh, "Graph1")->drawMode(), 1);
    EXPECT_TRUE(control<Graph>(&fresh, "Graph1")->isBlank());
    // The store's chart is cleared too; since showing the window renders the store, an old drawing
    // left there would come back in the new one.
    EXPECT_EQ(techGraphStore().content().graph1.drawMode(), 1);
    EXPECT_FALSE(techGraphStore().content().graph1.hasData());
}

// A drawing the window was not told of shows when the window is shown.
TEST_F(TechGraphTest, ShowingRendersTheStore) {
    ChartModel& m = techGraphStore().content().graph1;
    m.setDataReset(9);
    m.setNumSets(2);
    m.setNumPoints(2);
    // No set or point was chosen after the reset, so the value lands in set 1, point 1, where it
    // is read back below.
    m.setGraphData(121.5);
    m.setDrawMode(2);
    // Without changed() the hidden window still has its old state; show() has to fetch the
    // drawing.
    EXPECT_TRUE(graph1()->isBlank());
    t->show();
    EXPECT_FALSE(graph1()->isBlank());
    EXPECT_EQ(graph1()->model().data(1, 1), 121.5);
    // A reset's clear reaches it once told.
    techGraphStore().content().graph1.setDrawMode(1);
    techGraphStore().changed();
    EXPECT_TRUE(graph1()->isBlank());
}

TEST_F(TechGraphTest, ADoubleClickBeforeTheTechnicalWindowExistsOnlyHides) {
    // With the hook gone there is no window to return to. The double click must still hide the
    // chart, without starting a modal wait or causing a Techniform to be made.
    clearAnalysisWindowHooks();
    t->show();
    QTest::mouseDClick(graph1(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_TRUE(techniform.isNull());
}

}  // namespace
