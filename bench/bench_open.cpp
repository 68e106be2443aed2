// A whole File > Open through the main window: the check, the reset, the
// restore into every window, the digits prompts, the price confirmation and
// the pictures. Every prompt is answered the moment it is up, so what is
// timed is the program's own work.
#include "full_document.h"
#include "open_answers.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "shell/analysisfile.h"
#include "shell/kambrel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vs;

namespace {

void BM_OpenAnalysis(benchmark::State& state) {
    QTemporaryDir dir;
    doc::AnalysisDocument d = doc::fullDocument();
    for (const char* flag : {"japan.png", "usa.png"}) {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(dir.filePath(QLatin1String(flag)));
    }
    d.Picture1Path = TaggedValue::text(dir.filePath(QStringLiteral("japan.png")));
    d.Picture2Path = TaggedValue::text(dir.filePath(QStringLiteral("usa.png")));
    bench::OpenSession session(d, dir.path());
    if (!session.written) {
        state.SkipWithError("could not write the analysis");
        return;
    }
    Kambrel& k = window<Kambrel>();
    k.fillCountryLists(bench::countryNames(200));
    k.show();
    if (auto* open = k.findChild<QAction*>(QStringLiteral("Filemnu(1)"))) {
        for (auto _ : state) open->trigger();
        // Each open ends with its success message; a failure gives one
        // too, but then the confirmation never showed.
        if (session.confirm.confirmations != state.iterations() ||
            session.answers.messages != state.iterations() ||
            analysisFile().fileName() != session.path)
            state.SkipWithError("an open did not complete");
    } else {
        state.SkipWithError("the main window has no Open");
    }
}
BENCHMARK(BM_OpenAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    benchmarks.run();
    return 0;
}
