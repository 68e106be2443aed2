// The technical window, offscreen, as a user drives it: its controls, the
// periods, Calculate through the real valsorin-sheet, Next and Last Value,
// the hint, the default button, the failures, the reset.
#include "platform/dialogs.h"
#include "platform/pointer.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "results/chartview.h"
#include "state/analysisreset.h"
#include "state/graphpagestore.h"
#include "state/periods.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"
#include "support/pdf_printer.h"
#include "technical/techform_fixture.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

using namespace vs;
using namespace vs::test;

namespace {

using TechWindow = TechWindowFixture;
using Kind = TaggedValue::Kind;

// --- The window as it is built --------------------------------------------------

struct Placed {
    const char* name;
    double left, top, width, height;
    const char* caption;  // nullptr: a control without one
};

// Places in the window's client area, in twips.
const Placed kPlaces[] = {
    {"TechLabel", 120, 120, 5655, 375, nullptr},
    {"KLPlbl", 5760, 240, 1575, 255, "Historical Move to"},
    {"KLP", 7320, 120, 975, 375, nullptr},
    {"Image1", 8640, 120, 495, 495, nullptr},
    {"Periode", 120, 480, 1575, 2160, nullptr},
    {"CancelBtn", 1800, 600, 495, 375, "&C"},
    {"Lastval", 1800, 1080, 1095, 375, "&Last Value"},
    {"nextbtn", 1800, 1560, 1095, 375, "&Next"},
    {"calculate", 1800, 2040, 1095, 375, "C&alculate"},
    {"Label4", 8640, 720, 735, 240, "Linest"},
    {"LinestValue", 8640, 960, 735, 285, nullptr},
    {"Techline", 8640, 1080, 735, 375, nullptr},
    {"Label2", 8640, 1440, 735, 240, "Forecast"},
    {"techfore", 8640, 1680, 735, 285, nullptr},
    {"Label3", 8640, 2160, 735, 240, "Trend"},
    {"techtrend", 8640, 2400, 735, 285, nullptr},
    {"Label5", 8640, 2880, 735, 240, "Average"},
    {"techave", 8640, 3120, 735, 285, nullptr},
    {"Graph1", 3000, 3600, 6375, 2895, nullptr},
    {"Techpagebtn", 120, 5160, 2775, 375, "&Transfer to Technical Graph Page"},
    {"TechOk", 120, 5640, 2775, 375, "&Ok Transfer to Summary"},
    {"Printformbtn", 120, 6120, 1335, 375, "&Print Form"},
    {"GraphType", 1560, 6120, 1335, 375, "Graph Type"},
    {"LTRlabel", 120, 2760, 1575, 285, "Last Top Rsi"},
    {"LTPlabel", 120, 3000, 1575, 285, "Last Top Price"},
    {"LBRlabel", 120, 3240, 1575, 285, "Last Bottom Rsi"},
    {"LBPlabel", 120, 3480, 1575, 285, "Last Bottom Price"},
    {"LRlabel", 120, 3720, 1575, 285, "Last Rsi"},
    {"Label1", 120, 3960, 1575, 285, "Last Price"},
    {"CRlabel", 120, 4200, 1575, 285, "Current Rsi"},
    {"CPlabel", 120, 4440, 1575, 285, "Current Price"},
    {"LastTopRSI", 1920, 2760, 855, 285, nullptr},
    {"LastTopPrize", 1920, 3000, 855, 285, nullptr},
    {"LastBtmRSI", 1920, 3240, 855, 285, nullptr},
    {"LastBtmPrize", 1920, 3480, 855, 285, nullptr},
    {"LastRSI", 1920, 3720, 855, 285, nullptr},
    {"LastPrize", 1920, 3960, 855, 285, nullptr},
    {"CurRSI", 1920, 4200, 855, 285, nullptr},
    {"Panel3D1", 1920, 4440, 855, 615, nullptr},
    {"CurPrize", 1920, 4440, 855, 285, nullptr},
    {"TVAL", 1920, 4680, 855, 375, nullptr},
    {"Movelbl", 120, 4680, 1575, 375, nullptr},
};

TEST_F(TechWindow, EveryControlAtItsPlaceWithItsCaptionAndFont) {
    EXPECT_EQ(t->windowTitle(), "Technical Analysis");
    EXPECT_EQ(t->size(), QSize(twipsToPixels(9495), twipsToPixels(6615)));
    EXPECT_EQ(t->minimumSize(), t->maximumSize());  // a fixed border
    EXPECT_FALSE(t->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(t->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(t->font().bold());
    for (const Placed& p : kPlaces) {
        QWidget* c = control<QWidget>(t, p.name);
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(QRect(c->mapTo(t, QPoint(0, 0)), c->size()),
                  twipsRect(p.left, p.top, p.width, p.height))
            << p.name;
        if (!p.caption)
            continue;
        if (auto* b = qobject_cast<QPushButton*>(c))
            EXPECT_EQ(b->text(), p.caption) << p.name;
        else
            EXPECT_EQ(static_cast<QLabel*>(c)->text(), p.caption) << p.name;
    }
    for (int n = 0; n < kPeriodCount; ++n)
        EXPECT_EQ(QRect(moving(n)->pos(), moving(n)->size()), twipsRect(3000, 600, 5535, 2895));
    // Arial 8.25 on the controls, bold on the estimates and their captions.
    for (const char* name : {"CancelBtn", "TechOk", "LTRlabel", "CurRSI", "Periode", "KLPlbl"}) {
        const QFont f = control<QWidget>(t, name)->font();
        EXPECT_EQ(f.family(), "Arial") << name;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25) << name;
        EXPECT_FALSE(f.bold()) << name;
    }
    for (const char* name : {"Label4", "LinestValue", "Label2", "techfore", "techave"})
        EXPECT_TRUE(control<QWidget>(t, name)->font().bold()) << name;
    for (const char* name : {"KLP", "KLPlbl", "Techline"})
        EXPECT_TRUE(control<QWidget>(t, name)->isHidden()) << name;
    EXPECT_FALSE(lbl("LTRlabel")->frameShape() == QFrame::NoFrame);
    EXPECT_EQ(lbl("LTRlabel")->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(box("TVAL")->isReadOnly());
}

TEST_F(TechWindow, TheMainWindowsLoadMadeItAndChoseTheFirstPeriod) {
    ASSERT_EQ(periode()->count(), kPeriodCount);
    for (int n = 0; n < kPeriodCount; ++n)
        EXPECT_EQ(periode()->item(n)->text(), period(n).listText);
    EXPECT_EQ(chosen(), 0);
    // No pair yet: the codes are empty.
    EXPECT_EQ(lbl("TechLabel")->text(), " -  5 Minute Technical Analysis");
    for (const char* name : {"CurRSI", "LastRSI", "LastTopRSI", "LastBtmRSI"})
        EXPECT_EQ(box(name)->format(), "##.##") << name;
    EXPECT_EQ(box("LastPrize")->format(), "");
    for (const char* name : {"CurPrize", "CurRSI", "LastPrize", "LastRSI", "LastTopRSI",
                             "LastTopPrize", "LastBtmRSI", "LastBtmPrize"})
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    struct State {
        const char* button;
        bool enabled;
    };
    for (State s : {State{"CancelBtn", true},
                    {"Lastval", true},
                    {"nextbtn", true},
                    {"calculate", false},
                    {"Techpagebtn", false},
                    {"TechOk", false},
                    {"Printformbtn", true},
                    {"GraphType", false}})
        EXPECT_EQ(btn(s.button)->isEnabled(), s.enabled) << s.button;
    EXPECT_EQ(defaultButton(t), btn("CancelBtn"));
    EXPECT_TRUE(moving(0)->isBlank());
    EXPECT_EQ(frontMovingChart(), 0);
}

TEST_F(TechWindow, TheConfirmationGivesPatternsAndPriceAndChoosesPeriodZeroAgain) {
    // The hint of the stored turning prices before a last close is known.
    DECVAL.Tech.period(0).LastTopPrize = TaggedValue::text("1.25");
    DECVAL.Tech.period(0).LastBtmPrize = TaggedValue::text("1.10");
    startAnalysis("1.2320");
    const QString pattern = "###,###,###.####";
    for (const char* name : {"LastTopPrize", "LastBtmPrize", "LastPrize", "CurPrize", "TVAL"})
        EXPECT_EQ(box(name)->format(), pattern) << name;
    EXPECT_EQ(box("CurPrize")->value(), "1.2345");
    EXPECT_EQ(chosen(), 0);
    // Only the period's click writes the title: it ran although period 0
    // was chosen already.
    EXPECT_EQ(lbl("TechLabel")->text(), "US$ - JPY 5 Minute Technical Analysis");
    EXPECT_EQ(box("LastTopPrize")->value(), "1.25");
    // The selection came before the last close was stored: the hint still
    // points as it did with none (0 below the pivot: the last top).
    EXPECT_FALSE(box("KLP")->isHidden());
    EXPECT_EQ(box("KLP")->value(), "1.25");
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("1.2320"));
    // The next period choice uses it: above the pivot, the last bottom.
    t->selectPeriod(0);
    EXPECT_EQ(box("KLP")->value(), "1.1");
    EXPECT_FALSE(lbl("KLPlbl")->isHidden());
}

// --- Qt's differences ---------------------------------------------------------------

TEST_F(TechWindow, ChoosingTheChosenPeriodRunsItsClickAnyway) {
    startAnalysis();
    retype(box("CurRSI"), "77");
    retype(box("CurPrize"), "9.9");
    btn("Lastval")->setEnabled(false);
    t->selectPeriod(0);
    EXPECT_EQ(box("CurRSI")->value(), "");
    EXPECT_EQ(box("CurPrize")->value(), "1.2345");
    EXPECT_TRUE(btn("Lastval")->isEnabled());
}

TEST_F(TechWindow, CtrlClickNeverLeavesTheListWithoutAPeriod) {
    startAnalysis();
    showWindow();
    clickPeriod(3);
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(lbl("TechLabel")->text(), "US$ - JPY Hourly Technical Analysis");
    EXPECT_EQ(frontMovingChart(), 3);
    clickPeriod(3, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 3);
    periode()->setFocus();
    QTest::keyClick(periode(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 3);
    EXPECT_TRUE(box("CurRSI")->isEnabled());
    EXPECT_EQ(lbl("TechLabel")->text(), "US$ - JPY Hourly Technical Analysis");
    // The keys move the choice as a click does, with the click's behaviour.
    QTest::keyClick(periode(), Qt::Key_Down);
    EXPECT_EQ(chosen(), 4);
    EXPECT_EQ(frontMovingChart(), 4);
}

TEST_F(TechWindow, EnterPressesCancelUntilTechOkTakesTheRoleAndThenOnlyTechOk) {
    startAnalysis();
    showWindow();
    // Before all ten periods have a target, Enter in a box hides the window.
    retype(box("CurRSI"), "5");
    QTest::keyClick(box("CurRSI"), Qt::Key_Return);
    EXPECT_TRUE(t->isHidden());
    showWindow();
    calculateAll();
    ASSERT_TRUE(btn("TechOk")->isEnabled());
    EXPECT_EQ(defaultButton(t), btn("TechOk"));
    // A typed change disables TechOk; Enter then does nothing at all.
    retype(box("CurRSI"), "36");
    EXPECT_FALSE(btn("TechOk")->isEnabled());
    EXPECT_TRUE(btn("calculate")->isEnabled());
    QTest::keyClick(box("CurRSI"), Qt::Key_Return);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(summaryStore().content().techniGraph.drawMode() == ChartModel::kClear);
    btn("calculate")->click();
    ASSERT_TRUE(btn("TechOk")->isEnabled());
    QTest::keyClick(box("CurRSI"), Qt::Key_Return);
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(summaryStore().content().techniGraph.drawMode(), ChartModel::kDraw);
}

TEST_F(TechWindow, CancelHidesAndKeepsEverythingEscapeAndTheCloseBoxDoNothing) {
    startAnalysis();
    throughTechButton([&] {
        EXPECT_EQ(t->focusWidget(), btn("CancelBtn"));
        retype(box("CurRSI"), "55");
        retype(line("LinestValue"), "1.3");
        QTest::keyClick(box("CurRSI"), Qt::Key_Escape);
        EXPECT_TRUE(t->isVisible());
        t->close();
        EXPECT_TRUE(t->isVisible());
        btn("CancelBtn")->click();
        EXPECT_TRUE(t->isHidden());
    });
    EXPECT_EQ(Modal::depth(), 0);
    throughTechButton([&] {
        EXPECT_EQ(box("CurRSI")->value(), "55");
        EXPECT_EQ(line("LinestValue")->text(), "1.3");
        EXPECT_EQ(chosen(), 0);
        // Every showing starts on the "&C" button.
        EXPECT_EQ(t->focusWidget(), btn("CancelBtn"));
        btn("CancelBtn")->click();
    });
}

// --- Calculate ------------------------------------------------------------------------

// What the spreadsheet works out for the technical sheet: the RSIs on the
// steps 1 to 3, the prices on the RSIs.
struct Line {
    double slope = 0;
    double intercept = 0;
};
Line fit(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / double(x.size());
        my += y[i] / double(y.size());
    }
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    return {sxy / sxx, my - sxy / sxx * mx};
}
struct Estimates {
    double forecast, linest, trend, average;
};
Estimates expectedEstimates(const Typed& p, bool up, double cp) {
    auto n = [](const char* text) { return num::leadingNumber(QString::fromLatin1(text)); };
    const std::vector<double> b = {n(up ? p.lastBtmRsi : p.lastTopRsi), n(p.lastRsi), n(p.curRsi)};
    const std::vector<double> c = {n(up ? p.lastBtmPrize : p.lastTopPrize), n(p.lastPrize), cp};
    const double b4 = fit({1, 2, 3}, b).slope + b[2];
    const Line price = fit(b, c);
    return {price.intercept + price.slope * b4, price.slope, price.intercept + price.slope * b[0],
            (c[0] + c[1] + c[2]) / 3};
}
void expectNear(const QString& text, double want, const char* what) {
    const double got = num::leadingNumber(text);
    EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::abs(want)))
        << what << " " << text.toStdString();
}

