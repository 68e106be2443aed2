// The history window over 100,000 filed records whose memos are what the
// composers write for analyses of every period: opening the window and
// showing the first record, each move of the navigation bar, filing one
// analysis, and Update of a filed record with the find by its key. The
// resident memory of the window over that history and over an empty one is
// reported beside the time.
#include "history/filing.h"
#include "history/historyform.h"
#include "history/historytable.h"
#include "history/memos.h"
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <array>
#include <memory>

namespace {

using vs::history::Field;

constexpr int kRecords = 100000;

// Answers Yes or No to every question, as set; none else is expected.
class Answers : public vs::DialogService {
public:
    vs::Answer yesNo = vs::Answer::Yes;
    vs::Answer message(const vs::MessageRequest& r) override {
        return r.buttons == vs::Buttons::YesNo ? yesNo : vs::Answer::Ok;
    }
    QString input(const vs::InputRequest&) override { return {}; }
    std::optional<QString> file(const vs::FileRequest&) override { return std::nullopt; }
};
Answers g_answers;

QString price(int record, int k, int n) {
    return QStringLiteral("1.%1").arg((record * 37 + k * 11 + n * 3) % 9000 + 1000);
}

// An analysis with every period calculated, the economic window used and a
// few events chosen: what a filing at the end of a full analysis reads.
vs::history::FilingSources analysis(int seed) {
    vs::history::FilingSources s;
    s.main = {QStringLiteral("Country %1").arg(seed),
              QStringLiteral("Rival %1").arg(seed),
              "USD",
              "JPY",
              price(seed, 0, 0),
              "###,###,###.####",
              QStringLiteral("/home/trader/analysis %1.VSR").arg(seed),
              {}};
    s.lastOpen = vs::TaggedValue::text(price(seed, 1, 0));
    s.lastClose = vs::TaggedValue::text(price(seed, 2, 0));
    s.curOpen = vs::TaggedValue::text(price(seed, 3, 0));
    s.analyst = QStringLiteral("trader");
    s.now = QDateTime(QDate(2024, 1, 1).addDays(seed % 365), QTime(9, 0).addSecs(seed % 30000));
    for (int k = 0; k < 5 + seed % 4; ++k) {
        s.first.of(vs::FundKind::Bad).set(std::size_t((seed + k) % vs::kBadEntries));
        s.rival.of(vs::FundKind::Good).set(std::size_t((seed + k) % vs::kGoodEntries));
    }
    for (int k = 0; k < vs::kPeriodCount; ++k) {
        vs::TechPeriod& p = s.tech.period(k);
        p.CurPrize = vs::TaggedValue::text(price(seed, k, 1));
        p.CurRsi = vs::TaggedValue::text(QStringLiteral("%1.5").arg(40 + (seed + k) % 30));
        p.LastPrize = vs::TaggedValue::text(price(seed, k, 2));
        p.LastRsi = vs::TaggedValue::text(QStringLiteral("%1.25").arg(35 + (seed + k) % 30));
        p.LastTopPrize = vs::TaggedValue::text(price(seed, k, 3));
        p.LastTopRsi = vs::TaggedValue::text(QStringLiteral("%1").arg(70 + k));
        p.LastBtmPrize = vs::TaggedValue::text(price(seed, k, 4));
        p.LastBtmRsi = vs::TaggedValue::text(QStringLiteral("%1").arg(20 + k));
        p.Target = vs::TaggedValue::real(1.2 + k * 0.001);
        vs::TechEstimate& e = s.tech.estimate(k);
        e.LinestValue = vs::TaggedValue::real(1.21 + k * 0.002);
        e.Forecast = vs::TaggedValue::text(QStringLiteral("1.23456789012345"));
        e.Trend = vs::TaggedValue::text(QStringLiteral("1.2398765432"));
        e.Average = vs::TaggedValue::text(price(seed, k, 5));
        vs::PriceSeries& t = s.trend.prices(k);
        for (int n = 1; n <= vs::kPastPrices; ++n)
            t.last(n) = vs::TaggedValue::text(price(seed, k, n + 5));
        t.Now = 1.2345;
        s.trend.estimates(k).Linest = vs::TaggedValue::real(1.2346);
        s.trend.estimates(k).Forecast = vs::TaggedValue::real(1.2347);
        s.trend.estimates(k).Trend = 1.2348;
    }
    s.economic.country = s.main.country1;
    s.economic.period = QStringLiteral("Daily");
    s.economic.indicator = QStringLiteral("Gross Domestic Product");
    for (size_t i = 0; i < 7; ++i) {
        s.economic[vs::econ::kValueBoxes[i]] = QStringLiteral("%1.5").arg(100 + int(i) + seed % 7);
        s.economic[vs::econ::kPriceBoxes[i]] = price(seed, int(i), 9);
    }
    for (vs::econ::EconBox b : vs::econ::kPriceEstimateBoxes) s.economic[b] = price(seed, 0, 11);
    return s;
}

// A data folder with a history of kRecords records, or an empty one.
struct History {
    QTemporaryDir dir;
    explicit History(int records) {
        const QString path = vs::historyDatabasePath(dir.path());
        {
            QSqlDatabase db = vs::openHistoryDatabase(QStringLiteral("bench-fill"), path);
            QStringList columns, marks;
            for (const auto& f : vs::history::fields()) {
                if (f.field == Field::CountID)
                    continue;
                columns << QLatin1String(f.name);
                marks << QStringLiteral("?");
            }
            QSqlQuery q(db);
            db.transaction();
            q.prepare(
                QStringLiteral("insert into tabledata (%1) values (%2)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            // Memos differ from record to record without composing 100,000
            // analyses: a few analyses, each memo headed by its record.
            constexpr int kBodies = 16;
            std::array<vs::HistoryRecord, kBodies> bodies;
            for (int b = 0; b < kBodies; ++b) bodies[size_t(b)] = composeRecord(analysis(b));
            for (int i = 0; i < records; ++i) {
                const vs::HistoryRecord& r = bodies[size_t(i % kBodies)];
                for (const auto& f : vs::history::fields()) {
                    if (f.field == Field::CountID)
                        continue;
                    if (f.field == Field::Memodata) {
                        q.addBindValue(QStringLiteral("Note %1\r\nBought at the open, sold at "
                                                      "the close.\r\nTarget reached.")
                                           .arg(i));
                    } else if (f.kind == vs::history::FieldBox::Memo) {
                        q.addBindValue(QStringLiteral("Record %1\r\n").arg(i) + r[f.field]);
                    } else {
                        q.addBindValue(f.field == Field::Cur1data
                                           ? QStringLiteral("Country %1").arg(i)
                                           : r[f.field]);
                    }
                }
                q.exec();
            }
            db.commit();
        }
        vs::db::closeConnection(QStringLiteral("bench-fill"));
    }
};

std::unique_ptr<History> g_full;
History& full() {
    if (!g_full)
        g_full = std::make_unique<History>(kRecords);
    return *g_full;
}

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

vs::HistoryForm& openWindow(const History& h) {
    vs::DECVAL.AppPath = h.dir.path();
    vs::HistoryForm& w = vs::window<vs::HistoryForm>();
    w.show();
    QApplication::processEvents();  // and paint it
    return w;
}

void closeWindow() {
    delete vs::existingWindow<vs::HistoryForm>();
}

vs::DataControl* bar(vs::HistoryForm& w) {
    return w.findChild<vs::DataControl*>(QStringLiteral("Data1"));
}

// Measured first, before the other runs grow the heap: the window over the
// full history against the window over an empty one.
void BM_HistoryMemoryOverEmpty(benchmark::State& state) {
    History empty(0);
    full();
    for (auto _ : state) {
        const double before = residentMegabytes();
        openWindow(empty);
        const double overEmpty = residentMegabytes();
        closeWindow();
        openWindow(full());
        const double overFull = residentMegabytes();
        closeWindow();
        state.counters["empty_MB"] = overEmpty - before;
        state.counters["full_MB"] = overFull - before;
        state.counters["over_empty_MB"] = overFull - overEmpty;
    }
}

void BM_HistoryOpenAndShowFirst(benchmark::State& state) {
    full();
    for (auto _ : state) {
        vs::HistoryForm& w = openWindow(full());
        state.PauseTiming();
        if (bar(w)->recordset().count() != kRecords ||
            bar(w)->caption() != QLatin1String("Country 0 vs Rival 0"))
            state.SkipWithError("the first record is not shown");
        closeWindow();
        state.ResumeTiming();
    }
}

struct Move {
    void (vs::DataControl::*before)();
    void (vs::DataControl::*move)();
};

void BM_HistoryMove(benchmark::State& state, Move m) {
    vs::HistoryForm& w = openWindow(full());
    vs::DataControl* data = bar(w);
    // From the middle, so that next and previous walk through distinct
    // records.
    data->findFirst({{QStringLiteral("Cur1data"), QStringLiteral("Country %1").arg(kRecords / 2)}});
    for (auto _ : state) {
        if (m.before) {
            state.PauseTiming();
            (data->*m.before)();
            state.ResumeTiming();
        }
        (data->*m.move)();
        QApplication::processEvents();
    }
    closeWindow();
}

// The main window's store as a filing reads it.
void publishMain() {
    vs::MainWindowStore::publish(analysis(7).main);
    const vs::history::FilingSources s = analysis(7);
    vs::DECVAL.Tech = s.tech;
    vs::DECVAL.Trend = s.trend;
    vs::DECVAL.LastOpen = s.lastOpen;
}

// One filing: compose, begin the record, fill the boxes, show. The record
// before is dropped untimed, so that each filing begins afresh.
void BM_HistoryFiling(benchmark::State& state) {
    vs::HistoryForm& w = openWindow(full());
    publishMain();
    const vs::econ::EconInputs economic = analysis(7).economic;
    for (auto _ : state) {
        if (!vs::fileAnalysis(economic))
            state.SkipWithError("not filed");
        QApplication::processEvents();
        state.PauseTiming();
        g_answers.yesNo = vs::Answer::No;
        w.closePendingRecord();
        g_answers.yesNo = vs::Answer::Yes;
        state.ResumeTiming();
    }
    closeWindow();
}

// Update of a filed record with a note: the write, the keys read again and
// the record found by its key.
void BM_HistoryUpdateFiled(benchmark::State& state) {
    vs::HistoryForm& w = openWindow(full());
    publishMain();
    const vs::econ::EconInputs economic = analysis(7).economic;
    auto* note = w.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    for (auto _ : state) {
        state.PauseTiming();
        vs::fileAnalysis(economic);
        note->setPlainText(QStringLiteral("Filed in the benchmark"));
        state.ResumeTiming();
        w.cUpdateClick();
        QApplication::processEvents();
        state.PauseTiming();
        if (w.hasPendingRecord() || bar(w)->recordset().key() != w.savedKey())
            state.SkipWithError("the stored record is not shown");
        state.ResumeTiming();
    }
    closeWindow();
}

BENCHMARK(BM_HistoryMemoryOverEmpty)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HistoryOpenAndShowFirst)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_HistoryMove, first,
                  Move{&vs::DataControl::moveLast, &vs::DataControl::moveFirst})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_HistoryMove, previous, Move{nullptr, &vs::DataControl::movePrevious})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(BM_HistoryMove, next, Move{nullptr, &vs::DataControl::moveNext})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(BM_HistoryMove, last,
                  Move{&vs::DataControl::moveFirst, &vs::DataControl::moveLast})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_HistoryFiling)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_HistoryUpdateFiled)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    vs::DialogService::install(&g_answers);
    benchmarks.run();
    vs::WindowRegistry::destroyAll();
    g_full.reset();
    vs::DialogService::install(nullptr);
    return 0;
}
