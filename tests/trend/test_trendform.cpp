// The trend window driven as a user drives it, offscreen: its controls, the
// period selection, the input check, Calculate through the real
// spreadsheet program and its failure paths, the charts and the commands.
#include "trendform_fixture.h"

#include "platform/datetimefmt.h"
#include "platform/numbers.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "results/chartview.h"
#include "results/results_fixture.h"
#include "state/mainwindowstore.h"
#include "state/periods.h"
#include "support/shownchart.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>

using namespace vs;
using namespace vs::test;

namespace {

// The main window's clock as it reads after its first tick.
bool isClockText(const QString& text) {
    static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d [AP]M$"));
    return clock.match(text).hasMatch();
}

// --- The window as made ---------------------------------------------------------

struct Place {
    const char* name;
    const char* parent;
    const char* text;  // caption, or "" for a box
    int left, top, width, height;
    bool enabled;
};

// Every control of the window, its caption, its place in its parent and
// whether it is enabled when the window is made.
const Place kPlaces[] = {
    {"TrendLabel", "TrendForm", "", 120, 120, 6480, 375, true},
    {"GraphType", "TrendForm", "Graph Type", 6600, 120, 1215, 375, false},
    {"Graphpageshow", "TrendForm", "&Graph Page Show", 7800, 120, 1575, 375, false},
    {"TrendPeriode", "TrendForm", "", 120, 480, 1215, 1950, true},
    {"Lastprize6", "TrendForm", "Price Last6", 1350, 600, 1335, 285, true},
    {"LAstprize5", "TrendForm", "Price Last5", 1350, 840, 1335, 285, true},
    {"LAstprize4", "TrendForm", "Price Last4", 1350, 1080, 1335, 285, true},
    {"LAstprize3", "TrendForm", "Price Last3", 1350, 1320, 1335, 285, true},
    {"LAstprize2", "TrendForm", "Price Last2", 1350, 1560, 1335, 285, true},
    {"LastPrize1", "TrendForm", "Price Last1", 1350, 1800, 1335, 285, true},
    {"CPlabel", "TrendForm", "Current Price", 1350, 2040, 1335, 285, true},
    {"Prize6", "TrendForm", "", 2700, 600, 735, 285, true},
    {"Prize5", "TrendForm", "", 2700, 840, 735, 285, true},
    {"Prize4", "TrendForm", "", 2700, 1080, 735, 285, true},
    {"Prize3", "TrendForm", "", 2700, 1320, 735, 285, true},
    {"Prize2", "TrendForm", "", 2700, 1560, 735, 285, true},
    {"Prize1", "TrendForm", "", 2700, 1800, 735, 285, true},
    {"CurPrizeTrend", "TrendForm", "", 2700, 2040, 735, 285, true},
    {"Graph1", "TrendForm", "", 3480, 480, 5895, 4095, true},
    {"Graph2", "TrendForm", "", 3480, 480, 5895, 4095, true},
    {"Graph3", "TrendForm", "", 3480, 480, 5895, 4095, true},
    {"MnlGraph", "TrendForm", "Manual Graph", 3480, 4560, 1335, 375, false},
    {"graphpagebtn", "TrendForm", "&Transfer to Graph Page ", 4800, 4560, 1935, 375, false},
    {"TrendOK", "TrendForm", "&Ok transfer to summary", 6720, 4560, 1935, 375, false},
    {"PrintTrendGraph", "TrendForm", "&Print", 8640, 4560, 735, 375, false},
    {"Movelbl", "TrendForm", "", 120, 2520, 3255, 2415, true},
    {"G1", "Movelbl", "G1", 120, 240, 495, 285, false},
    {"G2", "Movelbl", "G2", 120, 600, 495, 285, false},
    {"G3", "Movelbl", "G3", 120, 960, 495, 285, false},
    {"Label1", "Movelbl", "Estimated 1", 600, 240, 1575, 285, true},
    {"Label2", "Movelbl", "Estimated 2", 600, 600, 1575, 315, true},
    {"Label3", "Movelbl", "Estimated 3", 600, 960, 1575, 315, true},
    {"Panel3D1", "Movelbl", "", 2280, 240, 855, 2055, true},
    {"TRVALlinest", "Panel3D1", "", 0, 0, 855, 315, true},
    {"TRVALForecast", "Panel3D1", "", 0, 360, 855, 315, true},
    {"TRVALTrend", "Panel3D1", "", 0, 720, 855, 315, true},
    {"Averagelbl", "Panel3D1", "Average", 0, 1080, 855, 615, true},
    {"Avarage", "Panel3D1", "", 0, 1680, 855, 375, true},
    {"LastvalTrend", "Movelbl", "&Last Value", 120, 1440, 975, 375, true},
    {"calculate", "Movelbl", "C&alculate", 1200, 1440, 975, 375, false},
    {"CancelBtn", "Movelbl", "&C", 360, 1920, 495, 375, true},
    {"Qsave", "Movelbl", "&QSave", 1200, 1920, 975, 375, true},
};

struct MadeWindow : ::testing::Test {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
};

TEST_F(MadeWindow, HasEveryControlUnderItsNameAtItsPlace) {
    TrendForm& t = window<TrendForm>();
    EXPECT_EQ(t.objectName(), "TrendForm");
    EXPECT_EQ(t.windowTitle(), "Trend Analysis");
    EXPECT_EQ(t.size(), QSize(twipsToPixels(TrendForm::kClientWidth),
                              twipsToPixels(TrendForm::kClientHeight)));
    EXPECT_FALSE(t.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(t.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(t.windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(std::size(kPlaces), 42u);
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        QWidget* w = control<QWidget>(&t, p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent);
        EXPECT_EQ(w->geometry(), twipsRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(w->isEnabled(), p.enabled);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), p.text);
            EXPECT_FALSE(b->autoDefault());
            EXPECT_FALSE(b->font().bold());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (*p.text) {
                EXPECT_EQ(l->text(), p.text);
            }
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        } else if (auto* m = qobject_cast<MaskedEdit*>(w)) {
            EXPECT_EQ(m->value(), "");
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_TRUE(e->isReadOnly());
            EXPECT_EQ(e->text(), "");
            EXPECT_TRUE(e->font().bold());
        }
    }
    // The ten periods, none selected before the main window selects one.
    QListWidget* list = control<QListWidget>(&t, "TrendPeriode");
    ASSERT_EQ(list->count(), kPeriodCount);
    for (int k = 0; k < kPeriodCount; ++k) EXPECT_EQ(list->item(k)->text(), period(k).listText);
    EXPECT_EQ(t.selectedPeriod(), -1);
    // All three labels framed, no G button bold, Cancel the default.
    for (const char* l : {"Label1", "Label2", "Label3"})
        EXPECT_EQ(control<QLabel>(&t, l)->frameShape(), QFrame::Box) << l;
    EXPECT_EQ(defaultButton(&t), control<QPushButton>(&t, "CancelBtn"));
}

// --- The price confirmation and the period selection ------------------------------

// The main window's load makes the trend window and selects "5 Minute",
// before any price or clock tick.
TEST_F(KambrelFixture, TheMainWindowsLoadSelectsTheFirstTrendPeriod) {
    TrendForm* t = existingWindow<TrendForm>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->selectedPeriod(), 0);
    EXPECT_EQ(control<QLabel>(t, "CPlabel")->text(), "time");
    EXPECT_EQ(control<QLabel>(t, "LastPrize1")->text(), "Last 5 mnt");
    EXPECT_EQ(control<QLabel>(t, "TrendLabel")->text(), " -  5 Minute Trend Analysis");
    EXPECT_TRUE(t->isHidden());
}

