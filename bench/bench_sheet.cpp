// One technical sheet evaluated from its key string: the keys read and
// typed, and the four result cells asked for, as one exchange asks them;
// then sheets at the spreadsheet's limits, each typed and asked for once.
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

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

// The technical sheet, then one formula typed in E1 and asked for.
void AnsweredOnTheTechnicalSheet(benchmark::State& state, const std::string& formula) {
    const std::string keys = kTechnicalKeys + "{RIGHT 4}" + formula + "~";
    for (auto _ : state) {
        vs::sheet::Sheet sheet;
        sheet.type(keys);
        benchmark::DoNotOptimize(sheet.display({1, 5}));
    }
}

const std::string kWholeSheet = "A2:IV65536";
BENCHMARK_CAPTURE(AnsweredOnTheTechnicalSheet, AverageOfTheWholeSheet,
                  "{@}Average{(}" + kWholeSheet + "{)}")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnsweredOnTheTechnicalSheet, AverageOfTheWholeSheet20Times,
                  "{@}Average{(}" + kWholeSheet + repeated("{,}" + kWholeSheet, 19) + "{)}")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnsweredOnTheTechnicalSheet, ForecastOverTheWholeSheet,
                  "{@}Forecast{(}1{,}" + kWholeSheet + "{,}" + kWholeSheet + "{)}")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnsweredOnTheTechnicalSheet, LinestOverTheWholeSheet,
                  "{@}Linest{(}" + kWholeSheet + "{,}" + kWholeSheet + "{)}")
    ->Unit(benchmark::kMicrosecond);
// The longest formula: 4,096 terms in 8,192 characters.
BENCHMARK_CAPTURE(AnsweredOnTheTechnicalSheet, LongestSum, "{@}1" + repeated("{+}1", 4095) + " ")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnsweredOnTheTechnicalSheet, DeepestParentheses,
                  "{@}" + repeated("{(}", 64) + "1" + repeated("{)}", 64))
    ->Unit(benchmark::kMicrosecond);

// A chain of 1,024 formulas down column A, each adding 1 to the next.
void LongestReferenceChain(benchmark::State& state) {
    std::string keys;
    for (int row = 1; row <= 1024; ++row) keys += "{@}A" + std::to_string(row + 1) + "{+}1{DOWN}";
    keys += "0{DOWN}";
    for (auto _ : state) {
        vs::sheet::Sheet sheet;
        sheet.type(keys);
        benchmark::DoNotOptimize(sheet.display({1, 1}));
    }
}
BENCHMARK(LongestReferenceChain)->Unit(benchmark::kMicrosecond);

// A key string of a million presses: the most one line may press.
void MillionPresses(benchmark::State& state) {
    const std::string keys = repeated("{HOME 65535}", 16);
    for (auto _ : state) {
        vs::sheet::Sheet sheet;
        sheet.type(keys);
        benchmark::DoNotOptimize(sheet.takeRefusals());
    }
}
BENCHMARK(MillionPresses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
