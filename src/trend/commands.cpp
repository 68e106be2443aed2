#include "trend/commands.h"

#include "results/chartrules.h"

#include "platform/errors.h"
#include "trend/calculation.h"
#include "trend/periodselection.h"

namespace vs::trend {
namespace {

using B = TrendButton;

const std::vector<TrendButton> kInputFailureOff{
    B::calculate, B::MnlGraph, B::TrendOK, B::PrintTrendGraph, B::Graphpageshow, B::graphpagebtn};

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
    }
    VS_REQUIRE(false, "unknown trend button " << int(button));
    return "";
}

ButtonSwitch inputCheck(const TrendPrices& prices) {
    if (pricesPass(prices))
        return {{B::calculate}, {}};
    return {{}, kInputFailureOff};
}

const ButtonSwitch& calculateAnswered() {
    static const ButtonSwitch s{{B::LastvalTrend}, {}};
    return s;
}

const ButtonSwitch& calculateDrawn() {
    static const ButtonSwitch s{{B::PrintTrendGraph, B::TrendOK}, {}};
    return s;
}

const ButtonSwitch& calculateStored() {
    static const ButtonSwitch s{
        {B::G1, B::G2, B::G3, B::TrendOK, B::Graphpageshow, B::graphpagebtn, B::GraphType}, {}};
    return s;
}

const ButtonSwitch& calculateFailed(ExcelExchange::Outcome outcome) {
    static const ButtonSwitch beforeStart{
        {}, {B::MnlGraph, B::Graphpageshow, B::graphpagebtn, B::TrendOK, B::GraphType}};
    static const ButtonSwitch notStarted{
        {}, {B::MnlGraph, B::TrendOK, B::Graphpageshow, B::graphpagebtn, B::GraphType}};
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
    static const ButtonSwitch s{
        {B::PrintTrendGraph, B::TrendOK, B::Graphpageshow, B::graphpagebtn, B::G1, B::G2, B::G3},
        {}};
    return s;
}

const ButtonSwitch& manualGraphFailed() {
    static const ButtonSwitch s{
        {},
        {B::PrintTrendGraph, B::TrendOK, B::G1, B::G2, B::G3, B::Graphpageshow, B::graphpagebtn}};
    return s;
}

ButtonSwitch estimatesReplaced(const TrendPrices& prices, const EstimateTexts& estimates) {
    ButtonSwitch s{{}, {B::TrendOK, B::graphpagebtn}};
    (manualGraphOffered(prices, estimates) ? s.on : s.off).push_back(B::MnlGraph);
    return s;
}

const ButtonSwitch& trendReset() {
    static const ButtonSwitch s{
        {}, {B::G1, B::G2, B::G3, B::calculate, B::LastvalTrend, B::TrendOK, B::PrintTrendGraph}};
    return s;
}

void stepGraphType(TaggedValue& graphTypeCount, const std::array<ChartModel*, kEstimates>& charts) {
    for (ChartModel* c : charts) VS_REQUIRE(c != nullptr, "a trend window chart is missing");
    const int next = nextGraphType(int(graphTypeCount.toNumber()),
                                   std::vector<ChartModel*>(charts.begin(), charts.end()));
    graphTypeCount = TaggedValue::int16(std::int16_t(next));
}

}  // namespace vs::trend