using TrendWindow = TrendFormFixture;

TEST_F(TrendWindow, TheConfirmationShowsTheFirstPeriodWithTheMainWindowsPrice) {
    EXPECT_EQ(t->selectedPeriod(), 0);
    EXPECT_EQ(label("TrendLabel")->text(), "US$ - JPY 5 Minute Trend Analysis");
    EXPECT_EQ(currentBox()->value(), "1.2360");
    for (int n = 1; n <= kPastPrices; ++n) {
        EXPECT_EQ(prizeBox(n)->format(), "###,###,###.####");
        EXPECT_EQ(prizeBox(n)->value(), "") << n;
        EXPECT_TRUE(prizeBox(n)->isEnabled());
    }
    EXPECT_EQ(currentBox()->format(), "###,###,###.####");
    EXPECT_EQ(currentBox()->text(), "1.236");
    // The clock as it read at the confirmation.
    const QString cp = label("CPlabel")->text();
    EXPECT_TRUE(cp == "time" || isClockText(cp)) << cp.toStdString();
    EXPECT_EQ(label("LastPrize1")->text(), "Last 5 mnt");
    EXPECT_EQ(label("Lastprize6")->text(), "Last 30 mnt");
    EXPECT_EQ(label("Label1")->text(), "Est1, 5 mnt Next");
    // Never calculated: the third estimate is the store's 0.
    EXPECT_EQ(estimateTexts(), (QStringList{"", "", "0"}));
    EXPECT_EQ(enabledCommands(), (QStringList{"LastvalTrend", "CancelBtn", "Qsave"}));
}

