#pragma once

#include "exchange/excelexchange.h"
#include "state/trend.h"
#include "trend/boxes.h"

#include <QString>

#include <array>
#include <optional>

namespace vs::trend {

// The input check of one price box: a whole number (the strict reading)
// above 0. "1.2x", "1,6" and "1e400" fail, so no such price reaches the
// spreadsheet or a chart.
bool pricePasses(const QString& text);
// All seven pass: Calculate is offered.
bool pricesPass(const TrendPrices& prices);

// The trend sheet: positions 1 to 10 in column A, the prices oldest first
// and the current price in B1..B7, then LINEST + B7, FORECAST, TREND and
// AVERAGE in B8..B11. Box texts are typed as literal entries.
SheetScript trendSheetScript(const TrendPrices& prices);

// One cell read back and the name of the box it goes into.
using TrendCell = ResultCell<const char*>;
// R8C2 into TRVALlinest, R9C2 TRVALForecast, R10C2 TRVALTrend, R11C2 Avarage.
constexpr int kTrendCells = 4;
const std::array<TrendCell, kTrendCells>& trendCells();

// The four answers, in the order of trendCells().
using TrendAnswers = std::array<QString, kTrendCells>;

// Throws ConversionError, naming the cell and its text, when an answer is no
// number: an error value such as "#VALUE!" or "#DIV/0!", or anything else
// the strict reading refuses.
void checkAnswers(const TrendAnswers& answers);

// What a Calculate stores for its period, worked out in full before any of
// it is written: the new past prices (the boxes' texts) with the current
// price, the generation they replace with the same current price, and the
// three estimates.
struct TrendUpdate {
    int period = 0;
    PriceSeries prices;
    PriceSeries lastPrices;
    TrendEstimate estimates;
};

// Checks the answers and converts everything the store update needs;
// nothing when no period is selected (period < 0). Throws a vs::Error (an
// answer or the current price that is no number) before anything is
// written, so the stores keep the older generation whole.
std::optional<TrendUpdate> prepareCalculation(const TrendStores& stores, int period,
                                              const TrendPrices& prices,
                                              const TrendAnswers& answers);
// Writes all three records of the update; cannot fail.
void commitCalculation(TrendStores& stores, const TrendUpdate& update);

// Averagelbl after a Calculate of period p: "Average 5mnt" .. "Average Yearly".
QString averageCaption(int p);

}  // namespace vs::trend
