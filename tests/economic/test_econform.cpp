// The economic window offscreen: its controls, the box characters, the lists,
// Calculate in both modes through the real valsorin-sheet, its failures,
// Manual Graph, Graph Type, Print, Enter and Escape, and what the price
// confirmation, the reset and the analysis file ask of it.
#include "econform_fixture.h"
#include "support/pdf_printer.h"
#include "support/shownchart.h"

#include "economic/econchart.h"
#include "economic/inputcheck.h"
#include "economic/selection.h"
#include "exchange/excelexchange.h"
#include "platform/printing.h"
#include "platform/widgets.h"
#include "state/priceconfirmation.h"

#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>

using namespace vs;
using namespace vs::test;
using econ::EconBox;

namespace {

QString panel(EconForm* f) {
    return control<QLabel>(f, "EconPanel")->text();
}

// Every control under its name, caption and first state, each inside the
// window and none over another but the three charts.
TEST_F(EconWindow, LoadBuildsEveryControlInItsPlace) {
    EXPECT_EQ(f->windowTitle(), "Economical Analysis");
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinMaxButtonsHint);
    struct Button {
        const char* name;
        const char* caption;
        bool enabled;
    };
    const Button buttons[] = {
        {"G1", "G1", true},
        {"G2", "G2", true},
        {"G3", "G3", true},
        {"CancelBtn", "&C", true},
        {"calculate", "C&alculate", false},
        {"MnlGraph", "&Manual Graph", false},
        {"graphpagebtn", "&Transfer to Graph Page ", false},
        {"OkcalBtn", "&Ok transfer to summary", false},
        {"GraphType", "Graph Type", false},
        {"Graphpageshow", "&Graph Page", false},
        {"PrintEconGraph", "&Print", false},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(button(b.name)->text(), b.caption) << b.name;
        EXPECT_EQ(button(b.name)->isEnabled(), b.enabled) << b.name;
        EXPECT_FALSE(button(b.name)->font().bold()) << b.name;
    }
    EXPECT_EQ(defaultButton(f), button("CancelBtn"));
    const std::pair<const char*, const char*> labels[] = {
        {"Label5", "Country"},
        {"Label6", "Time Periode"},
        {"Label4", "Economic Outlook"},
        {"Label7", "Value"},
        {"Label3", "Price"},
        {"Label1", "     Estimated     Next Value"},
        {"Label2", "     Estimated      Price Move"},
    };
    for (auto [name, text] : labels) EXPECT_EQ(c<QLabel>(name)->text(), text) << name;
    EXPECT_EQ(panel(f), "Japan Economical Analysis");

    EXPECT_EQ(combo("ComboPeriode")->currentText(), "Monthly");
    EXPECT_EQ(combo("ComboPeriode")->count(), 10);
    EXPECT_EQ(combo("ComboPeriode")->itemText(0), "5 Minute");
    EXPECT_EQ(combo("ComboEconomic")->currentText(), "Economical Growth");
    EXPECT_EQ(combo("ComboEconomic")->count(), 19);
    EXPECT_EQ(combo("ComboEconomic")->itemText(18), "Gold Prize");
    EXPECT_EQ(combo("ComboCountry")->currentText(), "Japan");
    ASSERT_EQ(combo("ComboCountry")->count(), 2);
    EXPECT_EQ(combo("ComboCountry")->itemText(1), "USA");
    for (const char* l : {"ComboCountry", "ComboPeriode", "ComboEconomic"})
        EXPECT_TRUE(combo(l)->isEditable()) << l;

    for (EconBox b : econ::allBoxes()) {
        const econ::EconBoxInfo& info = econ::boxInfo(b);
        EXPECT_EQ(box(b), "") << info.name;
        EXPECT_EQ(boxWidget(b)->isReadOnly(), info.kind == econ::BoxKind::LockedText) << info.name;
        EXPECT_EQ(boxWidget(b)->isHidden(), b == EconBox::ValFore || b == EconBox::ValTrend)
            << info.name;
        if (info.priceFormat) {
            EXPECT_EQ(masked(info.name)->format(), econ::cases::kFourDigits) << info.name;
        }
    }

    // Nothing lies outside the window or over another control; the three
    // charts share one place.
    std::vector<QWidget*> placed;
    for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            placed.push_back(w);
    EXPECT_EQ(placed.size(), 45u);
    for (QWidget* a : placed) {
        EXPECT_TRUE(f->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : placed) {
            if (a == b || (qobject_cast<Graph*>(a) && qobject_cast<Graph*>(b)))
                continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " over " << b->objectName().toStdString();
        }
    }
    EXPECT_EQ(graph(1)->geometry(), graph(3)->geometry());
}

