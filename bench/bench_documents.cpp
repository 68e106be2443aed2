// The analysis file: reading and checking one file, a save with its rename,
// the refusal of a 100 MB file of junk, and of a file behind a run of blanks.
#include "documents/documentreader.h"
#include "documents/documentsave.h"
#include "documents/documentwriter.h"
#include "full_document.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace vs;
using namespace vs::doc;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

const QStringList& countryLists() {
    static const QStringList lists = [] {
        QStringList l{QString()};
        for (int i = 0; i < 200; ++i) l << QStringLiteral("Country %1").arg(i);
        l[5] = QStringLiteral("Japan");
        l[12] = QStringLiteral("United States");
        return l;
    }();
    return lists;
}

// Open's check: the file read and checked, the pair found in the lists.
void BM_ReadAndCheckOneFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("JPYUSD.VSR"));
    write(path, writeDocument(fullDocument()));
    for (auto _ : state) {
        DocumentRead read = readDocumentFile(path);
        if (!read.ok() || !resolveCountryPair(read.document->main, countryLists()))
            state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadAndCheckOneFile)->Unit(benchmark::kMicrosecond);

// A save: the file written to a temporary one, flushed to disk and renamed
// over the old one.
void BM_SaveWithTheRename(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("JPYUSD.VSR"));
    const AnalysisDocument d = fullDocument();
    saveDocument(d, path);
    for (auto _ : state) saveDocument(d, path);
}
BENCHMARK(BM_SaveWithTheRename)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 MB that is no analysis: random bytes; one item without end; items of
// the longest size an item may have, so the reader cuts all 1,020 of them
// before the kinds refuse the file.
void BM_RefuseJunk(benchmark::State& state) {
    constexpr int kSize = 100 * 1024 * 1024;
    QByteArray junk(kSize, 'x');
    if (state.range(0) == 0) {
        std::mt19937 random(5);
        for (char& c : junk) c = char(random());
    } else if (state.range(0) == 2) {
        for (int i = 3 * kMaxItemChars; i < kSize; i += 3 * kMaxItemChars + 1) junk[i] = ',';
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("junk.VSR"));
    write(path, junk);
    junk.clear();
    for (auto _ : state) {
        DocumentRead read = readDocumentFile(path);
        if (read.ok())
            state.SkipWithError("junk opened");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_RefuseJunk)
    ->ArgName("random_endless_longest")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// A whole file behind 100 MB or 1 GB of blanks, which count toward the
// first item's length: the reader gives up after a few kilobytes.
void BM_BlanksBeforeAFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blanks.VSR"));
    {
        QFile f(path);
        const QByteArray blanks(1 << 20, ' ');
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        for (int i = 0; i < state.range(0); ++i)
            if (f.write(blanks) != blanks.size())
                std::abort();
        const QByteArray file = writeDocument(fullDocument());
        if (f.write(file) != file.size())
            std::abort();
    }
    for (auto _ : state) {
        DocumentRead read = readDocumentFile(path);
        benchmark::DoNotOptimize(read);
        state.counters["opened"] = read.ok();
    }
}
BENCHMARK(BM_BlanksBeforeAFile)->ArgName("MB")->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