TEST_F(TechWindow, ABuyAndASellThroughTheSheet) {
    startAnalysis();
    calculatePeriod(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(lbl("Movelbl")->text(), "Up to");
    EXPECT_EQ(k->status(),
              "From 5 Minute moving periode technical Analysis I recomanded you to\r\n"
              "Buy to 1.2518 ( Next move = 1.2363, Liquidation at = 1.2512 For Safety)");
    const Technical& s = DECVAL.Tech;
    EXPECT_EQ(s.period(0).Target, TaggedValue::text("1.25176357142857"));
    EXPECT_EQ(s.period(0).CurPrize, TaggedValue::text("1.2345"));
    EXPECT_EQ(s.period(0).LastPrize, TaggedValue::text("1.2340"));
    EXPECT_EQ(s.period(0).UpDistance.kind(), Kind::Double);
    EXPECT_NEAR(s.period(0).UpDistance.toNumber(), 0.00176357142857, 1e-14);
    EXPECT_EQ(s.period(0).DownDistance.kind(), Kind::Double);
    EXPECT_NEAR(s.period(0).DownDistance.toNumber(), 0.012345, 1e-15);
    EXPECT_EQ(s.target(0).DownTarget.kind(), Kind::Double);
    EXPECT_NEAR(s.target(0).DownTarget.toNumber(), 1.187655, 1e-15);
    // The spreadsheet's four estimates as the boxes received them.
    const Estimates up = expectedEstimates(kPeriods[0], true, 1.2345);
    expectNear(s.estimate(0).Forecast.toText(), up.forecast, "forecast");
    expectNear(s.estimate(0).Linest.toText(), up.linest, "linest");
    expectNear(s.estimate(0).Trend.toText(), up.trend, "trend");
    expectNear(s.estimate(0).Average.toText(), up.average, "average");
    EXPECT_EQ(s.estimate(0).LinestValue.kind(), Kind::Double);
    EXPECT_NEAR(s.estimate(0).LinestValue.toNumber(),
                1.2345 + num::leadingNumber(s.estimate(0).Linest.toText()), 1e-14);
    // Nothing was stored before: the previous target and inputs are empty.
    EXPECT_EQ(s.lastInput(0).Target, TaggedValue::real(0));
    EXPECT_TRUE(s.lastInput(0).CurRsi.isEmpty());
    // The period's chart; the next period chosen, its boxes empty, the
    // focus on its RSI.
    EXPECT_EQ(moving(0)->drawMode(), ChartModel::kDraw);
    EXPECT_EQ(moving(0)->model().graphTitle(), "5 mnt Technical moving Analysis");
    EXPECT_EQ(moving(0)->model().legend(1), "1.2");
    EXPECT_EQ(moving(0)->model().legend(6), "1.2518");
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(frontMovingChart(), 1);
    EXPECT_EQ(t->focusWidget(), box("CurRSI"));
    EXPECT_EQ(box("TVAL")->value(), "");
    EXPECT_EQ(line("techfore")->text(), "");
    EXPECT_FALSE(btn("TechOk")->isEnabled());
    EXPECT_FALSE(MousePointer::isBusy());
    // Back on 5 Minute: the boxes show what Calculate left.
    t->selectPeriod(0);
    EXPECT_EQ(box("TVAL")->value(), "1.25176357142857");
    EXPECT_EQ(box("TVAL")->text(), "1.2518");
    EXPECT_EQ(line("techfore")->text(), s.estimate(0).Forecast.toText());
    EXPECT_EQ(line("LinestValue")->text(), s.estimate(0).LinestValue.toText());
    EXPECT_EQ(lbl("Movelbl")->text(), "Up to");

    // 15 Minute sells: the target keeps its decimals.
    t->selectPeriod(1);
    calculatePeriod(1);
    EXPECT_EQ(lbl("Movelbl")->text(), "Down to");
    EXPECT_EQ(s.period(1).Target, TaggedValue::text("1.19177"));
    EXPECT_EQ(k->status(),
              "From 15 Minute moving periode technical Analysis I recomanded you to\r\n"
              "Sell to 1.1918 (Next move = 1.2263, Liquidation at = 1.1942 For Safety)");
    const Estimates down = expectedEstimates(kPeriods[1], false, 1.2345);
    expectNear(s.estimate(1).Forecast.toText(), down.forecast, "forecast");
    expectNear(s.estimate(1).Trend.toText(), down.trend, "trend");
    EXPECT_NEAR(s.estimate(1).LinestValue.toNumber(),
                1.2345 - num::leadingNumber(s.estimate(1).Linest.toText()), 1e-14);
    const ChartModel& sell = moving(1)->model();
    EXPECT_EQ(sell.label(1), "Last top Prize");
    EXPECT_EQ(sell.legend(3), "1.2263");  // the next move
    EXPECT_EQ(sell.legend(5), "1.1942");  // the safety level
    EXPECT_DOUBLE_EQ(sell.yAxisMin(), 1.19177);

    // A buy in a later period: no blank after the parenthesis.
    calculatePeriod(2);
    EXPECT_TRUE(
        k->status().endsWith("Buy to 1.2621 (Next move = 1.2366, Liquidation at = "
                             "1.2615 For Safety)"))
        << k->status().toStdString();
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TechWindow, EqualRsisAskAndStoreNothing) {
    startAnalysis();
    const Technical before = DECVAL.Tech;
    k->setStatus("before");
    for (const char* last : {"55", "55.00"}) {
        typePeriod({"55", last, "70", "1.25", "30", "1.2", "1.2340"});
        dialogs.answer(Answer::Ok);
        btn("calculate")->click();
        ASSERT_EQ(dialogs.asked().size(), 1u) << last;
        EXPECT_EQ(dialogs.asked()[0].text, "I still don't know the direction of moving prize");
        EXPECT_EQ(dialogs.asked()[0].title, "Calculating Confuse");
        EXPECT_EQ(dialogs.asked()[0].icon, Icon::Critical);
        dialogs.forget();
        EXPECT_EQ(DECVAL.Tech.TechPeriods, before.TechPeriods);
        EXPECT_EQ(DECVAL.Tech.TechLastInputs, before.TechLastInputs);
        EXPECT_EQ(DECVAL.Tech.TechEstimates, before.TechEstimates);
        EXPECT_EQ(DECVAL.Tech.TechTargets, before.TechTargets);
        EXPECT_NE(DECVAL.Tech.WorkUpDistance, before.WorkUpDistance);
        EXPECT_EQ(chosen(), 0);
        EXPECT_TRUE(moving(0)->isBlank());
        EXPECT_EQ(box("TVAL")->value(), "");
        EXPECT_EQ(k->status(), "before");
        EXPECT_FALSE(MousePointer::isBusy());
    }
}

TEST_F(TechWindow, AFailedExchangeStoresWhatTheBoxesKept) {
    startAnalysis();
    DECVAL.ExcelPath = TaggedValue();
    // A never calculated period shows its Linest value, 0; emptied, it
    // fails the store at its last write.
    EXPECT_EQ(line("LinestValue")->text(), "0");
    retype(line("LinestValue"), "");
    typePeriod(kPeriods[0]);
    dialogs.answer(Answer::Ok).answer(Answer::Ok);
    btn("calculate")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Cannot Found Microsoft Excel. Please Add Micsosoft excel directory in your path.");
    EXPECT_EQ(dialogs.asked()[1].text,
              "Please check all value you already enter. Posible Error on its.");
    EXPECT_EQ(dialogs.asked()[1].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.asked()[1].title, "Valsorin");
    EXPECT_EQ(box("TVAL")->value(), "1.25176357142857");
    EXPECT_TRUE(k->status().startsWith("From 5 Minute"));
    EXPECT_EQ(DECVAL.Tech.period(0).Target, TaggedValue::text("1.25176357142857"));
    EXPECT_EQ(DECVAL.Tech.estimate(0).LinestValue, TaggedValue::int32(0));
    EXPECT_TRUE(moving(0)->isBlank());
    EXPECT_EQ(chosen(), 0);
    EXPECT_FALSE(MousePointer::isBusy());
    dialogs.forget();

    // With a number left in the Linest value box the period is stored as
    // the boxes stand and the analysis moves on.
    retype(line("LinestValue"), "1.2");
    retype(line("techfore"), "old");
    dialogs.answer(Answer::Ok);
    btn("calculate")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(DECVAL.Tech.estimate(0).Forecast, TaggedValue::text("old"));
    EXPECT_EQ(DECVAL.Tech.estimate(0).LinestValue, TaggedValue::real(1.2));
    EXPECT_EQ(moving(0)->drawMode(), ChartModel::kDraw);
    EXPECT_EQ(chosen(), 1);
}

TEST_F(TechWindow, AfterTheAnalysisCompletedAFailureClosesTheTransfersAndEqualRsisDoNot) {
    startAnalysis();
    calculateAll();
    ASSERT_FALSE(HasFatalFailure());
    // Equal RSIs change none of the transfer buttons.
    retype(box("CurRSI"), "42");
    dialogs.answer(Answer::Ok);
    btn("calculate")->click();
    ASSERT_EQ(dialogs.texts(), QStringList{"I still don't know the direction of moving prize"});
    dialogs.forget();
    EXPECT_TRUE(btn("Techpagebtn")->isEnabled());
    EXPECT_TRUE(btn("GraphType")->isEnabled());
    // A failure disables the three and leaves the default button and the
    // selection: no spreadsheet, and no Linest value left to store.
    DECVAL.ExcelPath = TaggedValue();
    retype(box("CurRSI"), "35");
    retype(line("LinestValue"), "");
    dialogs.answer(Answer::Ok).answer(Answer::Ok);
    btn("calculate")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text,
              "Please check all value you already enter. Posible Error on its.");
    for (const char* b : {"TechOk", "Techpagebtn", "GraphType"})
        EXPECT_FALSE(btn(b)->isEnabled()) << b;
    EXPECT_TRUE(btn("Lastval")->isEnabled());
    EXPECT_EQ(defaultButton(t), btn("TechOk"));
    EXPECT_EQ(chosen(), 9);
    EXPECT_FALSE(MousePointer::isBusy());
}