// Prices take a price's characters, the other boxes a number's; a double
// quote reaches none. The lists keep any text.
TEST_F(EconWindow, BoxesTakeOnlyTheirCharactersAndTheListsAnyText) {
    typeKeys(masked("VL1"), "a1b.5\"e-3,x");
    EXPECT_EQ(masked("VL1")->value(), "1.5e-3,");
    typeKeys(masked("PR1"), "1.08e\"42");
    EXPECT_EQ(masked("PR1")->value(), "1.0842");
    typeKeys(line("ValLine"), " ");
    EXPECT_EQ(line("ValLine")->text(), " ");
    typeKeys(line("ValLine"), "x+2E1\"");
    EXPECT_EQ(line("ValLine")->text(), " +2E1");
    typeKeys(line("PRLine"), "5");
    EXPECT_EQ(line("PRLine")->text(), "");  // locked

    retype(combo("ComboCountry"), "Japan \"North\"");
    EXPECT_EQ(combo("ComboCountry")->currentText(), "Japan \"North\"");
    EXPECT_EQ(panel(f), "Japan \"North\" Monthly Economical Growth Analysis");
    // Typing changes the caption on every key and clears nothing.
    EXPECT_EQ(masked("VL1")->value(), "1.5e-3,");
    // An item's text typed is no pick, whether Enter or another field ends
    // the edit; Enter adds nothing and goes on to the default button.
    retype(combo("ComboEconomic"), "GDP");
    typeKeys(masked("VL2"), "7");
    retype(combo("ComboPeriode"), "3 Monthly");
    QTest::keyClick(combo("ComboPeriode"), Qt::Key_Return);
    EXPECT_TRUE(f->isHidden());  // CancelBtn
    EXPECT_EQ(combo("ComboPeriode")->count(), 10);
    EXPECT_EQ(masked("VL1")->value(), "1.5e-3,");
    EXPECT_EQ(masked("VL2")->value(), "7");
    // The arrow keys pick, as the popup does, from the item last picked.
    reshow();
    press(combo("ComboPeriode"), Qt::Key_Down);
    EXPECT_EQ(combo("ComboPeriode")->currentText(), "15 Minute");
    EXPECT_EQ(masked("VL1")->value(), "");
    EXPECT_EQ(panel(f), "Japan \"North\" 15 Minute GDP Analysis");
}

TEST_F(EconWindow, CalculateComesOnWithTheLastOfTheFourteenBoxes) {
    pick("ComboPeriode", "3 Monthly");
    const econ::EconInputs in = econ::cases::growthCase();
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_FALSE(on("calculate")) << i;
        const EconBox b = econ::inputBoxes()[i];
        typeKeys(boxWidget(b), in[b]);
    }
    EXPECT_TRUE(on("calculate"));
    EXPECT_FALSE(on("MnlGraph"));
    erase(masked("PR4"));
    EXPECT_FALSE(on("calculate"));
    typeKeys(masked("PR4"), "   ");  // blanks fill a box
    EXPECT_TRUE(on("calculate"));
}

