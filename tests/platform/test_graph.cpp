#include "platform/errors.h"
#include "platform/graph.h"
#include "platform/numbers.h"
#include "support/ui.h"

#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vs;

namespace {

// A chart as the drawing routines fill it: two sets of prices over four
// points, with labels, legends and titles.
void fill(ChartModel& m) {
    m.setDataReset(9);
    m.setAuxiliary(1);
    m.setGraphTitle("JPY - US$ Hourly Periode Trend Analysis (Est 1)");
    m.setBottomTitle("Hourly Periode");
    m.setLeftTitle("Price Range");
    m.setNumSets(2);
    m.setNumPoints(4);
    for (int s = 1; s <= 2; ++s) {
        m.setThisSet(s);
        m.setLegendText(QString("Set %1").arg(s));
        for (int p = 1; p <= 4; ++p) {
            m.setThisPoint(p);
            m.setLabelText(QString("P%1").arg(p));
            m.setGraphData(QString::number(100 * s + p));
        }
    }
}

TEST(ChartModel, NewChartReadsClearWithDefaults) {
    ChartModel m;
    EXPECT_EQ(m.drawMode(), 1);
    EXPECT_EQ(m.graphType(), 0);
    EXPECT_EQ(m.yAxisStyle(), 1);
    EXPECT_FALSE(m.hasData());
    Graph g;
    EXPECT_EQ(g.drawMode(), 1);
    EXPECT_TRUE(g.isBlank());
}

TEST(ChartModel, HoldsEveryRoleAsWritten) {
    ChartModel m;
    fill(m);
    m.setYAxisMax("1,250.5");
    m.setYAxisMin(99.5);
    m.setYAxisStyle(2);
    m.setGraphType(3);
    m.setThisSet(1);
    m.setThisPoint(2);
    m.setLabelText(12.5);  // a number shows as its plain text
    m.setGraphData("1,234.5");
    EXPECT_EQ(m.numSets(), 2);
    EXPECT_EQ(m.numPoints(), 4);
    EXPECT_EQ(m.thisSet(), 1);
    EXPECT_EQ(m.thisPoint(), 2);
    EXPECT_DOUBLE_EQ(*m.data(1, 2), 1234.5);
    EXPECT_DOUBLE_EQ(*m.data(2, 4), 204);
    EXPECT_EQ(m.label(2), "12.5");
    EXPECT_EQ(m.label(3), "P3");
    EXPECT_EQ(m.legend(2), "Set 2");
    EXPECT_EQ(m.graphTitle(), "JPY - US$ Hourly Periode Trend Analysis (Est 1)");
    EXPECT_EQ(m.bottomTitle(), "Hourly Periode");
    EXPECT_EQ(m.leftTitle(), "Price Range");
    EXPECT_DOUBLE_EQ(m.yAxisMax(), 1250.5);
    EXPECT_DOUBLE_EQ(m.yAxisMin(), 99.5);
    EXPECT_EQ(m.yAxisStyle(), 2);
    EXPECT_EQ(m.graphType(), 3);
    m.setDrawMode(2);
    EXPECT_EQ(m.drawMode(), 2);
}

TEST(ChartModel, DataResetClearsDataLabelsAndLegendsOnly) {
    ChartModel m;
    fill(m);
    m.setYAxisStyle(2);
    m.setYAxisMax(300);
    m.setYAxisMin(50);
    m.setGraphType(2);
    m.setDrawMode(2);
    m.setThisSet(2);
    m.setThisPoint(3);
    m.setDataReset(9);
    EXPECT_FALSE(m.hasData());
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(m.label(p), "");
    EXPECT_EQ(m.legend(1), "");
    EXPECT_EQ(m.legend(2), "");
    // Everything else survives.
    EXPECT_EQ(m.graphType(), 2);
    EXPECT_EQ(m.yAxisStyle(), 2);
    EXPECT_DOUBLE_EQ(m.yAxisMax(), 300);
    EXPECT_DOUBLE_EQ(m.yAxisMin(), 50);
    EXPECT_EQ(m.drawMode(), 2);
    EXPECT_EQ(m.numSets(), 2);
    EXPECT_EQ(m.numPoints(), 4);
    EXPECT_EQ(m.thisSet(), 2);
    EXPECT_EQ(m.thisPoint(), 3);
    EXPECT_EQ(m.graphTitle(), "JPY - US$ Hourly Periode Trend Analysis (Est 1)");
    EXPECT_EQ(m.leftTitle(), "Price Range");
}

TEST(ChartModel, CountsKeepGivenValuesAndTheCurrentEntryInRange) {
    ChartModel m;
    fill(m);
    m.setThisSet(2);
    m.setThisPoint(4);
    m.setNumPoints(3);
    EXPECT_EQ(m.thisPoint(), 3);
    EXPECT_FALSE(m.data(2, 4).has_value());
    m.setNumSets(8);
    m.setNumPoints(8);
    EXPECT_DOUBLE_EQ(*m.data(2, 3), 203);
    EXPECT_DOUBLE_EQ(*m.data(1, 1), 101);
    EXPECT_FALSE(m.data(2, 4).has_value());
    EXPECT_FALSE(m.data(8, 8).has_value());
    EXPECT_EQ(m.label(2), "P2");
}

// Texts that are no number: the chart refuses them and keeps what it had.
class NoNumberText : public ::testing::TestWithParam<const char*> {};

TEST_P(NoNumberText, IsAConversionErrorAndChangesNothing) {
    ChartModel m;
    fill(m);
    m.setYAxisMax(7);
    m.setYAxisMin(3);
    m.setThisSet(1);
    m.setThisPoint(1);
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_THROW(m.setGraphData(text), ConversionError) << GetParam();
    EXPECT_THROW(m.setYAxisMax(text), ConversionError) << GetParam();
    EXPECT_THROW(m.setYAxisMin(text), ConversionError) << GetParam();
    EXPECT_DOUBLE_EQ(*m.data(1, 1), 101);
    EXPECT_DOUBLE_EQ(m.yAxisMax(), 7);
    EXPECT_DOUBLE_EQ(m.yAxisMin(), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, NoNumberText,
                         ::testing::Values("", " ", "abc", "1.2x", "50%", "#DIV/0!", "1e400", "1e",
                                           "\"1\"", "1\n2", "1,2,", ",5", "1.2.3", "- 1", "nan",
                                           "inf", "0x10", "$12"));

TEST(ChartModel, RefusedValuesRaiseAndKeepTheOldValue) {
    ChartModel m;
    fill(m);
    m.setGraphType(ChartModel::kGraphTypes - 1);
    EXPECT_THROW(m.setGraphType(ChartModel::kGraphTypes), ChartPropertyError);
    EXPECT_EQ(m.graphType(), ChartModel::kGraphTypes - 1);
    EXPECT_THROW(m.setGraphType(-1), ChartPropertyError);
    m.setGraphType(0);  // what a "Graph Type" button writes after a refusal
    EXPECT_EQ(m.graphType(), 0);

    m.setDrawMode(2);
    EXPECT_THROW(m.setDrawMode(0), ChartPropertyError);
    EXPECT_THROW(m.setDrawMode(3), ChartPropertyError);
    EXPECT_EQ(m.drawMode(), 2);
    EXPECT_THROW(m.setYAxisStyle(0), ChartPropertyError);
    EXPECT_THROW(m.setYAxisStyle(3), ChartPropertyError);
    EXPECT_EQ(m.yAxisStyle(), 1);
    EXPECT_THROW(m.setDataReset(0), ChartPropertyError);
    EXPECT_TRUE(m.hasData());
    EXPECT_THROW(m.setThisSet(0), ChartPropertyError);
    EXPECT_THROW(m.setThisSet(3), ChartPropertyError);
    EXPECT_THROW(m.setThisPoint(5), ChartPropertyError);
    EXPECT_THROW(m.setNumSets(0), ChartPropertyError);
    EXPECT_THROW(m.setNumPoints(-1), ChartPropertyError);
    EXPECT_THROW(m.setNumPoints(ChartModel::kMaxCount + 1), ChartPropertyError);
    EXPECT_EQ(m.numSets(), 2);
    EXPECT_THROW(m.setGraphData(std::nan("")), NotFiniteError);
    EXPECT_THROW(m.setGraphData(HUGE_VAL), NotFiniteError);
    EXPECT_THROW(m.setYAxisMax(-HUGE_VAL), NotFiniteError);
    EXPECT_THROW(m.setAuxiliary(2), ChartPropertyError);
}

// Whatever the price format shows for a number is read back as that number,
// rounded as shown.
TEST(ChartModel, PriceFormatTextsCountAsTheirNumber) {
    const double values[] = {
        0,          0.5,          1,       122.456, 1234.5,           -1234.56789, 2.675,
        999999.995, 1234567890.1, 0.00004, -0.6,    98765432109876.5, 1e-9,        12345.6789,
        5,          100000000000, 1.5e20,  -7.25};
    ChartModel m;
    for (int digits = 0; digits <= 4; ++digits) {
        const QString pattern = num::priceFormatPattern(digits);
        const double scale = std::pow(10.0, digits);
        for (double v : values) {
            const QString shown = num::formatNumber(v, pattern);
            ASSERT_NO_THROW(m.setGraphData(shown)) << shown.toStdString();
            const double expected =
                std::copysign(std::floor(std::fabs(v) * scale + 0.5), v) / scale;
            EXPECT_NEAR(*m.data(1, 1), expected, std::max(1e-9, std::fabs(expected) * 1e-12))
                << shown.toStdString() << " under " << pattern.toStdString();
        }
    }
}

TEST(ChartModel, RangeIsTheGivenOneOnlyWhenItIsARange) {
    ChartModel m;
    fill(m);  // data 101..204
    auto r = m.yRange();
    EXPECT_TRUE(r.automatic);
    EXPECT_DOUBLE_EQ(r.min, 101);
    EXPECT_DOUBLE_EQ(r.max, 204);

    m.setYAxisStyle(2);
    m.setYAxisMax(150);
    m.setYAxisMin(120);  // data lies outside it: the given range still holds
    r = m.yRange();
    EXPECT_FALSE(r.automatic);
    EXPECT_DOUBLE_EQ(r.min, 120);
    EXPECT_DOUBLE_EQ(r.max, 150);

    m.setYAxisMax(120);  // not above the minimum: the data's range instead
    r = m.yRange();
    EXPECT_TRUE(r.automatic);
    EXPECT_DOUBLE_EQ(r.min, 101);
    EXPECT_DOUBLE_EQ(r.max, 204);
    m.setYAxisMax(10);
    EXPECT_TRUE(m.yRange().automatic);

    // Under style 1 the limits are kept but not used.
    m.setYAxisMax(500);
    m.setYAxisStyle(1);
    EXPECT_TRUE(m.yRange().automatic);

    m.setDataReset(9);
    r = m.yRange();
    EXPECT_LT(r.min, r.max);
    m.setThisSet(1);
    m.setThisPoint(1);
    m.setGraphData(5);  // a single value still spans a range
    r = m.yRange();
    EXPECT_LT(r.min, 5);
    EXPECT_GT(r.max, 5);
}

TEST(GraphView, DrawsOnModeTwoAndBlanksOnModeOne) {
    Graph g;
    g.resize(300, 200);
    ChartModel source;
    fill(source);
    g.setDataReset(9);
    g.setGraphTitle("Title");
    g.setBottomTitle("Bottom");
    g.setLeftTitle("Left");
    g.setNumSets(2);
    g.setNumPoints(4);
    for (int s = 1; s <= 2; ++s) {
        g.setThisSet(s);
        g.setLegendText(source.legend(s));
        for (int p = 1; p <= 4; ++p) {
            g.setThisPoint(p);
            g.setLabelText(source.label(p));
            g.setGraphData(*source.data(s, p));
        }
    }
    EXPECT_TRUE(g.isBlank());  // nothing shows before draw mode 2
    g.setDrawMode(2);
    ASSERT_NE(g.chart(), nullptr);
    EXPECT_FALSE(g.isBlank());
    EXPECT_EQ(g.chart()->title(), "Title");
    const auto series = g.chart()->series();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[1]->name(), "Set 2");
    EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 4);

