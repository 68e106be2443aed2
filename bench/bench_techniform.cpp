// The technical window's handlers as the user presses them, offscreen, the
// window shown modally: one Calculate through the real valsorin-sheet with
// its chart and stores, the Calculate that completes the analysis (the
// combined charts and the nine page slots), Next through all ten periods,
// the Summary transfer, and the page button with its nine slots.
#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "results/techgraph.h"
#include "shell/kambrel.h"
#include "shell/startup.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "technical/techniform.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Any question is a fault here: it is counted, and answered at once.
class NoQuestions : public vs::DialogService {
public:
    int asked = 0;
    vs::Answer message(const vs::MessageRequest&) override {
        ++asked;
        return vs::Answer::Ok;
    }
    QString input(const vs::InputRequest&) override {
        ++asked;
        return {};
    }
    std::optional<QString> file(const vs::FileRequest&) override {
        ++asked;
        return std::nullopt;
    }
};

NoQuestions g_dialogs;

vs::Techniform& tech() {
    return vs::window<vs::Techniform>();
}
QPushButton* button(const char* name) {
    return tech().findChild<QPushButton*>(QLatin1String(name));
}

// One period's boxes: rising in even periods, falling in odd ones.
void typePeriod(int k) {
    const bool up = k % 2 == 0;
    const std::array<std::pair<const char*, QString>, 7> boxes = {{
        {"LastTopRSI", QString::number(70 + k)},
        {"LastTopPrize", QString::number(1.25 + k * 0.002)},
        {"LastBtmRSI", QString::number(30 - k)},
        {"LastBtmPrize", QString::number(1.2 - k * 0.002)},
        {"LastRSI", QStringLiteral("55")},
        {"LastPrize", QStringLiteral("1.2340")},
        {"CurRSI", up ? QStringLiteral("60") : QStringLiteral("50")},
    }};
    for (const auto& [name, text] : boxes)
        tech().findChild<vs::MaskedEdit*>(QLatin1String(name))->setValue(text);
}

// Every other run formats with one digit less, so that every legend and so
// every chart changes: each drawing is shown anew, as after a new price.
void alternatePattern(int run) {
    vs::MainWindowStore now = vs::MainWindowStore::current();
    now.priceFormat =
        run % 2 ? QStringLiteral("###,###,###.###") : QStringLiteral("###,###,###.####");
    vs::MainWindowStore::publish(now);
}

bool noQuestion(benchmark::State& state) {
    if (g_dialogs.asked == 0)
        return true;
    state.SkipWithError("a question was asked");
    return false;
}

// Every period calculated, the last one completing the analysis.
void completeAnalysis() {
    for (int k = 0; k < vs::kPeriodCount; ++k) {
        tech().selectPeriod(k);
        typePeriod(k);
        button("calculate")->click();
    }
}

// Shows the technical window again in the one modal wait, after a handler
// hid it.
void showAgain() {
    if (tech().isHidden())
        vs::Modal::showModal(&tech());
}

void CalculateOnePeriod(benchmark::State& state) {
    vs::resetTechnical(vs::DECVAL.Tech);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        alternatePattern(run++);
        tech().selectPeriod(0);
        typePeriod(0);
        state.ResumeTiming();
        button("calculate")->click();
    }
    noQuestion(state);
    if (vs::DECVAL.Tech.period(0).Target.toNumber() == 0)
        state.SkipWithError("nothing was stored");
}

void CompletingCalculate(benchmark::State& state) {
    vs::resetTechnical(vs::DECVAL.Tech);
    completeAnalysis();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        alternatePattern(run++);
        tech().selectPeriod(9);
        state.ResumeTiming();
        button("calculate")->click();
    }
    noQuestion(state);
    if (!button("TechOk")->isEnabled())
        state.SkipWithError("the analysis did not complete");
}

void NextThroughTenPeriods(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        alternatePattern(run++);
        tech().selectPeriod(0);
        state.ResumeTiming();
        for (int k = 0; k < vs::kPeriodCount; ++k) button("nextbtn")->click();
    }
    noQuestion(state);
}

void SummaryTransfer(benchmark::State& state) {
    completeAnalysis();
    if (!button("TechOk")->isEnabled()) {
        state.SkipWithError("the analysis did not complete");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        alternatePattern(run++);
        showAgain();  // the transfer hides it
        state.ResumeTiming();
        button("TechOk")->click();
    }
    showAgain();
    noQuestion(state);
}

void TechpagebtnWithNineSlots(benchmark::State& state) {
    completeAnalysis();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        alternatePattern(run++);
        state.ResumeTiming();
        button("Techpagebtn")->click();
        state.PauseTiming();
        // The page's Close, back to the technical window.
        vs::window<vs::Techpage>().closebtnClick();
        state.ResumeTiming();
    }
    showAgain();
    noQuestion(state);
}

#define VS_BENCH(fn)                    \
    BENCHMARK(fn)                       \
        ->Unit(benchmark::kMillisecond) \
        ->UseRealTime()                 \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)

VS_BENCH(CalculateOnePeriod);
VS_BENCH(CompletingCalculate);
VS_BENCH(NextThroughTenPeriods);
VS_BENCH(SummaryTransfer);
VS_BENCH(TechpagebtnWithNineSlots);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    vs::DialogService::install(&g_dialogs);
    vs::connectWindows();
    vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    vs::DECVAL.LastClose = vs::TaggedValue::text(QStringLiteral("1.2320"));
    // The main window made the technical window at its load; the windows a
    // complete analysis draws into exist, hidden, as in a session.
    vs::window<vs::Kambrel>();
    vs::MainWindowStore now;
    now.currency1 = QStringLiteral("US$");
    now.currency2 = QStringLiteral("JPY");
    now.price = QStringLiteral("1.2345");
    now.priceFormat = QStringLiteral("###,###,###.####");
    vs::MainWindowStore::publish(now);
    tech().confirmPrice(now.price, now.priceFormat);
    vs::window<vs::TechGraph>();
    vs::window<vs::Techpage>();
    vs::window<vs::Summary>();
    // Every handler runs with the technical window shown modally.
    QTimer::singleShot(0, [&benchmarks] {
        benchmarks.run();
        tech().hide();
    });
    vs::Modal::showModal(&tech());
    vs::disconnectWindows();
    vs::DialogService::install(nullptr);
    vs::WindowRegistry::destroyAll();
    return 0;
}
