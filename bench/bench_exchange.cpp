// One whole estimate exchange through the real valsorin-sheet: start, the
// technical script, four cell reads, the close keys and the program's end.
#include "exchange/excelexchange.h"

#include "state/decval.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

vs::SheetScript technicalScript() {
    vs::SheetScript s;
    s.keys("{HOME}").keys("+%O").keys("C").keys("H");
    for (int n = 1; n <= 4; ++n) s.number(n).keys("{DOWN}");
    s.keys("{RIGHT}").keys("{UP 4}").keys("+%O").keys("C").keys("H");
    s.entry("30").keys("{DOWN}").entry("40").keys("{DOWN}").entry("50").keys("{DOWN}");
    s.keys("{@}Linest{(}B1:B3{,}A1:A3{,}A4{)}{+}B3{DOWN}");
    s.keys("{RIGHT}").keys("{UP 4}").keys("+%O").keys("C").keys("H");
    s.entry("1.2345").keys("{DOWN}").entry("1.2350").keys("{DOWN}").entry("1.2361").keys("{DOWN}");
    s.keys("{@}Forecast{(}B4{,}C1:C3{,}B1:B3{)}{DOWN}");
    s.keys("{@}Linest{(}C1:C3{,}B1:B3{,}B4{)}{DOWN}");
    s.keys("{@}Trend{(}C1:C3{,}B1:B3{,}B1:B4{)}{DOWN}");
    s.keys("{@}Average{(}C1:C3{)}{DOWN}");
    s.keys("+%O").keys("C").keys("U").keys("{HOME}");
    return s;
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
