// Drawing every chart of the three graph pages: 27 charts of eight sets of
// eight points, as the transfers draw them (into the page stores, telling
// the page after each chart), offscreen.
#include "platform/chartmodel.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "results/graphpage.h"
#include "state/graphpagestore.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// One slot drawing, property by property, as a transfer writes it.
void drawSlot(vs::ChartModel* g, int seed) {
    g->setDataReset(9);
    g->setAuxiliary(1);
    g->setGraphTitle(QStringLiteral("US$ - JPY Monthly GDP Analysis (Est 1)"));
    g->setBottomTitle(QStringLiteral("Monthly Periode"));
    g->setLeftTitle(QStringLiteral("Price Range"));
    g->setNumSets(8);
    g->setNumPoints(8);
    for (int s = 1; s <= 8; ++s) {
        g->setThisSet(s);
        g->setLegendText(QString::number(120.25 + s * 0.5 + seed * 0.01, 'f', 2));
        for (int p = 1; p <= 8; ++p) {
            g->setThisPoint(p);
            g->setLabelText(QString::number(p));
            g->setGraphData(QString::number(119 + s + p * 0.25 + seed * 0.01, 'f', 2));
        }
    }
    g->setYAxisStyle(2);
    g->setYAxisMax(135);
    g->setYAxisMin(115);
    g->setDrawMode(2);
}

std::array<vs::GraphPage*, 3> pages() {
    return {&vs::window<vs::Graphpage>(), &vs::window<vs::Techpage>(),
            &vs::window<vs::Trendpage>()};
}

void drawAll(int seed) {
    for (vs::GraphPage* page : pages()) {
        vs::GraphPageStore& store = page->store();
        for (int k = 1; k <= vs::GraphPage::kSlots; ++k) {
            drawSlot(&store.slot(k), seed + k);
            store.changed();
        }
    }
}

// What the title-bar close of every page does: the pages and what they
// showed are gone.
void destroyPages() {
    vs::WindowRegistry::destroyAll();
    for (auto id :
         {vs::GraphPageId::Graphpage, vs::GraphPageId::Techpage, vs::GraphPageId::Trendpage})
        vs::graphPageStore(id).clear();
}

// Charts already drawn once: what every later transfer costs.
void BM_Redraw27Charts(benchmark::State& state) {
    drawAll(0);
    int seed = 1;
    for (auto _ : state) drawAll(seed++);
    state.SetItemsProcessed(state.iterations() * 27);
}
BENCHMARK(BM_Redraw27Charts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Fresh pages, hidden as the analyses find them: the first drawing of each
// chart adds its series. Their layout waits until a page is seen.
void BM_FirstDraw27Charts(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        destroyPages();
        pages();
        state.ResumeTiming();
        drawAll(seed++);
    }
    destroyPages();
}
BENCHMARK(BM_FirstDraw27Charts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Fresh pages drawn and then painted: a first drawing until it is seen,
// the layout of every chart included.
void BM_FirstDraw27ChartsAndPaintPages(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vs::WindowRegistry::destroyAll();
        pages();
        state.ResumeTiming();
        drawAll(seed++);
        for (vs::GraphPage* page : pages()) benchmark::DoNotOptimize(page->grab());
    }
    vs::WindowRegistry::destroyAll();
}
BENCHMARK(BM_FirstDraw27ChartsAndPaintPages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Making the three pages, whose 27 charts build their Qt charts with them.
void BM_CreateThreePages(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        destroyPages();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pages());
    }
    destroyPages();
}
BENCHMARK(BM_CreateThreePages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Redrawing and then painting the three pages, as showing them does.
void BM_Redraw27ChartsAndPaintPages(benchmark::State& state) {
    drawAll(0);
    int seed = 1;
    for (auto _ : state) {
        drawAll(seed++);
        for (vs::GraphPage* page : pages()) benchmark::DoNotOptimize(page->grab());
    }
}
BENCHMARK(BM_Redraw27ChartsAndPaintPages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    benchmarks.run();
    return 0;
}
