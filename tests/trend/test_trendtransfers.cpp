// The trend window's transfers and stores, driven through the window: Quick
// Save and Last Value across two generations, the Summary transfer, the
// trend graph page with its slot per period and its modal round trip, the
// common reset, and pictures of the window and the results for a person to
// look at.
#include "trendform_fixture.h"

#include "platform/navigation.h"
#include "platform/pointer.h"
#include "results/chartview.h"
#include "results/graphpage.h"
#include "results/results_fixture.h"
#include "results/summary.h"
#include "state/analysisreset.h"
#include "state/graphpagestore.h"
#include "state/periods.h"
#include "state/statusline.h"
#include "state/summarystore.h"

#include <QImage>

using namespace vs;
using namespace vs::test;

namespace {

using Transfers = TrendFormFixture;

const Rows kOlder{"1.1001", "1.1002", "1.1003", "1.1004", "1.1005", "1.1006"};

QStringList prizesOf(const PriceSeries& s) {
    QStringList out;
    for (int n = 1; n <= kPastPrices; ++n) out << s.last(n).toText();
    return out;
}

QStringList boxesOf(const TrendFormFixture& f) {
    QStringList out;
    for (int n = 1; n <= kPastPrices; ++n) out << f.prizeBox(n)->value();
    return out;
}

QStringList newestFirst(const Rows& oldestFirst) {
    QStringList out;
    for (int i = kPastPrices - 1; i >= 0; --i) out << oldestFirst[std::size_t(i)];
    return out;
}

// --- Quick Save and Last Value --------------------------------------------------

// Two generations of one period: QSave moves the stored prices back and
// keeps the boxes; a Calculate does the same with its current price; Last
// Value brings the earlier generation back with that price and no estimates.
TEST_F(Transfers, QuickSaveAndLastValueAcrossTwoGenerations) {
    choosePeriod(6);
    typeRows(kOlder);
    btn("Qsave")->click();
    EXPECT_EQ(prizesOf(DECVAL.Trend.prices(6)), newestFirst(kOlder));
    EXPECT_EQ(prizesOf(DECVAL.Trend.lastPrices(6)), QStringList(6, QString()));
    // Monthly too: the remembered current price stays.
    EXPECT_EQ(DECVAL.Trend.lastPrices(6).Now, 0);

    typeRows(kWeek, "1.2365");
    calculate();
    EXPECT_EQ(prizesOf(DECVAL.Trend.prices(6)), newestFirst(kWeek));
    EXPECT_EQ(prizesOf(DECVAL.Trend.lastPrices(6)), newestFirst(kOlder));
    EXPECT_EQ(DECVAL.Trend.lastPrices(6).Now, 1.2365);
    ASSERT_TRUE(on("TrendOK"));
    const QString averageBefore = average()->text();

    const TrendStores stored = DECVAL.Trend;
    btn("LastvalTrend")->click();
    EXPECT_EQ(DECVAL.Trend, stored);
    EXPECT_EQ(boxesOf(*this), newestFirst(kOlder));
    EXPECT_EQ(currentBox()->value(), "1.2365");
    EXPECT_EQ(estimateTexts(), (QStringList{"", "", ""}));
    EXPECT_EQ(average()->text(), averageBefore);
    // The emptied estimates are no result: no transfer, no Manual Graph.
    EXPECT_EQ(enabledCommands(),
              (QStringList{"calculate", "PrintTrendGraph", "Graphpageshow", "GraphType", "G1", "G2",
                           "G3", "LastvalTrend", "CancelBtn", "Qsave"}));

    // QSave right after Last Value swaps the two generations.
    btn("Qsave")->click();
    EXPECT_EQ(prizesOf(DECVAL.Trend.prices(6)), newestFirst(kOlder));
    EXPECT_EQ(prizesOf(DECVAL.Trend.lastPrices(6)), newestFirst(kWeek));
    btn("LastvalTrend")->click();
    EXPECT_EQ(boxesOf(*this), newestFirst(kWeek));
    // The other periods are untouched.
    EXPECT_EQ(DECVAL.Trend.prices(5), PriceSeries{});
}

TEST_F(Transfers, LastValueOfAPeriodNeverStored) {
    choosePeriod(9);
    typeRows(kWeek);
    btn("LastvalTrend")->click();
    EXPECT_EQ(boxesOf(*this), QStringList(6, QString()));
    EXPECT_EQ(currentBox()->value(), "0");
    EXPECT_FALSE(on("calculate"));
    // QSave of empty boxes stores empty texts, shown again on selection.
    btn("Qsave")->click();
    choosePeriod(0);
    choosePeriod(9);
    EXPECT_EQ(boxesOf(*this), QStringList(6, QString()));
}

// --- The common reset -------------------------------------------------------------

TEST_F(Transfers, TheResetEmptiesTheWindowAndTheStores) {
    calculateWeek(4);
    analysisReset().run();
    EXPECT_EQ(t->selectedPeriod(), -1);
    EXPECT_EQ(boxesOf(*this), QStringList(6, QString()));
    EXPECT_EQ(currentBox()->value(), "");
    EXPECT_EQ(estimateTexts(), (QStringList{"", "", ""}));
    EXPECT_EQ(label("TrendLabel")->text(), "");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(chart(n).drawMode(), ChartModel::kClear) << n;
    // Kept: the average, its caption, the estimate captions, Graph Type.
    EXPECT_EQ(average()->text(), kWeekAnswers[3]);
    EXPECT_EQ(label("Averagelbl")->text(), "Average Daily");
    EXPECT_EQ(label("Label1")->text(), "Est1, Day Next");
    EXPECT_EQ(enabledCommands(), (QStringList{"GraphType", "CancelBtn", "Qsave"}));
    // Every tagged field is the 16-bit 0, every number 0.
    TrendStores reset;
    resetTrend(reset);
    EXPECT_EQ(DECVAL.Trend, reset);
    EXPECT_EQ(DECVAL.Trend.prices(4).Last1, TaggedValue::int16(0));
    // With no period, QSave and Last Value do nothing at all.
    btn("Qsave")->click();
    t->enableLastValue();
    btn("LastvalTrend")->click();
    EXPECT_EQ(DECVAL.Trend, reset);
    EXPECT_EQ(currentBox()->value(), "");

    // The next confirmation shows the stores' zeros; Calculate waits for
    // prices above 0.
    whenShown("FormAsk", [](QWidget* f) {
        for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
            typeKeys(control<MaskedEdit>(f, box), "1");
        control<QPushButton>(f, "Yesans")->click();
    });
    prize()->clear();
    typeKeys(prize(), kWeekNow);
    button("OKbtn")->setEnabled(true);
    button("OKbtn")->click();
    EXPECT_EQ(t->selectedPeriod(), 0);
    EXPECT_EQ(boxesOf(*this), QStringList(6, "0"));
    EXPECT_EQ(estimateTexts(), (QStringList{"0", "0", "0"}));
    EXPECT_FALSE(on("calculate"));
    EXPECT_FALSE(on("MnlGraph"));
}

// --- The Summary ----------------------------------------------------------------------

// Ok transfer to summary draws the shown estimate into the Summary's
// chart, writes the hint and hides the window.
TEST_F(Transfers, TheSummaryTakesTheShownEstimate) {
    StatusLine::write("before");
    calculateWeek(7);
    btn("G2")->click();
    btn("TrendOK")->click();
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(window<Kambrel>().status(),
              "Click Ok button to transfer displaying graph to summary page");
    EXPECT_FALSE(MousePointer::isBusy());
    const ChartModel& c = summaryStore().content().trendGraph;
    EXPECT_EQ(c.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(c.graphTitle(), "US$ - JPY 3 Monthly Periode Trend Analysis (Est 2)");
    EXPECT_EQ(c.bottomTitle(), "3 Monthly Periode");
    EXPECT_EQ(c.leftTitle(), "Price Range");
    EXPECT_EQ(c.legend(8), "1.2372");
    EXPECT_EQ(c.data(2, 8), 1.2372);
    EXPECT_EQ(c.label(8), "Next");
    EXPECT_EQ(c.yAxisMax(), 1.23715714285714);
    EXPECT_EQ(c.yAxisMin(), 1.2301);
    // The Summary made afterwards shows it.
    Summary& summary = window<Summary>();
    EXPECT_TRUE(sameChart(control<Graph>(&summary, "TrendGraph")->model(), c));

    // Focus on G3 without a click: the next transfer draws estimate 3.
    t->show();
    QApplication::setActiveWindow(t);
    btn("G3")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return bold(3); }));
    btn("TrendOK")->click();
    EXPECT_EQ(summaryStore().content().trendGraph.graphTitle(),
              "US$ - JPY 3 Monthly Periode Trend Analysis (Est 3)");
    EXPECT_TRUE(sameChart(control<Graph>(&summary, "TrendGraph")->model(),
                          summaryStore().content().trendGraph));
}