// The worked case by estimate: every box, the mode, the charts, the
// buttons, the default button, the status line and the shared store.
TEST_F(EconWindow, CalculateInTheEstimatedModeThroughTheSheet) {
    typeGrowth();
    ASSERT_TRUE(on("calculate"));
    calculate();
    EXPECT_TRUE(dialogs.asked().empty());
    const econ::EconInputs want = econ::cases::growthEstimated();
    for (EconBox b : econ::allBoxes()) EXPECT_EQ(box(b), want[b]) << econ::boxInfo(b).name;
    // Estimate 1 went into ValLine without its change rule.
    EXPECT_FALSE(line("ValFore")->isHidden());
    EXPECT_FALSE(line("ValTrend")->isHidden());
    for (const char* b : {"G1", "G2", "G3", "PrintEconGraph", "OkcalBtn", "Graphpageshow",
                          "graphpagebtn", "MnlGraph", "GraphType", "calculate"})
        EXPECT_TRUE(on(b)) << b;
    EXPECT_EQ(defaultButton(f), button("OkcalBtn"));
    EXPECT_TRUE(bold(1) && !bold(2) && !bold(3));
    EXPECT_FALSE(graph(1)->isHidden());
    EXPECT_TRUE(graph(2)->isHidden() && graph(3)->isHidden());
    EXPECT_EQ(status, QStringList{econ::kTransferHint});

    struct Chart {
        const char* title;
        const char* label8;
        const char* legend8;
        double max;
    };
    const Chart charts[] = {
        {"Japan 3 Monthly Economical Growth Analysis (Est 1)", "3.14642857142857", "1.0988",
         1.09879745762712},
        {"Japan 3 Monthly Economical Growth Analysis (Est 2)", "3.11428571428571", "1.0919",
         1.09193565375303},
        {"Japan 3 Monthly Economical Growth Analysis (Est 3)", "2.08928571428571", "1.0842",
         1.0912},
    };
    for (int k = 1; k <= 3; ++k) {
        const ChartModel& m = graph(k)->model();
        const Chart& w = charts[k - 1];
        EXPECT_EQ(m.drawMode(), ChartModel::kDraw) << k;
        EXPECT_EQ(m.graphTitle(), w.title);
        EXPECT_EQ(m.bottomTitle(), "Moving of Japan's 3 Monthly Economical Growth");
        EXPECT_EQ(m.leftTitle(), "Price Range");
        EXPECT_EQ(m.label(1), "2.1");
        EXPECT_EQ(m.label(7), "3.0");
        EXPECT_EQ(m.label(8), w.label8) << k;
        EXPECT_EQ(m.legend(1), "1.0842");
        EXPECT_EQ(m.legend(7), "1.0912");
        EXPECT_EQ(m.legend(8), w.legend8) << k;
        EXPECT_EQ(m.data(1, 8), 8.0);
        EXPECT_EQ(m.yAxisStyle(), ChartModel::kGivenRange) << k;
        EXPECT_DOUBLE_EQ(m.yAxisMax(), w.max) << k;
        EXPECT_DOUBLE_EQ(m.yAxisMin(), 1.0842) << k;
    }
    // The most recent past price first, as the trend window reads it back.
    const PriceSeries& record = DECVAL.Trend.prices(7);
    EXPECT_EQ(record.Last1, TaggedValue::text("1.0889"));
    EXPECT_EQ(record.Last6, TaggedValue::text("1.0842"));
    EXPECT_EQ(record.Now, 0);

    // Typing a next value now is the given-value mode: the other two
    // estimates go, Manual Graph stays.
    typeKeys(line("ValLine"), "1");
    EXPECT_TRUE(line("ValFore")->isHidden() && line("ValTrend")->isHidden());
    EXPECT_EQ(line("ValFore")->text(), "");
    EXPECT_TRUE(on("MnlGraph") && on("OkcalBtn"));
}

// The same data with the next value typed: three prices at 3.2.
TEST_F(EconWindow, CalculateInTheGivenModeOnTheSameData) {
    typeGrowth();
    typeKeys(line("ValLine"), "3.2");
    calculate();
    const econ::EconInputs want = econ::cases::growthGiven();
    for (EconBox b : econ::allBoxes()) EXPECT_EQ(box(b), want[b]) << econ::boxInfo(b).name;
    EXPECT_TRUE(line("ValFore")->isHidden() && line("ValTrend")->isHidden());
    // Only point 8's label differs from the other mode: the typed value on
    // all three.
    const char* legends[] = {"1.0988", "1.0926", "1.0842"};
    const double maxima[] = {1.09879745762712, 1.09258686440678, 1.0912};
    for (int k = 1; k <= 3; ++k) {
        const ChartModel& m = graph(k)->model();
        EXPECT_EQ(m.graphTitle(),
                  QStringLiteral("Japan 3 Monthly Economical Growth Analysis (Est %1)").arg(k));
        EXPECT_EQ(m.label(8), "3.2") << k;
        EXPECT_EQ(m.label(7), "3.0") << k;
        EXPECT_EQ(m.legend(8), legends[k - 1]) << k;
        EXPECT_EQ(m.yAxisStyle(), ChartModel::kGivenRange) << k;
        EXPECT_DOUBLE_EQ(m.yAxisMax(), maxima[k - 1]) << k;
        EXPECT_DOUBLE_EQ(m.yAxisMin(), 1.0842) << k;
    }
    EXPECT_EQ(defaultButton(f), button("OkcalBtn"));
    // Right after an estimate, Calculate again prices that estimate.
    retype(line("ValLine"), "");
    calculate();
    EXPECT_EQ(box(EconBox::ValLine), "3.14642857142857");
    calculate();
    EXPECT_TRUE(line("ValFore")->isHidden());
    EXPECT_EQ(box(EconBox::PRLine), "1.09879745762712");
}