TEST_F(TechWindow, WhatTheBoxesHoldDecidesCalculateAndNothingBreaksIt) {
    startAnalysis();
    struct Case {
        const char* box;
        const char* text;
        bool enabled;
    };
    // A price counts when it is a number above 0 as a whole, an RSI when
    // its leading number is above 0.
    const Case cases[] = {
        {"LastTopPrize", "1,320", true},
        {"LastTopPrize", "1,2345", false},
        {"LastTopPrize", "1.25x", false},
        {"LastTopPrize", "abc", false},
        {"LastTopPrize", "0", false},
        {"LastTopPrize", "-1.25", false},
        {"LastTopPrize", "", false},
        {"LastTopPrize", "   ", false},
        {"LastTopPrize", "@sum(1)", false},
        {"CurPrize", "0.0001", true},
        {"CurRSI", "50%", true},
        {"CurRSI", "6O", true},
        {"CurRSI", "150", true},
        {"CurRSI", "0.0001", true},
        {"CurRSI", "abc", false},
        {"CurRSI", "0", false},
        {"CurRSI", "-5", false},
        {"CurRSI", "", false},
        // The last price, which only the sheet reads, counts as a price.
        {"LastPrize", "1.2340", true},
        {"LastPrize", "1,320", true},
        {"LastPrize", "", false},
        {"LastPrize", "abc", false},
        {"LastPrize", "1,2345", false},
        {"LastPrize", "1e400", false},
        {"LastPrize", "0", false},
    };
    for (const Case& c : cases) {
        typePeriod(kPeriods[0]);
        retype(box("CurPrize"), "1.2345");
        retype(box(c.box), QString::fromLatin1(c.text));
        EXPECT_EQ(btn("calculate")->isEnabled(), c.enabled) << c.box << " \"" << c.text << '"';
    }
    typePeriod(kPeriods[0]);
    box("LastPrize")->setValue(QString(10000, u'9'));
    EXPECT_FALSE(btn("calculate")->isEnabled()) << "ten thousand digits are no double";
    // Any change of the last price closes the transfer, as the other boxes'.
    btn("TechOk")->setEnabled(true);
    retype(box("LastPrize"), "1.2340");
    EXPECT_FALSE(btn("TechOk")->isEnabled());
    // An RSI beyond a double reads no number; one that makes a distance
    // beyond it fails Calculate with its message, and nothing breaks.
    typePeriod(kPeriods[0]);
    retype(box("CurRSI"), "1e400");
    EXPECT_FALSE(btn("calculate")->isEnabled());
    typePeriod(kPeriods[0]);
    retype(box("LastTopRSI"), "1e-320");
    ASSERT_TRUE(btn("calculate")->isEnabled());
    dialogs.answer(Answer::Ok);
    btn("calculate")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Please check all value you already enter. Posible Error on its.");
    dialogs.forget();
    // A tab cannot be typed into the sheet: the exchange refuses, and the
    // period is stored with the estimates the boxes kept. (An RSI goes in
    // as the number it reads, so only a price can carry one.)
    typePeriod(kPeriods[0]);
    box("LastPrize")->setValue("\t1.2340");
    ASSERT_TRUE(btn("calculate")->isEnabled());
    dialogs.answer(Answer::Ok);
    btn("calculate")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Somer error accure"});
    EXPECT_EQ(DECVAL.Tech.period(0).LastPrize, TaggedValue::text("\t1.2340"));
    EXPECT_EQ(DECVAL.Tech.estimate(0).LinestValue, TaggedValue::real(0));
    EXPECT_EQ(chosen(), 1);
    EXPECT_FALSE(MousePointer::isBusy());
}

