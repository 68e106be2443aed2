// The economic window's transfers: the shown estimate to the Summary and
// into the first free slot of the economic graph page, the page's round
// trip, and pictures of the window and of a full page to look at.
#include "econform_fixture.h"

#include "economic/econchart.h"
#include "platform/navigation.h"
#include "results/chartview.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "state/graphpagestore.h"
#include "state/summarystore.h"

#include <QFileInfo>

#include <functional>

using namespace vs;
using namespace vs::test;
using econ::EconBox;

namespace {

struct EconTransfers : EconWindow {
    GraphPageStore& page() const { return graphPageStore(GraphPageId::Graphpage); }
    void calculated(const QString& valLine = QString()) {
        typeGrowth();
        if (!valLine.isEmpty())
            typeKeys(line("ValLine"), valLine);
        calculate();
        ASSERT_TRUE(on("graphpagebtn"));
    }
    void transfer() { button("graphpagebtn")->click(); }
};

// The shown estimate, titled without its number, reaches the Summary's
// store and the Summary on screen; the window hides itself.
TEST_F(EconTransfers, OkTransfersTheShownEstimateToTheSummary) {
    Summary& summary = window<Summary>();
    calculated();
    button("G2")->click();
    status.clear();
    button("OkcalBtn")->click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(status.isEmpty());
    const ChartModel& m = summaryStore().content().econGraph;
    EXPECT_EQ(m.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(m.graphTitle(), "Japan 3 Monthly Economical Growth Analysis");
    EXPECT_EQ(m.bottomTitle(), "Moving of Japan's 3 Monthly Economical Growth");
    EXPECT_EQ(m.label(8), "3.11428571428571");
    EXPECT_EQ(m.legend(8), "1.0919");
    EXPECT_EQ(m.legend(1), "1.0842");
    EXPECT_DOUBLE_EQ(m.yAxisMax(), 1.09193565375303);
    EXPECT_EQ(m.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(control<Graph>(&summary, "EconGraph")->model().graphTitle(), m.graphTitle());

    // In the given-value mode every estimate stands at the typed value.
    reshow();
    retype(line("ValLine"), "3.2");
    button("MnlGraph")->click();
    button("G3")->click();
    button("OkcalBtn")->click();
    EXPECT_EQ(summaryStore().content().econGraph.label(8), "3.2");
    EXPECT_EQ(summaryStore().content().econGraph.legend(8), "1.0842");
}

// A failed transfer leaves the Summary's chart as it was, whole.
TEST_F(EconTransfers, AFailedSummaryTransferLeavesTheEarlierChart) {
    calculated();
    button("OkcalBtn")->click();
    const ChartModel before = summaryStore().content().econGraph;
    reshow();
    restoreBox(EconBox::PR2, "abc");
    ASSERT_TRUE(on("OkcalBtn"));
    dialogs.answer(Answer::Ok);
    button("OkcalBtn")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{econ::kDrawingFailureMessage});
    EXPECT_TRUE(f->isVisible());
    const ChartModel& after = summaryStore().content().econGraph;
    EXPECT_EQ(after.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(after.legend(2), before.legend(2));
    EXPECT_EQ(after.yAxisMax(), before.yAxisMax());
}

// Nine transfers fill slots 1 to 9 in order, each with the estimate shown
// then; the tenth is refused with the page-full message and changes nothing.
TEST_F(EconTransfers, NineTransfersFillThePageAndTheTenthIsRefused) {
    GraphPage& shown = window<Graphpage>();
    calculated();
    for (int k = 1; k <= 9; ++k) {
        const int estimate = (k - 1) % 3;
        button(QStringLiteral("G%1").arg(estimate + 1))->click();
        ASSERT_EQ(page().firstFreeSlot(), k);
        transfer();
        EXPECT_TRUE(dialogs.asked().empty()) << k;
        const ChartModel& slot = page().slot(k);
        EXPECT_EQ(slot.drawMode(), ChartModel::kDraw) << k;
        EXPECT_EQ(slot.graphTitle(), QStringLiteral("Japan 3 Monthly Economical Growth Analysis "
                                                    "(Est %1)")
                                         .arg(estimate + 1))
            << k;
        EXPECT_EQ(control<Graph>(&shown, QStringLiteral("Graph%1").arg(k))->model().graphTitle(),
                  slot.graphTitle());
        // The window stays, the page stays hidden.
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(shown.isVisible());
    }
    EXPECT_EQ(page().firstFreeSlot(), 0);
    EXPECT_EQ(page().slot(2).label(8), "3.11428571428571");
    const QString ninth = page().slot(9).graphTitle();
    dialogs.answer(Answer::Ok);
    transfer();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, econ::kPageFullMessage);
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(page().firstFreeSlot(), 0);
    EXPECT_EQ(page().slot(9).graphTitle(), ninth);
    EXPECT_FALSE(MousePointer::isBusy());
}

// The page's own clear buttons free slots; the search always starts at
// slot 1, so a freed lower slot is filled first. A drawing that fails keeps
// its slot free for the next transfer.
TEST_F(EconTransfers, AClearedSlotIsRefilledFirst) {
    GraphPage& shown = window<Graphpage>();
    calculated();
    for (int k = 1; k <= 9; ++k) transfer();
    ASSERT_EQ(page().firstFreeSlot(), 0);
    shown.clearbtnClick(7);
    shown.clearbtnClick(2);
    button("G3")->click();
    transfer();
    EXPECT_EQ(page().slot(2).graphTitle(), "Japan 3 Monthly Economical Growth Analysis (Est 3)");
    EXPECT_EQ(page().firstFreeSlot(), 7);

    // In the given-value mode, with the forecast's price no number: a typed
    // next value takes the transfers away until Manual Graph draws again.
    restoreBox(EconBox::PRFore, "#DIV/0!");
    retype(line("ValLine"), "3.2");
    EXPECT_FALSE(on("graphpagebtn"));
    dialogs.answer(Answer::Ok).answer(Answer::Ok);
    button("MnlGraph")->click();
    ASSERT_TRUE(on("graphpagebtn"));
    button("G2")->click();
    transfer();
    EXPECT_EQ(dialogs.texts(),
              QStringList({econ::kDrawingFailureMessage, econ::kDrawingFailureMessage}));
    EXPECT_EQ(page().firstFreeSlot(), 7);
    EXPECT_EQ(page().slot(7).drawMode(), ChartModel::kClear);
    EXPECT_EQ(page().slot(7).graphTitle(), "Japan 3 Monthly Economical Growth Analysis (Est 1)");
    button("G1")->click();
    transfer();
    EXPECT_EQ(page().slot(7).label(8), "3.2");
    EXPECT_EQ(page().firstFreeSlot(), 0);
}

// A failed transfer leaves its slot with the writes before the failing
// price, the data reset, the mode flag and the given range, as the trend
// page's slot: the slot still reads clear, shows nothing, and the next
// transfer draws into it.
TEST_F(EconTransfers, AFailedTransferLeavesTheSlotReset) {
    GraphPage& shown = window<Graphpage>();
    calculated();
    restoreBox(EconBox::PRTrend, "10000");  // the automatic range
    transfer();
    ASSERT_EQ(page().slot(1).yAxisStyle(), ChartModel::kAutomaticRange);
    ASSERT_TRUE(page().slot(1).hasData());
    shown.clearbtnClick(1);

    restoreBox(EconBox::PR2, "abc");
    dialogs.answer(Answer::Ok);
    transfer();
    EXPECT_EQ(dialogs.texts(), QStringList{econ::kDrawingFailureMessage});
    const ChartModel& slot = page().slot(1);
    EXPECT_FALSE(slot.hasData());
    EXPECT_EQ(slot.auxiliary(), 1);
    EXPECT_EQ(slot.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(slot.drawMode(), ChartModel::kClear);
    Graph* onPage = control<Graph>(&shown, "Graph1");
    EXPECT_TRUE(sameChart(onPage->model(), slot));
    EXPECT_TRUE(onPage->isBlank());
    EXPECT_EQ(page().firstFreeSlot(), 1);
    EXPECT_FALSE(MousePointer::isBusy());

    restoreBox(EconBox::PR2, "1.0857");
    transfer();
    EXPECT_EQ(page().slot(1).drawMode(), ChartModel::kDraw);
    EXPECT_EQ(page().firstFreeSlot(), 2);
}

// Graph Page hides the window and shows the page; its Close brings the
// window back as it was. However many trips, one modal wait.
TEST_F(EconTransfers, ThePageRoundTripNeverNests) {
    setAnalysisWindowHook(AnalysisWindow::EconForm, [] { return &window<EconForm>(); });
    calculated();
    transfer();
    f->hide();
    GraphPage* shown = &window<Graphpage>();
    int trips = 0;
    int maxDepth = 0;
    std::function<void()> step = [&] {
        maxDepth = std::max(maxDepth, Modal::depth());
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(f->focusWidget(), button("CancelBtn"));  // activated again
        EXPECT_EQ(box(EconBox::PRLine), "1.09879745762712");
        if (trips == 3) {
            button("CancelBtn")->click();
            return;
        }
        button("Graphpageshow")->click();
        soon([&] {
            maxDepth = std::max(maxDepth, Modal::depth());
            ASSERT_TRUE(shown->isVisible());
            ASSERT_FALSE(f->isVisible());
            EXPECT_EQ(control<Graph>(shown, "Graph1")->drawMode(), ChartModel::kDraw);
            QTest::keyClick(shown, Qt::Key_Return);  // Enter presses Close
            ++trips;
            soon(step);
        });
    };
    soon(step);
    Modal::showModal(f);  // the main window's Economic button
    EXPECT_EQ(trips, 3);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(shown->isVisible());
}

// Pictures for a person to look at: the window after each mode, and the
// page with nine economic charts.
TEST_F(EconTransfers, GrabsTheWindowInEachModeAndAFullPage) {
    calculated();
    EXPECT_TRUE(QFileInfo(grabToPng(f, "econform-estimated")).size() > 0);
    for (int k = 1; k <= 9; ++k) {
        button(QStringLiteral("G%1").arg((k - 1) % 3 + 1))->click();
        transfer();
    }
    button("G2")->click();
    retype(line("ValLine"), "3.2");
    calculate();
    EXPECT_TRUE(QFileInfo(grabToPng(f, "econform-given")).size() > 0);
    GraphPage& shown = window<Graphpage>();
    shown.setHeader("1.0912 JPY / 1 US$", "10:00:00 AM", "Jan-01-2000");
    shown.show();
    EXPECT_TRUE(QFileInfo(grabToPng(&shown, "graphpage-economic")).size() > 0);
    EXPECT_EQ(page().firstFreeSlot(), 0);
}

}  // namespace
