// The history window driven as a user would, over a history database of its
// own: the seed, browsing, the filing of a record and its Update, Delete,
// the questions before storing, printing, and the bad inputs.
#include "history/historyform.h"
#include "history/historytable.h"
#include "history/memos.h"
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/maskedit.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/windows.h"
#include "state/decval.h"
#include "support/pdf_printer.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vs;
using namespace vs::test;
using history::Field;

namespace {

// Tests put a record at this key and expect the next key the database gives out to be kBigKey + 1,
// so a key cut to 32 bits anywhere on the way would show.
constexpr qint64 kBigKey = 1099511627776LL;  // 2^40: past every 32-bit key

// A record as a filing composes it.
HistoryRecord filedRecord(const QString& country1 = "USA", const QString& country2 = "Japan") {
    // Later checks rest on these values: the price 122.456 under the two-decimal format is stored
    // as "122.46", and period(0)'s RSI of 55.5 becomes the line "Current RSI 5mnt = 55.5" in the
    // technical memo.
    history::FilingSources s;
    s.main = {country1,         country2,           "USD", "JPY", "122.456",
              "###,###,###.##", "/data/USDJPY.VSR", {}};
    s.lastOpen = TaggedValue::text("122.1");
    s.lastClose = TaggedValue::text("122.2");
    s.curOpen = TaggedValue::text("122.3");
    s.analyst = "trader";
    // A fixed time, so the stored date and time can be compared exactly: 14:05:09 is held as it
    // stands and shown as "02:05 PM".
    s.now = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    s.first.of(FundKind::Good).set(1);
    s.rival.of(FundKind::Bad).set(12);
    s.tech.period(0).CurRsi = TaggedValue::text("55.5");
    s.economic.country = country1;
    return history::composeRecord(s);
}

// Each test lays out the database file first, with makeTable(), insert() and exec(), then calls
// start(), then drives the window through its named controls. What was stored is checked through a
// second connection, "fixture", so an assertion reads the file itself and not the window's own
// idea of it. Questions are answered from a script queued before the click that raises them.
struct HistoryWindow : ::testing::Test {
    QTemporaryDir dir;
    QString path;
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    // Null until start(). A test that deletes the window must call start() again before it uses h
    // or any helper that goes through it.
    HistoryForm* h = nullptr;

    // The application path has to point into the temporary directory before a window exists,
    // because the database's path is derived from it.
    void SetUp() override {
        DECVAL.AppPath = dir.path();
        path = historyDatabasePath(dir.path());
    }
    // The printer factory and the share directory are set for the whole process, so they are put
    // back here; a test that changed them would otherwise change those that run after it.
    void TearDown() override {
        closeFixture();
        Printing::setPrinterFactory(nullptr);
        Paths::setShareDir(QString());
    }