// The sheet gets the number each check read: an RSI typed "60%" is 60
// there, as for the recommendation. An answer that is no number (here a
// last price at the edge of a double, which the fit cannot square) fails
// Calculate with its message before anything of the period is stored.
TEST_F(TechWindow, TheSheetTakesWhatTheCheckReadAndAnErrorAnswerStoresNothing) {
    startAnalysis();
    typePeriod(kPeriods[0]);
    retype(box("CurRSI"), "60%");
    retype(box("LastRSI"), "55 RSI");
    retype(box("LastBtmRSI"), "30x");
    ASSERT_TRUE(btn("calculate")->isEnabled());
    btn("calculate")->click();
    EXPECT_TRUE(dialogs.asked().empty());
    const Technical& s = DECVAL.Tech;
    const Estimates up = expectedEstimates(kPeriods[0], true, 1.2345);
    expectNear(s.estimate(0).Forecast.toText(), up.forecast, "forecast");
    expectNear(s.estimate(0).Linest.toText(), up.linest, "linest");
    expectNear(s.estimate(0).Trend.toText(), up.trend, "trend");
    expectNear(s.estimate(0).Average.toText(), up.average, "average");
    EXPECT_EQ(s.period(0).CurRsi, TaggedValue::text("60%")) << "the box's text is stored";
    ASSERT_EQ(chosen(), 1);

    typePeriod(kPeriods[1]);
    retype(box("LastPrize"), "1.7e308");
    ASSERT_TRUE(btn("calculate")->isEnabled());
    const TechPeriod period = s.period(1);
    const TechEstimate estimate = s.estimate(1);
    const TechLastInput last = s.lastInput(1);
    const TechTarget target = s.target(1);
    dialogs.answer(Answer::Ok);
    btn("calculate")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Please check all value you already enter. Posible Error on its.");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(line("techfore")->text(), "#NUM!") << "what the sheet answered is shown";
    EXPECT_TRUE(s.period(1) == period);
    EXPECT_TRUE(s.estimate(1) == estimate);
    EXPECT_TRUE(s.lastInput(1) == last);
    EXPECT_TRUE(s.target(1) == target);
    EXPECT_EQ(moving(1)->drawMode(), ChartModel::kClear);
    EXPECT_EQ(chosen(), 1);
    EXPECT_FALSE(btn("TechOk")->isEnabled());
    EXPECT_FALSE(MousePointer::isBusy());
}

