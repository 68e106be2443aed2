/*
 * Exercises the Summary window from its bare arithmetic up to its live widgets. The layout rules
 * run first on plain numbers through SummaryLayout::compute, then on a real window, where pixel
 * rounding comes in. The fixture tests write to the SummaryStore and read the widgets back; edits
 * made straight on content() are followed by changed() before the window is checked. The Close
 * button hides the window and keeps what it shows, while a title-bar close empties the store and
 * leaves the old window to be deleted later, so those tests carry on with the object that the next
 * window<Summary>() returns.
 */
#include "platform/datetimefmt.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/twips.h"
#include "results/summary.h"
#include "results_fixture.h"
#include "state/periods.h"
#include "state/summarystore.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <vector>

using namespace vs;
using namespace vs::test;

namespace {

struct SummaryTest : ResultsFixture {
    // Set by SetUp and not updated afterwards. Once a test closes the window by s->close() and
    // runs flushDeletes(), this pointer dangles, which is why those tests watch it through a
    // QPointer and continue with a new reference.
    Summary* s = nullptr;
    // Bound when the fixture is constructed, before SetUp runs, so the tests rely on
    // summaryStore() handing out the same object for the whole test.
    SummaryStore& store = summaryStore();
    void SetUp() override {
        ResultsFixture::SetUp();
        s = &window<Summary>();
    }
    // The default type lets geometry checks write c("FrameGraphic") without naming a class;
    // anything beyond QWidget's own interface needs the type spelled out.
    template <class T = QWidget>
    T* c(const QString& name) const {
        return control<T>(s, name);
    }
    Graph* trend() const { return c<Graph>("TrendGraph"); }
    Graph* econ() const { return c<Graph>("EconGraph"); }
    Graph* techni() const { return c<Graph>("TechniGraph"); }
    QWidget* frameGraphic() const { return c("FrameGraphic"); }
    QWidget* imagegraph() const { return c("Imagegraph"); }
    QListWidget* country1() const { return c<QListWidget>("country1"); }
    QListWidget* country2() const { return c<QListWidget>("country2"); }
    // The lists' height at an outer height: rule 8's H - 6000, but ending at
    // the window's bottom edge, which that reaches 60 twips beyond.
    static double listHeight(double outerHeight) {
        // The lists start at 5640, so the second term is the room left down to the inner bottom
        // edge. It is the smaller one as soon as the window frame takes more than 6000 - 5640 =
        // 360 twips of the height.
        return std::min(outerHeight - 6000, outerHeight - kFrameHeightTwips - 5640);
    }
    // Shows the window at an outer size and lets its resize handler run.
    void showAt(float width, float height) {
        // A second call in the same test only resizes, unless the window was hidden in between;
        // then it is shown and activated again.
        if (!s->isVisible()) {
            s->show();
            QApplication::setActiveWindow(s);
        }
        setOuterSizeTwips(s, width, height);
        // The target is the inner size in whole pixels, since QWidget::size() leaves out the
        // window frame. The resize may arrive some time after the request, hence the wait and then
        // one more round of events. A failed ASSERT here returns from this helper only, and the
        // calling test goes on.
        const QSize want(twipsToPixels(width - kFrameWidthTwips),
                         twipsToPixels(height - kFrameHeightTwips));
        ASSERT_TRUE(waitFor([&] { return s->size() == want; })) << width << " x " << height;
        QApplication::processEvents();
    }
    // A chart drawn with a little data, as a transfer leaves it.
    static void drawSome(ChartModel& m, const QString& title) {
        ChartModel* g = &m;
        g->setDataReset(9);
        g->setGraphTitle(title);
        g->setLeftTitle("Price Range");
        g->setNumSets(2);
        g->setNumPoints(8);
        // The point and set setters move a cursor, and the label and data calls write where it
        // stands, so the order inside the loop matters. Set 1 gets numbers from 120.4 to 123.2.
        // Set 2 gets text such as "121.5" for point 1 and "120.5" for point 5, so both ways of
        // passing data are used.
        for (int p = 1; p <= 8; ++p) {
            g->setThisPoint(p);
            g->setLabelText(QString::number(p));
            g->setThisSet(1);
            g->setGraphData(120 + p * 0.4);
            g->setThisSet(2);
            g->setGraphData(QString("12%1.5").arg(p % 5));
        }
        // Comes last, once the data is in. The tests find mode 2 on a drawn chart and mode 1 on an
        // empty one.
        g->setDrawMode(2);
    }
};

// The layout rules without widgets: each row an outer size, how many rules
// run, and the places they give (only those of the rules that ran count).
struct LayoutCase {
    const char* name;
    float width, height;
    // When set, a rule's raw result is kept as the place, but the rules after it read it back
    // rounded to 15 twips. At the design size the frame height stays 6350 and reads back as 6345,
    // giving TrendGraph 6345 / 3 - 200 = 1915. That reads back as 1920, which becomes the height
    // of the other charts and puts their tops at 1920 + 300 = 2220 and 2 * 1920 + 400 = 4240.
    bool pixels;  // sizes read back in whole pixels, as on the screen
    // Rules completed before the first one whose size would be negative. The rules run in a fixed
    // order and stop there, so 7 means that rules 1 to 7 gave places and rule 8 failed.
    int steps;
    // frame h, w; TrendGraph h; other charts h; tops; TrendGraph w; others w;
    // lists h; picture w, h
    std::array<float, 12> places;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Maps an index in places to the rule that sets it. Rule 7 sets both chart widths and rule 9 both
// picture sizes, so eleven places come from nine rules; the twelfth entry is filler to match the
// array size.
constexpr int kStepOfPlace[12] = {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 9, 9};

// At 9300 x 6810 the frame is 6810 - 460 = 6350 high and 9300 - 4600 = 4700 wide. A chart is 6350
// / 3 - 200 = 1916.667 high and 4700 - 240 = 4460 wide, and the lists are 6810 - 6000 = 810 high.
// Rows that stop early leave their remaining places at zero. At height 1000 the frame still gets
// 540, but a chart would get 540 / 3 - 200 = -20, so only two rules count.
const LayoutCase kLayoutCases[] = {
    {"design size",
     9300,
     6810,
     false,
     9,
     {6350, 4700, 1916.667f, 1916.667f, 2216.667f, 4233.333f, 4460, 4460, 810, 4700, 6350}},
    {"design size in pixels",
     9300,
     6810,
     true,
     9,
     {6350, 4700, 1915, 1920, 2220, 4240, 4455, 4455, 810, 4695, 6345}},
    {"maximised",
     15000,
     11000,
     false,
     9,
     {10540, 10400, 3313.333f, 3313.333f, 3613.333f, 7026.667f, 10160, 10160, 5000, 10400, 10540}},
    {"lower than the lists",
     9300,
     5000,
     false,
     7,
     {4540, 4700, 1313.333f, 1313.333f, 1613.333f, 3026.667f, 4460, 4460}},
    {"too low for a chart", 9300, 1000, false, 2, {540, 4700}},
    {"narrower than the left column", 4000, 6500, false, 1, {6040}},
    {"narrow and low", 3000, 600, false, 1, {140}},
    {"lower than the frame margin", 9300, 400, false, 0, {}},
};

class SummaryLayoutRules : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SummaryLayoutRules, RunUntilASizeWouldBeNegative) {
    const LayoutCase& c = GetParam();
    // Both arms of the conditional must come to one type, so the null arm is written as a Snap and
    // the lambda, which captures nothing, converts to it. A null Snap leaves the sizes unrounded.
    const SummaryLayout l = SummaryLayout::compute(
        c.width, c.height,
        c.pixels ? [](float t) { return float(pixelsToTwips(twipsToPixels(t))); }
                 : SummaryLayout::Snap(nullptr));
    EXPECT_EQ(l.steps, c.steps);
    const float got[12] = {l.frameHeight, l.frameWidth, l.trendHeight, l.chartHeight,
                           l.econTop,     l.techniTop,  l.trendWidth,  l.chartWidth,
                           l.listHeight,  l.imageWidth, l.imageHeight, 0};
    for (int i = 0; i < 11; ++i) {
        // Places of rules that did not run are skipped, because the zeros in the row say nothing
        // about them. In the row of height 5000, with seven steps, the comparison ends after index
        // 7, the width of the other charts.
        if (kStepOfPlace[i] <= c.steps) {
            EXPECT_NEAR(got[i], c.places[std::size_t(i)], 0.01) << "place " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SummaryLayoutRules, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& c) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, and the names must differ. "design size in pixels"
                             // becomes "design_size_in_pixels". The cast to unsigned char is
                             // needed because isalnum is undefined for negative char values.
                             std::string n = c.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(SummaryTexts, CaptionPanelsAndPairAreJoinedWithoutFurtherSpaces) {
    EXPECT_EQ(summaryCaption("USA", "Japan"), "USA - Japan Analysis Summary");
    // Two spaces follow the dash here: one closes the separator " - " and the other opens "
    // Analysis Summary", with the empty second name between them.
    EXPECT_EQ(summaryCaption("", ""), " -  Analysis Summary");
    EXPECT_EQ(fundamentalPanelText("USA"), "USA Fundamental");
    EXPECT_EQ(fundamentalPanelText(""), " Fundamental");
    EXPECT_EQ(currencyPairText("AU$", "ALK"), "AU$/ 1ALK");
    EXPECT_EQ(currencyPairText("", ""), "/ 1");
}

TEST_F(SummaryTest, LoadLaysOutTheCreationSize) {
    EXPECT_EQ(s->objectName(), "Summary");
    EXPECT_EQ(s->windowTitle(), "Summary");
    EXPECT_FALSE(s->isVisible());
    const QSizeF outer = outerSizeTwips(s);
    // The tolerance of 15 twips is one pixel, the most that a size held in whole pixels should be
    // off.
    EXPECT_NEAR(outer.width(), 9300, 15);
    EXPECT_NEAR(outer.height(), 6810, 15);
    EXPECT_TWIPS(frameGraphic()->width(), 4700);
    EXPECT_TWIPS(frameGraphic()->height(), 6350);
    EXPECT_TWIPS(frameGraphic()->x(), 4440);
    for (Graph* g : {trend(), econ(), techni()}) {
        EXPECT_TWIPS(g->width(), 4460);
        EXPECT_TWIPS(g->height(), 1916.67);
        EXPECT_TWIPS(g->x(), 120);
        EXPECT_EQ(g->drawMode(), 1);
    }
    EXPECT_TWIPS(trend()->y(), 240);
    EXPECT_TWIPS(econ()->y(), 2216.67);
    EXPECT_TWIPS(techni()->y(), 4233.33);
    EXPECT_TWIPS(country1()->height(), listHeight(6810));
    EXPECT_TWIPS(country2()->height(), listHeight(6810));
    EXPECT_TWIPS(country1()->y(), 5640);
    for (QListWidget* list : {country1(), country2()})
        EXPECT_EQ(list->geometry().bottom(), s->rect().bottom());
    EXPECT_EQ(imagegraph()->geometry(), QRect(QPoint(0, 0), frameGraphic()->size()));
}

TEST_F(SummaryTest, ControlsCarryTheirNamesAndCaptions) {
    // The number in each text differs from period to period, so a label or box tied to the wrong
    // period shows up as a mismatch. The widgets are read right after changed(), with no events
    // processed, so the store has to update the window within that call.
    for (int i = 0; i < kPeriodCount; ++i) {
        const AnalysisPeriodInfo& p = period(i);
        auto* box = control<MaskedEdit>(s, p.summaryTarget);
        auto* dir = control<QLabel>(s, p.summaryDirection);
        // The store's period i is what these two show.
        store.content().direction[std::size_t(i)] = QString("Up to %1").arg(i);
        store.content().target[std::size_t(i)] = QString::number(120 + i);
        store.changed();
        EXPECT_EQ(dir->text(), QString("Up to %1").arg(i));
        EXPECT_EQ(box->value(), QString::number(120 + i));
        auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(p.summaryFrame));
    }
    EXPECT_EQ(control<QGroupBox>(s, "Frame10")->title(), "DailyPeriode");
    EXPECT_EQ(control<QGroupBox>(s, "Frame11")->title(), "Yearly Periode");
    EXPECT_EQ(control<QGroupBox>(s, "Frame1")->title(), "Effect of Fundamental");
    EXPECT_EQ(control<QLabel>(s, "Label6")->text(), "Technical Analysies");
    EXPECT_EQ(control<QLabel>(s, "Label2")->text(), "Current Price");
    EXPECT_TRUE(control<QLabel>(s, "Label1")
                    ->text()
                    .startsWith("Important :" + QString(67, ' ') + "Ignore"));
    EXPECT_EQ(c<QPushButton>("Close")->text(), "&Close");
    EXPECT_EQ(c<QPushButton>("Print")->text(), "&Print");
    EXPECT_FALSE(c<QPushButton>("Close")->autoDefault());
    EXPECT_FALSE(c("Framedata")->isEnabled());
    for (const char* name :
         {"lblfund", "prizefund", "ptsfund", "country1", "country2", "country1panel",
          "country2panel", "curlabel", "CurrentPrize", "lbltime", "lbldate", "Image1", "Imagegraph",
          "TrendGraph", "EconGraph", "TechniGraph", "Frame12"})
        control<QWidget>(s, name);
}

// The layout rules at sizes that keep all of them, and at sizes where one
// fails and the later ones keep their places.
TEST_F(SummaryTest, ALowWindowMovesFrameAndChartsButNotListsOrPicture) {
    showAt(9300, 5000);
    EXPECT_TWIPS(frameGraphic()->height(), 4540);
    EXPECT_TWIPS(frameGraphic()->width(), 4700);
    const float h = heightTwips(trend());
    // 4540 / 3 - 200 is about 1313.3. From here on the checks use h as read back from the widget,
    // because the rules for the tops start from the rounded height and not from the exact
    // quotient.
    EXPECT_NEAR(h, 4540.0 / 3 - 200, 15);
    EXPECT_EQ(econ()->height(), trend()->height());
    EXPECT_EQ(techni()->height(), trend()->height());
    EXPECT_TWIPS(econ()->y(), h + 300);
    EXPECT_TWIPS(techni()->y(), 2 * h + 400);
    EXPECT_TWIPS(trend()->width(), 4460);
    // Step 8 fails (negative list height): lists and picture as at load.
    EXPECT_TWIPS(country1()->height(), listHeight(6810));
    EXPECT_TWIPS(imagegraph()->height(), 6350);
    // relayout() runs the rules again at the current size and returns how many completed. The
    // lists would need 5000 - 6000 = -1000, so the eighth rule stops the run.
    EXPECT_EQ(s->relayout(), 7);
}

TEST_F(SummaryTest, ANarrowWindowMovesOnlyTheFrameHeight) {
    // The frame height comes first and fits, 6500 - 460 = 6040. The width would be 4000 - 4600 =
    // -600, which ends the run. The charts therefore keep their height from load, 1916.67,
    // although a third of the new frame height would give them about 1813.
    showAt(4000, 6500);
    EXPECT_TWIPS(frameGraphic()->height(), 6040);
    EXPECT_TWIPS(frameGraphic()->width(), 4700);
    EXPECT_TWIPS(trend()->height(), 1916.67);
    EXPECT_TWIPS(econ()->y(), 2216.67);
    EXPECT_TWIPS(trend()->width(), 4460);
    EXPECT_TWIPS(country1()->height(), listHeight(6810));
    EXPECT_TWIPS(imagegraph()->height(), 6350);
    EXPECT_EQ(s->relayout(), 1);
}

TEST_F(SummaryTest, ALargeWindowGivesTheChartsAllRoomRightOfTheLeftColumn) {
    // Height 11000 gives a frame of 10540 and charts of about 3313; width 15000 gives a frame of
    // 10400 and charts of 10160. Each subtraction stays positive, so all nine rules run.
    showAt(15000, 11000);
    EXPECT_TWIPS(frameGraphic()->width(), 10400);
    EXPECT_TWIPS(frameGraphic()->height(), 10540);
    const float h = heightTwips(trend());
    EXPECT_NEAR(h, heightTwips(frameGraphic()) / 3 - 200, 15);
    EXPECT_TWIPS(techni()->y(), 2 * h + 400);
    EXPECT_TWIPS(techni()->width(), 10160);
    EXPECT_TWIPS(country1()->height(), listHeight(11000));
    EXPECT_TWIPS(country2()->height(), listHeight(11000));
    EXPECT_TWIPS(country1()->y(), 5640);
    EXPECT_EQ(imagegraph()->geometry(), QRect(QPoint(0, 0), frameGraphic()->size()));
    // The left column keeps its design places.
    EXPECT_TWIPS(c("Framedata")->width(), 4455);
    EXPECT_EQ(s->relayout(), 9);

    s->showMaximized();
    ASSERT_TRUE(waitFor([&] { return s->isMaximized(); }));
    QApplication::processEvents();
    // The maximised size depends on the screen, so the expected places are worked out from the
    // size the window really got.
    const QSizeF outer = outerSizeTwips(s);
    EXPECT_TWIPS(frameGraphic()->width(), outer.width() - 4600);
    EXPECT_TWIPS(country1()->height(), listHeight(outer.height()));
}

TEST_F(SummaryTest, ActivationWritesTimeAndDateEvenWhenTheLayoutFails) {
    showAt(3000, 600);  // the layout stops at its second step here
    // Blanks both labels first, so that whatever is found in them below was written by activate().
    store.setTimeAndDate("", "");
    ASSERT_EQ(c<QLabel>("lbltime")->text(), "");
    s->activate();
    const QString time = c<QLabel>("lbltime")->text();
    const QString date = c<QLabel>("lbldate")->text();
    EXPECT_TRUE(
        QRegularExpression("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (AM|PM)$").match(time).hasMatch())
        << time.toStdString();
    const QString today = formatDate(QDate::currentDate(), "MMM DD, YYYY");
    // Midnight may pass between activate() and this line; the label then rightly shows the day
    // before.
    const QString yesterday = formatDate(QDate::currentDate().addDays(-1), "MMM DD, YYYY");
    EXPECT_TRUE(date == today || date == yesterday);
    EXPECT_TRUE(QRegularExpression("^\\S+ \\d\\d, \\d{4}$").match(date).hasMatch());
    // The same text is in the store, so activation writes the time there and not just into the
    // label.
    EXPECT_EQ(store.content().lbltime, time);
    // Only the frame height fits, 600 - 460 = 140; the width would be 3000 - 4600 = -1600.
    EXPECT_EQ(s->relayout(), 1);
}

TEST_F(SummaryTest, CloseHidesAndKeepsEverythingEnterPressesIt) {
    showAt(9300, 6810);
    store.content().lblfund = "Beware to Weak to";
    store.content().country1 << "Good: Interest rate up";
    drawSome(store.content().trendGraph, "Trend");
    store.changed();
    // The key goes to an edit box, not to the button, so this covers Enter pressed while typing.
    // Close has autoDefault switched off, yet Enter has to reach it from here.
    QTest::keyClick(c<MaskedEdit>("CurrentPrize"), Qt::Key_Return);
    EXPECT_FALSE(s->isVisible());
    // The same object is still registered, so this close hid the window and did not destroy it.
    // The checks after it read the hidden window's widgets.
    EXPECT_EQ(existingWindow<Summary>(), s);
    EXPECT_EQ(c<QLabel>("lblfund")->text(), "Beware to Weak to");
    EXPECT_EQ(country1()->count(), 1);
    EXPECT_EQ(trend()->drawMode(), 2);
    EXPECT_FALSE(trend()->isBlank());
    showAt(9300, 6810);
    QTest::mouseClick(c<QPushButton>("Close"), Qt::LeftButton);
    EXPECT_FALSE(s->isVisible());
}

// Every control a writer fills, filled through the store.
void fillEverything(SummaryStore& store) {
    store.setCountries("USA", "Japan");
    store.setPriceFormat("###,###,###.##");
    store.setCurrentPrice("122.45", "###,###,###.##");
    store.setCurrencyPair("US$", "JPY");
    store.setTimeAndDate("10:00:00 AM", "Jan 02, 2001");
    // What is written through this reference is plain data until the changed() at the end tells
    // the window. The charts get one value each, enough for them to stop counting as blank.
    SummaryContent& c = store.content();
    for (int i = 0; i < kPeriodCount; ++i) {
        c.direction[std::size_t(i)] = "Up to";
        c.target[std::size_t(i)] = "122.5";
    }
    c.lblfund = "Beware to Weak to";
    c.prizefund = "121.5";
    c.ptsfund = "60 Pts";
    c.country1 << "Good events:"
               << "Interest rate up";
    c.country2 << "Bad events:"
               << "Strike";
    for (ChartModel* m : {&c.trendGraph, &c.econGraph, &c.techniGraph}) {
        m->setDataReset(9);
        m->setNumSets(1);
        m->setNumPoints(2);
        m->setGraphData(1);
        m->setDrawMode(2);
    }
    store.changed();
}

// What a newly made Summary shows: nothing, and no pattern.
void expectEmpty(Summary* s) {
    EXPECT_EQ(s->windowTitle(), "Summary");
    for (const char* name :
         {"lbltime", "lbldate", "curlabel", "lblfund", "country1panel", "country2panel"})
        EXPECT_EQ(control<QLabel>(s, name)->text(), "") << name;
    std::vector<QString> boxes = {"CurrentPrize", "prizefund", "ptsfund"};
    for (int i = 0; i < kPeriodCount; ++i) {
        boxes.push_back(QString::fromLatin1(period(i).summaryTarget));
        EXPECT_EQ(control<QLabel>(s, period(i).summaryDirection)->text(), "") << i;
    }
    for (const QString& name : boxes) {
        EXPECT_EQ(control<MaskedEdit>(s, name)->value(), "") << name.toStdString();
        EXPECT_EQ(control<MaskedEdit>(s, name)->format(), "") << name.toStdString();
    }
    EXPECT_EQ(control<QListWidget>(s, "country1")->count(), 0);
    EXPECT_EQ(control<QListWidget>(s, "country2")->count(), 0);
    for (const char* name : {"TrendGraph", "EconGraph", "TechniGraph"}) {
        EXPECT_EQ(control<Graph>(s, name)->drawMode(), 1) << name;
        EXPECT_TRUE(control<Graph>(s, name)->isBlank()) << name;
    }
}

TEST_F(SummaryTest, TitleBarCloseDestroysTheNextTouchIsEmpty) {
    showAt(9300, 6810);
    fillEverything(store);
    ASSERT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
    ASSERT_EQ(c<MaskedEdit>("pr5mnt")->text(), "122.5");
    ASSERT_FALSE(econ()->isBlank());
    QPointer<Summary> old = s;
    s->close();
    EXPECT_FALSE(old->isVisible());
    Summary& fresh = window<Summary>();
    // The old window is still allocated at this point, as its deletion waits for flushDeletes().
    // Only for that reason can the two addresses be relied on to differ.
    EXPECT_NE(&fresh, old.data());
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    expectEmpty(&fresh);
    // The store itself was emptied along with the window. Otherwise the new window, which shows
    // the store, would bring back the old results.
    EXPECT_TRUE(store.hasClearedChart());
    EXPECT_EQ(store.content().lblfund, "");
}

// The reset's part empties the results and keeps what the price
// confirmation and the Summary button wrote, and the charts (cleared by a
// stage of their own); the fundamental result fills its group at once.
TEST_F(SummaryTest, TheResetEmptiesTheResultsAndKeepsTheRest) {
    fillEverything(store);
    store.clearAnalysisResults();
    EXPECT_EQ(c<QLabel>("lblfund")->text(), "");
    for (const char* name : {"prizefund", "ptsfund"})
        EXPECT_EQ(c<MaskedEdit>(name)->value(), "") << name;
    for (int i = 0; i < kPeriodCount; ++i) {
        EXPECT_EQ(c<QLabel>(period(i).summaryDirection)->text(), "") << i;
        EXPECT_EQ(c<MaskedEdit>(period(i).summaryTarget)->value(), "") << i;
    }
    EXPECT_EQ(country1()->count(), 0);
    EXPECT_EQ(country2()->count(), 0);
    EXPECT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
    EXPECT_EQ(c<QLabel>("curlabel")->text(), "US$/ 1JPY");
    EXPECT_EQ(c<QLabel>("lbltime")->text(), "10:00:00 AM");
    EXPECT_EQ(c<QLabel>("country1panel")->text(), "USA Fundamental");
    EXPECT_EQ(c<MaskedEdit>("CurrentPrize")->value(), "122.45");
    // The price format is kept although the value is gone. The result written below depends on it:
    // value() returns "1234.5" as stored, while text() shows it grouped as "1,234.5".
    EXPECT_EQ(c<MaskedEdit>("prizefund")->format(), "###,###,###.##");
    EXPECT_FALSE(econ()->isBlank());

    // No changed() follows, so this setter has to notify the window itself. The empty last list
    // must leave country2 with no rows.
    store.setFundamentalResult("Beware to Strength to", "1234.5", "-50 Pts",
                               {"_____Good Fundamental", "Win Nobel Prize"}, {});
    EXPECT_EQ(c<QLabel>("lblfund")->text(), "Beware to Strength to");
    EXPECT_EQ(c<MaskedEdit>("prizefund")->value(), "1234.5");
    EXPECT_EQ(c<MaskedEdit>("prizefund")->text(), "1,234.5");
    EXPECT_EQ(c<MaskedEdit>("ptsfund")->value(), "-50 Pts");
    ASSERT_EQ(country1()->count(), 2);
    EXPECT_EQ(country1()->item(1)->text(), "Win Nobel Prize");
    EXPECT_EQ(country2()->count(), 0);
}

// The store outlives the window: what is written between a title-bar close
// and the next touch shows in the new window, and the old window, deleted
// late, takes nothing with it.
TEST_F(SummaryTest, WritesAfterATitleBarCloseReachTheNextWindow) {
    fillEverything(store);
    QPointer<Summary> old = s;
    s->close();
    // Written while no current window exists and the old one still awaits deletion. The store must
    // have been emptied by close() already; emptying it on deletion or when the next window is
    // made would lose this text.
    store.content().lblfund = "Beware to Strength to";
    store.changed();
    Summary& fresh = window<Summary>();
    // Set before the old window is really deleted, so the format check at the end shows that the
    // late deletion leaves the new window's state alone.
    fresh.setPriceFormat("###,###,###.#");
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(control<QLabel>(&fresh, "lblfund")->text(), "Beware to Strength to");
    EXPECT_EQ(control<QLabel>(&fresh, "curlabel")->text(), "");
    store.setCurrencyPair("AU$", "ALK");
    EXPECT_EQ(control<QLabel>(&fresh, "curlabel")->text(), "AU$/ 1ALK");
    EXPECT_EQ(control<MaskedEdit>(&fresh, "pryearly")->format(), "###,###,###.#");
}

TEST_F(SummaryTest, PrintWritesTheWindowOrReportsThePrinter) {
    printer.pdfPrinter();
    s->printClick();
    EXPECT_TRUE(printer.pdfWritten());
    EXPECT_TRUE(dialogs.asked().empty());

    printer.noPrinter();
    // The answer is queued before the click because the message box is raised and answered inside
    // it. The count of one also confirms that the successful print above asked nothing.
    dialogs.answer(Answer::Ok);
    QTest::mouseClick(c<QPushButton>("Print"), Qt::LeftButton);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const auto& q = dialogs.asked()[0];
    EXPECT_EQ(q.text, "The Summary could not be printed, Check your Printer.");
    EXPECT_EQ(q.title, "Print Error");
    EXPECT_EQ(q.icon, Icon::Exclamation);
    EXPECT_EQ(q.buttons, Buttons::Ok);
}

TEST_F(SummaryTest, LooksRightWhenFilled) {
    showAt(9300, 6810);
    store.setCountries("USA", "Japan");
    store.setPriceFormat("###,###,###.##");
    store.setCurrentPrice("122.45", "###,###,###.##");
    store.setCurrencyPair("US$", "JPY");
    SummaryContent& content = store.content();
    const char* dirs[] = {"Up to", "Down to"};
    for (int i = 0; i < kPeriodCount; ++i) {
        content.direction[std::size_t(i)] = dirs[i % 2];
        // Steps of 0.37 give each period its own price: 121.5 for period 0, then 121.87 for period
        // 1, which is the value looked for in pr15mnt below.
        content.target[std::size_t(i)] = QString::number(121.5 + i * 0.37);
    }
    content.lblfund = "Beware to Strength to";
    content.prizefund = "123.05";
    content.ptsfund = "60 Pts";
    content.country1 << "Good events:"
                     << "Interest rate up";
    content.country2 << "Bad events:"
                     << "Strike";
    drawSome(content.trendGraph, "US$ - JPY Hourly Periode Trend Analysis (Est 1)");
    drawSome(content.econGraph, "US$ - JPY Monthly GDP Analysis");
    store.changed();
    s->activate();
    EXPECT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
    EXPECT_EQ(c<QLabel>("country1panel")->text(), "USA Fundamental");
    EXPECT_EQ(c<MaskedEdit>("pr15mnt")->text(), "121.87");
    EXPECT_EQ(c<QListWidget>("country2")->item(1)->text(), "Strike");
    EXPECT_FALSE(econ()->isBlank());
    // This chart was deliberately left undrawn, so the picture shows an empty chart beside two
    // filled ones.
    EXPECT_TRUE(techni()->isBlank());
    const QString path = grabToPng(s, "summary");
    // Confirms that the PNG was written and can be loaded; its pixels are not compared with
    // anything.
    EXPECT_FALSE(QImage(path).isNull());
}

// Country names come from the editable country database: the panels and the
// event lists show them as typed, never as markup.
TEST_F(SummaryTest, CountryNamesWithMarkupShowLiterally) {
    store.setCountries("<b>Bold</b>land", "<img src=\"/some/file\">");
    store.content().country1 << "<i>event</i>";
    store.changed();
    auto* panel1 = c<QLabel>("country1panel");
    auto* panel2 = c<QLabel>("country2panel");
    EXPECT_EQ(panel1->text(), "<b>Bold</b>land Fundamental");
    EXPECT_EQ(panel2->text(), "<img src=\"/some/file\"> Fundamental");
    // The text checks alone would not be enough, because QLabel::text() returns the raw string
    // even when the label renders it as markup. QLabel's default format guesses rich text from the
    // content, so plain text has to be set explicitly.
    for (QLabel* l : {panel1, panel2, c<QLabel>("lblfund")})
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    ASSERT_EQ(country1()->count(), 1);
    EXPECT_EQ(country1()->item(0)->text(), "<i>event</i>");
}

}  // namespace