// What each period writes: its row captions, the current price's caption
// (the clock for the four shortest, the date in the period's pattern for the
// others), its estimate captions and the title.
TEST_F(TrendWindow, EachPeriodWritesItsCaptions) {
    struct Expected {
        int k;
        const char* rows[kPastPrices];  // LastPrize1 .. Lastprize6
        const char* unit;
        const char* datePattern;  // nullptr: the clock
    };
    const Expected cases[] = {
        {0,
         {"Last 5 mnt", "Last 10 mnt", "Last 15 mnt", "Last 20 mnt", "Last 25 mnt", "Last 30 mnt"},
         "5 mnt",
         nullptr},
        {1,
         {"Last 15 mnt", "Last 30 mnt", "Last 45 mnt", "Last 60 mnt", "Last 1H:15mnt",
          "Last 1H:30mnt"},
         "15 mnt",
         nullptr},
        {2,
         {"Last 30 mnt", "Last 1H:00 mnt", "Last 1H:30 mnt", "Last 2H:00 mnt", "Last 2H:30 mnt",
          "Last 3H:00 mnt"},
         "30 mnt",
         nullptr},
        {3,
         {"Last 1 Hour", "Last 2 Hour", "Last 3 Hour", "Last 4 Hour", "Last 5 Hour", "Last 6 Hour"},
         "Hour",
         nullptr},
        {4,
         {"Last 1 Day", "Last 2 Day", "Last 3 Day", "Last 4 Day", "Last 5 Day", "Last 6 Day"},
         "Day",
         "DDDD"},
        {5,
         {"Last 1 Week", "Last 2 Week", "Last 3 Week", "Last 4 Week", "Last 5 Week", "Last 6 Week"},
         "Week",
         "DDD-MMM-YYYY"},
        {6,
         {"Last 1 Month", "Last 2 Month", "Last 3 Month", "Last 4 Month", "Last 5 Month",
          "Last 6 Month"},
         "Month",
         "MMM-YYYY"},
        {7,
         {"Last 3 Month", "Last 6 Month", "Last 1 Year", "Last 1Y:3M", "Last 1Y:6M", "Last 2 Year"},
         "3 Month",
         "MMM-YYYY"},
        {8,
         {"Last 6 Month", "Last 1 Year", "Last 1Y:6M", "Last 2 Year", "Last 2Y:6M", "Last 3 Year"},
         "6 Month",
         "MMM-YYYY"},
        {9,
         {"Last 1 Year", "Last 2 Year", "Last 3 Year", "Last 4 Year", "Last 5 Year", "Last 6 Year"},
         "Year",
         "MMM-YYYY"},
    };
    const char* rowLabels[] = {"LastPrize1", "LAstprize2", "LAstprize3",
                               "LAstprize4", "LAstprize5", "Lastprize6"};
    ASSERT_TRUE(waitFor([] { return MainWindowStore::current().clock != "time"; }));
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.k);
        // A price typed before the selection gives way to the main window's.
        type(currentBox(), "2");
        choosePeriod(e.k);
        EXPECT_EQ(currentBox()->value(), "1.2360");
        for (int i = 0; i < kPastPrices; ++i) EXPECT_EQ(label(rowLabels[i])->text(), e.rows[i]);
        const QString cp = label("CPlabel")->text();
        if (e.datePattern)
            EXPECT_EQ(cp, formatDate(QDate::currentDate(), QString::fromLatin1(e.datePattern)));
        else
            EXPECT_TRUE(isClockText(cp)) << cp.toStdString();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(label(QStringLiteral("Label%1").arg(n).toLatin1())->text(),
                      QStringLiteral("Est%1, %2 Next").arg(n).arg(e.unit));
        EXPECT_EQ(label("TrendLabel")->text(),
                  QStringLiteral("US$ - JPY %1 Trend Analysis").arg(period(e.k).listText));
    }
}

// A click on the chosen period runs its selection again; neither Ctrl+click
// nor Ctrl+Space leaves the list without a period, and the keys move the
// choice with the click's behaviour.
TEST_F(TrendWindow, CtrlClickNeverLeavesTheListWithoutAPeriod) {
    QListWidget* list = periods();
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                          list->visualItemRect(list->item(row)).center());
    };
    choosePeriod(3);
    for (Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        type(currentBox(), "2");
        click(3, keys);
        EXPECT_EQ(t->selectedPeriod(), 3);
        EXPECT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(currentBox()->value(), "1.2360");
    }
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(t->selectedPeriod(), 3);
    EXPECT_TRUE(currentBox()->isEnabled());
    EXPECT_EQ(label("TrendLabel")->text(), "US$ - JPY Hourly Trend Analysis");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(t->selectedPeriod(), 4);
    EXPECT_EQ(label("TrendLabel")->text(), "US$ - JPY Daily Trend Analysis");
    EXPECT_EQ(label("LastPrize1")->text(), "Last 1 Day");
}

// --- Calculate ------------------------------------------------------------------------

struct Worked {
    const char* name;
    Rows rows;
    QString now;
    std::array<QString, 4> answers;  // the three estimates, the average
    std::array<double, 3> stored;    // the estimates as stored
};

void PrintTo(const Worked& w, std::ostream* os) {
    *os << w.name;
}

class Calculated : public TrendFormFixture, public ::testing::WithParamInterface<Worked> {};