TEST_F(TechWindow, TheTargetIsShownAndNeverTyped) {
    startAnalysis();
    calculatePeriod(0);
    t->selectPeriod(0);
    box("TVAL")->setFocus();
    QTest::keyClicks(box("TVAL"), "9");
    QTest::keyClick(box("TVAL"), Qt::Key_Backspace);
    EXPECT_EQ(box("TVAL")->value(), "1.25176357142857");
}

TEST_F(TechWindow, AfterYearlyTheHighestPeriodWithoutATargetEndsChosen) {
    startAnalysis();
    calculatePeriod(0);
    calculatePeriod(1);
    t->selectPeriod(3);
    for (int n : {3, 4, 5}) calculatePeriod(n);
    t->selectPeriod(7);
    for (int n : {7, 8, 9}) calculatePeriod(n);
    // 2 and then 6 were chosen, each with its click: 6's boxes show.
    EXPECT_EQ(chosen(), 6);
    EXPECT_EQ(lbl("TechLabel")->text(), "US$ - JPY Monthly Technical Analysis");
    EXPECT_EQ(box("CurRSI")->value(), "");
    EXPECT_EQ(frontMovingChart(), 6);
    EXPECT_EQ(t->focusWidget(), box("CurRSI"));
    EXPECT_FALSE(btn("TechOk")->isEnabled());
    for (int n : {6, 2}) {
        t->selectPeriod(n);
        calculatePeriod(n);
    }
    // The last missing period: the charts, the buttons, the selection stays.
    EXPECT_EQ(chosen(), 2);
    for (const char* b : {"TechOk", "Techpagebtn", "GraphType"})
        EXPECT_TRUE(btn(b)->isEnabled()) << b;
    EXPECT_EQ(defaultButton(t), btn("TechOk"));
    EXPECT_EQ(chart("Graph1")->drawMode(), ChartModel::kDraw);
    EXPECT_EQ(chart("Graph1")->model().numSets(), 21);
    EXPECT_EQ(chart("Graph1")->model().legend(1), "Start =1.2345");
    EXPECT_TRUE(sameChart(techGraphStore().content().graph1, chart("Graph1")->model()));
    for (int slot = 1; slot <= GraphPageStore::kSlots; ++slot)
        EXPECT_EQ(graphPageStore(GraphPageId::Techpage).slot(slot).drawMode(), ChartModel::kDraw)
            << slot;
    EXPECT_TRUE(dialogs.asked().empty());
}

