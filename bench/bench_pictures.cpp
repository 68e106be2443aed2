// The two country pictures of the main window, also shown by the
// fundamental window: the time a pair of pictures takes to load and show,
// and the memory the program holds while it shows them (resident set,
// "held_MB"). A picture of 5,600 x 5,600 pixels in a PNG file of a few
// kilobytes; one of 320 x 200 for comparison.
#include "platform/windows.h"
#include "qt_bench.h"
#include "shell/kambrel.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>

using namespace vs;

namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_ShowBothPictures(benchmark::State& state) {
    const int side = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flag.png"));
    {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        for (int y = 0; y < side; y += 80) p.fillRect(0, y, side, 40, Qt::darkBlue);
        p.end();
        if (!picture.save(path))
            state.SkipWithError("could not write the picture");
    }
    Kambrel& k = window<Kambrel>();
    k.show();
    const double before = residentMegabytes();
    bool shown = true;
    for (auto _ : state) {
        shown = k.loadPicture(1, path) && k.loadPicture(2, path) && shown;
        QApplication::processEvents();
    }
    state.counters["shown"] = shown;
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["before_MB"] = before;
    state.counters["held_MB"] = residentMegabytes();
    WindowRegistry::destroyAll();
}
BENCHMARK(BM_ShowBothPictures)
    ->ArgName("side")
    ->Arg(320)
    ->Arg(5600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    benchmarks.run();
    return 0;
}