// Through the real spreadsheet program: the boxes show what it answered,
// the period's stores take the new generation with the current price, and
// the result buttons open, with estimate 1 shown.
TEST_P(Calculated, ShowsStoresAndOpensTheResults) {
    const Worked& w = GetParam();
    choosePeriod(4);
    DECVAL.Trend.prices(4).Last1 = TaggedValue::text("0.9");
    typeRows(w.rows, w.now);
    EXPECT_EQ(enabledCommands(), (QStringList{"calculate", "LastvalTrend", "CancelBtn", "Qsave"}));
    calculate();
    EXPECT_FALSE(MousePointer::isBusy());
    EXPECT_EQ(estimateTexts(), (QStringList{w.answers[0], w.answers[1], w.answers[2]}));
    EXPECT_EQ(average()->text(), w.answers[3]);
    // A long answer shows from its start.
    EXPECT_EQ(estimateBox(1)->cursorPosition(), 0);
    EXPECT_EQ(average()->cursorPosition(), 0);
    EXPECT_EQ(label("Averagelbl")->text(), "Average Daily");

    const PriceSeries& prices = DECVAL.Trend.prices(4);
    for (int n = 1; n <= kPastPrices; ++n)
        EXPECT_EQ(prices.last(n), TaggedValue::text(w.rows[std::size_t(kPastPrices - n)])) << n;
    // The current price the history memo reads, with its decimals.
    EXPECT_EQ(prices.Now, num::strictNumber(w.now));
    const PriceSeries& last = DECVAL.Trend.lastPrices(4);
    EXPECT_EQ(last.Last1, TaggedValue::text("0.9"));
    EXPECT_EQ(last.Now, num::strictNumber(w.now));
    const TrendEstimate& e = DECVAL.Trend.estimates(4);
    EXPECT_EQ(e.Linest, TaggedValue::real(w.stored[0]));
    EXPECT_EQ(e.Forecast, TaggedValue::real(w.stored[1]));
    EXPECT_EQ(e.Trend, w.stored[2]);

    EXPECT_EQ(enabledCommands(), (QStringList{"calculate", "TrendOK", "PrintTrendGraph",
                                              "Graphpageshow", "graphpagebtn", "GraphType", "G1",
                                              "G2", "G3", "LastvalTrend", "CancelBtn", "Qsave"}));
    // Manual Graph is left as the input check and the selection made it.
    EXPECT_FALSE(on("MnlGraph"));
    // Cancel is no longer the default: Enter does not hide the results.
    EXPECT_EQ(defaultButton(t), nullptr);
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2) || bold(3));
    EXPECT_FALSE(graph(1)->isHidden());
    EXPECT_TRUE(graph(2)->isHidden() && graph(3)->isHidden());
    EXPECT_TRUE(framed(1));
    EXPECT_FALSE(framed(2) || framed(3));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(chart(n).drawMode(), ChartModel::kDraw) << n;
        EXPECT_EQ(chart(n).graphTitle(),
                  QStringLiteral("US$ - JPY Daily Periode Trend Analysis (Est %1)").arg(n));
        EXPECT_EQ(chart(n).data(1, 8), num::strictNumber(num::formatNumber(
                                           w.stored[std::size_t(n - 1)], "###,###,###.####")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Series, Calculated,
    ::testing::Values(
        Worked{"rising", {"1", "2", "3", "4", "5", "6"}, "7", {"8", "8", "1", "4"}, {8, 8, 1}},
        Worked{"four digits",
               kWeek,
               kWeekNow,
               kWeekAnswers,
               {1.23700714285714, 1.23715714285714, 1.23010714285714}},
        Worked{"grouped thousands",
               {"1,000", "1,010", "1,020", "1,030", "1,040", "1,050"},
               "1,060",
               {"1070", "1070", "1000", "1030"},
               {1070, 1070, 1000}}));

// The charts of a calculation: titles, the eight points, their words and
// legends, and the one value above and below the others as the axis limits.
TEST_F(TrendWindow, ChartsOfTheFourDigitWeek) {
    calculateWeek(4);
    const QString prices[] = {"1.2301", "1.231", "1.2322", "1.233", "1.2345", "1.2351", "1.236"};
    const char* next[] = {"1.237", "1.2372", "1.2301"};
    const char* words[] = {"Last6", "Last5", "Last4", "Last3", "Last2", "Last1", "Now", "Next"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const ChartModel& c = chart(n);
        EXPECT_EQ(c.bottomTitle(), "Daily Periode");
        EXPECT_EQ(c.leftTitle(), "Price Range");
        ASSERT_EQ(c.numSets(), 8);
        ASSERT_EQ(c.numPoints(), 8);
        for (int p = 1; p <= 8; ++p) {
            const QString v = p < 8 ? prices[p - 1] : QString::fromLatin1(next[n - 1]);
            EXPECT_EQ(c.legend(p), v) << p;
            EXPECT_EQ(c.data(1, p), num::strictNumber(v)) << p;
            EXPECT_EQ(c.data(2, p), num::strictNumber(v)) << p;
            EXPECT_EQ(c.label(p), words[p - 1]);
        }
        EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
    }
    EXPECT_EQ(chart(1).yAxisMax(), 1.23700714285714);
    EXPECT_EQ(chart(1).yAxisMin(), 1.2301);
    EXPECT_EQ(chart(2).yAxisMax(), 1.23715714285714);
    // Estimate 3 lies just above the oldest price.
    EXPECT_EQ(chart(3).yAxisMax(), 1.236);
    EXPECT_EQ(chart(3).yAxisMin(), 1.2301);
}

// A price beyond 9999 makes every chart choose its own range; ties at the
// top or the bottom leave that limit to the chart.
TEST_F(TrendWindow, LargeValuesAndTiesGiveTheAutomaticRange) {
    choosePeriod(3);
    typeRows({"9000", "9500", "9999", "9999.5", "10,000", "10,500"}, "11,000");
    calculate();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(chart(n).yAxisStyle(), ChartModel::kAutomaticRange) << n;
    // Seven equal prices: estimates equal them, no value stands alone.
    typeRows({"1.5", "1.5", "1.5", "1.5", "1.5", "1.5"}, "1.5");
    calculate();
    EXPECT_EQ(estimateTexts(), (QStringList{"1.5", "1.5", "1.5"}));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(chart(n).yAxisStyle(), ChartModel::kAutomaticRange) << n;
    // A largest value of exactly 9999 keeps the given range.
    typeRows({"9999", "9998", "9997", "9996", "9995", "9994"}, "9993");
    calculate();
    EXPECT_EQ(estimateBox(1)->text(), "9992");
    EXPECT_EQ(chart(1).yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_EQ(chart(1).yAxisMax(), 9999);
    EXPECT_EQ(chart(1).yAxisMin(), 9992);
}

// Estimate 3 and the remembered current price keep their decimals, and a
// reselected period shows and draws them so.
TEST_F(TrendWindow, TheThirdEstimateAndTheCurrentPriceKeepTheirDecimals) {
    calculateWeek(4);
    choosePeriod(5);
    EXPECT_EQ(estimateTexts(), (QStringList{"", "", "0"}));
    choosePeriod(4);
    EXPECT_EQ(estimateTexts(),
              (QStringList{"1.23700714285714", "1.23715714285714", "1.23010714285714"}));
    EXPECT_EQ(DECVAL.Trend.lastPrices(4).Now, 1.236);
    // The restored period passes the Manual Graph test and draws 1.2301.
    ASSERT_TRUE(on("MnlGraph"));
    btn("MnlGraph")->click();
    EXPECT_EQ(chart(3).data(1, 8), 1.2301);
}

// --- Calculate's failure paths ---------------------------------------------------------

// No spreadsheet program to start: one message, and nothing is typed, read or
// stored; the last estimates stay, and what draws from them goes off.
TEST_F(TrendWindow, NoSpreadsheetProgramLeavesTheLastEstimates) {
    calculateWeek(4);
    for (const QString& path : {QString(), fakes.filePath("missing")}) {
        SCOPED_TRACE(path.toStdString());
        btn("MnlGraph")->setEnabled(true);
        const TrendStores before = DECVAL.Trend;
        DECVAL.ExcelPath = TaggedValue::text(path);
        dialogs.answer(Answer::Ok);
        calculate();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, ExcelExchange::kNotFoundMessage);
        EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
        dialogs.forget();
        EXPECT_FALSE(MousePointer::isBusy());
        EXPECT_EQ(DECVAL.Trend, before);
        EXPECT_EQ(estimateTexts(),
                  (QStringList{kWeekAnswers[0], kWeekAnswers[1], kWeekAnswers[2]}));
        // Off: Manual Graph, the transfers, Graph Page Show, Graph Type.
        EXPECT_EQ(enabledCommands(), (QStringList{"calculate", "PrintTrendGraph", "G1", "G2", "G3",
                                                  "LastvalTrend", "CancelBtn", "Qsave"}));
        EXPECT_EQ(chart(1).drawMode(), ChartModel::kDraw);
        DECVAL.ExcelPath = TaggedValue::text(kSheetProgram);
        calculate();
    }
}

struct Answer_ {
    const char* name;
    std::array<QString, 4> answers;
};

void PrintTo(const Answer_& a, std::ostream* os) {
    *os << a.name;
}

class ErrorAnswer : public TrendFormFixture, public ::testing::WithParamInterface<Answer_> {};

// An answer that is no number fails the exchange before anything is drawn
// or stored: the boxes show what the spreadsheet said, the charts and the
// stores keep the last calculation, and path C's buttons go off.
TEST_P(ErrorAnswer, IsShownButNeitherDrawnNorStored) {
    calculateWeek(6);
    const TrendStores before = DECVAL.Trend;
    const ChartModel chart1 = chart(1);
    typeRows({"2.1", "2.2", "2.3", "2.4", "2.5", "2.6"}, "2.7");
    DECVAL.ExcelPath = TaggedValue::text(fakeSheet(GetParam().answers));
    dialogs.answer(Answer::Ok);
    calculate();
    ASSERT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
    EXPECT_EQ(estimateTexts(),
              (QStringList{GetParam().answers[0], GetParam().answers[1], GetParam().answers[2]}));
    EXPECT_EQ(average()->text(), GetParam().answers[3]);
    EXPECT_EQ(DECVAL.Trend, before);
    EXPECT_TRUE(sameChart(chart(1), chart1));
    EXPECT_EQ(chart(1).data(1, 1), 1.2301);
    EXPECT_EQ(enabledCommands(), (QStringList{"calculate", "PrintTrendGraph", "G1", "G2", "G3",
                                              "LastvalTrend", "CancelBtn", "Qsave"}));
    EXPECT_FALSE(MousePointer::isBusy());
}

INSTANTIATE_TEST_SUITE_P(Spreadsheet, ErrorAnswer,
                         ::testing::Values(Answer_{"value", {"#VALUE!", "17", "#VALUE!", "4"}},
                                           Answer_{"div0", {"8", "#DIV/0!", "1", "4"}},
                                           Answer_{"num", {"#NUM!", "#NUM!", "#NUM!", "#NUM!"}},
                                           Answer_{"na", {"8", "8", "#N/A", "4"}},
                                           Answer_{"ref", {"8", "8", "1", "#REF!"}},
                                           Answer_{"empty", {"8", "", "1", "4"}},
                                           Answer_{"leading number", {"8", "8", "1.25abc", "4"}}));

// Prices near the largest double pass the strict reading, and the real
// spreadsheet answers "#NUM!" for their sum: no estimate 0 is stored.
TEST_F(TrendWindow, PricesThatOverflowTheSpreadsheetStoreNothing) {
    choosePeriod(2);
    const TrendStores before = DECVAL.Trend;
    const QString huge = QString(308, u'9');
    typeRows({huge, huge, huge, huge, huge, huge}, huge);
    dialogs.answer(Answer::Ok);
    calculate();
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
    EXPECT_TRUE(average()->text().startsWith(u'#')) << average()->text().toStdString();
    EXPECT_EQ(DECVAL.Trend, before);
    EXPECT_EQ(chart(1).drawMode(), ChartModel::kClear);
}

// A spreadsheet program that never answers ends in the message within the
// exchange's time limit.
TEST_F(TrendWindow, AHangingSpreadsheetEndsInTheMessage) {
    choosePeriod(1);
    typeRows(kWeek);
    DECVAL.ExcelPath = TaggedValue::text(fakeProgram("exec sleep 86400"));
    underGrowingLimits(400, [&](int limitMs) {
        ExcelExchange::setTimeLimitMs(limitMs);
        dialogs.forget();
        dialogs.answer(Answer::Ok);
        QElapsedTimer clock;
        clock.start();
        calculate();
        EXPECT_LT(clock.elapsed(), limitMs + vs::test::kEndingSlackMs);
        EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
        EXPECT_EQ(DECVAL.Trend.prices(1), PriceSeries{});
    });
}

// --- The input check --------------------------------------------------------------------

struct Typed {
    const char* keys;   // what the user types
    const char* value;  // what the box then holds
    bool calculate;     // Calculate offered
};

void PrintTo(const Typed& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class BadInput : public TrendFormFixture, public ::testing::WithParamInterface<Typed> {};

// Each of the seven boxes in turn, the others holding good prices: a box
// takes only a price's characters, and Calculate is offered only when all
// seven read strictly as numbers above 0.
TEST_P(BadInput, EachBoxEndsInAPriceOrADisabledCalculate) {
    const Typed& c = GetParam();
    choosePeriod(3);
    const QString names[] = {"Prize1", "Prize2", "Prize3",       "Prize4",
                             "Prize5", "Prize6", "CurPrizeTrend"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        typeRows(kWeek);
        ASSERT_TRUE(on("calculate"));
        retype(box(name), QString::fromUtf8(c.keys));
        EXPECT_EQ(box(name)->value(), QString::fromUtf8(c.value));
        EXPECT_EQ(on("calculate"), c.calculate);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BadInput,
    ::testing::Values(Typed{"", "", false}, Typed{"   ", "   ", false}, Typed{"abc", "", false},
                      Typed{"5abc", "5", true}, Typed{"1 2", "1 2", false},
                      // A decimal comma is no grouping: "1,6" would read 16.
                      Typed{"1,6", "1,6", false}, Typed{"1,234.5", "1,234.5", true},
                      Typed{"1e400", "1400", true}, Typed{"\"", "", false},
                      Typed{"1\"2", "12", true}, Typed{"\t", "", false}, Typed{"0", "0", false},
                      Typed{"-1.5", "-1.5", false}, Typed{"1.2.3", "1.2.3", false},
                      Typed{"0.0001", "0.0001", true}));

// A failing box turns the results off but the G buttons and Graph Type;
// when it passes again only Calculate comes back.
TEST_F(TrendWindow, AFailingBoxTurnsTheResultsOff) {
    calculateWeek(5);
    ASSERT_TRUE(on("TrendOK"));
    type(prizeBox(4), "1,6");
    EXPECT_EQ(enabledCommands(),
              (QStringList{"GraphType", "G1", "G2", "G3", "LastvalTrend", "CancelBtn", "Qsave"}));
    type(prizeBox(4), "1.2322");
    EXPECT_EQ(enabledCommands(), (QStringList{"calculate", "GraphType", "G1", "G2", "G3",
                                              "LastvalTrend", "CancelBtn", "Qsave"}));
}

// The Manual Graph test of the selection reads the prices strictly and the
// estimates by their leading number: zero and negative estimates differ.
TEST_F(TrendWindow, TheSelectionOffersManualGraphOnlyForAWholeSet) {
    struct Case {
        const char* prize3;
        const char* forecast;
        bool offered;
        bool calculate;
    };
    const Case cases[] = {{"1.2322", "1.5", true, true}, {"1.2322", "0", true, true},
                          {"1.2322", "-1", false, true}, {"1.2322", "", false, true},
                          {"1.2x", "1.5", false, false}, {"0", "1.5", false, false},
                          {"1,6", "1.5", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize3);
        SCOPED_TRACE(c.forecast);
        PriceSeries& s = DECVAL.Trend.prices(7);
        for (int n = 1; n <= kPastPrices; ++n) s.last(n) = TaggedValue::text("1.23");
        s.Last3 = TaggedValue::text(c.prize3);
        DECVAL.Trend.estimates(7) = {TaggedValue::real(1.4), TaggedValue::text(c.forecast), 1.3};
        choosePeriod(0);
        choosePeriod(7);
        EXPECT_EQ(on("MnlGraph"), c.offered);
        // A stored text that is no price as a whole never starts the sheet.
        EXPECT_EQ(on("calculate"), c.calculate);
    }
}

// --- The commands --------------------------------------------------------------------------

// A G button's click shows its chart in front and frames its label; its
// focus only makes it bold, which is what the transfers and no chart read.
TEST_F(TrendWindow, GButtonsChooseTheShownEstimate) {
    calculateWeek(4);
    btn("G2")->click();
    EXPECT_TRUE(bold(2));
    EXPECT_FALSE(bold(1) || bold(3));
    EXPECT_TRUE(graph(1)->isHidden() && graph(3)->isHidden());
    EXPECT_FALSE(graph(2)->isHidden());
    EXPECT_TRUE(framed(2));
    EXPECT_FALSE(framed(1) || framed(3));
    btn("G3")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return btn("G3")->hasFocus(); }));
    EXPECT_TRUE(bold(3));
    EXPECT_FALSE(bold(2));
    EXPECT_FALSE(graph(2)->isHidden());
    EXPECT_TRUE(framed(2));
}

