#include "platform/datetimefmt.h"
#include "platform/graph.h"
#include "platform/navigation.h"
#include "platform/twips.h"
#include "results/chartview.h"
#include "results/graphpage.h"
#include "results_fixture.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>
#include <ostream>

using namespace vs;
using namespace vs::test;

namespace {

struct PageCase {
    const char* name;
    // Fetches the page through window<T>(); after the page was closed by its title bar, the same
    // call yields a new one.
    GraphPage& (*touch)();
    const char* caption;
    const char* title;
    // In twips, as EXPECT_TWIPS expects, not in pixels.
    float panelWidth, panelHeight;
    const char* returnTo;
    AnalysisWindow analysis;
    const char* printFailure;
    GraphPageId id;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

// The texts are compared character by character, so double and trailing blanks count. The lambdas
// capture nothing, which lets them convert to the plain function pointer touch.
const PageCase kPages[] = {
    {"Graphpage", []() -> GraphPage& { return window<Graphpage>(); }, "Economical Page Graph",
     "Economical Graph Outlook by Kambrel  Ver 1.2", 9300, 6135, "EconForm",
     AnalysisWindow::EconForm, "The Enonomical Page could not be printed, Check your Printer.",
     GraphPageId::Graphpage},
    {"Techpage", []() -> GraphPage& { return window<Techpage>(); }, "Technical Page Graph",
     "Technical  Graph Analysis by Valsorin", 9270, 6090, "Techniform", AnalysisWindow::Techniform,
     "The page could not be printed, Check your Printer.", GraphPageId::Techpage},
    {"Trendpage", []() -> GraphPage& { return window<Trendpage>(); }, "Trend Page Graph",
     "Trend Graph Analysis by Valsorin ", 9270, 6075, "TrendForm", AnalysisWindow::TrendForm,
     "The page could not be printed, Check your Printer.", GraphPageId::Trendpage},
};

// Stand-ins for the analysis windows the pages return to: a window whose
// button hides it and shows its page, as the analysis windows do.
std::map<QString, QPointer<QWidget>>& fakes() {
    // A QPointer turns null when its widget is deleted, so the map never holds a dangling window.
    static std::map<QString, QPointer<QWidget>> m;
    return m;
}
// Creates the window at the first request for a name and returns the same one afterwards, so a
// test and the hook it set see one object. The reference into the map stores the new widget there.
QWidget* fakeAnalysis(const QString& name) {
    QPointer<QWidget>& w = fakes()[name];
    if (!w) {
        w = new QWidget;
        w->setObjectName(name);
        w->resize(300, 200);
    }
    return w;
}

// Fills a model with a full chart of eight points. The seed goes into the title and the prices,
// which makes the slots distinguishable.
void drawSlot(ChartModel& m, int seed) {
    ChartModel* g = &m;
    g->setDataReset(9);
    g->setAuxiliary(1);
    g->setGraphTitle(QString("Chart %1").arg(seed));
    g->setBottomTitle("Monthly Periode");
    g->setLeftTitle("Price Range");
    g->setNumSets(8);
    g->setNumPoints(8);
    for (int p = 1; p <= 8; ++p) {
        g->setThisPoint(p);
        g->setLabelText(p == 8 ? QString("Next") : QString::number(p));
        g->setThisSet(1);
        g->setGraphData(p);
        g->setThisSet(2);
        // Seed 1 at point 1 gives 120 + 0.5 + 3 * 0.3, so "121.40". For seeds 1 to 9 the prices
        // lie between 120.50 and 125.70, inside the axis range set below.
        g->setGraphData(QString::number(120 + seed * 0.5 + ((p * 7 + seed) % 5) * 0.3, 'f', 2));
        // Borrows the point number to give each of the eight sets its legend text. It changes the
        // current set, so the next round has to select set 1 again.
        g->setThisSet(p);
        g->setLegendText(QString::number(120 + p));
    }
    g->setYAxisStyle(2);
    g->setYAxisMax(127);
    g->setYAxisMin(119);
    // The tests tell a drawn slot by mode 2 and a free one by mode 1.
    g->setDrawMode(2);
}

// Joins the shared results fixture with the table parameter. The helpers look controls up by
// object name on page, so they must not be used once that page has been destroyed.
class Page : public ResultsFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    GraphPage* page = nullptr;
    void SetUp() override {
        ResultsFixture::SetUp();
        // Hooks are set for all three analysis windows, not just the page's own, so that a return
        // to the wrong one can be noticed.
        for (const PageCase& c : kPages) {
            const QString name = QString::fromLatin1(c.returnTo);
            // The name is captured by value because the hook is called long after this loop. The
            // window itself is created only when it is asked for.
            setAnalysisWindowHook(c.analysis, [name] { return fakeAnalysis(name); });
        }
        page = &GetParam().touch();
    }
    void TearDown() override {
        // A window that is already gone reads as null here, and deleting null does nothing.
        for (auto& [name, w] : fakes()) delete w.data();
        fakes().clear();
        clearAnalysisWindowHooks();
        ResultsFixture::TearDown();
    }
    QWidget* analysis() { return fakeAnalysis(QString::fromLatin1(GetParam().returnTo)); }
    GraphPageStore& store() const { return graphPageStore(GetParam().id); }
    Graph* graph(int k) const { return control<Graph>(page, QString("Graph%1").arg(k)); }
    QPushButton* clearButton(int k) const {
        return control<QPushButton>(page, QString("clearbtn%1").arg(k));
    }
    QLabel* label(const char* name) const { return control<QLabel>(page, name); }
    QWidget* panel() const { return control<QWidget>(page, "Panel"); }
    // A transfer's drawing: into the store, then telling the page.
    void draw(int k) {
        drawSlot(store().slot(k), k);
        store().changed();
    }
    // Adds up the booleans. A button counts only while the page itself is shown, so tests call
    // page->show() first.
    int visibleClearButtons() const {
        int n = 0;
        for (int k = 1; k <= 9; ++k) n += clearButton(k)->isVisible();
        return n;
    }
};

TEST_P(Page, LoadsWithItsOwnHeaderAndNineFreeSlots) {
    const PageCase& c = GetParam();
    EXPECT_EQ(page->objectName(), c.name);
    EXPECT_EQ(page->windowTitle(), c.caption);
    EXPECT_EQ(control<QLabel>(page, "Label1")->text(), c.title);
    EXPECT_EQ(control<QLabel>(page, "Label5")->text(), "Current Prize");
    EXPECT_EQ(control<QLabel>(page, "Label6")->text(), "Time");
    EXPECT_EQ(control<QLabel>(page, "Label7")->text(), "Date");
    EXPECT_EQ(control<QPushButton>(page, "printpage")->text(), "Print Page");
    EXPECT_EQ(control<QPushButton>(page, "closebtn")->text(), "&Close");
    EXPECT_EQ(label("lblprize")->text(), "");
    EXPECT_EQ(page->firstFreeSlot(), 1);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(control<Graph>(page, QString("Graph%1").arg(k)), graph(k));
        auto* b = control<QPushButton>(page, QString("clearbtn%1").arg(k));
        EXPECT_EQ(b, clearButton(k));
        EXPECT_EQ(b->text(), "Clear this graph");
        // The page is not shown yet, so isVisible() would be false in any case; isHidden() tells
        // that the button itself is hidden.
        EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(graph(k)->drawMode(), 1);
    }
}

