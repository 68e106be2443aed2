// The fundamental window itself: Ok pressed on a full selection of both
// countries (80 entries chosen, 30 declared), and all 80 entries chosen and
// dropped again by code, each write running its list's handling as the
// file's restore and the reset do.
#include "fundamental/fundform.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "state/statusline.h"
#include "state/summarystore.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace vs;

namespace {

QString g_status;

// Windows from an earlier benchmark go first, so the reference that benchmark held is dead from
// here on. Curfactor must follow the DECVAL reset, which would otherwise wipe it, and the
// countries and price are published before the window is asked for.
Fundform& freshWindow() {
    WindowRegistry::destroyAll();
    DECVAL = Decval{};
    DECVAL.Curfactor = 10000;
    MainWindowStore m;
    m.country1 = QStringLiteral("Japan");
    m.country2 = QStringLiteral("Chile");
    m.price = QStringLiteral("1.2345");
    MainWindowStore::publish(m);
    return window<Fundform>();
}

// Writes both countries' entries one at a time, 80 setSelected calls in all, so a timed pass
// covers 80 separate changes.
void writeAll(Fundform& f, bool selected) {
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder)
            for (int k = 0; k < entryCount(kind); ++k) f.setSelected(side, kind, k, selected);
}

void BM_OkOnAFullSelectionOfBothCountries(benchmark::State& state) {
    Fundform& f = freshWindow();
    // Every risk of the first country reads Bad and every one of the rival Good; the points
    // expected after the loop belong to this setup.
    for (int k = 0; k < kRiskEntries; ++k) {
        f.setCaption(FundSide::First, k, QStringLiteral("Bad"));
        f.setCaption(FundSide::Rival, k, QStringLiteral("Good"));
    }
    writeAll(f, true);
    QPushButton* ok = f.findChild<QPushButton*>(QStringLiteral("OKbtn"));
    for (auto _ : state) {
        // A successful Ok leaves the window hidden, so each pass shows it again and drains the
        // pending events off the clock.
        state.PauseTiming();
        f.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ok->click();
    }
    // Checked once after the loop, so it vouches for the last press only.
    if (summaryStore().content().ptsfund != QStringLiteral("11000 Pts") || f.isVisible())
        state.SkipWithError("Ok did not evaluate the full selection");
}
BENCHMARK(BM_OkOnAFullSelectionOfBothCountries)->Unit(benchmark::kMicrosecond);

void BM_Select80EntriesByCode(benchmark::State& state) {
    Fundform& f = freshWindow();
    for (auto _ : state) {
        writeAll(f, true);
        // Clearing is untimed, so every timed pass starts with nothing selected.
        state.PauseTiming();
        writeAll(f, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Select80EntriesByCode)->Unit(benchmark::kMicrosecond);

void BM_Deselect80EntriesByCode(benchmark::State& state) {
    Fundform& f = freshWindow();
    for (auto _ : state) {
        state.PauseTiming();
        writeAll(f, true);
        state.ResumeTiming();
        writeAll(f, false);
    }
}
BENCHMARK(BM_Deselect80EntriesByCode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    StatusLine::connect([](const QString& text) { g_status = text; });
    benchmarks.run();
    // The last benchmark leaves its window open; it is destroyed while benchmarks still exists.
    WindowRegistry::destroyAll();
    return 0;
}