    // The table as the seed makes it.
    void makeTable() {
        // Opening makes the file from the seed when it is missing and leaves an existing one
        // alone, rows included. The connection is closed at once, as only the file is wanted.
        openHistoryDatabase("probe", path);
        db::closeConnection("probe");
    }
    // One connection is opened on first use and then reused, so a transaction begun by one exec()
    // is still there for a later one to end. SQLite creates a missing file on opening, which lets
    // a test build a database that never saw the seed.
    QSqlDatabase fixture() {
        if (QSqlDatabase::contains("fixture"))
            return QSqlDatabase::database("fixture");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        db.open();
        return db;
    }
    void closeFixture() { db::closeConnection("fixture"); }
    // A failed ASSERT returns from this function only: the test that called it is marked as failed
    // but runs on.
    void exec(const QString& sql) {
        QSqlQuery q(fixture());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Another program's record: the pair and a note, at key when given.
    qint64 insert(const QString& country1, const QString& country2, qint64 key = 0,
                  const QString& note = QString()) {
        // Key 0 stands for "none given": the statement then leaves CountID out and the database
        // chooses it. The key actually used is returned either way.
        QSqlQuery q(fixture());
        q.prepare(key ? "insert into tabledata (CountID, Cur1data, Cur2data, Memodata) values (?, "
                        "?, ?, ?)"
                      : "insert into tabledata (Cur1data, Cur2data, Memodata) values (?, ?, ?)");
        // Values bind by position, so the key goes first, and only for the statement that has a
        // fourth placeholder.
        if (key)
            q.addBindValue(key);
        q.addBindValue(country1);
        q.addBindValue(country2);
        q.addBindValue(note);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q.lastInsertId().toLongLong();
    }
    // A column name cannot be a bound value, so it is put into the text, while the key is bound. A
    // null field, a missing row and a failed query all read as "" through toString(), so a test
    // that must tell them apart also checks count().
    QVariant stored(qint64 key, Field field) {
        QSqlQuery q(fixture());
        q.prepare(
            QString("select %1 from tabledata where CountID = ?").arg(history::fieldName(field)));
        q.addBindValue(key);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }
    // -1 marks a failed query, which keeps it apart from the 0 of an empty table.
    int count() {
        QSqlQuery q("select count(*) from tabledata", fixture());
        return q.next() ? q.value(0).toInt() : -1;
    }
    // On an empty table max() still returns one row, holding null, so the result is 0; -1 means
    // the query itself failed.
    qint64 maxKey() {
        QSqlQuery q("select max(CountID) from tabledata", fixture());
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    // The window reads the table on its way up, so the file, the seed directory and any foreign
    // rows must be in place before this call. It is made the active window because keyboard focus
    // depends on that.
    void start() {
        h = &vs::window<HistoryForm>();
        h->show();
        QApplication::setActiveWindow(h);
    }
    // Looks a control up by its object name inside the window, so start() must have run.
    template <class T = QWidget>
    T* ctl(const QString& name) {
        return control<T>(h, name);
    }
    // Gives what a box holds rather than what it displays. The masked box is tried first because
    // it also answers as a QLineEdit, whose text() is the formatted one: for the filed time that
    // would be "02:05 PM" instead of "14:05:09".
    QString text(Field f) {
        QWidget* box = ctl(QLatin1String(history::fieldInfo(f).box));
        if (auto* m = qobject_cast<MaskedEdit*>(box))
            return m->value();
        if (auto* l = qobject_cast<QLineEdit*>(box))
            return l->text();
        return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
    }
    QPlainTextEdit* note() { return ctl<QPlainTextEdit>("txtMemo"); }
    DataControl* data1() { return ctl<DataControl>("Data1"); }
    QString caption() { return data1()->caption(); }
    // A blank key box, as an unstored record has, reads as 0.
    qint64 shownKey() { return text(Field::CountID).toLongLong(); }
    // The navigation bar, Update and Delete together tell the state, so all three are checked.
    // Browsing is on, off, on; loaded() is on, on, on; editing() is off, on, off.
    bool browsing() {
        return data1()->isEnabled() && !ctl<QPushButton>("cUpdate")->isEnabled() &&
               ctl<QPushButton>("cDelete")->isEnabled();
    }
    // As loaded: navigation, Delete and Update all enabled.
    bool loaded() {
        return data1()->isEnabled() && ctl<QPushButton>("cUpdate")->isEnabled() &&
               ctl<QPushButton>("cDelete")->isEnabled();
    }
    // While a record is being edited or added the bar is held, so the user can leave it only
    // through Update or another path that settles it first.
    bool editing() {
        return !data1()->isEnabled() && ctl<QPushButton>("cUpdate")->isEnabled() &&
               !ctl<QPushButton>("cDelete")->isEnabled();
    }
    // The answer is queued before the click because the question is asked, and must be answered,
    // while click() is still running.
    void update(Answer a) {
        dialogs.answer(a);
        ctl<QPushButton>("cUpdate")->click();
    }
    // Making the already active window active again changes nothing, so activation is first taken
    // away; the events are then processed so the window has reacted before the test goes on.
    void activate() {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(h);
        QApplication::processEvents();
    }
};

// ---------------------------------------------------------------- the seed

TEST_F(HistoryWindow, TheSeedMakesAMissingDatabaseWithTheTablesFields) {
    // Both conditions are checked beforehand, so that a file found after start() can only have
    // been made by it from the seed.
    ASSERT_TRUE(QFile::exists(historySeedPath())) << historySeedPath().toStdString();
    ASSERT_FALSE(QFile::exists(path));
    start();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(count(), 0);
    const QSqlRecord columns = fixture().record("tabledata");
    ASSERT_EQ(columns.count(), history::kFieldCount);
    // The columns must stand in the very order of history::fields(), not just carry the same
    // names.
    for (int i = 0; i < history::kFieldCount; ++i)
        EXPECT_EQ(columns.fieldName(i), QLatin1String(history::fields()[std::size_t(i)].name));
    // The key has an index of its own besides being the primary key. With it the list of keys can
    // be read without passing through the wide rows, as the plans in the next test show.
    QSqlQuery index(
        "select count(*) from sqlite_master where type = 'index' and tbl_name = "
        "'tabledata' and sql like '%(CountID)%'",
        fixture());
    ASSERT_TRUE(index.next());
    EXPECT_EQ(index.value(0).toInt(), 1);
    // The key is the database's, 64-bit.
    EXPECT_EQ(insert("A", "B", kBigKey), kBigKey);
    EXPECT_EQ(insert("C", "D"), kBigKey + 1);
}

// What the window asks of the table is read through its key, never sorted
// nor searched record by record.
TEST_F(HistoryWindow, TheWindowReadsAndWritesThroughTheKey) {
    start();
    // The expected plans are SQLite's own wording, compared exactly, so a library that words them
    // differently fails here without any change in the table.
    const std::pair<const char*, const char*> plans[] = {
        {"SELECT \"CountID\" FROM \"tabledata\" ORDER BY \"CountID\"",
         "SCAN tabledata USING COVERING INDEX tabledataKey"},
        {"SELECT * FROM \"tabledata\" WHERE \"CountID\" = ?",
         "SEARCH tabledata USING INTEGER PRIMARY KEY (rowid=?)"},
        {"UPDATE \"tabledata\" SET \"Memodata\" = ? WHERE \"CountID\" = ?",
         "SEARCH tabledata USING INTEGER PRIMARY KEY (rowid=?)"},
        {"DELETE FROM \"tabledata\" WHERE \"CountID\" = ?",
         "SEARCH tabledata USING INTEGER PRIMARY KEY (rowid=?)"},
    };
    {
        // The inner block ends the connection object and its queries before removeDatabase(),
        // which needs that no one still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plan");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const auto& [statement, plan] : plans) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.prepare(QString("EXPLAIN QUERY PLAN ") + statement)) << statement;
            // Every placeholder gets a dummy 1. EXPLAIN QUERY PLAN only describes a statement, so
            // the update and the delete change nothing.
            for (int i = 0; i < QString(statement).count(u'?'); ++i) q.addBindValue(1);
            ASSERT_TRUE(q.exec()) << statement;
            // Column 3 holds the text of a step. All steps are joined, so an extra one, such as a
            // sort for the ORDER BY, makes the comparison fail.
            QStringList steps;
            while (q.next()) steps << q.value(3).toString();
            EXPECT_EQ(steps.join("; "), plan) << statement;
        }
    }
    QSqlDatabase::removeDatabase("plan");
}

TEST_F(HistoryWindow, AnExistingDatabaseIsNeverReplaced) {
    makeTable();
    insert("Germany", "Japan");
    // A table the seed does not have makes the file differ from a fresh one, so replacing it could
    // not go unnoticed.
    exec("create table mine (x)");
    closeFixture();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    start();
    ctl<QPushButton>("CloseHistory")->click();
    // The window is destroyed before the file is read again, so the byte comparison covers
    // opening, loading, closing and whatever is done on destruction.
    delete h;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// ---------------------------------------------------------------- browsing

TEST_F(HistoryWindow, AnEmptyTableShowsBlankBoxesAndNoPair) {
    makeTable();
    start();
    EXPECT_EQ(h->windowTitle(), "History Database");
    EXPECT_EQ(caption(), " vs ");
    for (const history::FieldInfo& f : history::fields()) EXPECT_EQ(text(f.field), "") << f.name;
    EXPECT_TRUE(loaded());
    // Nothing to delete or store: nothing happens, the buttons included.
    ctl<QPushButton>("cDelete")->click();
    ctl<QPushButton>("cUpdate")->click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(caption(), " vs ");
    EXPECT_TRUE(loaded());
}

TEST_F(HistoryWindow, RecordsStandInTheOrderOfTheirKeys) {
    makeTable();
    // Inserted out of order on purpose: the keys go in as 2^40, 5, 70000 and must be shown as 5,
    // 70000, 2^40, which neither insertion order nor a key cut to 16 or 32 bits would give.
    insert("Third", "C", kBigKey);
    insert("First", "A", 5);
    insert("Second", "B", 70000);  // past a 16-bit key
    start();
    EXPECT_TRUE(loaded());
    // Nothing added or edited: Update stores nothing and Refresh only reads.
    ctl<QPushButton>("cUpdate")->click();
    ctl<QPushButton>("RefreshHistory")->click();
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(text(Field::Cur1data), "First");
    EXPECT_EQ(caption(), "First vs A");
    EXPECT_EQ(ctl<QLabel>("lblCur1")->text(), "First");
    EXPECT_EQ(ctl<QLabel>("lblCur2")->text(), "A");
    control<QAbstractButton>(data1(), "Next")->click();
    EXPECT_EQ(text(Field::Cur1data), "Second");
    EXPECT_EQ(shownKey(), 70000);
    control<QAbstractButton>(data1(), "Last")->click();
    EXPECT_EQ(text(Field::Cur1data), "Third");
    EXPECT_EQ(shownKey(), kBigKey);
    EXPECT_EQ(caption(), "Third vs C");
    control<QAbstractButton>(data1(), "Previous")->click();
    EXPECT_EQ(text(Field::Cur1data), "Second");
    control<QAbstractButton>(data1(), "First")->click();
    EXPECT_EQ(text(Field::Cur1data), "First");
}

TEST_F(HistoryWindow, TheLayoutTheTechnicalMemoFirstAndTheOptionButtons) {
    makeTable();
    start();
    // isHidden() tells whether the widget itself was hidden, whatever the state of the widgets
    // around it, which is what the choice of a frame sets.
    auto shown = [&](const char* name) { return !ctl(name)->isHidden(); };
    EXPECT_TRUE(ctl<QRadioButton>("TechnicalShow")->isChecked());
    EXPECT_TRUE(shown("FrameTechnical"));
    EXPECT_FALSE(shown("FrameEconomic"));
    EXPECT_FALSE(shown("FrameTrend"));
    EXPECT_TRUE(ctl("CountID")->isHidden());
    ctl<QRadioButton>("EconomicalShow")->click();
    EXPECT_TRUE(shown("FrameEconomic"));
    EXPECT_FALSE(shown("FrameTechnical"));
    EXPECT_FALSE(shown("FrameTrend"));
    ctl<QRadioButton>("TrendShow")->click();
    EXPECT_TRUE(shown("FrameTrend"));
    EXPECT_FALSE(shown("FrameTechnical"));
    EXPECT_FALSE(shown("FrameEconomic"));
    ctl<QRadioButton>("TechnicalShow")->click();
    EXPECT_TRUE(shown("FrameTechnical"));
    EXPECT_EQ(ctl<QGroupBox>("FrameEconomic")->title(), "Economical");
    EXPECT_EQ(ctl<QGroupBox>("FrameFundamental")->title(), "Fundamental");
    // The top groups cannot be entered.
    for (const char* locked :
         {"Cur1txt", "Cur2txt", "Pricefield", "lblCur", "Filenametxt", "lblTimefield",
          "lblDatefield", "lblAnBy", "lbllastopen", "lbllastClose", "CurOpen"}) {
        // Two separate locks: no focus by Tab or mouse, and no change to the text even if focus is
        // given by code.
        EXPECT_EQ(ctl(locked)->focusPolicy(), Qt::NoFocus) << locked;
        EXPECT_TRUE(ctl<QLineEdit>(locked)->isReadOnly()) << locked;
    }
    for (const char* open :
         {"txtMemo", "FundCur1", "FundCur2", "Memotechfield", "MemoEconField", "memotrendfield"})
        EXPECT_FALSE(ctl<QPlainTextEdit>(open)->isReadOnly()) << open;
}

TEST_F(HistoryWindow, CloseHidesAndTheWindowKeepsItsRecordAndFrame) {
    makeTable();
    insert("A", "B");
    insert("C", "D");
    start();
    control<QAbstractButton>(data1(), "Next")->click();
    ctl<QRadioButton>("TrendShow")->click();
    typeKeys(note(), "kept");
    // Enter in a memo makes a new line rather than pressing Close.
    QTest::keyClick(note(), Qt::Key_Return);
    EXPECT_TRUE(h->isVisible());
    // Closing only hides. The same window object comes back with its position, its unsaved note
    // and its chosen frame, and the edit is neither stored nor asked about.
    ctl<QPushButton>("CloseHistory")->click();
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(&vs::window<HistoryForm>(), h);
    h->show();
    EXPECT_EQ(text(Field::Cur1data), "C");
    EXPECT_EQ(note()->toPlainText(), "kept\n");
    EXPECT_TRUE(editing());
    EXPECT_FALSE(ctl("FrameTrend")->isHidden());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(HistoryWindow, NoCloseBoxAndEscapeLeaveTheWindowShown) {
    makeTable();
    start();
    EXPECT_FALSE(h->windowFlags() & Qt::WindowCloseButtonHint);
    // close() sends the same event a close box would, and the window has to refuse it; hiding is
    // left to the CloseHistory button.
    h->close();
    EXPECT_TRUE(h->isVisible());
    QTest::keyClick(h, Qt::Key_Escape);
    EXPECT_TRUE(h->isVisible());
}

// ------------------------------------------------------ editing and Update

TEST_F(HistoryWindow, ANoteTypedAndUpdatedStaysOnItsRecord) {
    makeTable();
    const qint64 a = insert("A", "B");
    const qint64 c = insert("C", "D", 0, "old");
    insert("E", "F");
    start();
    control<QAbstractButton>(data1(), "Next")->click();
    // The box already holds "old", so the cursor goes to its end to make the typed text "old!" and
    // not "!old".
    note()->moveCursor(QTextCursor::End);
    typeKeys(note(), "!");
    EXPECT_TRUE(editing());
    update(Answer::Yes);
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes?"});
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(stored(c, Field::Memodata).toString(), "old!");
    EXPECT_EQ(shownKey(), c);
    EXPECT_EQ(h->savedKey(), c);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(stored(a, Field::Memodata).toString(), "");

    // The second round is declined: the typed "?" must vanish from the box as well as stay out of
    // the table, since No shows the stored record again.
    note()->moveCursor(QTextCursor::End);
    typeKeys(note(), "?");
    update(Answer::No);
    EXPECT_EQ(stored(c, Field::Memodata).toString(), "old!");
    EXPECT_EQ(note()->toPlainText(), "old!");
    EXPECT_TRUE(browsing());
}

// A fundamental or memo box edited and then left by a move is stored with
// the move, without a question.
TEST_F(HistoryWindow, AMemoEditedAndLeftIsStoredByTheMove) {
    makeTable();
    const qint64 a = insert("A", "B");
    insert("C", "D");
    start();
    // Text set by code counts as an edit just as a key press does.
    ctl<QPlainTextEdit>("FundCur1")->setPlainText("edited");
    EXPECT_TRUE(editing());
    // Editing holds the bar; Update ends it.
    update(Answer::Yes);
    EXPECT_EQ(stored(a, Field::FundCur1data).toString(), "edited");
}

// ------------------------------------------------------------------ filing

TEST_F(HistoryWindow, AFiledRecordIsStoredByUpdateAndFoundAgainByItsKey) {
    makeTable();
    // With a record already at 2^40, the filed one must get 2^40 + 1, so storing it and finding it
    // again both run on a key beyond 32 bits.
    insert("Old", "Pair", kBigKey);
    start();
    const HistoryRecord r = filedRecord();
    ASSERT_TRUE(h->fileRecord(r));
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(editing());
    EXPECT_EQ(caption(), "USA vs Japan");
    // Focus may arrive only through the event loop, so it is waited for rather than read at once;
    // the typing below is meant to follow straight on from a filing.
    EXPECT_TRUE(waitFor([&] { return note()->hasFocus(); }));
    EXPECT_EQ(ctl<QLabel>("lblCur1")->text(), "USA");
    EXPECT_EQ(ctl<QLabel>("lblCur2")->text(), "Japan");
    // An unstored record has no key: the database gives it one when Update inserts the row.
    EXPECT_EQ(text(Field::CountID), "");
    // What the boxes show, and what they hold.
    EXPECT_EQ(ctl<QLineEdit>("lblTimefield")->text(), "02:05 PM");
    EXPECT_EQ(text(Field::Timedata), "14:05:09");
    // Only the day and the year are checked, because the month between them may be written
    // differently from one locale to another.
    EXPECT_TRUE(ctl<QLineEdit>("lblDatefield")->text().startsWith("07-"));
    EXPECT_TRUE(ctl<QLineEdit>("lblDatefield")->text().endsWith("-2024"));
    EXPECT_EQ(count(), 1);  // nothing stored before Update

    typeKeys(note(), "Bought at the open.");
    update(Answer::Yes);
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes?"});
    ASSERT_EQ(count(), 2);
    const qint64 key = maxKey();
    EXPECT_EQ(key, kBigKey + 1);
    EXPECT_EQ(shownKey(), key);
    EXPECT_EQ(h->savedKey(), key);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(caption(), "USA vs Japan");
    for (const history::FieldInfo& f : history::fields()) {
        // The key was not known when the record was composed, and the note was typed after it, so
        // these two are checked on their own.
        if (f.field == Field::CountID || f.field == Field::Memodata)
            continue;
        EXPECT_EQ(stored(key, f.field).toString(), r[f.field]) << f.name;
    }
    EXPECT_EQ(stored(key, Field::Memodata).toString(), "Bought at the open.");
    EXPECT_EQ(stored(key, Field::Pricedata).toString(), "122.46");
    EXPECT_TRUE(
        stored(key, Field::MemoTechnical).toString().contains("Current RSI 5mnt = 55.5\r\n"));
}

TEST_F(HistoryWindow, AFiledRecordDeclinedIsNotStoredAndTheWindowReturns) {
    makeTable();
    const qint64 a = insert("A", "B");
    insert("C", "D");
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    update(Answer::No);
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(shownKey(), a);  // back on the record the filing began on
    EXPECT_EQ(caption(), "A vs B");
}

TEST_F(HistoryWindow, ASecondFilingStoresThePendingRecordFirst) {
    makeTable();
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord("USA", "Japan")));
    typeKeys(note(), "first");
    // Beginning a new record settles the pending one as a move would: it is stored, with its typed
    // note, and no question is asked. The new record then starts with a blank note.
    ASSERT_TRUE(h->fileRecord(filedRecord("Germany", "Japan")));
    EXPECT_TRUE(dialogs.asked().empty());
    ASSERT_EQ(count(), 1);
    const qint64 first = maxKey();
    EXPECT_EQ(stored(first, Field::Cur1data).toString(), "USA");
    EXPECT_EQ(stored(first, Field::Memodata).toString(), "first");
    EXPECT_EQ(caption(), "Germany vs Japan");
    EXPECT_EQ(text(Field::Memodata), "");
    EXPECT_TRUE(editing());
    update(Answer::Yes);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(stored(maxKey(), Field::Cur1data).toString(), "Germany");
    EXPECT_EQ(shownKey(), first + 1);
}

TEST_F(HistoryWindow, ClosingWithAPendingRecordAsksFirst) {
    makeTable();
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    EXPECT_TRUE(h->hasPendingRecord());
    dialogs.answer(Answer::No);
    // True means that nothing is pending any more, whichever answer was given; No drops the record
    // and Yes stores it.
    EXPECT_TRUE(h->closePendingRecord());
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes before Closing?"});
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(h->hasPendingRecord());
    EXPECT_TRUE(browsing());

    ASSERT_TRUE(h->fileRecord(filedRecord()));
    // Clears the questions recorded so far, so that the checks below see only those asked from
    // here on.
    dialogs.forget();
    dialogs.answer(Answer::Yes);
    EXPECT_TRUE(h->closePendingRecord());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(shownKey(), maxKey());
    EXPECT_FALSE(h->hasPendingRecord());
    dialogs.forget();
    EXPECT_TRUE(h->closePendingRecord());  // nothing pending: no question
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(HistoryWindow, RefreshOffersAPendingRecordAndReadsTheTableAgain) {
    makeTable();
    insert("A", "B");
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    // The pending record has no key yet, so this row takes key 2 and the filed one key 3 when it
    // is stored. That is why Next later passes C before it reaches USA.
    insert("C", "D");  // another program's
    dialogs.answer(Answer::Yes);
    ctl<QPushButton>("RefreshHistory")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes before Closing?"});
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(text(Field::Cur1data), "A");
    EXPECT_TRUE(browsing());
    control<QAbstractButton>(data1(), "Next")->click();
    EXPECT_EQ(text(Field::Cur1data), "C");
    control<QAbstractButton>(data1(), "Next")->click();
    EXPECT_EQ(text(Field::Cur1data), "USA");  // stored after it
}

// ------------------------------------------------------------------ delete

struct DeleteCase {
    int at;             // row deleted, 0 to 2
    const char* shown;  // what stands after
};

TEST_F(HistoryWindow, DeleteAtTheFirstMiddleAndLastRecord) {
    // After a delete the next record is shown, and from the last one the window steps back:
    // removing row 2 of A, B, C shows B.
    const DeleteCase cases[] = {{0, "B"}, {1, "C"}, {2, "B"}};
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.at);
        makeTable();
        // From the second round on the file already exists with the two rows left over, and
        // makeTable() does not empty it.
        exec("delete from tabledata");
        for (const char* name : {"A", "B", "C"}) insert(name, "x");
        start();
        for (int i = 0; i < c.at; ++i) control<QAbstractButton>(data1(), "Next")->click();
        ctl<QPushButton>("cDelete")->click();
        EXPECT_EQ(count(), 2);
        EXPECT_EQ(text(Field::Cur1data), c.shown);
        EXPECT_TRUE(dialogs.asked().empty());  // no confirmation
        // Each round needs a window that loads the new rows from the start, so the old one is
        // destroyed and start() gets another.
        delete h;
    }
}

TEST_F(HistoryWindow, DeletingTheOnlyRecordLeavesNoRecordsUntilActivated) {
    makeTable();
    insert("A", "B");
    start();
    ctl<QPushButton>("cDelete")->click();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(caption(), "No records found!");
    EXPECT_EQ(text(Field::Cur1data), "");
    // The "No records found!" caption lasts only until the window is activated again, when it
    // returns to what an empty table shows at loading.
    activate();
    EXPECT_EQ(caption(), " vs ");
}

// ------------------------------------------------------------------- print

TEST_F(HistoryWindow, PrintPrintsOrSaysItCouldNot) {
    makeTable();
    start();
    // A factory that returns no printer stands for a machine without one, so the failure message
    // can be reached on any system.
    Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    dialogs.answer(Answer::Ok);
    ctl<QPushButton>("PrintHistory")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "The history form could not be printed, Check your Printer.");
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    const QString pdf = dir.filePath("history.pdf");
    // The path is captured by value because the factory stays installed until TearDown(), when the
    // test's own variables are gone.
    Printing::setPrinterFactory([pdf] { return pdfPrinter(pdf, QPrinter::HighResolution); });
    dialogs.forget();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    ctl<QPushButton>("PrintHistory")->click();
    EXPECT_TRUE(dialogs.asked().empty());
    // A size check rather than mere existence, since a file can be created without a page being
    // written into it.
    EXPECT_GT(QFile(pdf).size(), 1000);
    EXPECT_TRUE(editing());  // printing keeps the pending record
}

