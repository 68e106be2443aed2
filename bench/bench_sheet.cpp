// One technical sheet evaluated from its key string: the keys read and
// typed, and the four result cells asked for, as one exchange asks them;
// then sheets at the spreadsheet's limits, each typed and asked for once.
#include "sheet/interpreter.h"

#include "technical/techsheet.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The keys the technical analysis types for a rise.
std::string technicalKeys() {
    vs::tech::TechInputs boxes;
    boxes.LastBtmRSI = QStringLiteral("30");
    boxes.LastRSI = QStringLiteral("40");
    boxes.CurRSI = QStringLiteral("50");
    boxes.LastBtmPrize = QStringLiteral("1.2345");
    boxes.LastPrize = QStringLiteral("1.2350");
    boxes.CurPrize = QStringLiteral("1.2361");
    return vs::tech::techSheetScript(vs::tech::Direction::Up, boxes).text().toStdString();
}

void TechnicalSheetFromKeys(benchmark::State& state) {
    const std::string keys = technicalKeys();
    for (auto _ : state) {
        vs::sheet::Sheet sheet;
        sheet.type(keys);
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
    const std::string keys = technicalKeys() + "{RIGHT 4}" + formula + "~";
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