// Expected sizes come from the table in twips and may be off by one pixel, but the grid positions
// must match exactly.
TEST_P(Page, TheDesignSizeTilesThePanelInThirds) {
    const PageCase& c = GetParam();
    EXPECT_TWIPS(panel()->width(), c.panelWidth);
    EXPECT_TWIPS(panel()->height(), c.panelHeight);
    EXPECT_TWIPS(panel()->y(), 480);
    const QRect g1 = graph(1)->geometry();
    EXPECT_EQ(g1.topLeft(), QPoint(0, 0));
    EXPECT_TWIPS(g1.width(), c.panelWidth / 3);
    EXPECT_TWIPS(g1.height(), c.panelHeight / 3);
    for (int k = 1; k <= 9; ++k) {
        const QRect g = graph(k)->geometry();
        EXPECT_EQ(g.size(), g1.size());
        // Slots run row by row: slot 6 is at column 5 % 3 = 2 and row 5 / 3 = 1.
        EXPECT_EQ(g.topLeft(), QPoint((k - 1) % 3 * g1.width(), (k - 1) / 3 * g1.height())) << k;
        EXPECT_EQ(clearButton(k)->pos(), g.topLeft());
    }
}

TEST_P(Page, ResizingKeepsTheGridAndTheButtonsOnTheirCharts) {
    page->show();
    // Opens one clear button, so that it can be followed through every size.
    page->graphClick(5);
    // The middle size is smaller than the space around the panel: less 120 and 900 twips it would
    // be negative, hence the floor of 0 below.
    for (QSizeF size : {QSizeF(15000, 11000), QSizeF(100, 500), QSizeF(9390, 6990)}) {
        setOuterSizeTwips(page, float(size.width()), float(size.height()));
        QApplication::processEvents();
        page->relayout();
        const QRect g1 = graph(1)->geometry();
        // The size is read back, since the window may not get exactly what was requested.
        const QSizeF outer = outerSizeTwips(page);
        EXPECT_TWIPS(panel()->width(), std::max(0.0, outer.width() - 120));
        EXPECT_TWIPS(panel()->height(), std::max(0.0, outer.height() - 900));
        EXPECT_EQ(graph(9)->geometry().topLeft(), QPoint(2 * g1.width(), 2 * g1.height()));
        EXPECT_EQ(clearButton(5)->pos(), graph(5)->pos());
    }
    page->showMaximized();
    // The window state may change only after events have been processed, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return page->isMaximized(); }));
    QApplication::processEvents();
    EXPECT_TWIPS(panel()->width(), outerSizeTwips(page).width() - 120);
    EXPECT_EQ(clearButton(5)->pos(), graph(5)->pos());
    EXPECT_TRUE(clearButton(5)->isVisible());
}