    // Writes after the drawing change nothing on screen until the next one.
    g.setDataReset(9);
    g.setGraphTitle("Later");
    g.resize(400, 260);  // a new size shows the same drawing
    EXPECT_EQ(static_cast<QLineSeries*>(g.chart()->series()[1])->count(), 4);
    EXPECT_EQ(g.chart()->title(), "Title");
    g.setDrawMode(1);
    EXPECT_TRUE(g.isBlank());
    EXPECT_EQ(g.drawMode(), 1);
}

TEST(GraphView, ResetTitlesCountsAndDrawShowAnEmptyChartWithTitles) {
    Graph g;
    g.resize(300, 200);
    g.setNumSets(2);
    g.setNumPoints(2);
    g.setGraphData(4);
    g.setDrawMode(2);
    g.setDataReset(9);
    g.setGraphTitle("Empty");
    g.setLeftTitle("Price Range");
    g.setNumSets(8);
    g.setNumPoints(8);
    g.setDrawMode(2);
    EXPECT_EQ(g.chart()->title(), "Empty");
    for (QAbstractSeries* s : g.chart()->series())
        EXPECT_EQ(static_cast<QXYSeries*>(s)->count(), 0);
    EXPECT_FALSE(g.model().hasData());
}

// Ranges that are no range and values far outside them still draw.
TEST(GraphView, OddRangesAndExtremeValuesDraw) {
    struct Case {
        double max, min;
        double values[3];
    };
    const Case cases[] = {{100, 100, {1, 2, 3}},
                          {10, 20, {15, 15, 15}},
                          {1, 0, {-1e12, 5e12, 0.5}},
                          {0, 0, {1e300, -1e300, 0}},
                          {5, 4, {1e-300, 0, -1e-300}}};
    for (int type = 0; type < ChartModel::kGraphTypes; ++type) {
        for (const Case& c : cases) {
            Graph g;
            g.resize(200, 150);
            g.setGraphType(type);
            g.setYAxisStyle(2);
            g.setYAxisMax(c.max);
            g.setYAxisMin(c.min);
            g.setNumSets(1);
            g.setNumPoints(3);
            for (int p = 1; p <= 3; ++p) {
                g.setThisPoint(p);
                g.setGraphData(c.values[p - 1]);
            }
            g.setDrawMode(2);
            const QImage image = g.grab().toImage();
            EXPECT_FALSE(image.isNull());
            auto* y = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Vertical).value(0));
            ASSERT_NE(y, nullptr);
            EXPECT_TRUE(std::isfinite(y->min()) && std::isfinite(y->max()));
            EXPECT_LT(y->min(), y->max());
        }
    }
}

