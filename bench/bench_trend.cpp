// The trend core without its window: a Calculate's data path through the
// real valsorin-sheet (script, exchange, answer check, the three window
// charts and the stores), a period selection's texts, and all nine page
// pageCharts drawn.
#include "state/decval.h"
#include "state/periods.h"
#include "trend/calculation.h"
#include "trend/periodselection.h"
#include "trend/trendchart.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace vs::trend;

// Fixed input for two of the benchmarks. NinePageSlots draws with these estimates as they stand,
// while CalculateDataPath replaces them with the sheet's answers on each pass.
TrendChartInput input() {
    TrendChartInput in;
    in.prices.prize = {"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"};
    in.prices.current = "1.2360";
    in.estimates = {"1.23700714285714", "1.23715714285714", "1.23010714285714"};
    in.periodText = "Daily";
    in.currency1 = "USD";
    in.currency2 = "JPY";
    in.priceFormat = "###,###,###.####";
    in.bold = {true, false, false};
    return in;
}

void CalculateDataPath(benchmark::State& state) {
    vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    TrendChartInput in = input();
    std::array<vs::ChartModel, kEstimates> charts;
    TrendAnswers answers;
    vs::CellLinks links;
    // Ties each linked cell to the answer of the same index. The index is captured by value,
    // because the callbacks run after this loop has ended; answers is captured by reference and so
    // must outlive links.
    for (std::size_t i = 0; i < answers.size(); ++i)
        links.emplace_back(QString::fromLatin1(trendCells()[i].item),
                           [&answers, i](const QString& t) { answers[i] = t; });
    for (auto _ : state) {
        // Empty at the start of each pass and filled by the callback given to the exchange, so an
        // update can't carry over from the pass before.
        std::optional<TrendUpdate> update;
        const auto outcome = vs::ExcelExchange::run(
            trendSheetScript(in.prices), links,
            {[&] { update = prepareCalculation(vs::DECVAL.Trend, 4, in.prices, answers); }, {}});
        // Leaving the loop here also keeps the commit below from dereferencing an update that may
        // be empty.
        if (outcome != vs::ExcelExchange::Outcome::Done) {
            state.SkipWithError("the exchange failed");
            break;
        }
        in.estimates = {answers[0], answers[1], answers[2]};
        drawTrendWindowCharts({&charts[0], &charts[1], &charts[2]}, in);
        commitCalculation(vs::DECVAL.Trend, *update);
    }
    // Period 4 is the one prepared above. The comparison is exact, with no tolerance, so a change
    // in the prices of input() needs a new expected number here.
    if (vs::DECVAL.Trend.estimates(4).Trend != 1.23010714285714)
        state.SkipWithError("wrong third estimate");
}
BENCHMARK(CalculateDataPath)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void PeriodSelectionTexts(benchmark::State& state) {
    // Local stores, so the selections leave the shared DECVAL alone.
    vs::TrendStores stores;
    vs::resetTrend(stores);
    const SelectionContext context{"1.2360", "USD", "JPY", "10:15:07 AM", QDate(2026, 12, 22)};
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(selectPeriod(stores, k, context));
        // Walks the periods in turn and wraps to 0 after the last, so the time is an average over
        // all of them.
        k = (k + 1) % vs::kPeriodCount;
    }
}
BENCHMARK(PeriodSelectionTexts)->Unit(benchmark::kMicrosecond);

void NinePageSlots(benchmark::State& state) {
    TrendChartInput in = input();
    std::array<vs::ChartModel, 9> pageCharts;
    for (auto _ : state) {
        // Period 0 is left out. The slot numbers count from 1 and the array from 0, hence the
        // subtraction: slot 9 is drawn into pageCharts[8].
        for (int k = 1; k <= 9; ++k) {
            in.periodText = QString::fromLatin1(vs::period(k).listText);
            drawTrendPageChart(pageCharts[std::size_t(trendPageSlot(k) - 1)], in);
        }
    }
}
BENCHMARK(NinePageSlots)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags out of the arguments, so it has to come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
