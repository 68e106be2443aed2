// A whole technical analysis from the main window's button: ten periods
// through the real valsorin-sheet, the page and the enlarged chart and back,
// the Summary transfer; with pictures of what the user sees.
#include "platform/pointer.h"
#include "results/chartview.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "results/techgraph.h"
#include "state/graphpagestore.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"
#include "technical/techform_fixture.h"

#include <QFileInfo>
#include <QImage>

using namespace vs;
using namespace vs::test;

namespace {

struct Story : TechWindowFixture {
    // Saves w's picture and reads it back, as a person would open it.
    static QImage shot(QWidget* w, const char* name) {
        const QString path = grabToPng(w, name);
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        return QImage(path);
    }
    // How many pixels of a control's area differ from the window's grey:
    // something is drawn there.
    static int drawnPixels(const QImage& image, QWidget* window, QWidget* c) {
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                n += image.pixelColor(x, y) != QColor(0xE0, 0xE0, 0xE0) &&
                     image.pixelColor(x, y) != QColor(Qt::white);
        return n;
    }
};

TEST_F(Story, TheTechnicalButtonShowsTheWindowModally) {
    startAnalysis();
    throughTechButton([&] {
        EXPECT_EQ(Modal::depth(), 1);
        EXPECT_EQ(Modal::current(), t);
        EXPECT_EQ(t->focusWidget(), btn("CancelBtn"));
        btn("CancelBtn")->click();
    });
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_TRUE(t->isHidden());
}

TEST_F(Story, AWholeAnalysisFromTheMainWindowToTheSummary) {
    startAnalysis();
    throughTechButton([&] {
        EXPECT_EQ(lbl("TechLabel")->text(), "US$ - JPY 5 Minute Technical Analysis");
        for (int n = 0; n < kPeriodCount - 1; ++n) {
            calculatePeriod(n);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(chosen(), n + 1);
            EXPECT_FALSE(btn("TechOk")->isEnabled());
        }
        // A buy and a sell, as the user sees them after the fact.
        clickPeriod(0);
        ASSERT_EQ(chosen(), 0);
        EXPECT_EQ(frontMovingChart(), 0);
        const QImage buy = shot(t, "techniform-buy");
        EXPECT_GT(drawnPixels(buy, t, moving(0)), 1000);
        clickPeriod(1);
        const QImage sell = shot(t, "techniform-sell");
        EXPECT_GT(drawnPixels(sell, t, moving(1)), 1000);

        // Yearly completes the analysis: the combined charts, the page, the
        // transfer buttons; the selection stays.
        clickPeriod(9);
        calculatePeriod(9);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(chosen(), 9);
        for (const char* b : {"TechOk", "Techpagebtn", "GraphType", "Lastval"})
            EXPECT_TRUE(btn(b)->isEnabled()) << b;
        EXPECT_EQ(defaultButton(t), btn("TechOk"));
        const ChartModel& combined = chart("Graph1")->model();
        EXPECT_EQ(combined.drawMode(), ChartModel::kDraw);
        EXPECT_EQ(combined.numSets(), 21);
        EXPECT_EQ(combined.legend(1), "Start =1.2345");
        EXPECT_EQ(combined.legend(3), "5mnt Trg = 1.2518");
        EXPECT_EQ(combined.legend(5), "15mnt Trg = 1.1918");
        EXPECT_EQ(combined.label(3), "5N");
        EXPECT_TRUE(sameChart(techGraphStore().content().graph1, combined));
        const QImage complete = shot(t, "techniform-complete");
        EXPECT_GT(drawnPixels(complete, t, chart("Graph1")), 2000);

        // To the page and back, twice, in the one modal wait.
        for (int trip = 0; trip < 2; ++trip) {
            btn("Techpagebtn")->click();
            auto* page = existingWindow<Techpage>();
            ASSERT_TRUE(page && page->isVisible());
            EXPECT_TRUE(t->isHidden());
            EXPECT_EQ(Modal::depth(), 1);
            const GraphPageStore& pageSlots = graphPageStore(GraphPageId::Techpage);
            for (int slot = 1; slot <= GraphPageStore::kSlots; ++slot) {
                EXPECT_EQ(pageSlots.slot(slot).drawMode(), ChartModel::kDraw) << slot;
                EXPECT_EQ(pageSlots.slot(slot).graphTitle(), techPageChartTitle(slot));
            }
            if (trip == 0) {
                const QImage nine = shot(page, "techpage-nine-slots");
                EXPECT_GT(drawnPixels(nine, page, control<Graph>(page, "Graph9")), 1000);
            }
            control<QPushButton>(page, "closebtn")->click();
            EXPECT_TRUE(page->isHidden());
            EXPECT_TRUE(t->isVisible());
            EXPECT_EQ(Modal::depth(), 1);
            EXPECT_EQ(t->focusWidget(), btn("CancelBtn"));
        }
        // To the enlarged chart by a double click on the small one, and back.
        for (int trip = 0; trip < 2; ++trip) {
            QTest::mouseClick(chart("Graph1"), Qt::LeftButton, {}, QPoint(100, 100));
            EXPECT_TRUE(t->isVisible());  // a single click stays
            QTest::mouseDClick(chart("Graph1"), Qt::LeftButton, {}, QPoint(100, 100));
            auto* big = existingWindow<TechGraph>();
            ASSERT_TRUE(big && big->isVisible());
            EXPECT_TRUE(t->isHidden());
            EXPECT_EQ(Modal::depth(), 1);
            EXPECT_TRUE(sameChart(control<Graph>(big, "Graph1")->model(), combined));
            if (trip == 0) {
                const QImage enlarged = shot(big, "techgraph");
                EXPECT_GT(drawnPixels(enlarged, big, control<Graph>(big, "Graph1")), 5000);
            }
            QTest::mouseDClick(control<Graph>(big, "Graph1"), Qt::LeftButton, {}, QPoint(100, 100));
            EXPECT_TRUE(big->isHidden());
            EXPECT_TRUE(t->isVisible());
            EXPECT_EQ(Modal::depth(), 1);
        }
        // The transfer hides the window: the wait ends.
        btn("TechOk")->click();
        EXPECT_TRUE(t->isHidden());
    });
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_FALSE(MousePointer::isBusy());

    const SummaryContent& sum = summaryStore().content();
    EXPECT_EQ(sum.techniGraph.drawMode(), ChartModel::kDraw);
    EXPECT_EQ(sum.techniGraph.legend(1), "Start =1.2345");
    EXPECT_EQ(sum.techniGraph.legend(3), "15m = 1.1918");
    for (int n = 0; n < kPeriodCount; ++n) {
        EXPECT_EQ(sum.target[std::size_t(n)], DECVAL.Tech.period(n).Target.toText()) << n;
        EXPECT_EQ(sum.direction[std::size_t(n)], n % 2 == 0 ? "Up to" : "Down to") << n;
    }
    // The Summary, as the main window's button will show it.
    Summary& summary = window<Summary>();
    summary.setPriceFormat(QStringLiteral("###,###,###.####"));
    summary.show();
    const QImage picture = shot(&summary, "summary-technical");
    EXPECT_GT(drawnPixels(picture, &summary, control<Graph>(&summary, "TechniGraph")), 1000);
    EXPECT_EQ(control<MaskedEdit>(&summary, "pr15mnt")->text(), "1.1918");
    EXPECT_EQ(control<QLabel>(&summary, "lbl15")->text(), "Down to");
    summary.hide();
}

TEST_F(Story, TheTransferStopsAtTheFirstUndecidedPeriodAndLeavesTheLaterFrames) {
    startAnalysis();
    calculateAll();
    ASSERT_FALSE(HasFatalFailure());
    // The later frames hold an earlier transfer's texts.
    SummaryContent& sum = summaryStore().content();
    for (int n = 0; n < kPeriodCount; ++n) {
        sum.target[std::size_t(n)] = QStringLiteral("earlier");
        sum.direction[std::size_t(n)] = QStringLiteral("earlier");
    }
    // Hourly's RSIs, as a file may hold them: equal as numbers.
    DECVAL.Tech.period(3).CurRsi = TaggedValue::text("45.50");
    DECVAL.Tech.period(3).LastRsi = TaggedValue::text("45.5");
    showWindow();
    dialogs.answer(Answer::Ok);
    btn("TechOk")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "From Hourly Periode, I still don't know the direction of moving prize");
    EXPECT_EQ(dialogs.asked()[0].title, "Calculating Confuse");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Critical);
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(sum.techniGraph.drawMode(), ChartModel::kDraw);
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(sum.target[std::size_t(n)], DECVAL.Tech.period(n).Target.toText()) << n;
    for (int n = 0; n < 3; ++n) EXPECT_NE(sum.direction[std::size_t(n)], "earlier") << n;
    EXPECT_EQ(sum.direction[3], "earlier");
    for (int n = 4; n < kPeriodCount; ++n) {
        EXPECT_EQ(sum.target[std::size_t(n)], "earlier") << n;
        EXPECT_EQ(sum.direction[std::size_t(n)], "earlier") << n;
    }
}

}  // namespace