// Graph Type steps the three charts through the chart's kinds and starts
// again at 0 when the chart refuses the next number; it ends on estimate 1.
TEST_F(TrendWindow, GraphTypeCyclesBackToZero) {
    calculateWeek(4);
    btn("G3")->click();
    const int expected[] = {1, 2, 3, 0, 1, 2};
    for (int type : expected) {
        btn("GraphType")->click();
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(chart(n).graphType(), type) << n;
        EXPECT_TRUE(bold(1));
        EXPECT_FALSE(graph(1)->isHidden());
        EXPECT_EQ(chart(1).drawMode(), ChartModel::kDraw);
    }
}

// What the charts show, not only what they were told: each press shows the
// next kind on all three charts, in a new picture, and a new Calculate draws
// in the kind reached.
TEST_F(TrendWindow, GraphTypeShowsEachKindOnScreen) {
    calculateWeek(4);
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(shownKind(*graph(n)), "line") << n;
    QImage before = picture(*graph(1));
    for (const char* kind : {"bar", "scatter", "spline", "line", "bar"}) {
        btn("GraphType")->click();
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(shownKind(*graph(n)), kind) << n;
        const QImage now = picture(*graph(1));
        EXPECT_NE(now, before) << kind;
        before = now;
        grabToPng(t, QStringLiteral("trendform-graphtype-%1").arg(kind));
    }
    calculate();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(shownKind(*graph(n)), "bar") << n;
    EXPECT_EQ(picture(*graph(1)), before);
}

