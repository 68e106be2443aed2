/*
 * Presses the main window's Summary button in different states and checks whether the question
 * comes first and what the window is then filled with. The charts held in the summary store decide
 * on the question, while the names, currencies and price come from the main window at the press.
 * Scripted answers must be queued before the press. Tests that choose a pair first call forget(),
 * so that the dialogs counted afterwards are the Summary's own.
 */
#include "platform/graph.h"
#include "platform/navigation.h"
#include "results/summary.h"
#include "shell/summarybutton.h"
#include "shell_fixture.h"
#include "state/periods.h"
#include "state/summarystore.h"

#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

// Compared as a whole, so the wording has to match the program's text character for character.
constexpr const char* kQuestion =
    "Please check your trend or technical or economical Analysis. their graphics cannot display in "
    "summary. continue summary ?";

struct SummaryButton : KambrelFixture {
    // A transfer's drawing into one of the Summary's charts.
    static void draw(ChartModel& m) {
        // Makes a chart count as drawn without running an analysis: one set with two points is
        // enough. The model is written through a plain reference, so changed() must follow to
        // announce the new content.
        ChartModel* g = &m;
        g->setDataReset(9);
        g->setNumSets(1);
        g->setNumPoints(2);
        g->setGraphData(1);
        g->setDrawMode(2);
        summaryStore().changed();
    }
    void drawAllThree() {
        // The window is made before the charts are drawn, because a newly made Summary starts with
        // cleared charts, as the title bar test below shows.
        window<Summary>();
        SummaryContent& c = summaryStore().content();
        for (ChartModel* m : {&c.trendGraph, &c.econGraph, &c.techniGraph}) draw(*m);
    }
    template <class T>
    static T* in(Summary* s, const char* name) {
        return control<T>(s, name);
    }
    // Presses Summary, which must show the window; look runs on it, then
    // Close hides it. Returns whether it showed.
    bool press(std::function<void(Summary*)> look = {}) {
        // The handler refers to this local and to look, so press() is meant for cases where the
        // window does come. The test that answers No clicks the button itself. Clicking Close
        // inside the handler ends the modal wait and lets the click on Sum return.
        bool shown = false;
        whenShown("Summary", [&](QWidget* w) {
            shown = true;
            if (look)
                look(static_cast<Summary*>(w));
            control<QPushButton>(w, "Close")->click();
        });
        button("Sum")->setEnabled(true);  // as a confirmation leaves it
        button("Sum")->click();
        return shown;
    }
};

TEST_F(SummaryButton, AllChartsDrawnShowsTheFilledWindowAtOnce) {
    pairWithPrice("122.456");  // USA (US$) against Japan (JPY), two digits
    // Drops the dialogs recorded while the pair was chosen, so that an empty list below means that
    // Summary asked nothing.
    dialogs.forget();
    drawAllThree();
    const bool shown = press([&](Summary* s) {
        EXPECT_EQ(Modal::depth(), 1);
        EXPECT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
        EXPECT_EQ(in<QLabel>(s, "country1panel")->text(), "USA Fundamental");
        EXPECT_EQ(in<QLabel>(s, "country2panel")->text(), "Japan Fundamental");
        for (int i = 0; i < kPeriodCount; ++i)
            EXPECT_EQ(in<MaskedEdit>(s, period(i).summaryTarget)->format(), "###,###,###.##");
        EXPECT_EQ(in<MaskedEdit>(s, "prizefund")->format(), "###,###,###.##");
        EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->format(), "###,###,###.##");
        // The box keeps the full 122.456 as its value; only its shown text is rounded by the
        // two-decimal format, to 122.46.
        EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->value(), "122.456");
        EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->text(), "122.46");
        // Put together from the first country's currency, the fixed "/ 1" and the second country's
        // currency: one JPY priced in US$.
        EXPECT_EQ(in<QLabel>(s, "curlabel")->text(), "US$/ 1JPY");
        EXPECT_FALSE(in<QLabel>(s, "lbltime")->text().isEmpty());  // its activation ran
        EXPECT_FALSE(in<QLabel>(s, "lbldate")->text().isEmpty());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(Modal::depth(), 0);
}