TEST_F(HistoryWindow, AFiledRecordAsTheUserSeesIt) {
    makeTable();
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    typeKeys(note(), "Bought at the open; target reached by noon.");
    // The picture is for a person to look at; the test itself checks only that it was written.
    const QString shot = grabToPng(h, "history-filed");
    EXPECT_TRUE(QFile::exists(shot));
}

// --------------------------------------------------------------- bad input

TEST_F(HistoryWindow, NoDatabaseAndNoSeedShowNothingAndTheFilingSaysWhy) {
    // Without a seed directory a missing database cannot be made, so the window has nothing to
    // open.
    Paths::setShareDir(dir.filePath("nowhere"));
    start();
    EXPECT_EQ(caption(), " vs ");
    EXPECT_TRUE(dialogs.asked().empty());  // the load itself is silent
    // Hidden first, so that the check after the failed filing shows the window was not brought up
    // for a record it could not begin.
    h->hide();
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(h->fileRecord(filedRecord()));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.startsWith("Couldn't find file '" + path + "'"))
        << dialogs.asked()[0].text.toStdString();
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::None);
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::Ok);
    EXPECT_FALSE(h->isVisible());
    // SQLite would by default create an empty file on opening, which would later pass for an
    // existing database and keep the seed from being used.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(HistoryWindow, ADamagedFileIsLeftAsItIsAndTheFilingSaysWhy) {
    {
        // The block closes the file, so its bytes are written out before the window tries to open
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    start();
    h->hide();
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(h->fileRecord(filedRecord()));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains("file is not a database"))
        << dialogs.asked()[0].text.toStdString();
    EXPECT_TRUE(dialogs.asked()[0].text.contains(path));
    EXPECT_FALSE(h->isVisible());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