// Enter presses CancelBtn until a Calculate gets through, then OkcalBtn;
// Escape always presses CancelBtn.
TEST_F(EconWindow, EnterAndEscapeBeforeAndAfterASuccess) {
    typeGrowth();
    press(masked("VL3"), Qt::Key_Escape);
    EXPECT_TRUE(f->isHidden());
    reshow();
    press(masked("VL3"), Qt::Key_Return);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(summaryStore().content().econGraph.drawMode(), ChartModel::kClear);

    // A failed exchange moves nothing.
    reshow();
    DECVAL.ExcelPath = TaggedValue();
    dialogs.answer(Answer::Ok);
    calculate();
    EXPECT_EQ(defaultButton(f), button("CancelBtn"));

    DECVAL.ExcelPath = TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    calculate();
    press(masked("VL3"), Qt::Key_Escape);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(summaryStore().content().econGraph.drawMode(), ChartModel::kClear);
    reshow();
    press(masked("VL3"), Qt::Key_Return);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(summaryStore().content().econGraph.drawMode(), ChartModel::kDraw);
    // A focused button takes Enter itself.
    reshow();
    press(button("G2"), Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(bold(2));
}

// Without a country every guarded command shows its one to three messages
// in order and changes nothing.
TEST_F(EconWindow, TheGuardSpeaksInOrderBeforeEveryGuardedCommand) {
    typeGrowth();
    calculate();
    const QString valLine = box(EconBox::ValLine);
    struct Case {
        bool country, period, indicator;
        QStringList messages;
    };
    const Case cases[] = {
        {false, true, true, {econ::kNoCountryMessage}},
        {false, true, false, {econ::kNoCountryMessage}},
        {false, false, true, {econ::kNoCountryMessage, econ::kNoPeriodMessage}},
        {false,
         false,
         false,
         {econ::kNoCountryMessage, econ::kNoPeriodMessage, econ::kNoIndicatorMessage}},
    };
    for (const Case& k : cases) {
        retype(combo("ComboCountry"), k.country ? "Japan" : "");
        retype(combo("ComboPeriode"), k.period ? "3 Monthly" : "");
        retype(combo("ComboEconomic"), k.indicator ? "GDP" : "");
        for (const char* command :
             {"calculate", "MnlGraph", "OkcalBtn", "graphpagebtn", "PrintEconGraph"}) {
            dialogs.forget();
            for (int i = 0; i < k.messages.size(); ++i) dialogs.answer(Answer::Ok);
            button(command)->click();
            EXPECT_EQ(dialogs.texts(), k.messages) << command;
            for (const auto& q : dialogs.asked()) EXPECT_EQ(q.icon, Icon::Information);
        }
    }
    EXPECT_EQ(box(EconBox::ValLine), valLine);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(summaryStore().content().econGraph.drawMode(), ChartModel::kClear);
    EXPECT_EQ(graphPageStore(GraphPageId::Graphpage).firstFreeSlot(), 1);
    // The caption followed every text as typed.
    EXPECT_EQ(panel(f), "   Analysis");
}

// A period pick brings back the trend's stored prices for that period; the
// other picks clear the values only, and a typed period restores nothing.
TEST_F(EconWindow, PicksClearAndAPeriodPickRestoresTheSharedPrices) {
    PriceSeries& weekly = DECVAL.Trend.prices(5);
    const char* stored[] = {"1.2846", "1.2839", "1.2851", "1.2830", "1.2822", "1.2817"};
    for (int n = 1; n <= 6; ++n) weekly.last(n) = TaggedValue::text(stored[n - 1]);
    typeGrowth();
    calculate();
    pick("ComboEconomic", "Inflation");
    EXPECT_EQ(panel(f), "Japan 3 Monthly Inflation Analysis");
    for (EconBox b : econ::kValueBoxes) EXPECT_EQ(box(b), "") << econ::boxInfo(b).name;
    for (EconBox b : econ::kNextValueBoxes) EXPECT_EQ(box(b), "");
    EXPECT_EQ(box(EconBox::PR1), "1.0842");
    EXPECT_EQ(box(EconBox::PRFore), "1.09193565375303");
    for (const char* b :
         {"calculate", "MnlGraph", "PrintEconGraph", "OkcalBtn", "Graphpageshow", "graphpagebtn"})
        EXPECT_FALSE(on(b)) << b;
    EXPECT_TRUE(on("GraphType") && on("G1"));
    EXPECT_EQ(graph(1)->model().drawMode(), ChartModel::kDraw);  // the charts stay

    pick("ComboPeriode", "Weekly");
    EXPECT_EQ(panel(f), "Japan Weekly Inflation Analysis");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(box(econ::kPriceBoxes[i]), stored[5 - i]) << i;
    EXPECT_EQ(box(EconBox::CurPR), "1.0912");
    for (EconBox b : econ::kPriceEstimateBoxes) EXPECT_EQ(box(b), "");

    // A period never stored restores the reset's 0 or nothing at all.
    DECVAL.Trend.prices(0).last(3) = TaggedValue::int16(0);
    pick("ComboPeriode", "5 Minute");
    EXPECT_EQ(box(EconBox::PR4), "0");
    EXPECT_EQ(box(EconBox::PR1), "");

    // Typed in another case, a period is shown but names no record.
    typeGrowth();
    retype(combo("ComboPeriode"), "3 monthly");
    EXPECT_EQ(box(EconBox::VL1), "2.1");
    const TrendStores before = DECVAL.Trend;
    calculate();
    EXPECT_TRUE(DECVAL.Trend == before);
    EXPECT_EQ(graph(1)->model().graphTitle(), "Japan 3 monthly Inflation Analysis (Est 1)");
}

TEST_F(EconWindow, EachFailurePathLeavesItsButtons) {
    typeGrowth();
    calculate();
    ASSERT_TRUE(on("GraphType"));
    // Without the spreadsheet: the prices are stored first, Graph Type stays.
    DECVAL.ExcelPath = TaggedValue();
    DECVAL.Trend.prices(7) = PriceSeries{};
    retype(line("ValLine"), "");
    dialogs.answer(Answer::Ok);
    calculate();
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kNotFoundMessage});
    EXPECT_EQ(dialogs.asked().back().icon, Icon::Exclamation);
    EXPECT_EQ(DECVAL.Trend.prices(7).Last1, TaggedValue::text("1.0889"));
    for (const char* b : {"MnlGraph", "OkcalBtn", "Graphpageshow", "graphpagebtn"})
        EXPECT_FALSE(on(b)) << b;
    EXPECT_TRUE(on("GraphType") && on("G1"));
    EXPECT_FALSE(line("ValFore")->isHidden());  // the fifth step ran

    // A box no key can type fails the script before the start: Graph Type
    // goes too.
    DECVAL.ExcelPath = TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    restoreBox(EconBox::VL2, "2\n3");
    dialogs.forget();
    dialogs.answer(Answer::Ok);
    calculate();
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
    EXPECT_FALSE(on("GraphType"));
    EXPECT_FALSE(on("OkcalBtn"));
    EXPECT_FALSE(MousePointer::isBusy());
}

