// The two country pictures of the main window, also shown by the
// fundamental window: the time a pair of pictures takes to load and show,
// and the memory the program holds while it shows them (resident set,
// "held_MB"). A picture of 5,600 x 5,600 pixels in a PNG file of a few
// kilobytes; one of 320 x 200 for comparison.
//
// Then the small files that claim 8192 x 8192 pixels or make the decoder
// work far beyond their size (tests/support/hostilepictures.h), one at a
// time: shown by the picture button's load, and named twice by an analysis
// opened with File > Open. Each runs once; "peak_MB" is how far the
// resident set's peak rose above where it stood before, "held_MB" what
// stays while the picture is shown, "shown" whether it was.
#include "full_document.h"
#include "open_answers.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "shell/kambrel.h"
#include "support/hostilepictures.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <fstream>
#include <string>

using namespace vs;

namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident set's peak since the last resetPeak(), in MB.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Gives back what earlier work freed and starts the peak from here.
double resetPeak() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentMegabytes();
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

const test::HostilePictureInfo& hostile(benchmark::State& state) {
    const auto& info = test::hostilePictures().at(std::size_t(state.range(0)));
    state.SetLabel(info.name);
    return info;
}

bool showsAPicture(Kambrel& k, const char* image) {
    auto* label = k.findChild<QLabel*>(QLatin1String(image));
    return label && !label->pixmap().isNull();
}

void BM_ShowHostilePicture(benchmark::State& state) {
    const test::HostilePictureInfo& info = hostile(state);
    QTemporaryDir dir;
    const QString path = test::writeHostilePicture(dir.path(), info.kind);
    Kambrel& k = window<Kambrel>();
    k.show();
    QApplication::processEvents();
    const double before = resetPeak();
    bool shown = false;
    for (auto _ : state) {
        shown = k.loadPicture(1, path);
        QApplication::processEvents();
    }
    state.counters["shown"] = shown;
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak_MB"] = peakMegabytes() - before;
    state.counters["held_MB"] = residentMegabytes() - before;
    WindowRegistry::destroyAll();
}

void BM_OpenNamingHostilePictures(benchmark::State& state) {
    const test::HostilePictureInfo& info = hostile(state);
    QTemporaryDir dir;
    const QString picture = test::writeHostilePicture(dir.path(), info.kind);
    doc::AnalysisDocument d = doc::fullDocument();
    d.Picture1Path = TaggedValue::text(picture);
    d.Picture2Path = TaggedValue::text(picture);
    bench::OpenSession session(d, dir.path());
    if (!session.written) {
        state.SkipWithError("could not write the analysis");
        return;
    }
    Kambrel& k = window<Kambrel>();
    k.fillCountryLists(bench::countryNames(20));
    k.show();
    QApplication::processEvents();
    auto* open = k.findChild<QAction*>(QStringLiteral("Filemnu(1)"));
    const double before = resetPeak();
    for (auto _ : state) {
        if (open)
            open->trigger();
    }
    const double peak = peakMegabytes() - before;
    if (!open || session.confirm.confirmations != 1 ||
        session.answers.lastMessage != "Loading " + session.path + " success")
        state.SkipWithError("the open did not complete");
    state.counters["shown"] = showsAPicture(k, "Image1") + showsAPicture(k, "Image2");
    state.counters["file_KB"] = double(QFileInfo(picture).size()) / 1024.0;
    state.counters["peak_MB"] = peak;
    state.counters["held_MB"] = residentMegabytes() - before;
}

void everyHostilePicture(benchmark::internal::Benchmark* b) {
    b->ArgName("file");
    for (std::size_t i = 0; i < test::hostilePictures().size(); ++i) b->Arg(int(i));
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_ShowHostilePicture)->Apply(everyHostilePicture);
BENCHMARK(BM_OpenNamingHostilePictures)->Apply(everyHostilePicture);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    benchmarks.run();
    return 0;
}