// Texts from data are plain text: markup characters read back as written
// and show as themselves, never as markup.
TEST(GraphView, MarkupCharactersInTextsShowAsThemselves) {
    const QString texts[] = {"<b>x</b>", "a & b", "<img src=x>"};
    // What the chart's rich-text items are given for each.
    const QString escaped[] = {"&lt;b&gt;x&lt;/b&gt;", "a &amp; b", "&lt;img src=x&gt;"};
    Graph g;
    g.resize(600, 400);  // room for the legend and for every text whole
    g.setGraphTitle(texts[0]);
    g.setBottomTitle(texts[1]);
    g.setLeftTitle(texts[2]);
    g.setNumSets(3);
    g.setNumPoints(3);
    for (int i = 0; i < 3; ++i) {
        g.setThisSet(i + 1);
        g.setLegendText(texts[i]);
        g.setThisPoint(i + 1);
        g.setLabelText(texts[i]);
        g.setGraphData(i + 1.5);
    }
    EXPECT_EQ(g.model().graphTitle(), texts[0]);
    EXPECT_EQ(g.model().bottomTitle(), texts[1]);
    EXPECT_EQ(g.model().leftTitle(), texts[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.model().legend(i + 1), texts[i]);
        EXPECT_EQ(g.model().label(i + 1), texts[i]);
    }

    g.setDrawMode(2);
    EXPECT_EQ(g.chart()->title(), escaped[0]);
    EXPECT_EQ(g.chart()->axes(Qt::Horizontal).value(0)->titleText(), escaped[1]);
    EXPECT_EQ(g.chart()->axes(Qt::Vertical).value(0)->titleText(), escaped[2]);
    auto* x = qobject_cast<QCategoryAxis*>(g.chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categoriesLabels(), QStringList(std::begin(escaped), std::end(escaped)));
    const auto series = g.chart()->series();
    ASSERT_EQ(series.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(series[i]->name(), escaped[i]);

    // The picture: each text shows three times as itself (a title, a legend
    // entry, a point label), and nothing shows what its markup would make.
    EXPECT_FALSE(g.grab().toImage().isNull());
    QStringList shown;
    for (QGraphicsItem* item : g.chart()->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
            shown << t->toPlainText();
    for (const QString& text : texts) EXPECT_EQ(shown.count(text), 3) << text.toStdString();
    EXPECT_FALSE(shown.contains("x"));
    EXPECT_FALSE(shown.contains(QString(QChar::ObjectReplacementCharacter)));
}

// A title too long for its chart goes on a second line, broken between words,
// so that what tells two charts apart at its end stays in sight; what still
// has no room the pointer shows whole.
TEST(GraphView, ATitleTooLongForOneLineTakesASecondAndKeepsItsEnd) {
    auto drawn = [](int width, const QString& title) {
        auto g = std::make_unique<Graph>();
        g->resize(width, 136);
        g->setGraphTitle(title);
        g->setNumSets(1);
        g->setNumPoints(3);
        for (int p = 1; p <= 3; ++p) {
            g->setThisPoint(p);
            g->setGraphData(p);
        }
        g->setDrawMode(2);
        g->grab();  // laid out as seen
        return g;
    };
    // The lines the chart shows of its title.
    auto titleLines = [](const Graph& g) {
        for (QGraphicsItem* item : g.chart()->scene()->items())
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
                if (t->toPlainText().startsWith("Japan"))
                    return t->toPlainText().split(u'\n');
        return QStringList();
    };
    const QString est1 = "Japan Monthly Economical Growth Analysis (Est 1)";
    const QString est2 = "Japan Monthly Economical Growth Analysis (Est 2)";

    // A graph page's slot: two lines, whole, and the two estimates differ.
    const auto g1 = drawn(207, est1);
    const auto g2 = drawn(207, est2);
    const QStringList lines = titleLines(*g1);
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_EQ(lines.join(' '), est1);
    EXPECT_EQ(titleLines(*g2).join(' '), est2);
    EXPECT_TRUE(g1->toolTip().isEmpty());
    test::grabToPng(g1.get(), "graph_title_two_lines");

    // A wide chart: one line.
    EXPECT_EQ(titleLines(*drawn(620, est1)), QStringList{est1});

    // Too narrow even for two lines: the second keeps its end, the pointer
    // shows the whole.
    const auto narrow = drawn(120, est2);
    const QStringList cut = titleLines(*narrow);
    ASSERT_EQ(cut.size(), 2) << cut.join('|').toStdString();
    EXPECT_TRUE(cut[1].endsWith("(Est 2)")) << cut[1].toStdString();
    EXPECT_TRUE(cut[1].contains(QChar(0x2026))) << cut[1].toStdString();
    EXPECT_EQ(narrow->toolTip(), est2);
}

// A chart out of sight lays itself out when it is seen or its picture is
// taken: whichever drawings came before, it shows the last one, exactly as
// a chart given only that drawing.
TEST(GraphView, AChartDrawnOutOfSightShowsItsLastDrawing) {
    auto draw = [](Graph* g, int seed, int points) {
        g->setDataReset(9);
        g->setGraphTitle(QString("Chart %1").arg(seed));
        g->setNumSets(2);
        g->setNumPoints(points);
        for (int p = 1; p <= points; ++p) {
            g->setThisPoint(p);
            g->setLabelText(QString("P%1").arg(p + seed));
            for (int s = 1; s <= 2; ++s) {
                g->setThisSet(s);
                g->setLegendText(QString::number(seed * 10 + s));
                g->setGraphData(seed + s * p);
            }
        }
        g->setDrawMode(2);
    };
    auto pictureOf = [](QWidget* w) { return w->grab().toImage(); };
    QWidget page;
    page.resize(420, 260);
    auto* g = new Graph(&page);
    g->setGeometry(0, 0, 420, 260);
    Graph only;
    only.resize(420, 260);

    draw(g, 1, 8);
    draw(g, 2, 5);  // same size, new texts: nothing but the picture lays it out
    draw(&only, 2, 5);
    EXPECT_EQ(pictureOf(&page), pictureOf(&only));

    draw(g, 3, 3);
    page.show();
    QApplication::processEvents();
    draw(&only, 3, 3);
    EXPECT_EQ(pictureOf(&page), pictureOf(&only));

    g->hide();  // a chart hidden on a shown page, drawn, shown again
    draw(g, 4, 6);
    g->show();
    draw(&only, 4, 6);
    EXPECT_EQ(pictureOf(&page), pictureOf(&only));
}

// A chart builds its Qt chart at its first drawing unless told to build it
// with the control; either way it looks the same, blank and drawn, also
// when it is made on a window already shown.
TEST(GraphView, BuildsItsSceneAtTheFirstDrawingAndLooksTheSameEitherWay) {
    QWidget page;
    page.resize(840, 260);
    page.show();
    QApplication::processEvents();
    auto* later = new Graph(&page);
    auto* ready = new Graph(&page, Graph::Build::WithControl);
    later->setGeometry(0, 0, 420, 260);
    ready->setGeometry(420, 0, 420, 260);
    later->show();
    ready->show();
    QApplication::processEvents();
    EXPECT_EQ(later->chart(), nullptr);
    EXPECT_NE(ready->chart(), nullptr);
    const auto pictures = [&] {
        const QImage whole = page.grab().toImage();
        return std::make_pair(whole.copy(0, 0, 420, 260), whole.copy(420, 0, 420, 260));
    };
    auto [blankLater, blankReady] = pictures();
    EXPECT_EQ(blankLater, blankReady);

    later->setDrawMode(1);  // a blank drawing needs no chart either
    EXPECT_EQ(later->chart(), nullptr);
    for (Graph* g : {later, ready}) {
        g->setGraphTitle("Prices");
        g->setNumSets(2);
        g->setNumPoints(4);
        for (int s = 1; s <= 2; ++s) {
            g->setThisSet(s);
            g->setLegendText(QString("Set %1").arg(s));
            for (int p = 1; p <= 4; ++p) {
                g->setThisPoint(p);
                g->setLabelText(QString("P%1").arg(p));
                g->setGraphData(s * 10 + p);
            }
        }
        g->setDrawMode(2);
    }
    ASSERT_NE(later->chart(), nullptr);
    EXPECT_EQ(later->chart()->title(), ready->chart()->title());
    QApplication::processEvents();
    auto [drawnLater, drawnReady] = pictures();
    EXPECT_EQ(drawnLater, drawnReady);
    EXPECT_NE(drawnLater, blankLater);
}

// In a small chart the word labels have no room side by side: they stand
// upright, and the axis with the bottom title under it still takes its
// place below the plot, never over the graph title at the top.
TEST(GraphView, PointLabelsWithoutRoomLeaveTheAxisInPlace) {
    auto plotOf = [](const QStringList& labels) {
        Graph g;
        g.resize(205, 134);
        g.setNumSets(1);
        g.setNumPoints(int(labels.size()));
        for (int p = 1; p <= int(labels.size()); ++p) {
            g.setThisPoint(p);
            g.setGraphData(1.23 + p * 0.001);
            g.setLabelText(labels[p - 1]);
        }
        g.setGraphTitle("US$ - JPY 15 Minute Periode Trend Analysis (Est 1)");
        g.setBottomTitle("15 Minute Periode");
        g.setDrawMode(2);
        g.show();
        QApplication::processEvents();
        auto* axis = qobject_cast<QCategoryAxis*>(g.chart()->axes(Qt::Horizontal).first());
        return std::make_pair(g.chart()->plotArea(), axis->categoriesLabels());
    };
    const auto [wordsPlot, words] =
        plotOf({"Last6", "Last5", "Last4", "Last3", "Last2", "Last1", "Now", "Next"});
    const auto [digitsPlot, digits] = plotOf({"1", "2", "3", "4", "5", "6", "7", "8"});
    EXPECT_EQ(words.size(), 8);
    EXPECT_EQ(digits.size(), 8);
    EXPECT_LT(wordsPlot.bottom(), 134 - 20);
    EXPECT_LT(digitsPlot.bottom(), 134 - 20);
    EXPECT_GT(wordsPlot.height(), 0);
    EXPECT_GT(wordsPlot.top(), 10);  // the graph title keeps its place above
}

TEST(GraphView, ClickAndDoubleClickAreSignals) {
    QWidget window;
    auto* g = new Graph(&window);
    g->setGeometry(0, 0, 200, 120);
    window.show();
    QSignalSpy clicks(g, &Graph::clicked);
    QSignalSpy doubles(g, &Graph::doubleClicked);
    QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 0);
    g->setDrawMode(2);  // a drawn chart answers the same way
    QTest::mouseDClick(g, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(doubles.count(), 1);
}

// A chart of n points labelled with texts, each set's legend the value.
void labelled(Graph& g, const QStringList& labels, bool legends) {
    const int n = int(labels.size());
    g.setDataReset(9);
    g.setNumSets(n);
    g.setNumPoints(n);
    for (int p = 1; p <= n; ++p) {
        g.setThisSet(1);
        g.setThisPoint(p);
        g.setGraphData(1.2 + 0.003 * (p % 5));
        g.setLabelText(labels[p - 1]);
        if (legends) {
            g.setThisSet(p);
            g.setLegendText(QString("1.25%1").arg(p));
        }
    }
    g.setYAxisStyle(2);
    g.setYAxisMax(1.28);
    g.setYAxisMin(1.14);
    g.setDrawMode(2);
}

QStringList shownLabels(const Graph& g) {
    return qobject_cast<QCategoryAxis*>(g.chart()->axes(Qt::Horizontal).first())
        ->categoriesLabels();
}

TEST(GraphView, CrowdedLabelsGoOnTwoLinesOrUprightAndSmallLegendsStillShow) {
    const QStringList six = {"Last top Prize", "CurPrize",   "Next Move",
                             "Last btm Prize", "Savety Liq", "Est Target"};
    Graph g;
    g.resize(369, 193);
    labelled(g, six, true);
    // Six short entries fit the height: the legend shows below 200 pixels.
    EXPECT_TRUE(g.chart()->legend()->isVisible());
    auto* x = qobject_cast<QCategoryAxis*>(g.chart()->axes(Qt::Horizontal).first());
    EXPECT_EQ(x->labelsAngle(), 0);
    EXPECT_TRUE(shownLabels(g).contains("Last top<br>Prize"))
        << shownLabels(g).join("|").toStdString();
    EXPECT_TRUE(shownLabels(g).contains("CurPrize"));

    // Twenty-one points stand upright, every one named; their legends do
    // not fit that height.
    QStringList codes = {"Start"};
    for (const char* c : {"5", "15", "30", "H", "D", "W", "M", "3M", "6M", "Y"})
        codes << QString(c) + "C" << QString(c) + "N";
    Graph combined;
    combined.resize(425, 193);
    labelled(combined, codes, true);
    EXPECT_FALSE(combined.chart()->legend()->isVisible());
    x = qobject_cast<QCategoryAxis*>(combined.chart()->axes(Qt::Horizontal).first());
    EXPECT_EQ(x->labelsAngle(), -90);
    EXPECT_EQ(shownLabels(combined).size(), 21);
    EXPECT_TRUE(shownLabels(combined).contains("Start"));
    EXPECT_FALSE(x->truncateLabels());
}

TEST(GraphView, AChartDrawnBeforeItsWindowSizedItTakesTheTicksOfItsSize) {
    Graph g;
    g.resize(100, 60);
    labelled(g, {"a", "b", "c"}, false);
    auto* y = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Vertical).first());
    const double before = y->tickInterval();
    // Sized while hidden, as a window lays out before it shows.
    g.resize(632, 437);
    g.show();
    EXPECT_LT(y->tickInterval(), before);
    EXPECT_DOUBLE_EQ(y->tickInterval(), 0.02);
}