// Without its table: the same road.
TEST_F(HistoryWindow, AFileWithoutTheTableIsTheDatabaseError) {
    // The fixture creates the file here, so it is a valid database that already exists: the seed
    // is not applied to it, and the filing meets the missing table.
    exec("create table other (x)");
    start();
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(h->fileRecord(filedRecord()));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains("no such table"))
        << dialogs.asked()[0].text.toStdString();
}

// The table appears later (the user puts the file back): the next filing
// opens it.
TEST_F(HistoryWindow, AFilingOpensADatabaseThatCameBack) {
    Paths::setShareDir(dir.filePath("nowhere"));
    start();
    // The seed can be found again, so the filing itself, without a restart or a Refresh, makes and
    // opens the database that start() could not.
    Paths::setShareDir(QString());
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    update(Answer::Yes);
    EXPECT_EQ(count(), 1);
}

TEST_F(HistoryWindow, ALockedDatabaseKeepsTheRecordAndItsNote) {
    makeTable();
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    typeKeys(note(), "note");
    // The lock belongs to the fixture's connection, which must stay open until the commit below;
    // the window's own connection then cannot write.
    exec("begin exclusive");
    // Two answers are needed: Yes for the question, then Ok for the message that tells of the
    // failure.
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    ctl<QPushButton>("cUpdate")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "The record could not be saved.\r\ndatabase is locked");
    EXPECT_TRUE(editing());
    EXPECT_EQ(note()->toPlainText(), "note");
    EXPECT_EQ(caption(), "USA vs Japan");
    exec("commit");
    EXPECT_EQ(count(), 0);
    // The same record is stored by a second Update once the lock is gone, and a count of 1 shows
    // that the failed try left no row behind.
    update(Answer::Yes);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(stored(maxKey(), Field::Memodata).toString(), "note");
    EXPECT_TRUE(browsing());
}