// --- Next and Last Value ---------------------------------------------------------------------

TEST_F(TechWindow, NextStoresTheBoxesMovesOnAndRecommendsFromTheNewPeriod) {
    startAnalysis();
    calculatePeriod(0);
    const TaggedValue upDistance = DECVAL.Tech.period(0).UpDistance;
    // Period 1 is new: Next stores its empty boxes and finds no direction
    // at period 2.
    btn("nextbtn")->click();
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(DECVAL.Tech.period(1).Target, TaggedValue::text(""));
    EXPECT_EQ(DECVAL.Tech.period(1).CurPrize, TaggedValue::text("1.2345"));
    EXPECT_EQ(k->status(), "I still don't know the direction of moving prize");
    EXPECT_EQ(lbl("Movelbl")->text(), "Up to");  // kept
    // Round to 5 Minute: its own recommendation, with Next's blank.
    for (int n = 0; n < 8; ++n) btn("nextbtn")->click();
    EXPECT_EQ(chosen(), 0);
    EXPECT_EQ(k->status(),
              "From 5 Minute moving periode technical Analysis I recomanded you to\r\n"
              "Buy to 1.2518 ( Next move = 1.2363, Liquidation at = 1.2512 For Safety)");
    // A Next through 5 Minute leaves its distances as its Calculate left them.
    btn("nextbtn")->click();
    EXPECT_EQ(DECVAL.Tech.period(0).UpDistance, upDistance);
    EXPECT_EQ(chosen(), 1);
    // 1 after an empty target is still calculated.
    calculatePeriod(1);
    EXPECT_EQ(DECVAL.Tech.period(1).Target, TaggedValue::text("1.19177"));
    EXPECT_EQ(DECVAL.Tech.lastInput(1).Target, TaggedValue::real(0));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TechWindow, NextKeepsWhatItCannotRead) {
    startAnalysis();
    calculatePeriod(0);
    t->selectPeriod(0);
    const TaggedValue linest = DECVAL.Tech.estimate(0).LinestValue;
    retype(line("LinestValue"), "abc");
    retype(box("CurPrize"), "1.2x");
    btn("nextbtn")->click();
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(DECVAL.Tech.estimate(0).LinestValue, linest);
    EXPECT_EQ(DECVAL.Tech.period(0).CurPrize, TaggedValue::text("1.2x"));
    EXPECT_EQ(k->status(), "I still don't know the direction of moving prize");
    // Chosen again, 5 Minute shows the main window's price and its own
    // Linest value.
    t->selectPeriod(0);
    EXPECT_EQ(box("CurPrize")->value(), "1.2345");
    EXPECT_EQ(line("LinestValue")->text(), linest.toText());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TechWindow, LastValueBringsBackTheInputsBeforeTheLastCalculate) {
    startAnalysis();
    calculatePeriod(0);
    t->selectPeriod(0);
    typePeriod({"62", "57", "71", "1.2600", "31", "1.2100", "1.2300"});
    btn("calculate")->click();
    t->selectPeriod(0);
    retype(box("CurRSI"), "99");
    btn("Lastval")->click();
    const Typed& was = kPeriods[0];
    EXPECT_EQ(box("CurRSI")->value(), was.curRsi);
    EXPECT_EQ(box("LastRSI")->value(), was.lastRsi);
    EXPECT_EQ(box("LastTopRSI")->value(), was.lastTopRsi);
    EXPECT_EQ(box("LastTopPrize")->value(), was.lastTopPrize);
    EXPECT_EQ(box("LastBtmRSI")->value(), was.lastBtmRsi);
    EXPECT_EQ(box("LastBtmPrize")->value(), was.lastBtmPrize);
    EXPECT_EQ(box("CurPrize")->value(), "1.2345");
    // The last price and the target stay as the period shows them.
    EXPECT_EQ(box("LastPrize")->value(), "1.2300");
    EXPECT_EQ(box("TVAL")->value(), DECVAL.Tech.period(0).Target.toText());
    // A period never calculated: empty boxes.
    t->selectPeriod(5);
    retype(box("CurRSI"), "40");
    btn("Lastval")->click();
    EXPECT_EQ(box("CurRSI")->value(), "");
    EXPECT_FALSE(btn("calculate")->isEnabled());
}

