// The country window over the shipped table with 10,000 rows: opening and
// binding it, rebuilding the outline and the main window's lists, and
// committing one edit with its re-query, rebuild and find-again.
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/windows.h"
#include "qt_bench.h"
#include "shell/country.h"
#include "shell/countrydb.h"
#include "shell/kambrel.h"
#include "state/decval.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The insert loop and the final check in BM_CountryOutlineAndLists both use this count. Five
// digits also bound the zero-padded number in the names.
constexpr int kRows = 10000;

// Says Yes to "Commit Changes?" and OK to everything else.
class Answers : public vs::DialogService {
public:
    vs::Answer message(const vs::MessageRequest& r) override {
        return r.buttons == vs::Buttons::YesNo ? vs::Answer::Yes : vs::Answer::Ok;
    }
    QString input(const vs::InputRequest&) override { return {}; }
    std::optional<QString> file(const vs::FileRequest&) override { return std::nullopt; }
};

// The shipped table, its indexes included, with the seed's rows replaced.
struct Table {
    // Declared before path, whose initializer asks it for a file name; members are initialized in
    // that order.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("phone.db"));
    Table() {
        vs::db::createFromSeed(path, vs::countrySeedPath());
        {
            // The inner block ends the lives of db and q before removeDatabase below, which Qt
            // requires: a connection still held by an object counts as in use.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            // One transaction spans the delete and the inserts; otherwise SQLite would commit
            // every row on its own and the fill would take far longer.
            db.transaction();
            q.exec(QStringLiteral("delete from PhoneList"));
            q.prepare(QStringLiteral(
                "insert into PhoneList (LastName, FirstName, WorkAddress, WorkPhone, Notes)"
                " values (?, ?, ?, ?, ?)"));
            for (int i = 0; i < kRows; ++i) {
                // Names spread over every letter, some in lower case, a few
                // beginning with no letter at all.
                const QChar first = i % 97 == 0 ? QChar(u'0' + i % 10) : QChar(u'A' + (i * 7) % 26);
                // The number falls as i rises, so rows are not inserted in name order, and it
                // keeps names distinct. With i = 1 the letter is 'A' + 7, giving "Hcountry 09999";
                // with i = 5 it is 'A' + 35 % 26 = 'J', lowered below to "jcountry 09995".
                QString name = QString(first) +
                               QStringLiteral("country %1").arg(kRows - i, 5, 10, QChar(u'0'));
                if (i % 5 == 0)
                    name = name.toLower();
                // Values bind by position, so these five calls must keep the column order of the
                // insert statement.
                q.addBindValue(name);
                q.addBindValue(QStringLiteral("Currency %1").arg(i % 300));
                q.addBindValue(QStringLiteral("Leader %1").arg(i));
                q.addBindValue(QStringLiteral("Growth steady\r\nRates held"));
                q.addBindValue(QStringLiteral("Notes of record %1").arg(i));
                q.exec();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    }
};

// Filled at the first call and shared by the benchmarks from then on, so a committed edit stays
// for whichever runs later.
Table& table() {
    static Table t;
    return t;
}

// Shared setup of the benchmarks: the window is pointed at the filled table, marked as a first
// load, opened and then bound. Callers finish with destroyAll so that no window carries over.
vs::Country& openCountry() {
    vs::Country& c = vs::window<vs::Country>();
    c.setDatabasePath(table().path);
    c.setFirstLoad(true);
    c.opencountrydb(table().path);
    c.bindcountryfields();
    return c;
}

// The window's data control, found by its name as a test would.
vs::DataControl* data1(vs::Country& c) {
    // The string must match the control's object name, as findChild gives null otherwise.
    return c.findChild<vs::DataControl*>(QStringLiteral("Data1"));
}

void BM_CountryOpenAndBind(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Tearing down the previous iteration's windows is untimed, and makes openCountry start
        // from a new window each time.
        vs::WindowRegistry::destroyAll();
        vs::window<vs::Kambrel>();  // the main window's own load is not the country's work
        state.ResumeTiming();
        vs::Country& c = openCountry();
        benchmark::DoNotOptimize(c.listedNames().size());
    }
    vs::WindowRegistry::destroyAll();
}

void BM_CountryOutlineAndLists(benchmark::State& state) {
    vs::Country& c = openCountry();
    c.show();
    for (auto _ : state) {
        c.fillcountryoutline();
        c.collapseoutline();
    }
    // Checked once, outside the timing. A full count also shows that names starting with a digit
    // or a small letter were listed.
    if (c.listedNames().size() != kRows)
        state.SkipWithError("records lost");
    vs::WindowRegistry::destroyAll();
}

void BM_CountryCommitOneEdit(benchmark::State& state) {
    vs::Country& c = openCountry();
    c.show();
    // Sets the record for the first edit; the key comparison below then holds later iterations to
    // the same one.
    data1(c)->moveLast();
    auto* currency = c.findChild<QLineEdit*>(QStringLiteral("tFName"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The rising number makes the text differ from what the last iteration stored, so there is
        // a real change to commit each time.
        currency->setText(QStringLiteral("Edited %1").arg(++n));
        const std::int64_t key = data1(c)->recordset().key();
        state.ResumeTiming();
        c.cUpdateClick();
        state.PauseTiming();
        // Position alone would prove little after a re-query, so the key taken before the commit
        // is compared, and the box must show the new text.
        if (data1(c)->recordset().key() != key ||
            currency->text() != QStringLiteral("Edited %1").arg(n))
            state.SkipWithError("the edited record was not found again");
        state.ResumeTiming();
    }
    vs::WindowRegistry::destroyAll();
}

// Refresh alone on a bound window, a figure to hold against the full commit, which re-queries as
// well.
void BM_Requery(benchmark::State& state) {
    vs::Country& c = openCountry();
    for (auto _ : state) data1(c)->refresh();
    vs::WindowRegistry::destroyAll();
}
// Benchmarks run in the order registered here. The committing one comes last, so the others
// measure the table before its edits.
BENCHMARK(BM_Requery)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountryOpenAndBind)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountryOutlineAndLists)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountryCommitOneEdit)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    vs::bench::QtBenchmarks benchmarks(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    QTemporaryDir data;
    vs::Paths::setDataDir(data.path());
    Answers answers;
    vs::DialogService::install(&answers);
    vs::DECVAL.AppPath = data.path();
    // Fills the table now, so that the first benchmark to ask for it is not charged for the
    // inserts.
    table();
    benchmarks.run();
    // The service holds a pointer to a local object, so it is taken out before answers goes out of
    // scope.
    vs::DialogService::install(nullptr);
    return 0;
}
