#pragma once

#include "exchange/excelexchange.h"
#include "platform/buttonsteps.h"
#include "platform/chartmodel.h"
#include "state/taggedvalue.h"
#include "trend/boxes.h"

#include <array>
#include <vector>

namespace vs::trend {

// The trend window's command buttons, each under the name it carries.
enum class TrendButton {
    calculate,
    MnlGraph,
    TrendOK,
    PrintTrendGraph,
    Graphpageshow,
    graphpagebtn,
    GraphType,
    G1,
    G2,
    G3,
    LastvalTrend,
    CancelBtn,
};
const char* buttonName(TrendButton button);

// The buttons one outcome switches, in the order they are switched; a
// button it does not name keeps its state.
using ButtonSwitch = ButtonSteps<TrendButton>;

// The input check after any change of a price box: Calculate on when all
// seven pass; otherwise Calculate and the result commands off.
ButtonSwitch inputCheck(const TrendPrices& prices);

// Calculate, by step: once the answers are in (Last Value), once the charts
// are drawn (Print, the Summary transfer), and once the period is stored
// (the G buttons, the transfers, Graph Page Show, Graph Type; and the
// window is left without a default button).
const ButtonSwitch& calculateAnswered();
const ButtonSwitch& calculateDrawn();
const ButtonSwitch& calculateStored();
// Calculate's failure paths by the exchange's outcome: before the
// spreadsheet started (a script that cannot be built), when it cannot be
// started, and after it was started (which includes an answer that is no
// number). Done is no failure and is a bug here.
const ButtonSwitch& calculateFailed(ExcelExchange::Outcome outcome);

// Manual Graph's steps, succeeded or failed.
const ButtonSwitch& manualGraphDone();
const ButtonSwitch& manualGraphFailed();

// The estimate boxes changed other than by a Calculate (a period selection,
// Last Value): the transfers go off, since they would draw what no
// calculation gave, and Manual Graph is judged by the selection's test.
ButtonSwitch estimatesReplaced(const TrendPrices& prices, const EstimateTexts& estimates);

// The window's part of the common reset.
const ButtonSwitch& trendReset();

// Graph Type: GraphTypeCount (empty counts 0) goes up by one and each chart
// takes it as its graph type; when a chart refuses the number, the count
// starts again at 0 and all three take type 0.
void stepGraphType(TaggedValue& graphTypeCount, const std::array<ChartModel*, kEstimates>& charts);

}  // namespace vs::trend