// Equal indicator values leave FORECAST without spread. Only its chart and
// its transfers fail; the message comes once and the buttons end as after
// any calculation that got through.
TEST_F(EconWindow, OneEstimateThatIsNoNumberFailsOnlyWhatDrawsIt) {
    pick("ComboPeriode", "3 Monthly");
    const econ::EconInputs in = econ::cases::growthCase();
    for (std::size_t i = 0; i < 7; ++i) {
        typeKeys(boxWidget(econ::kValueBoxes[i]), "2.5");
        retype(boxWidget(econ::kPriceBoxes[i]), in[econ::kPriceBoxes[i]]);
    }
    dialogs.answer(Answer::Ok);
    calculate();
    EXPECT_EQ(dialogs.texts(), QStringList{econ::kDrawingFailureMessage});
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(box(EconBox::PRFore), "#DIV/0!");
    for (const char* b : {"G1", "G2", "G3", "PrintEconGraph", "OkcalBtn", "Graphpageshow",
                          "graphpagebtn", "MnlGraph", "GraphType"})
        EXPECT_TRUE(on(b)) << b;
    EXPECT_EQ(defaultButton(f), button("OkcalBtn"));
    EXPECT_EQ(graph(1)->model().drawMode(), ChartModel::kDraw);
    EXPECT_EQ(graph(3)->model().drawMode(), ChartModel::kDraw);
    EXPECT_FALSE(graph(2)->model().hasData());
    EXPECT_EQ(graph(2)->model().yAxisStyle(), ChartModel::kGivenRange);
    EXPECT_TRUE(status.isEmpty());

    // The forecast's transfers draw nothing.
    button("G2")->click();
    dialogs.forget();
    dialogs.answer(Answer::Ok).answer(Answer::Ok);
    button("graphpagebtn")->click();
    button("OkcalBtn")->click();
    EXPECT_EQ(dialogs.texts(),
              QStringList({econ::kDrawingFailureMessage, econ::kDrawingFailureMessage}));
    EXPECT_EQ(graphPageStore(GraphPageId::Graphpage).firstFreeSlot(), 1);
    EXPECT_FALSE(graphPageStore(GraphPageId::Graphpage).slot(1).hasData());
    EXPECT_FALSE(summaryStore().content().econGraph.hasData());
    EXPECT_TRUE(f->isVisible());
    // The trend's one goes through.
    button("G3")->click();
    button("graphpagebtn")->click();
    EXPECT_EQ(graphPageStore(GraphPageId::Graphpage).firstFreeSlot(), 2);
    button("OkcalBtn")->click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(summaryStore().content().econGraph.drawMode(), ChartModel::kDraw);
}

