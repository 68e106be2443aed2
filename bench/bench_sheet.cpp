// One technical sheet evaluated from its key string: the keys read and
// typed, and the four result cells asked for, as one exchange asks them.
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

}  // namespace

BENCHMARK_MAIN();