TEST_F(HistoryWindow, ARefusedWriteShowsTheDatabasesMessage) {
    makeTable();
    // The trigger stops the insert before a row exists and supplies the error text, so the window
    // must pass on the database's message and not one of its own.
    exec(
        "create trigger full before insert on tabledata begin select raise(abort, 'disk is "
        "full'); end");
    start();
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    ctl<QPushButton>("cUpdate")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "The record could not be saved.\r\ndisk is full");
    EXPECT_TRUE(editing());
    EXPECT_EQ(text(Field::Cur1data), "USA");
    // A second filing cannot store the first either: nothing new is begun.
    dialogs.forget();
    dialogs.answer(Answer::Ok);
    // A filing must first store what is pending. As that fails again, it returns false and leaves
    // the first record in the boxes instead of replacing it.
    EXPECT_FALSE(h->fileRecord(filedRecord("Germany", "Japan")));
    EXPECT_EQ(text(Field::Cur1data), "USA");
    EXPECT_EQ(count(), 0);
}

// A write-protected file opens for reading only. A user whom the system
// lets write it anyway (root) gets the same refusal from a connection made
// read-only, which is what the window holds for a protected file.
TEST_F(HistoryWindow, AReadOnlyFileRefusesWithItsMessageAndNothingIsLost) {
    makeTable();
    const qint64 key = insert("A", "B");
    // Closed before the file is protected; stored() at the end opens a new connection, after write
    // permission has been given back.
    closeFixture();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // The permission bits alone do not tell whether writing is refused, so the system is asked for
    // the user who runs the test.
    const bool protectedFile = access(path.toLocal8Bit().constData(), W_OK) != 0;
    start();
    if (!protectedFile)
        for (const QString& name : QSqlDatabase::connectionNames())
            if (name.startsWith("HistoryDb-"))
                QSqlQuery(QSqlDatabase::database(name)).exec("PRAGMA query_only = ON");
    EXPECT_EQ(text(Field::Cur1data), "A");
    typeKeys(note(), "x");
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    ctl<QPushButton>("cUpdate")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text,
              "The record could not be saved.\r\nattempt to write a readonly database");
    EXPECT_EQ(note()->toPlainText(), "x");
    EXPECT_TRUE(editing());
    dialogs.forget();
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(h->fileRecord(filedRecord()));  // the pending edit cannot be stored first
    EXPECT_EQ(note()->toPlainText(), "x");
    // Permission is restored before the fixture opens the file again for the last check.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(stored(key, Field::Memodata).toString(), "");
}