// Graph Type with a price that is no number: the drawing says so once and
// leaves the three charts reset, with the given range, as the failure at the
// first price reading leaves them: no longer the drawing of other boxes.
// The Manual Graph steps still open the results.
TEST_F(TrendWindow, ADrawingThatFailsSaysSoAndLeavesTheChartsReset) {
    calculateWeek(4);
    std::array<ChartModel, 3> before;
    for (int n = 1; n <= 3; ++n) {
        before[std::size_t(n - 1)] = chart(n);
        ASSERT_TRUE(chart(n).hasData());
        ASSERT_EQ(chart(n).drawMode(), ChartModel::kDraw);
    }
    type(prizeBox(2), "1,6");
    ASSERT_FALSE(on("TrendOK"));
    dialogs.answer(Answer::Ok);
    btn("GraphType")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Some error acure in drawing the graph");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.asked()[0].title, DialogService::kProgramTitle);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const ChartModel& c = chart(n);
        const ChartModel& was = before[std::size_t(n - 1)];
        EXPECT_FALSE(c.hasData());
        EXPECT_EQ(c.label(8), "");
        EXPECT_EQ(c.legend(8), "");
        EXPECT_EQ(c.yAxisStyle(), ChartModel::kGivenRange);
        EXPECT_EQ(c.graphType(), 1);
        // What the steps after the failing reading write stays as it was.
        EXPECT_EQ(c.graphTitle(), was.graphTitle());
        EXPECT_EQ(c.drawMode(), was.drawMode());
    }
    EXPECT_FALSE(MousePointer::isBusy());
    EXPECT_EQ(enabledCommands(),
              (QStringList{"TrendOK", "PrintTrendGraph", "Graphpageshow", "graphpagebtn",
                           "GraphType", "G1", "G2", "G3", "LastvalTrend", "CancelBtn", "Qsave"}));

    // Manual Graph fails the same way once more; with the price mended it
    // draws the three charts whole again.
    dialogs.answer(Answer::Ok);
    btn("MnlGraph")->setEnabled(true);
    btn("MnlGraph")->click();
    EXPECT_FALSE(chart(1).hasData());
    type(prizeBox(2), "1.2345");
    btn("MnlGraph")->click();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(chart(n).data(1, 5), 1.2345) << n;
        EXPECT_EQ(chart(n).drawMode(), ChartModel::kDraw) << n;
    }
    EXPECT_EQ(dialogs.asked().size(), 2u);
}

