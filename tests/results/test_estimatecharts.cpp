// The stacked estimate charts the trend and economic windows share: the G
// buttons' choice, the bold text and the print of each chosen chart.
#include "results/estimatecharts.h"

#include "platform/form.h"
#include "platform/graph.h"
#include "platform/printing.h"
#include "support/pdf_printer.h"
#include "support/shownchart.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::test;

namespace {

// A window with the three charts and their G buttons. Members are destroyed in reverse order, so
// charts goes while window still exists.
struct Stack {
    QWidget window;
    EstimateCharts charts;
    explicit Stack(EstimateCharts::Start start) {
        charts.build(&window, {0, 0, 1500, 1500}, start);
        std::array<QPushButton*, 3> g{};
        for (int k = 0; k < 3; ++k)
            g[std::size_t(k)] = form::button(&window, QStringLiteral("G%1").arg(k + 1),
                                             QStringLiteral("G%1").arg(k + 1), {0, 0, 300, 300});
        // The buttons are created after build(), which makes them later children of the window
        // than the charts.
        charts.setButtons(g);
    }
    // Asks isHidden() because isVisible() is false for every child of a window that is not shown
    // itself.
    std::array<bool, 3> shown() const {
        return {!charts.graph(0).isHidden(), !charts.graph(1).isHidden(),
                !charts.graph(2).isHidden()};
    }
};

TEST(EstimateCharts, AGButtonBringsItsChartAloneToTheFrontAndItselfAloneBold) {
    Stack all(EstimateCharts::Start::AllShown);
    EXPECT_EQ(all.shown(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(all.charts.graph(1).objectName(), "Graph2");
    Stack first(EstimateCharts::Start::FirstAlone);
    EXPECT_EQ(first.shown(), (std::array<bool, 3>{true, false, false}));

    first.charts.choose(2);
    EXPECT_EQ(first.shown(), (std::array<bool, 3>{false, false, true}));
    // Qt keeps siblings in stacking order, the front one last. The buttons were added after the
    // charts, so the chart is last only if it was raised.
    EXPECT_EQ(first.window.children().last(), &first.charts.graph(2));  // in front
    EXPECT_EQ(first.charts.bold(), (std::array<bool, 3>{false, false, true}));
    // Setting the bold text by hand leaves the shown chart as it was.
    first.charts.setBold({true, true, false});
    EXPECT_EQ(first.charts.bold(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(first.shown(), (std::array<bool, 3>{false, false, true}));
}

// A graph type the charts took between two drawings shows at the next one,
// though the drawing then gives each chart what it already holds; so does a
// drawing that blanks them.
TEST(EstimateCharts, AGraphTypeTakenBeforeADrawingShowsInIt) {
    Stack s(EstimateCharts::Start::AllShown);
    s.window.resize(400, 300);
    for (ChartModel& m : s.charts.models()) {
        m.setNumSets(2);
        m.setNumPoints(3);
        for (int p = 1; p <= 3; ++p) {
            m.setThisPoint(p);
            m.setGraphData(double(p));
        }
        m.setDrawMode(ChartModel::kDraw);
    }
    s.charts.show();
    struct Step {
        int type;
        int drawMode;
        const char* shown;
    };
    const Step steps[] = {{1, ChartModel::kDraw, "bar"},    {2, ChartModel::kDraw, "scatter"},
                          {3, ChartModel::kDraw, "spline"}, {0, ChartModel::kDraw, "line"},
                          {1, ChartModel::kClear, "blank"}, {1, ChartModel::kDraw, "bar"}};
    for (const Step& step : steps) {
        for (ChartModel& m : s.charts.models()) m.setGraphType(step.type);
        s.charts.takeGraphTypes();
        for (ChartModel& m : s.charts.models()) m.setDrawMode(step.drawMode);
        s.charts.show();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(shownKind(s.charts.graph(k)), step.shown) << step.type << " chart " << k;
            EXPECT_EQ(s.charts.graph(k).model().graphType(), step.type);
        }
    }
}

TEST(EstimateCharts, PrintsEachChosenChartAloneAndStopsAtAFailedPage) {
    QTemporaryDir dir;
    Stack s(EstimateCharts::Start::AllShown);
    std::vector<std::array<bool, 3>> pages;
    // No page count equals -1, so the first run never fails.
    int failAt = -1;
    Printing::setPrinterFactory([&]() -> std::unique_ptr<QPrinter> {
        // Recorded when the printer is requested, and before the failure check, so a failed page
        // is listed too.
        pages.push_back(s.shown());
        if (int(pages.size()) == failAt)
            return nullptr;
        return pdfPrinter(dir.filePath(QStringLiteral("page%1.pdf").arg(pages.size())));
    });
    EXPECT_TRUE(s.charts.printEach(&s.window, {true, false, true}));
    EXPECT_EQ(pages,
              (std::vector<std::array<bool, 3>>{{true, false, false}, {false, false, true}}));
    // Emptying the list also restarts the count, which makes failAt = 1 the first page of the
    // second run.
    pages.clear();
    failAt = 1;
    EXPECT_FALSE(s.charts.printEach(&s.window, {false, true, true}));
    // The third chart was chosen as well, but is not reached after the second one fails.
    EXPECT_EQ(pages, (std::vector<std::array<bool, 3>>{{false, true, false}}));
    // The factory refers to this test's local variables and must not outlast them.
    Printing::setPrinterFactory(nullptr);
}

}  // namespace