TEST_F(HistoryWindow, LongAndAwkwardTextsAreStoredAsTyped) {
    makeTable();
    start();
    HistoryRecord r = filedRecord();
    r[Field::Anbydata] = QString(300, u'n');
    ASSERT_TRUE(h->fileRecord(r));
    // 99,999 letters and a different last one make 100,000, so a text cut short by even one
    // character is noticed.
    const QString longNote = QString(99999, u'w') + u'!';
    note()->setPlainText(longNote);
    update(Answer::Yes);
    qint64 key = maxKey();
    EXPECT_EQ(stored(key, Field::Anbydata).toString(), QString(300, u'n'));
    EXPECT_EQ(stored(key, Field::Memodata).toString().size(), 100000);
    EXPECT_EQ(stored(key, Field::Memodata).toString(), longNote);
    EXPECT_EQ(text(Field::Anbydata), QString(300, u'n'));
    EXPECT_EQ(note()->toPlainText(), longNote);

    // This text would end a statement that was pasted together from it. Being stored as a value it
    // comes back whole, and the count of 2 shows the table is still there. Refresh and Last then
    // read it from the table once more.
    const QString injection = "'); DROP TABLE tabledata; --";
    ASSERT_TRUE(h->fileRecord(filedRecord()));
    typeKeys(note(), injection);
    update(Answer::Yes);
    key = maxKey();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(stored(key, Field::Memodata).toString(), injection);
    EXPECT_EQ(note()->toPlainText(), injection);
    ctl<QPushButton>("RefreshHistory")->click();
    control<QAbstractButton>(data1(), "Last")->click();
    EXPECT_EQ(note()->toPlainText(), injection);
}