// A failed Summary drawing says so; the window stays and the status line
// keeps its text. The Summary's chart no longer shows the transfer before:
// it holds the header's writes up to the failing price (reset, titles, the
// given range), and nothing after them.
TEST_F(Transfers, AFailedSummaryTransferLeavesTheSummaryChartReset) {
    calculateWeek(4);
    btn("TrendOK")->click();
    const ChartModel before = summaryStore().content().trendGraph;
    ASSERT_TRUE(before.hasData());
    t->show();
    StatusLine::write("before");
    // Graph Type is left on by the input check and opens the transfer
    // again even though a price is no number.
    type(prizeBox(5), "1.2.3");
    dialogs.answer(Answer::Ok).answer(Answer::Ok);
    btn("GraphType")->click();
    ASSERT_TRUE(on("TrendOK"));
    btn("TrendOK")->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Some error acure in drawing the graph",
                                            "Some error acure in drawing the graph"}));
    EXPECT_FALSE(t->isHidden());
    EXPECT_EQ(window<Kambrel>().status(), "before");
    const ChartModel& c = summaryStore().content().trendGraph;
    EXPECT_FALSE(c.hasData());
    EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(c.bottomTitle(), "Daily Periode");
    EXPECT_EQ(c.leftTitle(), "Price Range");
    EXPECT_EQ(c.graphTitle(), before.graphTitle()) << "written after the failing price";
    EXPECT_EQ(c.drawMode(), before.drawMode());
    EXPECT_TRUE(sameChart(control<Graph>(&window<Summary>(), "TrendGraph")->model(), c));
    EXPECT_FALSE(MousePointer::isBusy());
}