// Manual Graph draws the boxes as they stand, without the spreadsheet.
TEST_F(TrendWindow, ManualGraphRedrawsFromTheBoxes) {
    calculateWeek(4);
    btn("G2")->click();
    // Selected again, the period offers Manual Graph and no transfer.
    choosePeriod(5);
    choosePeriod(4);
    ASSERT_FALSE(on("TrendOK"));
    type(prizeBox(1), "1.2400");
    DECVAL.ExcelPath = TaggedValue::text(QString());
    ASSERT_TRUE(on("MnlGraph"));
    btn("MnlGraph")->click();
    EXPECT_EQ(chart(1).data(1, 6), 1.24);
    EXPECT_EQ(chart(1).yAxisMax(), 1.24);
    EXPECT_TRUE(bold(1));
    EXPECT_TRUE(on("TrendOK"));
    EXPECT_EQ(DECVAL.Trend.prices(4).Last1, TaggedValue::text("1.2351"));
}

// Print: one page per framed label, with that label's chart alone visible;
// a failed print ends without a word.
TEST_F(TrendWindow, PrintsThePageOfEachFramedLabel) {
    PrinterFixture printer;
    printer.pdfPrinter();
    std::vector<std::array<bool, 3>> visible;
    printer.beforeGrab = [&] {
        visible.push_back({!graph(1)->isHidden(), !graph(2)->isHidden(), !graph(3)->isHidden()});
    };
    // No G button clicked yet: all three labels are framed.
    btn("PrintTrendGraph")->setEnabled(true);
    btn("PrintTrendGraph")->click();
    ASSERT_EQ(printer.printed, 3);
    EXPECT_EQ(visible, (std::vector<std::array<bool, 3>>{
                           {true, false, false}, {false, true, false}, {false, false, true}}));
    EXPECT_TRUE(printer.pdfWritten());

    calculateWeek(4);
    btn("G2")->click();
    btn("G3")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return bold(3); }));
    visible.clear();
    btn("PrintTrendGraph")->click();
    EXPECT_EQ(printer.printed, 4);
    EXPECT_EQ(visible, (std::vector<std::array<bool, 3>>{{false, true, false}}));
    EXPECT_TRUE(bold(3));

    printer.noPrinter();
    btn("PrintTrendGraph")->click();
    EXPECT_EQ(printer.printed, 5);
    EXPECT_TRUE(dialogs.asked().empty());
}