TEST_F(EconWindow, ManualGraphRedrawsInTheModeTheBoxesShow) {
    typeGrowth();
    calculate();
    button("G3")->click();
    EXPECT_TRUE(graph(1)->isHidden() && graph(2)->isHidden() && !graph(3)->isHidden());
    status.clear();
    button("MnlGraph")->click();
    EXPECT_EQ(graph(3)->model().label(8), "2.08928571428571");
    EXPECT_TRUE(bold(1) && !bold(3));
    EXPECT_FALSE(graph(1)->isHidden());
    EXPECT_EQ(status, QStringList{econ::kTransferHint});
    EXPECT_FALSE(MousePointer::isBusy());

    retype(line("ValLine"), "3.3");
    ASSERT_TRUE(on("MnlGraph"));
    button("MnlGraph")->click();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(graph(k)->model().label(8), "3.3") << k;
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(EconWindow, GraphTypeStepsTheThreeChartsAndStartsAgainWhereRefused) {
    typeGrowth();
    calculate();
    for (int want : {1, 2, 3, 0, 1}) {
        button("GraphType")->click();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(graph(k)->model().graphType(), want) << k;
    }
    EXPECT_TRUE(dialogs.asked().empty());
    // Stopped by the guard, the type still changes but nothing is redrawn.
    retype(combo("ComboCountry"), "");
    dialogs.answer(Answer::Ok);
    const QString title = graph(1)->model().graphTitle();
    button("GraphType")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{econ::kNoCountryMessage});
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(graph(k)->model().graphType(), 2) << k;
    EXPECT_EQ(graph(1)->model().graphTitle(), title);
}

