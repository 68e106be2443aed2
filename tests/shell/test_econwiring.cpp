// The economic window as the start-up wires it: the main window's Economic
// button, the price confirmation's economic step, the common reset, and the
// graph page's way back to the window.
#include "shell_fixture.h"

#include "economic/econform.h"
#include "platform/graph.h"
#include "platform/navigation.h"
#include "platform/numbers.h"
#include "results/graphpage.h"
#include "shell/startup.h"
#include "state/graphpagestore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace vs;
using namespace vs::test;

namespace {

struct EconWiring : KambrelFixture {
    void SetUp() override {
        KambrelFixture::SetUp();
        connectWindows();
        DECVAL.ExcelPath = TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    }
    void TearDown() override { disconnectWindows(); }

    static EconForm* econ() { return existingWindow<EconForm>(); }
    template <class T = QWidget>
    static T* in(const QString& name) {
        return control<T>(econ(), name);
    }
    // The boxes typed in; the price confirmation put the price into CurPR.
    static void typeValues() {
        const char* values[] = {"2.1", "2.3", "2.2", "2.6", "2.8", "2.7", "3.0"};
        const char* prices[] = {"122.1", "122.3", "122.2", "122.6", "122.8", "122.7"};
        for (int i = 0; i < 7; ++i) {
            typeKeys(in(i < 6 ? QStringLiteral("VL%1").arg(i + 1) : QStringLiteral("CurVL")),
                     values[i]);
            if (i < 6)
                typeKeys(in(QStringLiteral("PR%1").arg(i + 1)), prices[i]);
        }
    }
};

// The confirmation makes the window and spreads the price, its pattern and
// the pair into it; the Economic button shows it modally.
TEST_F(EconWiring, TheConfirmationFillsTheWindowAndTheButtonShowsIt) {
    pairWithPrice();
    confirmPrice();
    ASSERT_NE(econ(), nullptr);
    EXPECT_FALSE(econ()->isVisible());
    EXPECT_EQ(in<MaskedEdit>("CurPR")->value(), "122.45");
    EXPECT_EQ(in<MaskedEdit>("PR3")->format(), "###,###,###.##");
    QComboBox* country = in<QComboBox>("ComboCountry");
    ASSERT_EQ(country->count(), 2);
    EXPECT_EQ(country->itemText(0), "Japan");
    EXPECT_EQ(country->itemText(1), "USA");
    EXPECT_EQ(country->currentText(), "USA");
    // No list changed since the window's load: its own caption stands.
    EXPECT_EQ(control<QLabel>(econ(), "EconPanel")->text(), "USA Economical Analysis");

    bool seen = false;
    whenShown("EconForm", [&](QWidget* w) {
        seen = true;
        EXPECT_EQ(Modal::depth(), 1);
        EXPECT_EQ(w->focusWidget(), in("CancelBtn"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    button("econ")->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_FALSE(econ()->isVisible());
}

// Calculate, the page and back through the start-up's hook, and the reset
// of a country change: one modal wait throughout, then an empty window.
TEST_F(EconWiring, ThePageLeadsBackAndTheResetEmptiesTheWindow) {
    pairWithPrice();
    confirmPrice();
    int maxDepth = 0;
    int trips = 0;
    std::function<void()> step = [&] {
        maxDepth = std::max(maxDepth, Modal::depth());
        ASSERT_TRUE(econ()->isVisible());
        if (trips == 2) {
            in<QPushButton>("CancelBtn")->click();
            return;
        }
        if (trips == 0) {
            typeValues();
            in<QPushButton>("calculate")->click();
            ASSERT_TRUE(in<QPushButton>("graphpagebtn")->isEnabled());
            in<QPushButton>("graphpagebtn")->click();
        }
        in<QPushButton>("Graphpageshow")->click();
        soon([&] {
            maxDepth = std::max(maxDepth, Modal::depth());
            Graphpage& page = window<Graphpage>();
            ASSERT_TRUE(page.isVisible());
            EXPECT_EQ(control<Graph>(&page, "Graph1")->drawMode(), ChartModel::kDraw);
            control<QPushButton>(&page, "closebtn")->click();
            ++trips;
            soon(step);
        });
    };
    whenShown("EconForm", [&](QWidget*) { step(); });
    button("econ")->click();
    EXPECT_EQ(trips, 2);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_TRUE(num::tryStrictNumber(in<QLineEdit>("PRLine")->text()).has_value());
    EXPECT_EQ(k->status(), "Click Ok button to transfer displaying graph to summary page");

    dialogs.forget();
    dialogs.answer(Answer::Yes).type("2");
    choose(1, "Germany");
    for (const char* name : {"Graph1", "Graph2", "Graph3"})
        EXPECT_EQ(in<Graph>(name)->drawMode(), ChartModel::kClear) << name;
    for (const char* box : {"VL1", "CurVL", "PR6", "CurPR"})
        EXPECT_EQ(in<MaskedEdit>(box)->value(), "") << box;
    EXPECT_EQ(in<QLineEdit>("PRLine")->text(), "");
    EXPECT_TRUE(in<QLineEdit>("ValFore")->isHidden());
    EXPECT_FALSE(in<QPushButton>("OkcalBtn")->isEnabled());
    EXPECT_EQ(control<QLabel>(econ(), "EconPanel")->text(), "   Analysis");
    EXPECT_EQ(in<QComboBox>("ComboCountry")->count(), 0);
    EXPECT_EQ(in<QComboBox>("ComboPeriode")->count(), 10);
    // The page keeps its chart through the reset.
    EXPECT_EQ(graphPageStore(GraphPageId::Graphpage).firstFreeSlot(), 2);
}

}  // namespace
