// The trend window as a user works it, offscreen: one Calculate through the
// real valsorin-sheet with its three charts and the stores, one period
// selection, one transfer to the Summary and to the graph page, and all nine
// page slots filled period by period.
#include "platform/maskedit.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/mainwindowstore.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "trend/trendform.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using vs::TrendForm;

const std::array<QString, 6> kPrizes{"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"};

QPushButton* button(TrendForm& t, const char* name) {
    return t.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The window after a price confirmation, with the week typed into period p;
// the Summary and the trend graph page exist, as they do once a price is
// confirmed.
TrendForm& window(int p) {
    static bool made = false;
    if (!made) {
        made = true;
        vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
        vs::MainWindowStore main;
        main.country1 = "USA";
        main.country2 = "Japan";
        main.currency1 = "US$";
        main.currency2 = "JPY";
        main.price = "1.2360";
        main.priceFormat = "###,###,###.####";
        main.clock = "10:15:07 AM";
        vs::MainWindowStore::publish(main);
        vs::StatusLine::connect([](const QString&) {});
        vs::window<vs::Summary>();
        vs::window<vs::Trendpage>();
        TrendForm& t = vs::window<TrendForm>();
        t.confirmPrice({main.price, main.priceFormat, main.country1, main.country2, main.currency1,
                        main.currency2});
        t.show();
    }
    TrendForm& t = vs::window<TrendForm>();
    t.show();
    if (t.selectedPeriod() != p)
        t.selectPeriod(p);
    for (int n = 1; n <= 6; ++n)
        t.findChild<vs::MaskedEdit*>(QStringLiteral("Prize%1").arg(n))
            ->setValue(kPrizes[std::size_t(n - 1)]);
    return t;
}

void Calculate(benchmark::State& state) {
    TrendForm& t = window(4);
    QPushButton* calculate = button(t, "calculate");
    for (auto _ : state) calculate->click();
    if (vs::DECVAL.Trend.estimates(4).Trend != 1.23010714285714)
        state.SkipWithError("the calculation did not store its estimates");
}
BENCHMARK(Calculate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void PeriodSelection(benchmark::State& state) {
    TrendForm& t = window(4);
    button(t, "calculate")->click();
    int k = 0;
    for (auto _ : state) {
        t.selectPeriod(k);
        k = (k + 1) % vs::kPeriodCount;
    }
}
BENCHMARK(PeriodSelection)->Unit(benchmark::kMicrosecond);

void SummaryTransfer(benchmark::State& state) {
    TrendForm& t = window(6);
    button(t, "calculate")->click();
    QPushButton* ok = button(t, "TrendOK");
    for (auto _ : state) {
        ok->click();
        state.PauseTiming();
        t.show();
        state.ResumeTiming();
    }
    if (vs::summaryStore().content().trendGraph.drawMode() != vs::ChartModel::kDraw)
        state.SkipWithError("the Summary's chart is not drawn");
}
BENCHMARK(SummaryTransfer)->Unit(benchmark::kMicrosecond);

void PageTransfer(benchmark::State& state) {
    TrendForm& t = window(5);
    button(t, "calculate")->click();
    QPushButton* transfer = button(t, "graphpagebtn");
    for (auto _ : state) transfer->click();
    if (vs::graphPageStore(vs::GraphPageId::Trendpage).slot(5).drawMode() != vs::ChartModel::kDraw)
        state.SkipWithError("slot 5 is not drawn");
}
BENCHMARK(PageTransfer)->Unit(benchmark::kMicrosecond);

// Each period selected, drawn by Manual Graph from its stored prices and
// estimates, and transferred to its slot: the whole page.
void NinePageSlots(benchmark::State& state) {
    for (int k = 1; k <= 9; ++k) button(window(k), "calculate")->click();
    TrendForm& t = vs::window<TrendForm>();
    QPushButton* manual = button(t, "MnlGraph");
    QPushButton* transfer = button(t, "graphpagebtn");
    for (auto _ : state) {
        for (int k = 1; k <= 9; ++k) {
            t.selectPeriod(k);
            manual->click();
            transfer->click();
        }
    }
    if (vs::graphPageStore(vs::GraphPageId::Trendpage).firstFreeSlot() != 0)
        state.SkipWithError("a slot stayed free");
}
BENCHMARK(NinePageSlots)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    benchmarks.run();
    vs::WindowRegistry::destroyAll();
    return 0;
}