// What the charts show, not only what they were told: each press shows the
// next kind on all three charts, in a new picture; Manual Graph and a new
// Calculate draw the same boxes in the kind reached.
TEST_F(EconWindow, GraphTypeShowsEachKindOnScreen) {
    typeGrowth();
    calculate();
    for (int k = 1; k <= 3; ++k) ASSERT_EQ(shownKind(*graph(k)), "line") << k;
    QImage before = picture(*graph(1));
    for (const char* kind : {"bar", "scatter", "spline", "line", "bar"}) {
        button("GraphType")->click();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(shownKind(*graph(k)), kind) << k;
        const QImage now = picture(*graph(1));
        EXPECT_NE(now, before) << kind;
        before = now;
        grabToPng(f, QStringLiteral("econform-graphtype-%1").arg(kind));
    }
    button("MnlGraph")->click();
    calculate();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(shownKind(*graph(k)), "bar") << k;
    EXPECT_EQ(picture(*graph(1)), before);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(EconWindow, PrintShowsOnlyTheBoldChartAndFailsSilently) {
    QTemporaryDir dir;
    int printed = 0;
    bool onlyThird = false;
    Printing::setPrinterFactory([&] {
        ++printed;
        onlyThird = graph(1)->isHidden() && graph(2)->isHidden() && !graph(3)->isHidden();
        return test::pdfPrinter(dir.path() + "/econ.pdf");
    });
    typeGrowth();
    calculate();
    button("G3")->click();
    button("PrintEconGraph")->click();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(onlyThird);
    Printing::setPrinterFactory([&] {
        ++printed;
        return std::unique_ptr<QPrinter>();
    });
    button("PrintEconGraph")->click();
    EXPECT_EQ(printed, 2);
    EXPECT_TRUE(dialogs.asked().empty());
    Printing::setPrinterFactory(nullptr);
}

// What each of the fourteen boxes can hold that is no number, and ValLine's
// cases: each ends in a message, a disabled button or a correct result, and
// the shared store is written whole or not at all.
TEST_F(EconWindow, BadInputEndsInAMessageADisabledButtonOrAResult) {
    const QStringList bad{" ",    "abc",   "1e400", "\"",     "#DIV/0!", "#VALUE!",
                          "#N/A", "#NUM!", "#REF!", "#NAME?", "#NULL!"};
    for (EconBox target : {EconBox::VL4, EconBox::CurVL, EconBox::PR3, EconBox::CurPR}) {
        for (const QString& text : bad) {
            const std::string what = econ::boxInfo(target).name + (" " + text.toStdString());
            typeGrowth();
            restoreBox(target, text);
            ASSERT_TRUE(on("calculate")) << what;
            DECVAL.Trend.prices(7) = PriceSeries{};
            dialogs.forget();
            dialogs.answer(Answer::Ok);
            calculate();
            EXPECT_EQ(dialogs.texts(), QStringList{econ::kDrawingFailureMessage}) << what;
            const PriceSeries& r = DECVAL.Trend.prices(7);
            const bool whole = r.Last1 == TaggedValue::text(box(EconBox::PR6)) &&
                               r.Last6 == TaggedValue::text(box(EconBox::PR1));
            EXPECT_TRUE(whole) << what;
            EXPECT_TRUE(on("OkcalBtn")) << what;
            // Nothing draws what is no number.
            dialogs.forget();
            dialogs.answer(Answer::Ok).answer(Answer::Ok);
            button("graphpagebtn")->click();
            button("OkcalBtn")->click();
            EXPECT_EQ(dialogs.pending(), 0) << what;
            EXPECT_EQ(graphPageStore(GraphPageId::Graphpage).firstFreeSlot(), 1) << what;
            EXPECT_TRUE(f->isVisible()) << what;
        }
    }
    // An empty box: no Calculate at all.
    typeGrowth();
    restoreBox(EconBox::PR5, "");
    EXPECT_FALSE(on("calculate"));

    struct NextValue {
        const char* valLine;
        bool drawn;
    };
    for (const NextValue& n : {NextValue{"", true}, NextValue{" ", false}, NextValue{"0", true},
                               NextValue{"3.25", true}}) {
        typeGrowth();
        retype(line("ValLine"), n.valLine);
        dialogs.forget();
        if (!n.drawn)
            dialogs.answer(Answer::Ok);
        calculate();
        EXPECT_EQ(dialogs.asked().empty(), n.drawn) << n.valLine;
        EXPECT_EQ(line("ValFore")->isHidden(), *n.valLine != '\0') << n.valLine;
        EXPECT_EQ(graph(1)->model().drawMode() == ChartModel::kDraw && graph(1)->model().hasData(),
                  n.drawn)
            << n.valLine;
    }
    // A chosen country with an empty period and indicator still calculates,
    // storing nothing.
    typeGrowth();
    retype(combo("ComboPeriode"), "");
    retype(combo("ComboEconomic"), "");
    const TrendStores before = DECVAL.Trend;
    calculate();
    EXPECT_TRUE(DECVAL.Trend == before);
    EXPECT_EQ(graph(1)->model().graphTitle(), "Japan   Analysis (Est 1)");
}

// The confirmation's step: the pattern, the price, the pair again. Emptying
// the list leaves its text, so a chosen country stays and the panel keeps its
// caption; only an empty text becomes the first country, and that change
// rebuilds the caption from the three lists.
TEST_F(EconWindow, ThePriceConfirmationSpreadsIntoTheWindow) {
    EXPECT_EQ(panel(f), "Japan Economical Analysis") << "the load caption until confirmed";
    f->confirmPrice({"1.2", "###,###,###.##", "Japan", "Germany", "JPY", "EUR"});
    EXPECT_EQ(combo("ComboCountry")->currentText(), "Japan");
    EXPECT_EQ(panel(f), "Japan Economical Analysis") << "no list changed";
    retype(combo("ComboCountry"), "USA");
    f->confirmPrice({"1.23456", "###,###,###.##", "Japan", "Germany", "JPY", "EUR"});
    EXPECT_EQ(masked("CurPR")->value(), "1.23456");
    EXPECT_EQ(masked("CurPR")->format(), "###,###,###.##");
    EXPECT_EQ(masked("PR6")->format(), "###,###,###.##");
    QComboBox* country = combo("ComboCountry");
    ASSERT_EQ(country->count(), 2);
    EXPECT_EQ(country->itemText(0), "Germany");
    EXPECT_EQ(country->itemText(1), "Japan");
    EXPECT_EQ(country->currentText(), "USA");
    EXPECT_EQ(panel(f), "USA Monthly Economical Growth Analysis");
    retype(combo("ComboPeriode"), "Daily");
    erase(country);
    f->confirmPrice({"1.23", "###,###,###.##", "Germany", "Japan", "EUR", "JPY"});
    EXPECT_EQ(country->currentText(), "Germany");
    EXPECT_EQ(panel(f), "Germany Daily Economical Growth Analysis");
    EXPECT_EQ(country->count(), 2);
}

TEST_F(EconWindow, TheResetEmptiesTheWindowAndBeforeOpeningKeepsTheCurrentValues) {
    typeGrowth();
    calculate();
    f->clearCharts();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(graph(k)->drawMode(), ChartModel::kClear) << k;
    f->resetWindow(true);
    EXPECT_EQ(box(EconBox::CurVL), "3.0");
    EXPECT_EQ(box(EconBox::CurPR), "1.0912");
    EXPECT_EQ(box(EconBox::VL6), "");
    // Each list text emptied rebuilt the caption after it was emptied.
    EXPECT_EQ(panel(f), "   Analysis");
    f->resetWindow(false);
    for (EconBox b : econ::allBoxes()) EXPECT_EQ(box(b), "") << econ::boxInfo(b).name;
    EXPECT_TRUE(line("ValFore")->isHidden());
    for (const char* b : {"G1", "G2", "G3", "calculate", "MnlGraph", "OkcalBtn", "PrintEconGraph",
                          "Graphpageshow", "graphpagebtn"})
        EXPECT_FALSE(on(b)) << b;
    EXPECT_TRUE(on("GraphType"));
    EXPECT_EQ(panel(f), "");  // the list texts were empty already
    EXPECT_EQ(combo("ComboCountry")->currentText(), "");
    EXPECT_EQ(combo("ComboCountry")->count(), 0);
    EXPECT_EQ(combo("ComboPeriode")->currentText(), "");
    EXPECT_EQ(combo("ComboPeriode")->count(), 10);
    EXPECT_EQ(combo("ComboEconomic")->count(), 19);
}

// The file's restore: ValLine first, so the two estimates after it stay
// filled but hidden until the next activation shows them.
TEST_F(EconWindow, TheFileRestoresInOrderAndTheNextShowingShowsTheMode) {
    typeGrowth();
    calculate();
    const EconFileContent saved = f->fileContent();
    EXPECT_EQ(saved.caption, "Japan 3 Monthly Economical Growth Analysis");
    EXPECT_EQ(saved.boxes[std::size_t(EconBox::ValTrend)], "2.08928571428571");
    f->resetWindow(false);
    f->hide();
    f->restoreFromFile(saved, "###,###,###.####", "Japan", "USA");
    EXPECT_EQ(panel(f), "Japan 3 Monthly Economical Growth Analysis");
    for (EconBox b : econ::allBoxes())
        EXPECT_EQ(box(b), saved.boxes[std::size_t(b)]) << econ::boxInfo(b).name;
    EXPECT_TRUE(line("ValFore")->isHidden() && line("ValTrend")->isHidden());
    EXPECT_EQ(combo("ComboCountry")->count(), 2);
    EXPECT_EQ(combo("ComboCountry")->currentText(), "Japan");
    EXPECT_TRUE(on("calculate"));
    EXPECT_FALSE(on("MnlGraph"));
    f->show();
    EXPECT_FALSE(line("ValFore")->isHidden() || line("ValTrend")->isHidden());
    EXPECT_TRUE(on("MnlGraph"));
    EXPECT_EQ(f->focusWidget(), button("CancelBtn"));
    // Activation with only one of the two filled hides both, texts kept.
    f->hide();
    line("ValTrend")->clear();
    f->show();
    EXPECT_TRUE(line("ValFore")->isHidden());
    EXPECT_EQ(line("ValFore")->text(), "3.11428571428571");
}

}  // namespace
