// One technical sheet evaluated from its key string: the keys read and
// typed, and the four result cells asked for, as one exchange asks them.
#include "sheet/interpreter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kTechnicalKeys =
    "{HOME}+%OCH1{DOWN}2{DOWN}3{DOWN}4{DOWN}{RIGHT}{UP 4}+%OCH"
    "30{DOWN}40{DOWN}50{DOWN}{@}Linest{(}B1:B3{,}A1:A3{,}A4{)}{+}B3{DOWN}"
    "{RIGHT}{UP 4}+%OCH1.2345{DOWN}1.2350{DOWN}1.2361{DOWN}"
    "{@}Forecast{(}B4{,}C1:C3{,}B1:B3{)}{DOWN}"
    "{@}Linest{(}C1:C3{,}B1:B3{,}B4{)}{DOWN}"
    "{@}Trend{(}C1:C3{,}B1:B3{,}B1:B4{)}{DOWN}"
    "{@}Average{(}C1:C3{)}{DOWN}+%OCU{HOME}";

void TechnicalSheetFromKeys(benchmark::State& state) {
    for (auto _ : state) {
        vs::sheet::Sheet sheet;
        sheet.type(kTechnicalKeys);
        for (int row = 4; row <= 7; ++row) benchmark::DoNotOptimize(sheet.display({row, 3}));
    }
}
BENCHMARK(TechnicalSheetFromKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