// --- The hint ------------------------------------------------------------------------------

TEST_F(TechWindow, TheHintPointsToTheTurningPriceAcrossThePivot) {
    startAnalysis("1.2000");
    EXPECT_TRUE(box("KLP")->isHidden());  // empty turning prices
    Technical& s = DECVAL.Tech;
    s.period(0).LastTopPrize = TaggedValue::text("1.2500");
    s.period(0).LastBtmPrize = TaggedValue::text("1.1000");
    t->selectPeriod(0);
    EXPECT_FALSE(box("KLP")->isHidden());
    EXPECT_FALSE(lbl("KLPlbl")->isHidden());
    EXPECT_EQ(box("KLP")->value(), "1.1");
    s.period(0).LastTopPrize = TaggedValue::text("1.3000");
    s.period(0).LastBtmPrize = TaggedValue::text("1.1500");
    t->selectPeriod(0);
    EXPECT_EQ(box("KLP")->value(), "1.3");
    // Typed turning prices count as soon as a handler runs.
    retype(box("LastTopPrize"), "1.2500");
    retype(box("LastBtmPrize"), "1.1000");
    btn("nextbtn")->click();  // stores them, then period 1 has none
    EXPECT_TRUE(box("KLP")->isHidden());
    // A last close that is no number: every handler goes on, the hint hides.
    DECVAL.LastClose = TaggedValue::text("abc");
    t->selectPeriod(0);
    EXPECT_TRUE(box("KLP")->isHidden());
    EXPECT_TRUE(lbl("KLPlbl")->isHidden());
    btn("Lastval")->click();
    btn("nextbtn")->click();
    t->selectPeriod(0);
    calculatePeriod(0);
    EXPECT_TRUE(box("KLP")->isHidden());
    EXPECT_EQ(chosen(), 1);
    EXPECT_TRUE(dialogs.asked().empty());
}

