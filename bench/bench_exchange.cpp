// One whole estimate exchange through the real valsorin-sheet: start, the
// technical script, four cell reads, the close keys and the program's end;
// beside it the floor, an empty program started and reaped the same way, and
// a sheet of a long chain of formulas.
#include "exchange/excelexchange.h"

#include "state/decval.h"
#include "technical/techsheet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

vs::SheetScript technicalScript() {
    vs::tech::TechInputs boxes;
    boxes.LastBtmRSI = QStringLiteral("30");
    boxes.LastRSI = QStringLiteral("40");
    boxes.CurRSI = QStringLiteral("50");
    boxes.LastBtmPrize = QStringLiteral("1.2345");
    boxes.LastPrize = QStringLiteral("1.2350");
    boxes.CurPrize = QStringLiteral("1.2361");
    return vs::tech::techSheetScript(vs::tech::Direction::Up, boxes);
}

struct TechnicalExchange {
    vs::SheetScript script = technicalScript();
    QString cells[4];
    vs::CellLinks links;

    TechnicalExchange() {
        vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
        for (int i = 0; i < 4; ++i)
            links.emplace_back(QStringLiteral("R%1C3").arg(i + 4),
                               [this, i](const QString& t) { cells[i] = t; });
    }
    bool run() { return vs::ExcelExchange::run(script, links) == vs::ExcelExchange::Outcome::Done; }
    bool right() const { return cells[0] == QStringLiteral("1.2368"); }
};

void WholeExchange(benchmark::State& state) {
    TechnicalExchange exchange;
    for (auto _ : state) {
        if (!exchange.run()) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
    if (!exchange.right())
        state.SkipWithError("wrong forecast");
}
BENCHMARK(WholeExchange)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// An empty program started as the exchange starts the spreadsheet, its input
// closed, and reaped: what any exchange costs before the spreadsheet's work.
bool startAndReapTheEmptyProgram() {
    QProcess p;
    p.setProgram(QStringLiteral(VALSORIN_EMPTY_PROGRAM));
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted())
        return false;
    p.closeWriteChannel();
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The exchange and the floor in turns, each timed on its own: the time is the
// exchange's, "floor_ms" the empty program's, "ratio" the one over the other,
// so that the ratio holds whatever else the machine is doing at the time.
void ExchangeOverTheFloor(benchmark::State& state) {
    TechnicalExchange exchange;
    double exchangeNs = 0;
    double floorNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const bool done = exchange.run();
        const qint64 exchangeTime = clock.nsecsElapsed();
        clock.start();
        const bool started = startAndReapTheEmptyProgram();
        const qint64 floorTime = clock.nsecsElapsed();
        if (!done || !started) {
            state.SkipWithError(done ? "the empty program failed" : "the exchange failed");
            break;
        }
        exchangeNs += double(exchangeTime);
        floorNs += double(floorTime);
        state.SetIterationTime(double(exchangeTime) * 1e-9);
    }
    if (!exchange.right())
        state.SkipWithError("wrong forecast");
    const double n = double(state.iterations());
    state.counters["floor_ms"] = benchmark::Counter(n > 0 ? floorNs / n * 1e-6 : 0);
    state.counters["ratio"] = benchmark::Counter(floorNs > 0 ? exchangeNs / floorNs : 0);
}
BENCHMARK(ExchangeOverTheFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A chain of 30,000 formulas down column A, each adding 1 to the one below,
// typed as one script; the top, the bottom and a cell below the limit of a
// chain are read. The program's end is part of it.
void ChainOf30000Cells(benchmark::State& state) {
    constexpr int kCells = 30000;
    vs::DECVAL.ExcelPath = vs::TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    vs::SheetScript script;
    for (int row = 1; row < kCells; ++row)
        script.keys(QStringLiteral("{@}A%1{+}1{DOWN}").arg(row + 1));
    script.keys(QStringLiteral("0{DOWN}"));
    QString cells[3];
    vs::CellLinks links;
    const QString items[3] = {QStringLiteral("R1C1"), QStringLiteral("R29000C1"),
                              QStringLiteral("R%1C1").arg(kCells)};
    for (int i = 0; i < 3; ++i)
        links.emplace_back(items[i], [&cells, i](const QString& t) { cells[i] = t; });
    for (auto _ : state) {
        if (vs::ExcelExchange::run(script, links) != vs::ExcelExchange::Outcome::Done) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
    if (cells[0] != QStringLiteral("#VALUE!") || cells[1] != QStringLiteral("1000") ||
        cells[2] != QStringLiteral("0"))
        state.SkipWithError("wrong values");
}
BENCHMARK(ChainOf30000Cells)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
