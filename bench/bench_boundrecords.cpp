// The bound-record layer alone over a history-sized table: 100,000 records
// of the history's fields, six of them memos of a few KB each. Opening the
// set and showing its first record, each move of the navigation bar, and
// Update of an edited and of a new record.
// The process's resident memory after the open is reported beside the time.
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/dialogs.h"
#include "platform/recordset.h"
#include "qt_bench.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <array>
#include <memory>

namespace {

constexpr int kRecords = 100000;
constexpr auto kConnection = "bench-history";
constexpr auto kTable = "tabledata";
constexpr auto kKey = "CountID";

struct Field {
    const char* name;
    int memoLines;  // 0: a short text
};
// The history's fields in their binding order; the memo lengths follow what
// the composers write (the technical memo runs past a hundred lines).
constexpr std::array<Field, 17> kFields{{
    {"Cur1data", 0},
    {"Cur2data", 0},
    {"lblCurdata", 0},
    {"Pricedata", 0},
    {"FundCur1data", 28},
    {"FundCur2data", 28},
    {"Timedata", 0},
    {"Datedata", 0},
    {"Anbydata", 0},
    {"Lopendata", 0},
    {"LClosedata", 0},
    {"COpendata", 0},
    {"MemoTrend", 20},
    {"MemoTechnical", 110},
    {"MemoEconimical", 30},
    {"Memodata", 3},
    {"NamaFile", 0},
}};

// Says Yes to every question; none is expected.
class Answers : public vs::DialogService {
public:
    vs::Answer message(const vs::MessageRequest& r) override {
        return r.buttons == vs::Buttons::YesNo ? vs::Answer::Yes : vs::Answer::Ok;
    }
    QString input(const vs::InputRequest&) override { return {}; }
    std::optional<QString> file(const vs::FileRequest&) override { return std::nullopt; }
};

QString memo(int record, int lines) {
    QStringList out;
    for (int k = 0; k < lines; ++k)
        out << QStringLiteral("%1 %2: %3.%4 over the period, steady against the rival")
                   .arg(k + 1, 3)
                   .arg(record)
                   .arg(record % 97)
                   .arg(k % 100, 2, 10, QChar(u'0'));
    return out.join(QStringLiteral("\r\n"));
}

struct History {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("History.db"));
    History() {
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
            db.setDatabaseName(path);
            db.open();
            QStringList columns, marks;
            for (const Field& f : kFields) {
                columns << QLatin1String(f.name);
                marks << QStringLiteral("?");
            }
            QSqlQuery q(db);
            q.exec(QStringLiteral("create table tabledata (CountID INTEGER PRIMARY KEY "
                                  "AUTOINCREMENT, %1 TEXT)")
                       .arg(columns.join(QStringLiteral(" TEXT, "))));
            db.transaction();
            q.prepare(
                QStringLiteral("insert into tabledata (%1) values (%2)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            // Memos differ from record to record without composing 100,000
            // of each: a few bodies, each headed by its record.
            constexpr int kBodies = 16;
            std::array<std::array<QString, kBodies>, kFields.size()> bodies;
            for (size_t f = 0; f < kFields.size(); ++f)
                for (int b = 0; b < kBodies; ++b)
                    bodies[f][size_t(b)] = memo(b, kFields[f].memoLines);
            for (int i = 0; i < kRecords; ++i) {
                for (size_t f = 0; f < kFields.size(); ++f) {
                    const QString head = QStringLiteral("%1 %2").arg(kFields[f].name).arg(i);
                    q.addBindValue(kFields[f].memoLines == 0 ? head
                                                             : head + QStringLiteral("\r\n") +
                                                                   bodies[f][size_t(i % kBodies)]);
                }
                q.exec();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
        vs::db::openExisting(QLatin1String(kConnection), path);
    }
    ~History() { vs::db::closeConnection(QLatin1String(kConnection)); }
};

// Made at the first benchmark that needs it, gone before the application.
std::unique_ptr<History> g_history;
History& history() {
    if (!g_history)
        g_history = std::make_unique<History>();
    return *g_history;
}

// A window as the history's would be: a box per field, the memos multi-line.
struct Form {
    QWidget window;
    vs::DataControl* data = new vs::DataControl(&window);
    std::vector<QWidget*> boxes;
    Form() {
        int top = 0;
        for (const Field& f : kFields) {
            QWidget* box = f.memoLines > 0 ? static_cast<QWidget*>(new QPlainTextEdit(&window))
                                           : new QLineEdit(&window);
            box->setGeometry(0, top, 400, f.memoLines > 0 ? 120 : 22);
            top += box->height();
            boxes.push_back(box);
        }
        data->setGeometry(0, top, 400, 23);
        window.resize(400, top + 23);
        window.show();
    }
    void open() {
        data->setRecordSource(QLatin1String(kConnection),
                              {QLatin1String(kTable), QLatin1String(kKey), QString(), {}});
        for (size_t f = 0; f < kFields.size(); ++f)
            data->bind(boxes[f], QLatin1String(kFields[f].name));
        data->refresh();
        QApplication::processEvents();  // and paint it
    }
    QString shownKey() const { return static_cast<QLineEdit*>(boxes[0])->text().section(u' ', 1); }
};

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

void BM_HistoryOpenAndShowFirst(benchmark::State& state) {
    history();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form>();
        state.ResumeTiming();
        form->open();
        state.PauseTiming();
        if (form->data->recordset().count() != kRecords || form->shownKey() != QLatin1String("0"))
            state.SkipWithError("the first record is not shown");
        state.counters["resident_MB"] = residentMegabytes();
        form.reset();
        state.ResumeTiming();
    }
}

// A move of the navigation bar: where the set stands before the timing, an
// untimed move before each timed one (so that First and Last really move),
// and the timed move. Next and Previous walk on through distinct records.
struct Move {
    int startRow;
    void (vs::DataControl::*before)();
    void (vs::DataControl::*move)();
};

void BM_HistoryMove(benchmark::State& state, Move m) {
    history();
    Form form;
    form.open();
    const QString start = QStringLiteral("Cur1data %1").arg(m.startRow);
    if (!form.data->findFirst({{QLatin1String("Cur1data"), start}}))
        state.SkipWithError("no start record");
    for (auto _ : state) {
        if (m.before) {
            state.PauseTiming();
            (form.data->*m.before)();
            state.ResumeTiming();
        }
        (form.data->*m.move)();
        QApplication::processEvents();
    }
    if (form.data->recordset().count() != kRecords)
        state.SkipWithError("records lost");
}

// Update of an edited note, and of a new record: the write, the re-query
// of the keys and the find by key.
void BM_HistoryCommit(benchmark::State& state, bool adding) {
    history();
    Form form;
    form.open();
    auto* note = static_cast<QPlainTextEdit*>(form.boxes[15]);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (adding)
            form.data->addNew();
        note->setPlainText(QStringLiteral("Note %1\nwith a second line").arg(++n));
        state.ResumeTiming();
        form.data->commit();
        QApplication::processEvents();
        state.PauseTiming();
        if (form.data->state() != vs::DataControl::State::Browsing ||
            note->toPlainText() != QStringLiteral("Note %1\nwith a second line").arg(n))
            state.SkipWithError("the stored record is not shown");
        state.ResumeTiming();
    }
}

// The record set without boxes: what of a move is the database's part.
void BM_RecordSetOpen(benchmark::State& state) {
    history();
    for (auto _ : state) {
        vs::RecordSet set(QLatin1String(kConnection),
                          {QLatin1String(kTable), QLatin1String(kKey), QString(), {}});
        set.requery();
        set.setPosition(0);
        benchmark::DoNotOptimize(set.value(QLatin1String("MemoTechnical")));
    }
}

void BM_RecordSetReadNext(benchmark::State& state) {
    history();
    vs::RecordSet set(QLatin1String(kConnection),
                      {QLatin1String(kTable), QLatin1String(kKey), QString(), {}});
    set.requery();
    int row = kRecords / 2;
    for (auto _ : state) {
        set.setPosition(++row % kRecords);
        benchmark::DoNotOptimize(set.value(QLatin1String("MemoTechnical")));
    }
}

using DC = vs::DataControl;
BENCHMARK(BM_RecordSetOpen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RecordSetReadNext)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_HistoryOpenAndShowFirst)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_HistoryMove, first, Move{kRecords / 2, &DC::moveLast, &DC::moveFirst})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_HistoryMove, previous, Move{kRecords / 2, nullptr, &DC::movePrevious})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(BM_HistoryMove, next, Move{kRecords / 2, nullptr, &DC::moveNext})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(BM_HistoryMove, last, Move{kRecords / 2, &DC::moveFirst, &DC::moveLast})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_HistoryCommit, edit, false)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_HistoryCommit, add, true)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    Answers answers;
    vs::DialogService::install(&answers);
    benchmarks.run();
    g_history.reset();
    vs::DialogService::install(nullptr);
    return 0;
}
