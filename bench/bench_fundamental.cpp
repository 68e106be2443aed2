// The fundamental analysis' calculations without the window: Ok on a full
// selection of both countries, and choosing all 80 entries one at a time.
#include "fundamental/catalogue.h"
#include "fundamental/evaluation.h"
#include "fundamental/selection.h"

#include <benchmark/benchmark.h>

using namespace vs;
using namespace vs::fund;

namespace {

// Each entry chosen in turn, the list's handling run after each change, as
// the file's restore does it.
void chooseAll(Fundamental& store, std::array<SideChoices, kFundSides>& choices) {
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            SideChoices& c = choices[std::size_t(side)];
            for (int k = 0; k < entryCount(kind); ++k) {
                c.of(kind).set(std::size_t(k));
                if (kind == FundKind::Risk)
                    riskSelectionChanged(store, side, c.of(kind), c.captions, "Japan", "");
                else
                    listSelectionChanged(store, side, kind, c.of(kind), "Japan", "");
            }
        }
}

void BM_OkOnEveryEntryOfBothCountries(benchmark::State& state) {
    Fundamental store;
    applyCatalogueWeights(store);
    std::array<SideChoices, kFundSides> choices;
    for (SideChoices& c : choices)
        for (int k = 0; k < kRiskEntries; ++k) c.captions[std::size_t(k)] = k % 2 ? "Good" : "Bad";
    chooseAll(store, choices);
    const OkInput input{"Japan", "Chile", "1.2345", 10000};
    for (auto _ : state) {
        FundResult r = evaluateFundamental(store, choices, input);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_OkOnEveryEntryOfBothCountries)->Unit(benchmark::kMicrosecond);

void BM_ChooseAll80Entries(benchmark::State& state) {
    Fundamental store;
    applyCatalogueWeights(store);
    for (auto _ : state) {
        std::array<SideChoices, kFundSides> choices;
        chooseAll(store, choices);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_ChooseAll80Entries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
