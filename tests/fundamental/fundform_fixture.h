#pragma once

#include "fundamental/catalogue.h"
#include "fundamental/fundform.h"
#include "platform/windows.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace vs::test {

constexpr FundSide kFirst = FundSide::First;
constexpr FundSide kRival = FundSide::Rival;

// The fundamental window shown, the main window standing in as its store
// and a status line that keeps what is written into it.
struct FundformFixture : ::testing::Test {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    Fundform* f = nullptr;
    QStringList statusWrites;

    void SetUp() override {
        StatusLine::connect([this](const QString& text) { statusWrites << text; });
        mainWindow("Japan", "Chile", "1.2345");
        DECVAL.Curfactor = 10000;
        f = &window<Fundform>();
        f->setHeading(FundSide::First, "Japan");
        f->setHeading(FundSide::Rival, "Chile");
        f->show();
        QApplication::setActiveWindow(f);
    }

    static void mainWindow(const QString& country1, const QString& country2, const QString& price) {
        MainWindowStore m = MainWindowStore::current();
        m.country1 = country1;
        m.country2 = country2;
        m.price = price;
        MainWindowStore::publish(m);
    }

    QString status() const { return statusWrites.isEmpty() ? QString() : statusWrites.last(); }

    QListWidget* list(FundSide side, FundKind kind) const {
        return control<QListWidget>(f, fund::listName(side, kind));
    }
    QPushButton* riskButton(FundSide side, int k) const {
        return control<QPushButton>(f, fund::riskButtonName(side, k));
    }
    QPushButton* button(const char* name) const { return control<QPushButton>(f, name); }
    FundItem& record(FundSide side, FundKind kind, int k) const {
        return DECVAL.Fund.bank(side, kind)[k];
    }

    // Brings a list to the front as a user does: the country's tab, then the
    // list's own tab, each clicked.
    void showList(FundSide side, FundKind kind) {
        clickTab(control<QTabWidget>(f, "SSTab2"), side == FundSide::First ? 0 : 1);
        const int inner[] = {0, 1, 3, 2};  // Good, Bad, Affair, Risk
        clickTab(control<QTabWidget>(f, side == FundSide::First ? "SSTab1" : "SSTab3"),
                 inner[int(kind)]);
    }
    static void clickTab(QTabWidget* tabs, int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }
    QPoint rowCentre(QListWidget* l, int k) {
        l->scrollToItem(l->item(k));
        return l->visualItemRect(l->item(k)).center();
    }
    // A left click on entry k toggles it.
    void click(FundSide side, FundKind kind, int k) {
        showList(side, kind);
        QListWidget* l = list(side, kind);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rowCentre(l, k));
    }
    // A press and release of button over entry k.
    void press(FundSide side, FundKind kind, int k, Qt::MouseButton button) {
        showList(side, kind);
        QListWidget* l = list(side, kind);
        const QPoint at = rowCentre(l, k);
        QTest::mousePress(l->viewport(), button, {}, at);
        QTest::mouseRelease(l->viewport(), button, {}, at);
    }
    void clickButton(FundSide side, int k) {
        showList(side, FundKind::Risk);
        QTest::mouseClick(riskButton(side, k), Qt::LeftButton);
    }
    void rightPressButton(FundSide side, int k) {
        showList(side, FundKind::Risk);
        QTest::mousePress(riskButton(side, k), Qt::RightButton);
        QTest::mouseRelease(riskButton(side, k), Qt::RightButton);
    }
    // Chooses a risk entry and declares it, clicking the button n times.
    void declare(FundSide side, int k, int clicks) {
        if (!f->isSelected(side, FundKind::Risk, k))
            click(side, FundKind::Risk, k);
        for (int i = 0; i < clicks; ++i) clickButton(side, k);
    }
    void ok() { QTest::mouseClick(button("OKbtn"), Qt::LeftButton); }
};

}  // namespace vs::test
