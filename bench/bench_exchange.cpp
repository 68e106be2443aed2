// One whole estimate exchange through the real valsorin-sheet: start, the
// technical script, four cell reads, the close keys and the program's end.
#include "exchange/excelexchange.h"

#include "state/decval.h"
#include "technical/techsheet.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

vs::SheetScript technicalScript() {
    vs::tech::TechInputs boxes;
    boxes.LastBtmRSI = QStringLiteral("30");
    boxes.LastRSI = QStringLiteral("40");
    boxes.CurRSI = QStringLiteral("50");
    boxes.LastBtmPrize = QStringLiteral("1.2345");
    boxes.LastPrize = QStringLiteral("1.2350");
    boxes.CurPrize = QStringLiteral("1.2361");
    return vs::tech::techSheetScript(vs::tech::Direction::Up, boxes);
}

void WholeExchange(benchmark::State& state) {
    vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    const vs::SheetScript script = technicalScript();
    QString cells[4];
    vs::CellLinks links;
    for (int i = 0; i < 4; ++i)
        links.emplace_back(QStringLiteral("R%1C3").arg(i + 4),
                           [&cells, i](const QString& t) { cells[i] = t; });
    for (auto _ : state) {
        if (vs::ExcelExchange::run(script, links) != vs::ExcelExchange::Outcome::Done) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
    if (cells[0] != QStringLiteral("1.2368"))
        state.SkipWithError("wrong forecast");
}
BENCHMARK(WholeExchange)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