// --- The charts, the page and the Summary -------------------------------------------------------

TEST_F(TechWindow, GraphTypeStepsItsOwnChartAndGoesBackToZero) {
    startAnalysis();
    calculateAll();
    const int kinds = ChartModel::kGraphTypes;
    for (int press = 1; press <= kinds + 1; ++press) {
        btn("GraphType")->click();
        EXPECT_EQ(chart("Graph1")->model().graphType(), press % kinds) << press;
        EXPECT_EQ(chart("Graph1")->drawMode(), ChartModel::kDraw);
    }
    EXPECT_EQ(techGraphStore().content().graph1.graphType(), 0);
    // The type stays with the chart's next drawing.
    btn("calculate")->click();
    EXPECT_EQ(chart("Graph1")->model().graphType(), 1);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TechWindow, ADrawingThatFailsIsReportedByItsOwnHandler) {
    startAnalysis();
    calculateAll();
    // A stored target no chart can read, as an opened file may hold.
    DECVAL.Tech.period(5).Target = TaggedValue::text("abc");
    dialogs.answer(Answer::Ok);
    btn("GraphType")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Some error acure in drawing the graph"});
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_FALSE(MousePointer::isBusy());
    dialogs.forget();

    // The Summary transfer: the same message, the window stays, the
    // Summary keeps what it showed.
    showWindow();
    dialogs.answer(Answer::Ok);
    btn("TechOk")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Some error acure in drawing the graph"});
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(summaryStore().content().techniGraph.drawMode(), ChartModel::kClear);
    EXPECT_TRUE(summaryStore().content().target[0].isEmpty());
    dialogs.forget();

    // The page: the pageSlots before the failing one are drawn, the page shows.
    graphPageStore(GraphPageId::Techpage).clear();
    t->hide();
    dialogs.answer(Answer::Ok);
    soon([&] {
        btn("Techpagebtn")->click();
        QWidget* page = topLevel("Techpage");
        ASSERT_TRUE(page && page->isVisible());
        EXPECT_EQ(Modal::depth(), 1);
        page->hide();
    });
    Modal::showModal(t);
    EXPECT_EQ(dialogs.texts(), QStringList{"Some error acure in drawing the graph"});
    const GraphPageStore& pageSlots = graphPageStore(GraphPageId::Techpage);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(pageSlots.slot(slot).drawMode(), ChartModel::kDraw) << slot;
    for (int slot = 5; slot <= 9; ++slot)
        EXPECT_EQ(pageSlots.slot(slot).drawMode(), ChartModel::kClear) << slot;
}

TEST_F(TechWindow, PrintFormPrintsTheWindowOrSaysItCouldNot) {
    QTemporaryDir dir;
    int printed = 0;
    Printing::setPrinterFactory([&] {
        ++printed;
        return test::pdfPrinter(dir.path() + "/techniform.pdf");
    });
    btn("Printformbtn")->click();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(dialogs.asked().empty());
    Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    dialogs.answer(Answer::Ok);
    btn("Printformbtn")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "The Summary could not be printed, Check your Printer.");
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    Printing::setPrinterFactory(nullptr);
}

// --- The reset -------------------------------------------------------------------------------

TEST_F(TechWindow, TheResetClearsTheChartsTheBoxesAndTheStores) {
    startAnalysis();
    calculateAll();
    retype(box("LastPrize"), "1.2399");
    retype(line("techfore"), "kept");
    k->resetanalysis();
    EXPECT_TRUE(chart("Graph1")->isBlank());
    EXPECT_EQ(techGraphStore().content().graph1.drawMode(), ChartModel::kClear);
    for (const char* name : {"CurRSI", "LastRSI", "LastTopRSI", "LastBtmRSI", "LastTopPrize",
                             "LastBtmPrize", "CurPrize", "TVAL"})
        EXPECT_EQ(box(name)->value(), "") << name;
    EXPECT_EQ(box("LastPrize")->value(), "1.2399");
    EXPECT_EQ(line("techfore")->text(), "kept");
    EXPECT_FALSE(btn("calculate")->isEnabled());
    EXPECT_FALSE(btn("TechOk")->isEnabled());
    // Deselecting the period ran the list's click, which enables Last Value.
    EXPECT_TRUE(btn("Lastval")->isEnabled());
    EXPECT_TRUE(btn("Techpagebtn")->isEnabled());
    EXPECT_TRUE(btn("GraphType")->isEnabled());
    EXPECT_EQ(lbl("TechLabel")->text(), "");
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(DECVAL.Tech.period(3).Target, TaggedValue::int16(0));
    EXPECT_EQ(DECVAL.Tech.target(3).DownTarget, TaggedValue::int32(0));
    EXPECT_EQ(moving(9)->drawMode(), ChartModel::kDraw);  // the period charts keep theirs
    EXPECT_EQ(graphPageStore(GraphPageId::Techpage).slot(1).drawMode(), ChartModel::kDraw);
    // With no period, Next stores and chooses nothing.
    const Technical reset = DECVAL.Tech;
    k->setStatus("before");
    btn("nextbtn")->click();
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(DECVAL.Tech, reset);
    EXPECT_EQ(k->status(), "before");
    // The next confirmation chooses 5 Minute: its boxes show the stores' 0.
    retype(prize(), "1.2345");
    confirm();
    EXPECT_EQ(chosen(), 0);
    EXPECT_EQ(box("CurRSI")->value(), "0");
    EXPECT_EQ(box("TVAL")->value(), "0");
    EXPECT_EQ(box("CurPrize")->value(), "1.2345");
}

}  // namespace
