#include "platform/graph.h"
#include "platform/navigation.h"
#include "results/summary.h"
#include "shell/summarybutton.h"
#include "shell_fixture.h"

#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

constexpr const char* kQuestion =
    "Please check your trend or technical or economical Analysis. their graphics cannot display in "
    "summary. continue summary ?";

struct SummaryButton : KambrelFixture {
    static void draw(Graph* g) {
        g->setDataReset(9);
        g->setNumSets(1);
        g->setNumPoints(2);
        g->setGraphData(1);
        g->setDrawMode(2);
    }
    void drawAllThree() {
        Summary& s = window<Summary>();
        for (Graph* g : {s.TrendGraph, s.EconGraph, s.TechniGraph}) draw(g);
    }
    // Presses Summary, which must show the window; look runs on it, then
    // Close hides it. Returns whether it showed.
    bool press(std::function<void(Summary*)> look = {}) {
        bool shown = false;
        whenShown("Summary", [&](QWidget* w) {
            shown = true;
            if (look)
                look(static_cast<Summary*>(w));
            static_cast<Summary*>(w)->Close->click();
        });
        button("Sum")->setEnabled(true);  // as a confirmation leaves it
        button("Sum")->click();
        return shown;
    }
};

TEST_F(SummaryButton, AllChartsDrawnShowsTheFilledWindowAtOnce) {
    pairWithPrice("122.456");  // USA (US$) against Japan (JPY), two digits
    dialogs.forget();
    drawAllThree();
    const bool shown = press([&](Summary* s) {
        EXPECT_EQ(Modal::depth(), 1);
        EXPECT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
        EXPECT_EQ(s->country1panel->text(), "USA Fundamental");
        EXPECT_EQ(s->country2panel->text(), "Japan Fundamental");
        for (MaskedEdit* box : s->target) EXPECT_EQ(box->format(), "###,###,###.##");
        EXPECT_EQ(s->prizefund->format(), "###,###,###.##");
        EXPECT_EQ(s->CurrentPrize->format(), "###,###,###.##");
        EXPECT_EQ(s->CurrentPrize->value(), "122.456");
        EXPECT_EQ(s->CurrentPrize->shownText(), "122.46");
        EXPECT_EQ(s->curlabel->text(), "US$/ 1JPY");
        EXPECT_FALSE(s->lbltime->text().isEmpty());  // its activation ran
        EXPECT_FALSE(s->lbldate->text().isEmpty());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(Modal::depth(), 0);
}

TEST_F(SummaryButton, AClearedChartAsksAndNoLeavesTheWindowAsItWas) {
    pairWithPrice();
    dialogs.forget();
    dialogs.answer(Answer::No);
    button("Sum")->setEnabled(true);
    button("Sum")->click();  // returns at once: nothing to wait for
    EXPECT_EQ(Modal::depth(), 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const auto& q = dialogs.asked()[0];
    EXPECT_EQ(q.text, kQuestion);
    EXPECT_EQ(q.title, "Valsorin");
    EXPECT_EQ(q.icon, Icon::Question);
    EXPECT_EQ(q.buttons, Buttons::YesNo);
    Summary* s = existingWindow<Summary>();
    ASSERT_NE(s, nullptr);  // made by the press, still empty
    EXPECT_EQ(s->windowTitle(), "Summary");
    EXPECT_EQ(s->country1panel->text(), "");
    EXPECT_EQ(s->curlabel->text(), "");
    EXPECT_EQ(s->CurrentPrize->format(), "");
    EXPECT_FALSE(s->isVisible());
}

TEST_F(SummaryButton, OneClearedChartAndYesShowsTheWindowWithIt) {
    pairWithPrice();
    dialogs.forget();
    Summary& s = window<Summary>();
    draw(s.TrendGraph);
    draw(s.TechniGraph);
    dialogs.answer(Answer::Yes);
    EXPECT_TRUE(press([&](Summary* w) {
        EXPECT_EQ(w->windowTitle(), "USA - Japan Analysis Summary");
        EXPECT_TRUE(w->EconGraph->isBlank());
    }));
    EXPECT_EQ(dialogs.texts(), QStringList{kQuestion});
}

TEST_F(SummaryButton, BeforeAnyCountryTheTextsHaveOnlyTheirFixedParts) {
    drawAllThree();
    EXPECT_TRUE(press([&](Summary* s) {
        EXPECT_EQ(s->windowTitle(), " -  Analysis Summary");
        EXPECT_EQ(s->country1panel->text(), " Fundamental");
        EXPECT_EQ(s->country2panel->text(), " Fundamental");
        EXPECT_EQ(s->curlabel->text(), "/ 1");
        EXPECT_EQ(s->CurrentPrize->value(), "");
    }));
}

TEST_F(SummaryButton, EachPressRefillsFromTheMainWindow) {
    pairWithPrice("122.45");
    drawAllThree();
    EXPECT_TRUE(press());
    prize()->setValue("130.5");
    EXPECT_TRUE(press([&](Summary* s) { EXPECT_EQ(s->CurrentPrize->value(), "130.5"); }));
}

TEST_F(SummaryButton, AfterATitleBarCloseTheNextPressShowsAFilledEmptyWindow) {
    pairWithPrice("122.45");
    dialogs.forget();
    drawAllThree();
    Summary& first = window<Summary>();
    first.lblfund->setText("Beware to Weak to");
    QPointer<Summary> old = &first;
    whenShown("Summary", [](QWidget* w) { w->close(); });
    button("Sum")->setEnabled(true);
    button("Sum")->click();
    EXPECT_EQ(Modal::depth(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    dialogs.answer(Answer::Yes);  // the new window's charts read cleared
    EXPECT_TRUE(press([&](Summary* s) {
        EXPECT_EQ(s->lblfund->text(), "");
        EXPECT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
        EXPECT_EQ(s->CurrentPrize->value(), "122.45");
        EXPECT_EQ(s->curlabel->text(), "US$/ 1JPY");
        EXPECT_EQ(s->prizefund->format(), "###,###,###.##");
    }));
    EXPECT_EQ(dialogs.texts(), QStringList{kQuestion});
}

}  // namespace
