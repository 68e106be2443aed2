// The economic analysis' core: one Calculate through the real valsorin-sheet
// with its three charts, in each mode; one Summary transfer; a fresh graph
// page filled slot by slot and the tenth transfer refused.
#include "economic/calculation.h"
#include "economic/econchart.h"

#include "state/decval.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace vs::econ;

constexpr const char* kPattern = "###,###,###.####";

EconInputs growth() {
    EconInputs in;
    in.country = QStringLiteral("Japan");
    in.period = QStringLiteral("3 Monthly");
    in.indicator = QStringLiteral("Economical Growth");
    const char* values[] = {"2.1", "2.3", "2.2", "2.6", "2.8", "2.7", "3.0"};
    const char* prices[] = {"1.0842", "1.0857", "1.0851", "1.0880", "1.0893", "1.0889", "1.0912"};
    // Box i of both tables forms one pair, 2.1 with 1.0842 first. The bound must equal the length
    // of both arrays above.
    for (std::size_t i = 0; i < 7; ++i) {
        in[kValueBoxes[i]] = QString::fromLatin1(values[i]);
        in[kPriceBoxes[i]] = QString::fromLatin1(prices[i]);
    }
    return in;
}

// Shared body of the two modes: valLine decides, left empty for the estimated one and filled for
// the given one.
void calculate(benchmark::State& state, const QString& valLine) {
    vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    // Kept outside the loop, so later iterations draw into charts that already hold a drawing.
    std::array<vs::ChartModel, 3> charts;
    for (auto _ : state) {
        // Inputs are built anew each time, within the timing, so every iteration starts with
        // ValLine exactly as its mode needs.
        EconInputs in = growth();
        in[EconBox::ValLine] = valLine;
        const Calculation c = runCalculation(in, charts, kPattern);
        // Both halves must succeed: the exchange with the spreadsheet and the drawing of the
        // charts.
        if (c.outcome != vs::ExcelExchange::Outcome::Done || c.drawing.failed()) {
            state.SkipWithError("the calculation failed");
            break;
        }
    }
}

void CalculateEstimated(benchmark::State& state) {
    calculate(state, QString());
}
void CalculateGiven(benchmark::State& state) {
    calculate(state, QStringLiteral("3.2"));
}
// Real time, because the spreadsheet works in a process of its own, whose CPU time would not be
// counted here.
BENCHMARK(CalculateEstimated)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(CalculateGiven)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The state after an estimated Calculate, written out so that no spreadsheet is needed. The
// figures belong to growth() and must change with it: its seven values have a least-squares slope
// of 4.1 / 28 = 0.146429, so ValLine is 3.0 + 0.146429 = 3.146429, while the fitted line gives
// ValFore 3.114286 at quarter 8 and ValTrend 2.089286 at quarter 1.
EconInputs estimated() {
    EconInputs in = growth();
    in[EconBox::ValLine] = QStringLiteral("3.14642857142857");
    in[EconBox::ValFore] = QStringLiteral("3.11428571428571");
    in[EconBox::ValTrend] = QStringLiteral("2.08928571428571");
    in[EconBox::PRLine] = QStringLiteral("1.09879745762712");
    in[EconBox::PRFore] = QStringLiteral("1.09193565375303");
    in[EconBox::PRTrend] = QStringLiteral("1.08422966101695");
    in.valForeShown = in.valTrendShown = true;
    in.bold = {true, false, false};
    return in;
}

void SummaryTransfer(benchmark::State& state) {
    const EconInputs in = estimated();
    vs::ChartModel chart;
    // The same chart is redrawn each time; DoNotOptimize keeps the result in use.
    for (auto _ : state) benchmark::DoNotOptimize(drawSummaryChart(chart, in, kPattern));
}
BENCHMARK(SummaryTransfer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void FillAPageAndRefuseTheTenth(benchmark::State& state) {
    const EconInputs in = estimated();
    for (auto _ : state) {
        // A new page per iteration, its construction timed too. Kept across iterations, it would
        // already be full and refuse all ten transfers; here k = 0 to 8 fill it and k = 9 is
        // refused.
        vs::GraphPageStore page;
        for (int k = 0; k < 10; ++k) benchmark::DoNotOptimize(transferToPage(page, in, kPattern));
    }
}
BENCHMARK(FillAPageAndRefuseTheTenth)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Created before any benchmark runs, as Qt's process and event handling rely on an application
    // object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