// --- The trend graph page ---------------------------------------------------------

// Each period but "5 Minute" has its slot, drawn with its own title and
// leaving the other slots alone; "5 Minute" draws nothing.
TEST_F(Transfers, EveryPeriodDrawsItsOwnSlot) {
    GraphPageStore& page = graphPageStore(GraphPageId::Trendpage);
    calculateWeek(0);
    btn("graphpagebtn")->click();
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(page.slot(n).drawMode(), ChartModel::kClear) << n;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        calculateWeek(n);
        if (n % 3 == 0)
            btn("G3")->click();
        btn("graphpagebtn")->click();
        EXPECT_EQ(period(n).pageSlot, n);
        const ChartModel& slot = page.slot(n);
        EXPECT_EQ(slot.drawMode(), ChartModel::kDraw);
        EXPECT_EQ(slot.graphTitle(), QStringLiteral("US$ - JPY %1 Periode Trend Analysis (Est %2)")
                                         .arg(period(n).listText)
                                         .arg(n % 3 == 0 ? 3 : 1));
        EXPECT_EQ(slot.bottomTitle(), QStringLiteral("%1 Periode").arg(period(n).listText));
        for (int other = n + 1; other <= 9; ++other)
            EXPECT_EQ(page.slot(other).drawMode(), ChartModel::kClear) << other;
    }
    EXPECT_EQ(page.firstFreeSlot(), 0);
    // The same period again overwrites its slot.
    btn("G1")->click();
    btn("graphpagebtn")->click();
    EXPECT_EQ(page.slot(9).graphTitle(), "US$ - JPY Yearly Periode Trend Analysis (Est 1)");
}