// Memos another program wrote with bare LF or CR: shown line by line, no
// change pending, and left as they are when the record's note is stored.
TEST_F(HistoryWindow, BareLineEndsAreShownAsLinesAndKeptAsStored) {
    makeTable();
    const qint64 key = insert("A", "B");
    // Written past the window, because a memo stored through it gets "\r\n" line ends and could
    // not hold these bare ones.
    QSqlQuery q(fixture());
    q.prepare("update tabledata set MemoTechnical = ?, MemoTrend = ? where CountID = ?");
    q.addBindValue(QString("one\ntwo\nthree"));
    q.addBindValue(QString("one\rtwo\r\nthree"));
    q.addBindValue(key);
    ASSERT_TRUE(q.exec());
    start();
    EXPECT_EQ(ctl<QPlainTextEdit>("Memotechfield")->toPlainText(), "one\ntwo\nthree");
    EXPECT_EQ(ctl<QPlainTextEdit>("memotrendfield")->toPlainText(), "one\ntwo\nthree");
    EXPECT_TRUE(loaded()) << "showing the memos edits nothing";
    EXPECT_FALSE(h->hasPendingRecord());
    // Only the note is edited, so only the note may be written. Storing every box would turn the
    // other memos' line ends into "\r\n", since a text box does not keep which kind it was given.
    typeKeys(note(), "n");
    update(Answer::Yes);
    EXPECT_EQ(stored(key, Field::MemoTechnical).toString(), "one\ntwo\nthree");
    EXPECT_EQ(stored(key, Field::MemoTrend).toString(), "one\rtwo\r\nthree");
    EXPECT_EQ(stored(key, Field::Memodata).toString(), "n");

    // A filed memo with bare line ends is shown as written and stored with
    // the program's own.
    HistoryRecord r = filedRecord();
    // Three forms of one text: composed as "a\nb\rc", shown as "a\nb\nc" and stored as
    // "a\r\nb\r\nc". Unlike a loaded memo left alone, a filed one is new and is written with the
    // rest of its record.
    r[Field::MemoEconimical] = "a\nb\rc";
    ASSERT_TRUE(h->fileRecord(r));
    EXPECT_EQ(ctl<QPlainTextEdit>("MemoEconField")->toPlainText(), "a\nb\nc");
    update(Answer::Yes);
    EXPECT_EQ(stored(maxKey(), Field::MemoEconimical).toString(), "a\r\nb\r\nc");
}

}  // namespace
