// The trend window's command rules: which buttons each outcome switches, in
// their order, Graph Type's cycle and what Print prints.
#include "trend/commands.h"

#include "platform/errors.h"
#include "results/estimatecharts.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::trend;

namespace {

using Outcome = ExcelExchange::Outcome;

// The buttons the steps switch to, in order.
std::vector<TrendButton> switched(const ButtonSwitch& steps, Switch to) {
    // Keeps the order of the steps, because the tests compare whole lists and a changed order must
    // fail them.
    std::vector<TrendButton> out;
    for (const ButtonStep<TrendButton>& s : steps)
        if (s.to == to)
            out.push_back(s.button);
    return out;
}
// A step that is neither On nor Off, such as NotDefault, shows up in neither this list nor the one
// from off(), so it has to be checked by itself.
std::vector<TrendButton> on(const ButtonSwitch& steps) {
    return switched(steps, Switch::On);
}
std::vector<TrendButton> off(const ButtonSwitch& steps) {
    return switched(steps, Switch::Off);
}

// Comparing names instead of enum values makes a failed comparison print the buttons in readable
// form.
std::vector<std::string> names(const std::vector<TrendButton>& buttons) {
    std::vector<std::string> out;
    for (TrendButton b : buttons) out.push_back(buttonName(b));
    return out;
}

using Names = std::vector<std::string>;

// The six past prices, newest first, then the current price. Each is above zero, so a test spoils
// one box to get a refusal.
const TrendPrices kGood{{"1.5", "1.4", "1.3", "1.2", "1.1", "1.0"}, "1.6"};

TEST(InputCheck, PassingOffersCalculateAndChangesNothingElse) {
    const ButtonSwitch s = inputCheck(kGood);
    EXPECT_EQ(names(on(s)), Names{"calculate"});
    EXPECT_TRUE(off(s).empty());
}

TEST(InputCheck, AFailingBoxSwitchesOffCalculateAndTheResults) {
    // One value for each kind of refusal: nothing typed, zero, a decimal comma, letters after the
    // number, and a negative number.
    for (const char* bad : {"", "0", "1,6", "5abc", "-2"}) {
        // A new copy each time keeps one bad value from carrying over to the next round.
        TrendPrices p = kGood;
        p.prize[4] = bad;
        const ButtonSwitch s = inputCheck(p);
        EXPECT_TRUE(on(s).empty()) << bad;
        EXPECT_EQ(names(off(s)), (Names{"calculate", "MnlGraph", "TrendOK", "PrintTrendGraph",
                                        "Graphpageshow", "graphpagebtn"}))
            << bad;
    }
}

TEST(CalculateButtons, OnSuccessByStep) {
    // The three lists belong to successive steps of a calculation. TrendOK is switched on by the
    // second and again by the third.
    EXPECT_EQ(names(on(calculateAnswered())), Names{"LastvalTrend"});
    EXPECT_EQ(names(on(calculateDrawn())), (Names{"PrintTrendGraph", "TrendOK"}));
    EXPECT_EQ(names(on(calculateStored())),
              (Names{"G1", "G2", "G3", "TrendOK", "Graphpageshow", "graphpagebtn", "GraphType"}));
    // Taking these addresses requires the functions to return references. Were they to return by
    // value, this line would not compile.
    for (const ButtonSwitch* s : {&calculateAnswered(), &calculateDrawn(), &calculateStored()})
        EXPECT_TRUE(off(*s).empty());
    // Stored, the window is left without a default button.
    EXPECT_EQ(calculateStored().back(),
              (ButtonStep<TrendButton>{TrendButton::CancelBtn, Switch::NotDefault}));
}

TEST(CalculateButtons, EachFailurePathAndItsList) {
    // Shared by the two failures checked next. NotStarted switches off the same five buttons, but
    // in another order, so it needs a list of its own.
    const Names beforeOrAfterStart{"MnlGraph", "Graphpageshow", "graphpagebtn", "TrendOK",
                                   "GraphType"};
    EXPECT_EQ(names(off(calculateFailed(Outcome::ScriptFailed))), beforeOrAfterStart);
    EXPECT_EQ(names(off(calculateFailed(Outcome::Failed))), beforeOrAfterStart);
    EXPECT_EQ(names(off(calculateFailed(Outcome::NotStarted))),
              (Names{"MnlGraph", "TrendOK", "Graphpageshow", "graphpagebtn", "GraphType"}));
    for (Outcome o : {Outcome::ScriptFailed, Outcome::Failed, Outcome::NotStarted}) {
        EXPECT_TRUE(on(calculateFailed(o)).empty());
        // No path takes back Last Value, Print or the G buttons.
        for (TrendButton b : off(calculateFailed(o))) {
            // These three stand for what an earlier successful calculation switched on and a later
            // failure leaves as it was.
            EXPECT_NE(b, TrendButton::LastvalTrend);
            EXPECT_NE(b, TrendButton::PrintTrendGraph);
            EXPECT_NE(b, TrendButton::G1);
        }
    }
    // Done is no failure and has no list. Asking for one is a caller's mistake and throws.
    EXPECT_THROW(calculateFailed(Outcome::Done), PreconditionError);
}

TEST(ManualGraphButtons, SucceededAndFailed) {
    // Success and failure switch the same seven buttons, in different orders. MnlGraph itself is
    // in neither list.
    EXPECT_EQ(names(on(manualGraphDone())), (Names{"PrintTrendGraph", "TrendOK", "Graphpageshow",
                                                   "graphpagebtn", "G1", "G2", "G3"}));
    EXPECT_EQ(names(off(manualGraphFailed())), (Names{"PrintTrendGraph", "TrendOK", "G1", "G2",
                                                      "G3", "Graphpageshow", "graphpagebtn"}));
}

// Left on, the transfers would draw the emptied or replaced estimates as if
// a calculation had given them: 0 as the next price.
TEST(EstimatesReplaced, SwitchesOffTheTransfersAndJudgesManualGraph) {
    // Empty estimates fail the Manual Graph test, so MnlGraph joins the buttons switched off, as
    // the last of them.
    const ButtonSwitch emptied = estimatesReplaced(kGood, {"", "", ""});
    EXPECT_TRUE(on(emptied).empty());
    EXPECT_EQ(names(off(emptied)), (Names{"TrendOK", "graphpagebtn", "MnlGraph"}));
    const ButtonSwitch stored = estimatesReplaced(kGood, {"1.7", "1.7", "1.6"});
    EXPECT_EQ(names(on(stored)), Names{"MnlGraph"});
    EXPECT_EQ(names(off(stored)), (Names{"TrendOK", "graphpagebtn"}));
    // Good estimates do not make up for a current price of 0, since a price must be above zero.
    TrendPrices zero = kGood;
    zero.current = "0";
    EXPECT_EQ(names(off(estimatesReplaced(zero, {"1", "1", "1"}))),
              (Names{"TrendOK", "graphpagebtn", "MnlGraph"}));
}

// A reset leaves zeros in the price boxes, and the input check refuses a zero, so calculate goes
// off with the others.
TEST(TrendReset, SwitchesOffTheWindowsButtons) {
    EXPECT_TRUE(on(trendReset()).empty());
    EXPECT_EQ(names(off(trendReset())),
              (Names{"G1", "G2", "G3", "calculate", "LastvalTrend", "TrendOK", "PrintTrendGraph"}));
}

TEST(GraphType, StepsUpAndStartsAgainAtZeroWhenRefused) {
    ChartModel g1, g2, g3;
    // The count starts out empty, which is taken as 0: the first press gives type 1.
    TaggedValue count;
    std::vector<int> seen;
    // Nine presses run through the cycle of four types twice and begin it a third time.
    for (int press = 0; press < 9; ++press) {
        stepGraphType(count, {&g1, &g2, &g3});
        EXPECT_EQ(g2.graphType(), g1.graphType());
        EXPECT_EQ(g3.graphType(), g1.graphType());
        // The count holds the type the chart really took. After the refused 4 it is 0, so the next
        // press gives 1.
        EXPECT_EQ(count, TaggedValue::int16(std::int16_t(g1.graphType())));
        seen.push_back(g1.graphType());
    }
    // The chart takes types up to 3 and refuses 4.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

TEST(GraphType, AnIntegerFromBeforeCountsOn) {
    ChartModel g1, g2, g3;
    // A count that already holds a 16-bit integer is continued, here from 2 to 3.
    TaggedValue count = TaggedValue::int16(2);
    stepGraphType(count, {&g1, &g2, &g3});
    EXPECT_EQ(g3.graphType(), 3);
    // Each of the three charts must be there. A null pointer is refused with an exception, not
    // skipped.
    EXPECT_THROW(stepGraphType(count, {&g1, nullptr, &g3}), PreconditionError);
}

TEST(Print, OnePagePerFramedLabel) {
    // The flags are counted from 0 but the results from 1: a frame on the middle label alone gives
    // estimate 2.
    EXPECT_EQ(printedEstimates({true, true, true}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(printedEstimates({false, true, false}), std::vector<int>{2});
    EXPECT_TRUE(printedEstimates({false, false, false}).empty());
}

}  // namespace