TEST_F(SummaryButton, AClearedChartAsksAndNoLeavesTheWindowAsItWas) {
    pairWithPrice();
    dialogs.forget();
    dialogs.answer(Answer::No);
    // Pressed directly and not through press(), since no window will show to run its handler.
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
    EXPECT_EQ(in<QLabel>(s, "country1panel")->text(), "");
    EXPECT_EQ(in<QLabel>(s, "curlabel")->text(), "");
    // An empty format shows that filling waits for the answer: after No, neither the texts nor the
    // formats have been touched.
    EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->format(), "");
    EXPECT_FALSE(s->isVisible());
}

TEST_F(SummaryButton, OneClearedChartAndYesShowsTheWindowWithIt) {
    pairWithPrice();
    dialogs.forget();
    window<Summary>();
    // Two of the three charts are drawn, so a single blank one must be enough to bring the
    // question. After Yes the window shows with that chart still blank.
    draw(summaryStore().content().trendGraph);
    draw(summaryStore().content().techniGraph);
    dialogs.answer(Answer::Yes);
    EXPECT_TRUE(press([&](Summary* w) {
        EXPECT_EQ(w->windowTitle(), "USA - Japan Analysis Summary");
        EXPECT_TRUE(in<Graph>(w, "EconGraph")->isBlank());
        EXPECT_FALSE(in<Graph>(w, "TrendGraph")->isBlank());
    }));
    EXPECT_EQ(dialogs.texts(), QStringList{kQuestion});
}

TEST_F(SummaryButton, BeforeAnyCountryTheTextsHaveOnlyTheirFixedParts) {
    drawAllThree();
    EXPECT_TRUE(press([&](Summary* s) {
        // Two empty names around " - ", followed by " Analysis Summary", leave two spaces after
        // the dash.
        EXPECT_EQ(s->windowTitle(), " -  Analysis Summary");
        EXPECT_EQ(in<QLabel>(s, "country1panel")->text(), " Fundamental");
        EXPECT_EQ(in<QLabel>(s, "country2panel")->text(), " Fundamental");
        EXPECT_EQ(in<QLabel>(s, "curlabel")->text(), "/ 1");
        EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->value(), "");
    }));
}

TEST_F(SummaryButton, EachPressRefillsFromTheMainWindow) {
    pairWithPrice("122.45");
    drawAllThree();
    EXPECT_TRUE(press());
    // Changed between the presses while the charts stay drawn, since Close only hides the window.
    // The second press therefore needs no scripted answer and must pick up the new price.
    prize()->setValue("130.5");
    EXPECT_TRUE(
        press([&](Summary* s) { EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->value(), "130.5"); }));
}

TEST_F(SummaryButton, AfterATitleBarCloseTheNextPressShowsAFilledEmptyWindow) {
    pairWithPrice("122.45");
    dialogs.forget();
    drawAllThree();
    Summary& first = window<Summary>();
    summaryStore().content().lblfund = "Beware to Weak to";
    summaryStore().changed();
    ASSERT_EQ(in<QLabel>(&first, "lblfund")->text(), "Beware to Weak to");
    // Turns null by itself when the window is deleted, so it can be asked afterwards where the
    // reference first could not.
    QPointer<Summary> old = &first;
    // Closes the window as its title bar would, which destroys it, unlike the Close button that
    // hides it.
    whenShown("Summary", [](QWidget* w) { w->close(); });
    button("Sum")->setEnabled(true);
    button("Sum")->click();
    EXPECT_EQ(Modal::depth(), 0);
    // The deletion is posted and not done at once, and no event loop runs here to carry it out, so
    // it is flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    dialogs.answer(Answer::Yes);  // the new window's charts read cleared
    EXPECT_TRUE(press([&](Summary* s) {
        // The text written earlier went with the old window, while the title, price and currencies
        // are filled again from the main window.
        EXPECT_EQ(in<QLabel>(s, "lblfund")->text(), "");
        EXPECT_EQ(s->windowTitle(), "USA - Japan Analysis Summary");
        EXPECT_EQ(in<MaskedEdit>(s, "CurrentPrize")->value(), "122.45");
        EXPECT_EQ(in<QLabel>(s, "curlabel")->text(), "US$/ 1JPY");
        EXPECT_EQ(in<MaskedEdit>(s, "prizefund")->format(), "###,###,###.##");
    }));
    // Just one question in all: the first press found its charts drawn and did not ask.
    EXPECT_EQ(dialogs.texts(), QStringList{kQuestion});
}

}  // namespace
