// The analysis file: reading and checking one file, a save with its rename,
// and the refusal of a 100 MB file of junk.
#include "documents/documentreader.h"
#include "documents/documentsave.h"
#include "documents/documentwriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace vs;
using namespace vs::doc;

namespace {

// Every store set as after a full analysis: typed texts, computed doubles.
AnalysisDocument fullDocument() {
    AnalysisDocument d;
    d.main = {QStringLiteral("1.2345"),
              QStringLiteral("###,###,###.####"),
              10000,
              QStringLiteral("JPY"),
              QStringLiteral("USD"),
              QStringLiteral("Japan"),
              QStringLiteral("United States"),
              5,
              12};
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            MarkRow& flags = d.marks.flags(side, kind);
            for (int k = 0; k < flags.size(); ++k) flags.store(k, std::int16_t(k % 2));
            for (FundItem& item : d.fund.bank(side, kind)) {
                item.PctText = TaggedValue::text(QStringLiteral("75"));
                item.PctValid = TaggedValue::real(75);
                item.Weight = TaggedValue::int16(200);
                item.Points = 15000;
            }
        }
    for (int k = 0; k < kPeriodCount; ++k) {
        TechPeriod& p = d.tech.TechPeriods[std::size_t(k)];
        for (TaggedValue* v : {&p.CurPrize, &p.CurRsi, &p.LastPrize, &p.LastRsi, &p.LastTopRsi,
                               &p.LastTopPrize, &p.LastBtmRsi, &p.LastBtmPrize})
            *v = TaggedValue::text(QStringLiteral("1.2345"));
        p.Target = TaggedValue::real(1.28461234);
        p.DownDistance = TaggedValue::real(0.0125);
        d.tech.TechEstimates[std::size_t(k)].LinestValue = TaggedValue::real(1.3333333333);
        for (int i = 1; i <= kPastPrices; ++i)
            d.trend.PeriodPrices[std::size_t(k)].last(i) =
                TaggedValue::text(QStringLiteral("1.23"));
        d.trend.TrendEstimates[std::size_t(k)].Trend = 1.30012345;
        d.summary.target[std::size_t(k)] = QStringLiteral("1.2500");
        d.summary.direction[std::size_t(k)] = QStringLiteral("Buy to 1.2500");
    }
    d.summary.lblfund = QStringLiteral("Japan is stronger than United States by 300 points");
    d.Picture1Path = TaggedValue::text(QStringLiteral("/home/user/pictures/japan.bmp"));
    d.Picture2Path = TaggedValue::text(QStringLiteral("/home/user/pictures/usa.bmp"));
    return d;
}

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

}  // namespace

BENCHMARK_MAIN();