// A failed page drawing says so; the slot has taken the two writes before
// the failing price, the data reset and the given range, and nothing more.
TEST_F(Transfers, AFailedPageTransferLeavesTheSlotReset) {
    calculateWeek(5);
    btn("graphpagebtn")->click();
    const ChartModel before = graphPageStore(GraphPageId::Trendpage).slot(5);
    ASSERT_TRUE(before.hasData());
    type(prizeBox(6), "");
    typeKeys(prizeBox(6), "1 2");
    dialogs.answer(Answer::Ok).answer(Answer::Ok);
    btn("GraphType")->click();
    btn("graphpagebtn")->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Some error acure in drawing the graph",
                                            "Some error acure in drawing the graph"}));
    const ChartModel& slot = graphPageStore(GraphPageId::Trendpage).slot(5);
    EXPECT_FALSE(slot.hasData());
    EXPECT_EQ(slot.yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(slot.graphTitle(), before.graphTitle());
    EXPECT_EQ(slot.bottomTitle(), before.bottomTitle());
    EXPECT_EQ(slot.drawMode(), before.drawMode());
    for (int other : {1, 2, 3, 4, 6})
        EXPECT_EQ(graphPageStore(GraphPageId::Trendpage).slot(other).drawMode(),
                  ChartModel::kClear);
    EXPECT_FALSE(MousePointer::isBusy());
}

// From the main window's Trend button to the graph page and back, again
// and again, in one modal wait; the page shows the slots drawn, the trend
// window comes back as it was left, and its Ok ends the wait.
TEST_F(Transfers, ThePageRoundTripNeverNests) {
    WarningLog log;
    t->hide();
    calculateWeek(2);
    btn("graphpagebtn")->click();
    int trips = 0;
    int maxDepth = 0;
    std::function<void()> step = [&] {
        maxDepth = std::max(maxDepth, Modal::depth());
        ASSERT_TRUE(t->isVisible());
        EXPECT_EQ(estimateTexts()[0], kWeekAnswers[0]);
        if (trips == 3) {
            btn("TrendOK")->click();
            return;
        }
        btn("Graphpageshow")->click();
        soon([&] {
            maxDepth = std::max(maxDepth, Modal::depth());
            Trendpage* page = existingWindow<Trendpage>();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(page->isVisible());
            ASSERT_FALSE(t->isVisible());
            EXPECT_EQ(control<Graph>(page, "Graph2")->drawMode(), ChartModel::kDraw);
            EXPECT_EQ(control<Graph>(page, "Graph3")->drawMode(), ChartModel::kClear);
            control<QPushButton>(page, "closebtn")->click();
            ++trips;
            soon(step);
        });
    };
    soon(step);
    button("trend")->click();
    EXPECT_EQ(trips, 3);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(summaryStore().content().trendGraph.drawMode(), ChartModel::kDraw);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join("\n").toStdString();
}

// --- Pictures for a person to look at ---------------------------------------------

TEST_F(Transfers, PicturesOfTheWindowThePageAndTheSummary) {
    calculateWeek(4);
    const QString shot = grabToPng(t, "trendform-calculated");
    EXPECT_FALSE(QImage(shot).isNull());
    for (int n = 1; n <= 9; ++n) {
        calculateWeek(n);
        btn(n % 2 ? "G1" : "G2")->click();
        btn("graphpagebtn")->click();
    }
    btn("TrendOK")->click();
    Trendpage& page = window<Trendpage>();
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(QImage(grabToPng(&page, "trendpage-nine-slots")).isNull());
    page.hide();
    Summary& summary = window<Summary>();
    summary.show();
    QApplication::processEvents();
    EXPECT_FALSE(QImage(grabToPng(&summary, "summary-trend")).isNull());
    summary.hide();
}

}  // namespace