// Cancel hides the window and keeps everything for the next show; Enter
// presses it while it is the default.
TEST_F(TrendWindow, CancelHidesAndKeepsEverything) {
    typeRows(kWeek);
    QTest::keyClick(prizeBox(3), Qt::Key_Return);
    EXPECT_TRUE(t->isHidden());
    t->show();
    EXPECT_EQ(prizeBox(3)->value(), "1.2330");
    calculateWeek(2);
    btn("CancelBtn")->click();
    EXPECT_TRUE(t->isHidden());
    t->show();
    EXPECT_EQ(estimateTexts()[0], kWeekAnswers[0]);
    EXPECT_TRUE(on("TrendOK"));
    EXPECT_TRUE(bold(1));
}

// No close box: neither Escape nor the window manager's close ends it.
TEST_F(TrendWindow, EscapeAndTheWindowManagersCloseDoNothing) {
    QTest::keyClick(prizeBox(1), Qt::Key_Escape);
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(t->close());
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(existingWindow<TrendForm>(), t);
}

// What opening an analysis file asks of the window.
TEST_F(TrendWindow, TheFilesRestoreIntents) {
    t->setPriceFormat("###,###,###.##");
    for (int n = 1; n <= kPastPrices; ++n) EXPECT_EQ(prizeBox(n)->format(), "###,###,###.##");
    EXPECT_EQ(currentBox()->format(), "###,###,###.##");
    btn("LastvalTrend")->setEnabled(false);
    t->enableLastValue();
    EXPECT_TRUE(on("LastvalTrend"));
    choosePeriod(8);
    EXPECT_EQ(t->selectedPeriod(), 8);
}

}  // namespace
