/*
 * Decides which trend window buttons go on or off after each event, without touching a widget
 * itself. Fixed outcomes come back as references to lists built on first use, while inputCheck and
 * estimatesReplaced judge the box texts and return a list by value. TrendForm hands the lists to
 * its apply, which carries the steps out on the real buttons; a Calculate takes calculateAnswered,
 * calculateDrawn and calculateStored in that order, or calculateFailed alone. stepGraphType stands
 * apart: it writes the stored graph type count and works on the charts directly.
 */
#include "trend/commands.h"

#include "results/chartrules.h"

#include "platform/errors.h"
#include "trend/calculation.h"
#include "trend/periodselection.h"

namespace vs::trend {
namespace {

using B = TrendButton;

constexpr Switch kOn = Switch::On;
constexpr Switch kOff = Switch::Off;

// Graph Type, the G buttons and Last Value are not named here, so a bad price leaves them as they
// were.
const ButtonSwitch kInputFailure{{B::calculate, kOff},     {B::MnlGraph, kOff},
                                 {B::TrendOK, kOff},       {B::PrintTrendGraph, kOff},
                                 {B::Graphpageshow, kOff}, {B::graphpagebtn, kOff}};

}  // namespace

const char* buttonName(TrendButton button) {
    switch (button) {
        case B::calculate:
            return "calculate";
        case B::MnlGraph:
            return "MnlGraph";
        case B::TrendOK:
            return "TrendOK";
        case B::PrintTrendGraph:
            return "PrintTrendGraph";
        case B::Graphpageshow:
            return "Graphpageshow";
        case B::graphpagebtn:
            return "graphpagebtn";
        case B::GraphType:
            return "GraphType";
        case B::G1:
            return "G1";
        case B::G2:
            return "G2";
        case B::G3:
            return "G3";
        case B::LastvalTrend:
            return "LastvalTrend";
        case B::CancelBtn:
            return "CancelBtn";
    }
    // Each enumerator returns above, so only a number cast to the enum gets here.
    VS_REQUIRE(false, "unknown trend button " << int(button));
    return "";
}

// A pass turns on Calculate alone. Manual Graph and the transfers, once switched off by a bad
// price, stay off until a selection or a calculation switches them on again.
ButtonSwitch inputCheck(const TrendPrices& prices) {
    if (pricesPass(prices))
        return {{B::calculate, kOn}};
    return kInputFailure;
}

const ButtonSwitch& calculateAnswered() {
    static const ButtonSwitch s{{B::LastvalTrend, kOn}};
    return s;
}

const ButtonSwitch& calculateDrawn() {
    static const ButtonSwitch s{{B::PrintTrendGraph, kOn}, {B::TrendOK, kOn}};
    return s;
}

const ButtonSwitch& calculateStored() {
    // The last step differs in kind: it is neither on nor off, but ends the default button role
    // that TrendForm::buildControls gave CancelBtn.
    static const ButtonSwitch s{{B::G1, kOn},
                                {B::G2, kOn},
                                {B::G3, kOn},
                                {B::TrendOK, kOn},
                                {B::Graphpageshow, kOn},
                                {B::graphpagebtn, kOn},
                                {B::GraphType, kOn},
                                {B::CancelBtn, Switch::NotDefault}};
    return s;
}

// Both lists switch the same five buttons off and differ only in where TrendOK comes. Calculate is
// not among them, so it keeps its state for another try.
const ButtonSwitch& calculateFailed(ExcelExchange::Outcome outcome) {
    static const ButtonSwitch beforeStart{{B::MnlGraph, kOff},
                                          {B::Graphpageshow, kOff},
                                          {B::graphpagebtn, kOff},
                                          {B::TrendOK, kOff},
                                          {B::GraphType, kOff}};
    static const ButtonSwitch notStarted{{B::MnlGraph, kOff},
                                         {B::TrendOK, kOff},
                                         {B::Graphpageshow, kOff},
                                         {B::graphpagebtn, kOff},
                                         {B::GraphType, kOff}};
    switch (outcome) {
        case ExcelExchange::Outcome::ScriptFailed:
        case ExcelExchange::Outcome::Failed:
            return beforeStart;
        case ExcelExchange::Outcome::NotStarted:
            return notStarted;
        case ExcelExchange::Outcome::Done:
            break;
    }
    VS_REQUIRE(false, "exchange outcome " << int(outcome) << " is no failure");
    return beforeStart;
}

const ButtonSwitch& manualGraphDone() {
    static const ButtonSwitch s{{B::PrintTrendGraph, kOn},
                                {B::TrendOK, kOn},
                                {B::Graphpageshow, kOn},
                                {B::graphpagebtn, kOn},
                                {B::G1, kOn},
                                {B::G2, kOn},
                                {B::G3, kOn}};
    return s;
}

const ButtonSwitch& manualGraphFailed() {
    static const ButtonSwitch s{{B::PrintTrendGraph, kOff},
                                {B::TrendOK, kOff},
                                {B::G1, kOff},
                                {B::G2, kOff},
                                {B::G3, kOff},
                                {B::Graphpageshow, kOff},
                                {B::graphpagebtn, kOff}};
    return s;
}

// With prices that pass and estimates "1.2", "1.3" and "0" the list reads MnlGraph on, TrendOK
// off, graphpagebtn off. With one estimate empty it reads TrendOK off, graphpagebtn off, MnlGraph
// off, so Manual Graph moves from first to last as well.
ButtonSwitch estimatesReplaced(const TrendPrices& prices, const EstimateTexts& estimates) {
    const ButtonSwitch off{{B::TrendOK, kOff}, {B::graphpagebtn, kOff}};
    if (!manualGraphOffered(prices, estimates)) {
        ButtonSwitch s = off;
        s.push_back({B::MnlGraph, kOff});
        return s;
    }
    ButtonSwitch s{{B::MnlGraph, kOn}};
    s.insert(s.end(), off.begin(), off.end());
    return s;
}

// Manual Graph is left out because resetWindow follows with trendPeriodeClick, whose last step
// judges it from the emptied boxes.
const ButtonSwitch& trendReset() {
    static const ButtonSwitch s{{B::G1, kOff},
                                {B::G2, kOff},
                                {B::G3, kOff},
                                {B::calculate, kOff},
                                {B::LastvalTrend, kOff},
                                {B::TrendOK, kOff},
                                {B::PrintTrendGraph, kOff}};
    return s;
}

void stepGraphType(TaggedValue& graphTypeCount, const std::array<ChartModel*, kEstimates>& charts) {
    // All three pointers are checked before nextGraphType gets the charts, so a missing one leaves
    // the count and the charts unchanged.
    for (ChartModel* c : charts) VS_REQUIRE(c != nullptr, "a trend window chart is missing");
    const int next = nextGraphType(int(graphTypeCount.toNumber()),
                                   std::vector<ChartModel*>(charts.begin(), charts.end()));
    graphTypeCount = TaggedValue::int16(std::int16_t(next));
}

}  // namespace vs::trend
