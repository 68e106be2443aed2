// The economic window's commands as a user presses them, offscreen: one
// Calculate through the real valsorin-sheet with its three charts in each
// mode, one transfer to the Summary, and nine transfers filling a fresh
// graph page with the tenth refused.
#include "economic/econform.h"
#include "qt_bench.h"

#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "platform/windows.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/mainwindowstore.h"
#include "state/statusline.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using vs::EconForm;
using vs::econ::EconBox;

// The page-full message, answered at once.
class SilentDialogs : public vs::DialogService {
public:
    int messages = 0;
    vs::Answer message(const vs::MessageRequest&) override {
        ++messages;
        return vs::Answer::Ok;
    }
    QString input(const vs::InputRequest&) override { return QString(); }
    std::optional<QString> file(const vs::FileRequest&) override { return std::nullopt; }
};
SilentDialogs g_dialogs;

// Japan's quarterly growth against the euro's price, as typed.
vs::EconFileContent growth(const QString& valLine) {
    vs::EconFileContent c;
    c.country = QStringLiteral("Japan");
    c.period = QStringLiteral("3 Monthly");
    c.indicator = QStringLiteral("Economical Growth");
    const char* values[] = {"2.1", "2.3", "2.2", "2.6", "2.8", "2.7", "3.0"};
    const char* prices[] = {"1.0842", "1.0857", "1.0851", "1.0880", "1.0893", "1.0889", "1.0912"};
    for (std::size_t i = 0; i < 7; ++i) {
        c.boxes[std::size_t(vs::econ::kValueBoxes[i])] = QString::fromLatin1(values[i]);
        c.boxes[std::size_t(vs::econ::kPriceBoxes[i])] = QString::fromLatin1(prices[i]);
    }
    c.boxes[std::size_t(EconBox::ValLine)] = valLine;
    return c;
}

EconForm& econ() {
    return vs::window<EconForm>();
}
QPushButton* button(const char* name) {
    return econ().findChild<QPushButton*>(QString::fromLatin1(name));
}
const QString kPattern = QStringLiteral("###,###,###.####");

void restore(const QString& valLine) {
    econ().restoreFromFile(growth(valLine), kPattern, QStringLiteral("Japan"),
                           QStringLiteral("USA"));
}

void calculate(benchmark::State& state, const QString& valLine) {
    restore(valLine);
    QPushButton* calc = button("calculate");
    auto* next = econ().findChild<QLineEdit*>(QStringLiteral("ValLine"));
    auto* current = econ().findChild<vs::MaskedEdit*>(QStringLiteral("CurVL"));
    bool other = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Another current value each time, so that every chart is drawn
        // anew; ValLine typed again, as an estimate left there would make
        // it the given mode.
        other = !other;
        current->setValue(other ? QStringLiteral("3.1") : QStringLiteral("3.0"));
        next->setText(valLine);
        state.ResumeTiming();
        calc->click();
        if (!button("OkcalBtn")->isEnabled() || g_dialogs.messages > 0) {
            state.SkipWithError("the calculation failed");
            break;
        }
    }
}
void CalculateEstimated(benchmark::State& state) {
    calculate(state, QString());
}
void CalculateGiven(benchmark::State& state) {
    calculate(state, QStringLiteral("3.2"));
}
BENCHMARK(CalculateEstimated)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(CalculateGiven)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A window after an estimated-value Calculate, shown.
void calculated() {
    restore(QString());
    button("calculate")->click();
    econ().show();
}

void SummaryTransfer(benchmark::State& state) {
    calculated();
    QPushButton* ok = button("OkcalBtn");
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Another estimate each time, so that the Summary draws it anew.
        shown = (shown + 1) % 3;
        button(shown == 0 ? "G1" : shown == 1 ? "G2" : "G3")->click();
        econ().show();
        state.ResumeTiming();
        ok->click();
        if (!econ().isHidden()) {
            state.SkipWithError("the transfer failed");
            break;
        }
    }
}
BENCHMARK(SummaryTransfer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void FillAPageAndRefuseTheTenth(benchmark::State& state) {
    calculated();
    QPushButton* transfer = button("graphpagebtn");
    vs::GraphPageStore& page = vs::graphPageStore(vs::GraphPageId::Graphpage);
    for (auto _ : state) {
        state.PauseTiming();
        page.clear();
        g_dialogs.messages = 0;
        state.ResumeTiming();
        for (int k = 0; k < 10; ++k) transfer->click();
        if (page.firstFreeSlot() != 0 || g_dialogs.messages != 1) {
            state.SkipWithError("the page was not filled");
            break;
        }
    }
}
BENCHMARK(FillAPageAndRefuseTheTenth)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    vs::DialogService::install(&g_dialogs);
    vs::StatusLine::connect([](const QString&) {});
    vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    vs::MainWindowStore main;
    main.country1 = QStringLiteral("Japan");
    main.country2 = QStringLiteral("USA");
    main.priceFormat = kPattern;
    vs::MainWindowStore::publish(main);
    // The windows a transfer draws into exist, as after a price confirmation.
    vs::window<vs::Summary>();
    vs::window<vs::Graphpage>();
    econ().show();
    benchmarks.run();
    vs::WindowRegistry::destroyAll();
    vs::DialogService::install(nullptr);
    return 0;
}