TEST(GraphView, LooksLikeAChart) {
    Graph g;
    g.resize(420, 260);
    g.setDataReset(9);
    g.setGraphTitle("JPY - US$ Daily Periode Trend Analysis (Est 1)");
    g.setBottomTitle("Daily Periode");
    g.setLeftTitle("Price Range");
    g.setNumSets(8);
    g.setNumPoints(8);
    const char* prices[] = {"121.5", "122.05", "121.8", "122.6", "123.1", "122.9", "123.45", "124"};
    for (int s = 1; s <= 2; ++s) {
        g.setThisSet(s);
        for (int p = 1; p <= 8; ++p) {
            g.setThisPoint(p);
            g.setLabelText(p == 8 ? QString("Est") : QString("Last %1").arg(8 - p));
            if (s == 1)
                g.setGraphData(120 + p * 0.3);
            else
                g.setGraphData(QString(prices[p - 1]));
            if (s == 2) {
                g.setThisSet(p);
                g.setLegendText(prices[p - 1]);
                g.setThisSet(2);
            }
        }
    }
    g.setYAxisStyle(2);
    g.setYAxisMax(124.5);
    g.setYAxisMin(120);
    g.setDrawMode(2);
    const QString path = test::grabToPng(&g, "graph_line");
    EXPECT_FALSE(QImage(path).isNull());
    g.setGraphType(1);
    g.setDrawMode(2);
    test::grabToPng(&g, "graph_bar");
}

// A chart too small for any point label, as on a graph page, keeps its
// bottom title below the plot rather than over the graph title.
TEST(GraphView, ABottomTitleStaysBelowAPlotWithoutLabels) {
    for (const char* label : {"", "a label much too long for its place"}) {
        Graph g;
        g.resize(206, 135);
        g.setNumSets(1);
        g.setNumPoints(8);
        for (int p = 1; p <= 8; ++p) {
            g.setThisPoint(p);
            g.setGraphData(1.08 + p * 0.001);
            g.setLabelText(QString(label));
        }
        g.setGraphTitle("Japan 3 Monthly Economical Growth Analysis (Est 1)");
        g.setBottomTitle("Moving of Japan's 3 Monthly Economical Growth");
        g.setDrawMode(2);
        // The title's dark text lies in the band under the plot.
        const QImage shot = g.grab().toImage();
        const QRect plot = g.chart()->plotArea().toRect();
        int dark = 0;
        for (int y = plot.bottom() + 3; y < shot.height() - 2; ++y)
            for (int x = plot.left(); x < plot.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
        EXPECT_GT(dark, 30) << label;
    }
}

}  // namespace