// The first click shows the button and the second hides it, while the chart keeps its draw mode.
TEST_P(Page, ClickingAChartTogglesItsClearButtonOnly) {
    page->show();
    draw(4);
    QTest::mouseClick(graph(4), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(clearButton(4)->isVisible());
    EXPECT_EQ(visibleClearButtons(), 1);
    QTest::mouseClick(graph(4), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_FALSE(clearButton(4)->isVisible());
    EXPECT_EQ(graph(4)->drawMode(), 2);
}

TEST_P(Page, ClearFreesTheSlotAndTheFreeSlotReadingFollows) {
    page->show();
    for (int k = 1; k <= 4; ++k) draw(k);
    EXPECT_EQ(page->firstFreeSlot(), 5);
    page->graphClick(3);
    QTest::mouseClick(clearButton(3), Qt::LeftButton);
    EXPECT_EQ(graph(3)->drawMode(), 1);
    EXPECT_TRUE(graph(3)->isBlank());
    EXPECT_FALSE(clearButton(3)->isVisible());
    // Clearing has to reach the store as well; otherwise the next changed() would bring the chart
    // back.
    EXPECT_EQ(store().slot(3).drawMode(), 1);
    EXPECT_EQ(store().firstFreeSlot(), 3);
    EXPECT_EQ(page->firstFreeSlot(), 3);
    for (int k = 3; k <= 9; ++k) draw(k);
    // 0 means that no slot is free.
    EXPECT_EQ(page->firstFreeSlot(), 0);
    // "Clear this graph" on a free slot: still free, button hidden.
    page->clearbtnClick(2);
    // The slot is free already, so the second clear has only the button to hide.
    page->graphClick(2);
    page->clearbtnClick(2);
    EXPECT_EQ(graph(2)->drawMode(), 1);
    EXPECT_FALSE(clearButton(2)->isVisible());
    EXPECT_EQ(page->firstFreeSlot(), 2);
}

TEST_P(Page, PrintHidesTheClearButtonsFirst) {
    page->show();
    for (int k = 1; k <= 9; ++k) draw(k);
    for (int k : {1, 5, 9}) page->graphClick(k);
    // Starts at -1, so a hook that never ran cannot pass for zero buttons.
    int shownAtPrint = -1;
    // Runs inside the printer factory, at the moment the page asks for its printer, and so sees
    // the page as it is then.
    printer.beforeGrab = [&] { shownAtPrint = visibleClearButtons(); };
    printer.pdfPrinter();
    QTest::mouseClick(control<QPushButton>(page, "printpage"), Qt::LeftButton);
    EXPECT_EQ(printer.printed, 1);
    EXPECT_EQ(shownAtPrint, 0);
    EXPECT_TRUE(printer.pdfWritten());
    EXPECT_EQ(visibleClearButtons(), 0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(page->isVisible());
}

TEST_P(Page, PrintFailureShowsThePagesText) {
    page->show();
    page->graphClick(2);
    printer.noPrinter();
    // The answer has to be queued before the click, which brings up the dialog.
    dialogs.answer(Answer::Ok);
    page->printpageClick();
    // Ends the test if there was no dialog, as the next lines read the first entry.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, GetParam().printFailure);
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    // The buttons stay hidden after a failed print too.
    EXPECT_EQ(visibleClearButtons(), 0);
    EXPECT_TRUE(page->isVisible());
}

TEST_P(Page, ActivationWritesTimeAndDateAndKeepsThePrice) {
    page->setHeader("122.45 JPY / 1 US$", "10:00:00 AM", "Jan-01-2000");
    EXPECT_EQ(label("lbltime")->text(), "10:00:00 AM");
    EXPECT_EQ(label("lbldate")->text(), "Jan-01-2000");
    page->show();
    QApplication::setActiveWindow(page);
    // The old date serves as a marker: once it is replaced, activation has written the header.
    ASSERT_TRUE(waitFor([&] { return label("lbldate")->text() != "Jan-01-2000"; }));
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d (AM|PM)$")
                    .match(label("lbltime")->text())
                    .hasMatch());
    EXPECT_TRUE(
        QRegularExpression("^\\S+ \\d\\d, \\d{4}$").match(label("lbldate")->text()).hasMatch());
    EXPECT_EQ(label("lblprize")->text(), "122.45 JPY / 1 US$");
    // The page writes the header to its store too, not just to its labels.
    EXPECT_EQ(store().content().lbldate, label("lbldate")->text());
}

// Analysis window -> page -> Close -> analysis window, again and again: one
// modal wait throughout and not a single warning.
TEST_P(Page, CloseRoundTripsNeverNest) {
    WarningLog log;
    QWidget* back = analysis();
    draw(2);
    int trips = 0;
    int maxDepth = 0;
    // One step is one round trip. It schedules itself by reference, so it must live until the
    // outer showModal() returns.
    std::function<void()> step = [&] {
        maxDepth = std::max(maxDepth, Modal::depth());
        ASSERT_TRUE(back->isVisible());
        if (trips == 4) {
            back->hide();  // the analysis window's own close ends the wait
            return;
        }
        back->hide();  // its graph page button
        // Called while the wait for the analysis window is running. It must return at once with
        // the page open, or the check scheduled next would not find the page visible; the depth
        // therefore stays at 1.
        Modal::showModal(page);
        soon([&] {
            maxDepth = std::max(maxDepth, Modal::depth());
            ASSERT_TRUE(page->isVisible());
            ASSERT_FALSE(back->isVisible());
            QTest::keyClick(page, Qt::Key_Return);  // Enter presses Close
            ++trips;
            soon(step);
        });
    };
    // Queued first, because the showModal() below returns only when the wait is over.
    soon(step);
    Modal::showModal(back);  // the main window's button
    EXPECT_EQ(trips, 4);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(graph(2)->drawMode(), 2);  // the page keeps its charts
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join("\n").toStdString();
}

// Unlike the Close button, the title bar ends the wait without bringing the analysis window back,
// and the page is discarded along with its charts.
TEST_P(Page, TitleBarCloseDestroysAndLeavesTheAnalysisHidden) {
    QWidget* back = analysis();
    page->setHeader("122.45 JPY / 1 US$", "10:00:00 AM", "Jan-01-2000");
    for (int k = 1; k <= 9; ++k) draw(k);
    page->graphClick(4);
    // Becomes null when the page is deleted, which makes the deletion observable.
    QPointer<GraphPage> old = page;
    soon([&] {
        back->hide();
        Modal::showModal(page);
        soon([&] { page->close(); });
    });
    Modal::showModal(back);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_FALSE(back->isVisible());
    GraphPage& fresh = GetParam().touch();
    EXPECT_NE(&fresh, old.data());
    // Closed windows are deleted by a posted event, so the old page is certain to be gone only
    // after this.
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    // Made anew, the page is empty: header, nine free slots, no button.
    EXPECT_EQ(fresh.firstFreeSlot(), 1);
    // The store held nine drawn charts before the close; it has to be emptied too, or they would
    // reappear on the new page.
    EXPECT_EQ(store().firstFreeSlot(), 1);
    for (const char* name : {"lblprize", "lbltime", "lbldate"})
        EXPECT_EQ(control<QLabel>(&fresh, name)->text(), "") << name;
    for (int k = 1; k <= 9; ++k) {
        // Looked up on fresh directly, since the fixture's helpers still use the destroyed page.
        auto* g = control<Graph>(&fresh, QString("Graph%1").arg(k));
        EXPECT_EQ(g->drawMode(), 1) << k;
        EXPECT_TRUE(g->isBlank()) << k;
        EXPECT_TRUE(control<QPushButton>(&fresh, QString("clearbtn%1").arg(k))->isHidden()) << k;
    }
}

TEST_P(Page, CloseWithoutAnAnalysisWindowJustHides) {
    // No analysis has filled the hook yet, or it yields no window.
    clearAnalysisWindowHooks();
    page->show();
    page->closebtnClick();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(Modal::depth(), 0);
    // Second case: the hook is set but returns null, and Close still only hides the page.
    setAnalysisWindowHook(GetParam().analysis, [] { return static_cast<QWidget*>(nullptr); });
    page->show();
    page->closebtnClick();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(Modal::depth(), 0);
}

// Each page goes back to its own analysis window, and to no other.
TEST_P(Page, CloseShowsItsOwnAnalysisWindow) {
    QWidget* back = nullptr;
    // Queued before the close, since closebtnClick() waits on the analysis window. Hiding that
    // window from here is what lets the call return.
    soon([&] {
        back = Modal::current();
        ASSERT_NE(back, nullptr);
        back->hide();
    });
    page->show();
    page->closebtnClick();
    EXPECT_EQ(back, analysis());
    for (const PageCase& c : kPages) {
        if (c.analysis != GetParam().analysis) {
            EXPECT_FALSE(fakeAnalysis(QString::fromLatin1(c.returnTo))->isVisible());
        }
    }
}

// A transfer redraws one slot: the page shows every slot as stored.
TEST_P(Page, AStoreChangeShowsEverySlotAsStored) {
    for (int k = 1; k <= 9; ++k) draw(k);
    const QString title5 = graph(5)->model().graphTitle();
    // Seed 50 gives slot 5 a title that differs from its first one, so the old and the new drawing
    // can be told apart.
    drawSlot(store().slot(5), 50);
    EXPECT_EQ(graph(5)->model().graphTitle(), title5);  // not yet told
    store().changed();
    EXPECT_EQ(graph(5)->model().graphTitle(), "Chart 50");
    for (int k = 1; k <= 9; ++k) {
        // All nine slots are compared, not just the redrawn one, so a change that disturbed its
        // neighbours would show.
        EXPECT_TRUE(sameChart(graph(k)->model(), store().slot(k))) << k;
        EXPECT_FALSE(graph(k)->isBlank()) << k;
    }
}

// The price is rounded to the places of its format and gets no trailing zeros: 1234.5 stays
// 1,234.5 with four places. Empty parts leave the blanks and the " / 1 " in place.
TEST(PageHeader, PriceInItsFormatThenThePair) {
    EXPECT_EQ(pageHeaderPrice("122.456", "###,###,###.##", "JPY", "US$"), "122.46 JPY / 1 US$");
    EXPECT_EQ(pageHeaderPrice("1234.5", "###,###,###.####", "ALK", "AU$"), "1,234.5 ALK / 1 AU$");
    EXPECT_EQ(pageHeaderPrice("", "###,###,###.##", "", ""), "  / 1 ");
}

// The table's names become part of the test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Pages, Page, ::testing::ValuesIn(kPages),
                         [](const auto& c) { return std::string(c.param.name); });

// Uses the plain results fixture, as only one page is drawn and no analysis window is needed.
TEST_F(ResultsFixture, AGraphPageWithNineChartsLooksRight) {
    Graphpage& page = window<Graphpage>();
    page.setHeader(pageHeaderPrice("122.45", "###,###,###.##", "JPY", "US$"), "", "");
    page.show();
    QApplication::setActiveWindow(&page);
    GraphPageStore& store = graphPageStore(GraphPageId::Graphpage);
    for (int k = 1; k <= 9; ++k) drawSlot(store.slot(k), k);
    // One call after all nine drawings is enough, because the page takes over every slot at once.
    store.changed();
    page.graphClick(5);
    QApplication::processEvents();
    EXPECT_EQ(control<QLabel>(&page, "lblprize")->text(), "122.45 JPY / 1 US$");
    EXPECT_EQ(page.firstFreeSlot(), 0);
    // Proves that the saved picture can be loaded again; its look is not compared with anything.
    EXPECT_FALSE(QImage(grabToPng(&page, "graphpage")).isNull());
    setOuterSizeTwips(&page, 18000, 12000);
    QApplication::processEvents();
    EXPECT_FALSE(QImage(grabToPng(&page, "graphpage_large")).isNull());
}

}  // namespace
