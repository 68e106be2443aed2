// Start-up to a usable main window: the program's own work, with the
// splash's four seconds cut to nothing and every question answered at once.
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "state/decval.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Confirms the notice, acknowledges messages, picks the spreadsheet.
class Answers : public vs::DialogService {
public:
    vs::Answer message(const vs::MessageRequest&) override { return vs::Answer::Ok; }
    QString input(const vs::InputRequest&) override { return {}; }
    std::optional<QString> file(const vs::FileRequest&) override {
        return QStringLiteral("/usr/bin/valsorin-sheet");
    }
};

void acceptNotice() {
    // Presses the notice's OK as soon as the notice is up.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"AboutFrm" && w->isVisible()) {
                w->findChild<QPushButton*>(QStringLiteral("OkAbout"))->click();
                return;
            }
        }
        acceptNotice();
    });
}

void startOnce(benchmark::State& state, bool freshDatabase) {
    Answers answers;
    vs::DialogService::install(&answers);
    // Once a run, before the start-up, as the program does.
    vs::identifyProgram();
    vs::StartUp::setCloseAfterMs(0);
    vs::connectWindows();
    QTemporaryDir data;
    vs::Paths::setDataDir(data.path());
    for (auto _ : state) {
        state.PauseTiming();
        vs::WindowRegistry::destroyAll();
        vs::DECVAL = vs::Decval{};
        if (freshDatabase)
            QFile::remove(data.filePath(QStringLiteral("phone.db")));
        acceptNotice();
        state.ResumeTiming();
        if (!vs::runStartup())
            state.SkipWithError("start-up failed");
    }
    vs::WindowRegistry::destroyAll();
    vs::disconnectWindows();
    vs::DialogService::install(nullptr);
}

void BM_StartupFirstRun(benchmark::State& state) {
    startOnce(state, true);
}
void BM_StartupLaterRun(benchmark::State& state) {
    startOnce(state, false);
}

BENCHMARK(BM_StartupFirstRun)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupLaterRun)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    benchmarks.run();
    return 0;
}
