/*
 * Checks the country window against a real SQLite file in a temporary folder, after two tests of
 * the text helpers that need no window. In a typical window test the table is made first, start()
 * then opens, binds and shows the window, and mouse, keys or the navigation bar drive it. Results
 * are read from the window's controls, from the main window's country lists, and from the file
 * itself through a separate connection named "fixture". Answers to dialogs are scripted before the
 * step that raises them, because the dialog runs inside that step.
 */
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/maskedit.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/windows.h"
#include "shell/country.h"
#include "shell/countrydb.h"
#include "shell/kambrel.h"
#include "state/decval.h"
#include "support/pdf_printer.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vs;
using namespace vs::test;

namespace {

// ---------------------------------------------------------------- nextfield

struct FieldCase {
    const char* text;
    char delimiter;
    const char* field;
    // What is left in the input string after the call, without the delimiter; empty when the field
    // was the last one.
    const char* rest;
};

// The field is trimmed but the rest is not: "Japan, Yen" leaves " Yen" with its blank. Quotes
// around a whole field are dropped and shield the delimiter, while quotes inside a field stay in
// it, as in a "b,c" d. A quote that is never closed shields nothing, so "open, never closed splits
// at its comma and loses the quote.
TEST(Nextfield, SplitsAtTheFirstDelimiterOutsideQuotes) {
    const FieldCase cases[] = {
        {"Japan, Yen", ',', "Japan", " Yen"},
        {"  Japan  ,Yen", ',', "Japan", "Yen"},
        {"Japan", ',', "Japan", ""},
        {"", ',', "", ""},
        {"\"Korea, South\", Won", ',', "Korea, South", " Won"},
        {"\"Korea, South\"", ',', "Korea, South", ""},
        {"\"open, never closed", ',', "open", " never closed"},
        {"a \"b,c\" d, e", ',', "a \"b,c\" d", " e"},
        {"\"\"", ',', "", ""},
        {"x;y;z", ';', "x", "y;z"},
        {",lead", ',', "", "lead"},
    };
    for (const FieldCase& c : cases) {
        // nextfield takes the field off the front of its argument, so it needs a named string
        // whose remainder can be checked afterwards.
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(nextfield(text, QLatin1Char(c.delimiter)), QString::fromUtf8(c.field)) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.rest)) << c.text;
    }
}

// Groups run from 0 for A to 25 for Z whatever the case of the letter. Accented letters are not
// folded to their base letter: the two UTF-8 names at the end of the list go to kOtherGroup, like
// digits, blanks, quotes and the empty name.
TEST(OutlineGroups, EveryNameHasAGroup) {
    EXPECT_EQ(outlineGroup("Afghanistan"), 0);
    EXPECT_EQ(outlineGroup("zimbabwe"), 25);
    for (const char* other : {"", " Blank", "1Land", "\"Quoted\"", "\xC3\x85land", "\xC3\xA9tat"})
        EXPECT_EQ(outlineGroup(QString::fromUtf8(other)), kOtherGroup) << other;
    EXPECT_EQ(outlineGroupText(0), "A");
    EXPECT_EQ(outlineGroupText(25), "Z");
    EXPECT_EQ(outlineGroupText(kOtherGroup), "#");
    // The comma belongs to the currency: without one the row is the bare name. An empty name with
    // a currency still gets its comma, which is why the outline tests expect ", Empty".
    EXPECT_EQ(countryRowText("Japan", "Yen"), "Japan, Yen");
    EXPECT_EQ(countryRowText("Nowhere", ""), "Nowhere");
}

// ------------------------------------------------------------------ fixture

// Awkward names, in the order the record source gives them.
const char* const kFixture[][2] = {
    {"", "Empty"},
    {" Blank", "B"},
    {"1Land", "One"},
    {"afghan lower", "x"},
    {"Afghanistan", "Afghani"},
    {"Cote d'Ivoire", "Franc"},
    {"Korea, South", "Won"},
    {"Nocur", nullptr},
    {"say \"cheese\"", "Q"},
    {"Twin", "Same"},
    {"Twin", "Same"},
    {"Zimbabwe", "Dollar"},
    {"\xC3\x85land", "Euro"},
};

// The temporary folder is declared first and so destroyed last, after the members that follow it.
// No window or file exists until a test asks for one, which lets the tests choose between a
// handmade table, a foreign file and no file at all.
struct CountryWindow : ::testing::Test {
    QTemporaryDir dir;
    QString path;
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    Country* c = nullptr;

    // AppPath is set before a test can create the window. The path must equal what
    // countryDatabasePath() gives for this folder, since openAndClose() opens that one while the
    // helpers read this one; the seed tests compare the two.
    void SetUp() override {
        DECVAL.AppPath = dir.path();
        path = dir.filePath("phone.db");
    }
    // A connection name is known to the whole process. If "fixture" stayed registered, the next
    // test's fixture() would find it and go on using this test's file. The printer factory and the
    // share folder are likewise not held by the fixture, so a test's own values must not outlive
    // it.
    void TearDown() override {
        QSqlDatabase::removeDatabase("fixture");
        Printing::setPrinterFactory(nullptr);
        Paths::setShareDir(QString());
    }

    // Creates the table without the record order index, so a later open meets a database that
    // still lacks it. With withRows false the table stays empty.
    void makeTable(bool withRows = true) {
        exec(
            "create table PhoneList (Id INTEGER PRIMARY KEY AUTOINCREMENT, LastName TEXT, "
            "FirstName TEXT,"
            " WorkAddress TEXT, WorkRegion TEXT, WorkCity TEXT, WorkPostalCode TEXT, WorkCountry "
            "TEXT,"
            " WorkPhone TEXT, HomeAddress TEXT, HomeRegion TEXT, HomeCity TEXT, HomePostalCode "
            "TEXT,"
            " HomeCountry TEXT, HomePhone TEXT, Notes TEXT)");
        if (!withRows)
            return;
        // Inserted out of order: the window sorts them.
        for (int i = int(std::size(kFixture)) - 1; i >= 0; --i) {
            // The loop runs from the last row to the first, so Ids run against the expected order:
            // the last of the 13 names gets Id 1 and the empty name gets Id 13. A window that
            // listed by Id would show everything reversed. The notes carry the array index, which
            // tells the twins apart (9 and 10).
            QSqlDatabase db = fixture();
            QSqlQuery q(db);
            q.prepare("insert into PhoneList (LastName, FirstName, Notes) values (?, ?, ?)");
            q.addBindValue(QString::fromUtf8(kFixture[i][0]));
            // A nullptr currency is stored as SQL NULL and not as an empty text; "Nocur" is the
            // row that has one.
            q.addBindValue(kFixture[i][1] ? QVariant(QString::fromUtf8(kFixture[i][1]))
                                          : QVariant());
            q.addBindValue(QStringLiteral("notes of %1").arg(i));
            ASSERT_TRUE(q.exec());
        }
    }
    // Opened at the first use and then shared by all the helpers. SQLite makes the file when
    // something is first written, so exec() on a missing path creates a new database. A test that
    // deletes the file or changes its permissions must remove this connection first, or the
    // helpers keep working on the old handle.
    QSqlDatabase fixture() {
        if (QSqlDatabase::contains("fixture"))
            return QSqlDatabase::database("fixture");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        db.open();
        return db;
    }
    void exec(const QString& sql) {
        QSqlQuery q(fixture());
        // ASSERT leaves only this helper, not the calling test, which carries on after a failed
        // statement.
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // The column name is pasted in because SQL cannot bind identifiers; the country name is bound,
    // so quotes in it do no harm. With twins the lowest Id answers. An invalid QVariant means that
    // no such row was found or that the query failed, and one test uses this to check that a
    // renamed row exists.
    QVariant stored(const QString& field, const QString& lastName) {
        QSqlQuery q(fixture());
        q.prepare(QString("select %1 from PhoneList where LastName = ? order by Id").arg(field));
        q.addBindValue(lastName);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    // What the start-up does with the window.
    void start() {
        // The database must be open before the fields are bound, and binding throws when the table
        // is missing, so tests of those failures make the calls themselves. firstLoad goes in as
        // true and is expected to be false once this has run.
        c = &vs::window<Country>();
        c->setDatabasePath(path);
        c->setFirstLoad(true);
        c->opencountrydb(path);
        c->disableUpdate();
        c->bindcountryfields();
        c->show();
        // Focus tests need an active window, and the offscreen platform activates none by itself.
        QApplication::setActiveWindow(c);
    }

    template <class T = QWidget>
    T* ctl(const QString& name) {
        // The default type serves tests that only click a control or ask for its visibility or
        // focus. start() must have set c before this is called.
        return control<T>(c, name);
    }
    // Opens the database in the data folder as the window would, then lets
    // it go; returns where it lives.
    QString openAndClose() {
        const QString at = countryDatabasePath(dir.path());
        openCountryDatabase("probe", at);
        // Frees the name "probe" for the next open and leaves no connection of this helper on the
        // file.
        db::closeConnection("probe");
        return at;
    }
    // How the database plans the window's read of every record in order, on
    // a connection of its own: a plan reads nothing, so a connection that
    // read the schema before another one changed it plans from the old one.
    QString readPlan() {
        QStringList steps;
        {
            // The inner block destroys the query and the database handle before removeDatabase().
            // Qt warns that the connection is still in use when a handle outlives it.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plan");
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QString("explain query plan select Id, LastName, FirstName from "
                                       "PhoneList order by %1")
                                   .arg(phonelist::kRecordOrder)));
            while (q.next()) steps << q.value(3).toString();
        }
        QSqlDatabase::removeDatabase("plan");
        return steps.join("; ");
    }
    // Every stored value, record by record.
    QStringList everything() {
        // NULL and an empty text both come out as an empty string here, so comparing two of these
        // lists does not notice one turning into the other.
        QSqlQuery q("select * from PhoneList order by Id", fixture());
        QStringList out;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i) values << q.value(i).toString();
            out << values.join('|');
        }
        return out;
    }
    bool hasIndex(const QString& name) {
        QSqlQuery q(fixture());
        q.prepare("select 1 from sqlite_master where type = 'index' and name = ?");
        q.addBindValue(name);
        return q.exec() && q.next();
    }
    DataControl* data1() { return ctl<DataControl>("Data1"); }
    QPushButton* cUpdate() { return ctl<QPushButton>("cUpdate"); }
    QTreeView* outline() { return ctl<QTreeView>("Outline1"); }
    QAbstractItemModel* model() { return outline()->model(); }
    QString caption() { return data1()->caption(); }
    // Reads the box on the form, not the recordset, so it tells what the user sees.
    QString current() { return ctl<QLineEdit>("tLName")->text(); }
    // The two modes are told by a pair of controls that must switch together: the navigation bar
    // is enabled while browsing, the Update button while editing. If both were on or both off,
    // browsing() and editing() would both be false and either check would fail.
    bool browsing() { return data1()->isEnabled() && !cUpdate()->isEnabled(); }
    bool editing() { return !data1()->isEnabled() && cUpdate()->isEnabled(); }
    QStringList letterRows() {
        QStringList out;
        for (int i = 0; i < model()->rowCount(); ++i) out << model()->index(i, 0).data().toString();
        return out;
    }
    // Gives an invalid index when there is no such row, as with "#" in an empty table. The index
    // is looked up afresh at each call, because an Update rebuilds the outline.
    QModelIndex letter(const QString& text) {
        for (int i = 0; i < model()->rowCount(); ++i)
            if (model()->index(i, 0).data().toString() == text)
                return model()->index(i, 0);
        return {};
    }
    // With an unknown letter the parent is invalid, which in a Qt model means the top level, so
    // this would return a letter row. clickRow() therefore checks the letter first.
    QModelIndex row(const QString& letterText, int child) {
        return model()->index(child, 0, letter(letterText));
    }
    QStringList rowsUnder(const QString& text) {
        QStringList out;
        const QModelIndex l = letter(text);
        // Without the validity test an unknown letter would list the letter rows themselves, since
        // an invalid parent stands for the top level.
        for (int i = 0; l.isValid() && i < model()->rowCount(l); ++i)
            out << model()->index(i, 0, l).data().toString();
        return out;
    }
    bool anyExpanded() {
        for (int i = 0; i < model()->rowCount(); ++i)
            if (outline()->isExpanded(model()->index(i, 0)))
                return true;
        return false;
    }
    // A negative child clicks the letter row itself. The letter is expanded and the row scrolled
    // into view first, because visualRect() is empty for a row inside a collapsed parent and a
    // click must land within the viewport. The expansion stays after the click, which later checks
    // of the selection rely on.
    void clickRow(const QString& letterText, int child) {
        const QModelIndex l = letter(letterText);
        ASSERT_TRUE(l.isValid());
        outline()->expand(l);
        const QModelIndex item = child < 0 ? l : row(letterText, child);
        ASSERT_TRUE(item.isValid());
        outline()->scrollTo(item);
        QTest::mouseClick(outline()->viewport(), Qt::LeftButton, {},
                          outline()->visualRect(item).center());
    }
    QStringList comboItems(QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }
};

// ---------------------------------------------------------------- the seed

TEST_F(CountryWindow, TheSeedMakesAMissingDatabaseWith116Countries) {
    // Asserted first so that a seed that is not found is reported by its path and not as a chain
    // of failures further on.
    ASSERT_TRUE(QFile::exists(countrySeedPath())) << countrySeedPath().toStdString();
    EXPECT_EQ(openAndClose(), path);
    EXPECT_EQ(QSqlQuery("select count(*) from PhoneList", fixture()).next(), true);
    // "FirstName is null" counts as 1 or 0, so the sum is the number of countries without a
    // currency. Equal plain and distinct counts show that the seed has no twins.
    QSqlQuery q("select count(*), count(distinct LastName), sum(FirstName is null) from PhoneList",
                fixture());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 116);
    EXPECT_EQ(q.value(1).toInt(), 116);
    EXPECT_EQ(q.value(2).toInt(), 0);
    // The window lists every one of them.
    start();
    EXPECT_EQ(c->listedNames().size(), 116);
    // One more than the 116 countries: entry 0 of the list is the empty choice.
    EXPECT_EQ(control<QComboBox>(&vs::window<Kambrel>(), "Combo1")->count(), 117);
    grabToPng(c, "country-seed");
}

TEST_F(CountryWindow, AnExistingDatabaseIsNeverReplaced) {
    makeTable();
    // A single remaining row makes a wrongly seeded file easy to tell, as it would list 116 names.
    exec("delete from PhoneList where LastName <> 'Zimbabwe'");
    EXPECT_EQ(openAndClose(), path);
    start();  // opening does not seed it either
    EXPECT_EQ(c->listedNames(), QStringList{"Zimbabwe"});
}

// The records are read in the window's order from an index, not sorted at
// every read: in a database the seed makes and in one made before the seed
// had the index, which gets it at the open with its records untouched.
TEST_F(CountryWindow, TheRecordsAreReadInOrderFromAnIndex) {
    openAndClose();
    EXPECT_TRUE(hasIndex(phonelist::kOrderIndex));
    // COVERING means that the index alone answers the read. Id needs no column of its own in it,
    // because an INTEGER PRIMARY KEY is SQLite's rowid and each index entry carries that.
    EXPECT_EQ(readPlan(),
              QString("SCAN PhoneList USING COVERING INDEX %1").arg(phonelist::kOrderIndex));
    // hasIndex() has opened the fixture connection. It must go before the file does, so that
    // makeTable() opens a new file under the same path.
    QSqlDatabase::removeDatabase("fixture");
    QFile::remove(path);

    makeTable();
    // This index has the same two columns but does not serve kRecordOrder: the plan still sorts in
    // a temporary B-tree. The open must therefore add kOrderIndex beside it, and the old index
    // must still be there afterwards.
    exec("create index PhoneListName on PhoneList (LastName, FirstName)");
    EXPECT_TRUE(readPlan().contains("TEMP B-TREE")) << readPlan().toStdString();
    const QStringList before = everything();
    ASSERT_EQ(before.size(), int(std::size(kFixture)));
    openAndClose();
    EXPECT_EQ(readPlan(),
              QString("SCAN PhoneList USING COVERING INDEX %1").arg(phonelist::kOrderIndex));
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(hasIndex("PhoneListName"));
    start();
    EXPECT_EQ(c->listedNames().size(), before.size());
}

// A database that cannot take the index opens and lists all the same. A user
// whom the system lets write a protected file anyway (root) gets the same
// refusal from a connection made read-only.
TEST_F(CountryWindow, ADatabaseThatCannotTakeTheIndexOpensAsItIs) {
    makeTable();
    const QStringList before = everything();
    // Permissions are checked when a file is opened, so a connection from before the change could
    // still write.
    QSqlDatabase::removeDatabase("fixture");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    if (access(path.toLocal8Bit().constData(), W_OK) == 0) {
        {
            QSqlDatabase db = db::openExisting("probe", path);
            // query_only makes SQLite refuse writes on this connection. The index function must
            // report that by returning false and not by throwing.
            QSqlQuery(db).exec("PRAGMA query_only = ON");
            EXPECT_FALSE(addRecordOrderIndex(db));
        }
        db::closeConnection("probe");
    } else {
        start();
        EXPECT_EQ(c->listedNames().size(), before.size());
    }
    EXPECT_FALSE(hasIndex(phonelist::kOrderIndex));
    EXPECT_EQ(everything(), before);
    // The checks above opened the fixture connection again. It has to close here, or the exec()
    // below would write to the removed file and not create a new one.
    QSqlDatabase::removeDatabase("fixture");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Nor does a file that holds no country table fail the open.
    QFile::remove(path);
    exec("create table Other (a TEXT)");
    EXPECT_TRUE(openCountryDatabase("probe", path).isOpen());
    db::closeConnection("probe");
}

TEST_F(CountryWindow, NoDatabaseAndNoSeedIsTheDatabaseError) {
    // With the share folder pointing at a missing one no seed can be found. The same failure then
    // shows in three ways: openCountryDatabase() throws, opencountrydb() returns false, and
    // bindcountryfields() throws an error that names the path.
    Paths::setShareDir(dir.filePath("nowhere"));
    EXPECT_THROW(openCountryDatabase("probe", path), DatabaseError);
    c = &vs::window<Country>();
    EXPECT_FALSE(c->opencountrydb(path));
    try {
        c->bindcountryfields();
        ADD_FAILURE() << "binding a missing database went through";
    } catch (const Error& e) {
        EXPECT_TRUE(QString(e.what()).contains(path)) << e.what();
    }
    // The failed opens must leave nothing at the path, since a later open could take such a file
    // for an existing database.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(vs::existingWindow<Kambrel>());  // no window was made or shown
}

TEST_F(CountryWindow, AFileWithoutTheTableIsTheDatabaseError) {
    exec("create table Other (a TEXT)");
    c = &vs::window<Country>();
    // Unlike a missing database, a foreign file opens without complaint; the error comes only when
    // the binding reads the table.
    EXPECT_TRUE(c->opencountrydb(path));
    try {
        c->bindcountryfields();
        ADD_FAILURE() << "binding a file without the table went through";
    } catch (const Error& e) {
        EXPECT_TRUE(QString(e.what()).contains("no such table")) << e.what();
    }
}

// ------------------------------------------------------------ after start-up

TEST_F(CountryWindow, AfterStartUpTheFirstRecordIsCurrentAndTheOutlineCollapsed) {
    makeTable();
    start();
    EXPECT_EQ(c->windowTitle(), "Country Database");
    EXPECT_TRUE(browsing());
    EXPECT_EQ(c->currentTab(), 1);
    EXPECT_FALSE(c->firstLoad());
    EXPECT_FALSE(anyExpanded());
    // The empty name sorts first among the records, though its group "#" is the last row of the
    // outline, so record order and outline order differ from the very start.
    EXPECT_EQ(current(), "");
    EXPECT_EQ(ctl<QLineEdit>("tFName")->text(), "Empty");
    EXPECT_EQ(caption(), "");  // an empty name gives an empty caption
    // The group is collapsed, so its letter row is selected in place of the record's own row.
    EXPECT_EQ(outline()->currentIndex(), letter("#"));
    data1()->moveNext();
    EXPECT_EQ(caption(), " Blank, B");
}

// No record is lost: names in lower case stand under their letter, names that
// begin with no letter A to Z under the extra row after "Z", and all of them
// reach both main-window lists.
TEST_F(CountryWindow, TheOutlineAndTheListsHoldEveryRecord) {
    makeTable();
    start();
    QStringList letters;
    for (char l = 'A'; l <= 'Z'; ++l) letters << QString(QChar(l));
    EXPECT_EQ(letterRows(), letters + QStringList{"#"});
    // The order ignores case: "afghan lower" precedes "Afghanistan" because the blank sorts before
    // "i". By plain character codes the capital A would come first.
    EXPECT_EQ(rowsUnder("A"), (QStringList{"afghan lower, x", "Afghanistan, Afghani"}));
    EXPECT_EQ(rowsUnder("K"), QStringList{"Korea, South, Won"});
    EXPECT_EQ(rowsUnder("N"), QStringList{"Nocur"});
    EXPECT_EQ(rowsUnder("T"), (QStringList{"Twin, Same", "Twin, Same"}));
    EXPECT_EQ(rowsUnder("#"), (QStringList{", Empty", " Blank, B", "1Land, One",
                                           QString::fromUtf8("\xC3\x85land, Euro")}));
    // Names follow the outline, letters first and the "#" group last, not the record order. The
    // empty country name is an entry of its own at combo index 10, apart from the empty choice at
    // index 0.
    const QStringList names{"afghan lower",
                            "Afghanistan",
                            "Cote d'Ivoire",
                            "Korea, South",
                            "Nocur",
                            "say \"cheese\"",
                            "Twin",
                            "Twin",
                            "Zimbabwe",
                            "",
                            " Blank",
                            "1Land",
                            QString::fromUtf8("\xC3\x85land")};
    EXPECT_EQ(c->listedNames(), names);
    Kambrel& k = vs::window<Kambrel>();
    EXPECT_EQ(comboItems(control<QComboBox>(&k, "Combo1")), QStringList{""} + names);
    EXPECT_EQ(comboItems(control<QComboBox>(&k, "Combo2")), QStringList{""} + names);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(CountryWindow, AnEmptyTableHasTheLettersAndNoRecords) {
    makeTable(false);
    start();
    // No "#" row here: it is added only when some record needs it, so the count is 26 and not 27.
    EXPECT_EQ(letterRows().size(), 26);
    EXPECT_EQ(rowsUnder("A"), QStringList{});
    EXPECT_EQ(comboItems(control<QComboBox>(&vs::window<Kambrel>(), "Combo1")), QStringList{""});
    EXPECT_EQ(caption(), "No records found!");
}

// ---------------------------------------------------------------- the outline

TEST_F(CountryWindow, AClickOnARowFindsItsRecord) {
    makeTable();
    start();
    struct Click {
        const char* letter;
        int child;
        const char* name;
        const char* caption;
    };
    // The names with an apostrophe, quotes and a comma would break a find that pasted them into
    // its SQL or split the row text again. "Nocur" becomes current, yet its caption is empty
    // because it has no currency.
    const Click clicks[] = {
        {"C", 0, "Cote d'Ivoire", "Cote d'Ivoire, Franc"},
        {"K", 0, "Korea, South", "Korea, South, Won"},
        {"S", 0, "say \"cheese\"", "say \"cheese\", Q"},
        {"A", 0, "afghan lower", "afghan lower, x"},
        {"N", 0, "Nocur", ""},
        {"#", 3, "\xC3\x85land", "\xC3\x85land, Euro"},
        {"#", 0, "", ""},
    };
    for (const Click& k : clicks) {
        clickRow(k.letter, k.child);
        EXPECT_EQ(current(), QString::fromUtf8(k.name)) << k.name;
        EXPECT_EQ(caption(), QString::fromUtf8(k.caption)) << k.name;
    }
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(browsing());
}

// The click's find sends the row's name and currency as values: a wildcard
// in them matches only itself, though the rows a LIKE would take stand first.
TEST_F(CountryWindow, AClickFindsARowWhoseNameHoldsLikeWildcards) {
    makeTable();
    exec(
        "insert into PhoneList (LastName, FirstName) values ('P z', 'Zloty'), ('P%z', 'Zloty'), "
        "('P1x', 'Zloty'), ('P_x', 'Zloty'), ('Pq', 'a_c'), ('Pq', '%')");
    start();
    EXPECT_EQ(rowsUnder("P"), (QStringList{"P z, Zloty", "P%z, Zloty", "P1x, Zloty", "P_x, Zloty",
                                           "Pq, %", "Pq, a_c"}));
    // A LIKE search for "P%z" would stop at "P z", and one for "P_x" at "P1x", each being the
    // earlier row. Comparing the caption with the clicked row's text shows such a mix-up.
    for (int child = 5; child >= 0; --child) {
        clickRow("P", child);
        EXPECT_EQ(caption(), rowsUnder("P")[child]) << child;
        EXPECT_EQ(outline()->currentIndex(), row("P", child));
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

// A country that another program deleted goes when the navigation bar comes
// to it: the next one shows, and the outline and the main window's lists are
// rebuilt without it.
TEST_F(CountryWindow, ACountryDeletedElsewhereGoesWhenReached) {
    makeTable();
    start();
    clickRow("T", 0);
    data1()->moveNext();  // the second twin
    // Deleted through the other connection while the second twin is current, so the window learns
    // of it only when the next move reaches the row.
    exec("delete from PhoneList where LastName = 'Zimbabwe'");
    data1()->moveNext();
    EXPECT_EQ(caption(), QString::fromUtf8("\xC3\x85land, Euro"));
    EXPECT_EQ(rowsUnder("Z"), QStringList{});
    EXPECT_FALSE(c->listedNames().contains("Zimbabwe"));
    EXPECT_EQ(control<QComboBox>(&vs::window<Kambrel>(), "Combo1")->findText("Zimbabwe"), -1);
    // The rebuilt outline is collapsed again, so the selection is the letter row and not the row
    // of the new current record.
    EXPECT_EQ(outline()->currentIndex(), letter("#"));
    EXPECT_TRUE(browsing());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(CountryWindow, TwinsFindTheFirstAndALetterRowOnlySelects) {
    makeTable();
    start();
    clickRow("T", 0);
    const qint64 first = data1()->recordset().key();
    data1()->moveNext();
    ASSERT_NE(data1()->recordset().key(), first);
    // The outline finds its row by the text, which both twins share, so moving to the second one
    // leaves the first row selected.
    EXPECT_EQ(outline()->currentIndex(), row("T", 0));  // the first matching row
    clickRow("T", 1);
    // The reverse case: a click on the second twin's row searches by name and currency and lands
    // on the first record.
    EXPECT_EQ(data1()->recordset().key(), first);
    clickRow("Z", -1);
    EXPECT_EQ(outline()->currentIndex(), letter("Z"));
    EXPECT_EQ(data1()->recordset().key(), first);
}

TEST_F(CountryWindow, TheSelectionFollowsTheRecordWithoutExpanding) {
    makeTable();
    start();
    data1()->moveLast();
    EXPECT_EQ(caption(), QString::fromUtf8("\xC3\x85land, Euro"));
    EXPECT_EQ(outline()->currentIndex(), letter("#"));
    EXPECT_FALSE(anyExpanded());
    // Z is left open and C closed, to show that the selection goes to the record's own row under
    // an open letter and to the letter row under a closed one.
    outline()->expand(letter("Z"));
    clickRow("C", 0);
    outline()->collapse(letter("C"));
    // Six steps from "Cote d'Ivoire": Korea, Nocur, say "cheese", Twin, Twin, Zimbabwe.
    for (int i = 0; i < 6; ++i) data1()->moveNext();  // to Zimbabwe
    EXPECT_EQ(current(), "Zimbabwe");
    EXPECT_EQ(outline()->currentIndex(), row("Z", 0));
    data1()->movePrevious();
    EXPECT_EQ(outline()->currentIndex(), letter("T"));
    EXPECT_FALSE(outline()->isExpanded(letter("T")));
}

TEST_F(CountryWindow, DoubleClickAndEnterToggleAndCollapseSelects) {
    makeTable();
    start();
    const QModelIndex a = letter("A");
    outline()->setCurrentIndex(a);
    outline()->setFocus();
    QTest::keyClick(outline(), Qt::Key_Return);
    EXPECT_TRUE(outline()->isExpanded(a));
    EXPECT_TRUE(c->isVisible());  // Enter in the outline does not press OK
    QTest::keyClick(outline(), Qt::Key_Enter);
    EXPECT_FALSE(outline()->isExpanded(a));
    const QPoint at = outline()->visualRect(a).center();
    QTest::mouseClick(outline()->viewport(), Qt::LeftButton, {}, at);  // a letter row: nothing
    EXPECT_FALSE(outline()->isExpanded(a));
    QTest::mouseDClick(outline()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(outline()->isExpanded(a));
    // The selection is moved to B first; otherwise A would already be current and the collapse
    // would prove nothing.
    outline()->setCurrentIndex(letter("B"));
    outline()->collapse(a);  // the collapse event selects its row
    EXPECT_EQ(outline()->currentIndex(), a);
    outline()->expand(letter("K"));
    EXPECT_EQ(outline()->currentIndex(), letter("K"));
}

// ------------------------------------------------------ editing and Update

TEST_F(CountryWindow, TypingEntersEditingAndUpdateYesRebuildsEverything) {
    makeTable();
    start();
    clickRow("C", 0);
    QLineEdit* name = ctl<QLineEdit>("tLName");
    name->setFocus();
    // Drops any selection and puts the caret at the end, so that the typed keys extend the name
    // and do not replace it.
    name->end(false);
    typeKeys(name, " (Ivory Coast)");
    EXPECT_TRUE(editing());
    dialogs.answer(Answer::Yes);
    ctl<QPushButton>("cUpdate")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes?"});
    // Looked up under the new name, so a valid value means that the rename reached the file.
    EXPECT_EQ(stored("LastName", "Cote d'Ivoire (Ivory Coast)").isValid(), true);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(caption(), "Cote d'Ivoire (Ivory Coast), Franc");
    EXPECT_EQ(rowsUnder("C"), QStringList{"Cote d'Ivoire (Ivory Coast), Franc"});
    EXPECT_FALSE(anyExpanded());
    EXPECT_EQ(outline()->currentIndex(), letter("C"));
    EXPECT_TRUE(outline()->hasFocus());
    EXPECT_TRUE(c->listedNames().contains("Cote d'Ivoire (Ivory Coast)"));
    // Index 3 comes after the empty choice, "afghan lower" and "Afghanistan".
    EXPECT_EQ(control<QComboBox>(&vs::window<Kambrel>(), "Combo1")
                  ->findText("Cote d'Ivoire (Ivory Coast)"),
              3);
    // The rebuild queries the records again, and the edited one is found by its Id, which a rename
    // does not change.
    EXPECT_EQ(c->savedId(), data1()->recordset().key());
}

TEST_F(CountryWindow, UpdateNoShowsTheStoredRecord) {
    makeTable();
    start();
    clickRow("Z", 0);
    typeKeys(ctl<QLineEdit>("tFName"), "s");
    dialogs.answer(Answer::No);
    c->cUpdateClick();
    EXPECT_EQ(ctl<QLineEdit>("tFName")->text(), "Dollar");
    EXPECT_EQ(stored("FirstName", "Zimbabwe").toString(), "Dollar");
    EXPECT_TRUE(browsing());
}

TEST_F(CountryWindow, EmptyNamesAreRefusedAndEditingGoesOn) {
    makeTable();
    start();
    clickRow("Z", 0);
    // Each box is emptied in turn while the other keeps its text, so either one alone must cause
    // the refusal. Exactly one dialog also shows that "Commit Changes?" was not asked.
    for (const char* box : {"tFName", "tLName"}) {
        QLineEdit* e = ctl<QLineEdit>(box);
        const QString was = e->text();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        dialogs.answer(Answer::Ok);
        c->cUpdateClick();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, "First and last name must have a value");
        EXPECT_EQ(dialogs.asked()[0].icon, Icon::None);
        EXPECT_TRUE(editing());
        EXPECT_EQ(stored("LastName", "Zimbabwe").toString(), "Zimbabwe");
        // Clears the record of dialogs and puts the text back, so that the next pass counts from
        // zero and finds only its own box empty.
        dialogs.forget();
        e->setText(was);
    }
    // A blank is a value.
    ctl<QLineEdit>("tFName")->setText(" ");
    dialogs.answer(Answer::Yes);
    c->cUpdateClick();
    EXPECT_EQ(stored("FirstName", "Zimbabwe").toString(), " ");
    EXPECT_TRUE(browsing());
}

// A find through the outline drops the typed text without a question and
// leaves Editing on; Update then asks nothing and finds the record again.
TEST_F(CountryWindow, AFindWhileEditingDropsTheTypedText) {
    makeTable();
    start();
    clickRow("Z", 0);
    typeKeys(ctl<QLineEdit>("tFName"), "xyz");
    clickRow("C", 0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(current(), "Cote d'Ivoire");
    EXPECT_TRUE(editing());
    // The edit belonged to Zimbabwe, so that is the row to check: the find must not have saved it
    // on the way.
    EXPECT_EQ(stored("FirstName", "Zimbabwe").toString(), "Dollar");
    c->cUpdateClick();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(browsing());
    EXPECT_EQ(current(), "Cote d'Ivoire");
}

// Every fact box, on both tabs, writes its own field; multi-line facts keep
// their lines.
TEST_F(CountryWindow, BothMembersOfEveryPairAreBound) {
    makeTable();
    start();
    clickRow("K", 0);
    // Index 0 boxes go to the Work fields and index 1 boxes to the Home fields. Each value
    // contains its own column name, so two swapped bindings would show, and the apostrophe tests
    // the quoting.
    const char* const boxes[][2] = {
        {"tAddress(0)", "WorkAddress"}, {"tRegion(0)", "WorkRegion"},
        {"tCity(0)", "WorkCity"},       {"tPost(0)", "WorkPostalCode"},
        {"tCountry(0)", "WorkCountry"}, {"tAddress(1)", "HomeAddress"},
        {"tRegion(1)", "HomeRegion"},   {"tCity(1)", "HomeCity"},
        {"tPost(1)", "HomePostalCode"}, {"tCountry(1)", "HomeCountry"},
    };
    for (const auto& b : boxes)
        ctl<QLineEdit>(b[0])->setText(QString("%1 of Korea, South's").arg(b[1]));
    ctl<QPlainTextEdit>("tPhone(0)")->setPlainText("GDP up\nRates steady");
    ctl<QPlainTextEdit>("tPhone(1)")->setPlainText("Mon: CPI\nTue: jobs");
    ctl<QPlainTextEdit>("tNotes")->setPlainText("Election \"soon\"; watch.");
    // Setting the text from code starts editing just as typing does.
    EXPECT_TRUE(editing());
    dialogs.answer(Answer::Yes);
    c->cUpdateClick();
    for (const auto& b : boxes)
        EXPECT_EQ(stored(b[1], "Korea, South").toString(),
                  QString("%1 of Korea, South's").arg(b[1]));
    // Line breaks are stored as CR LF and shown again as a plain line feed.
    EXPECT_EQ(stored("WorkPhone", "Korea, South").toString(), "GDP up\r\nRates steady");
    EXPECT_EQ(stored("HomePhone", "Korea, South").toString(), "Mon: CPI\r\nTue: jobs");
    EXPECT_EQ(stored("Notes", "Korea, South").toString(), "Election \"soon\"; watch.");
    EXPECT_EQ(stored("LastName", "Korea, South").toString(), "Korea, South");
    // Shown again after the re-query.
    EXPECT_EQ(ctl<QLineEdit>("tCity(1)")->text(), "HomeCity of Korea, South's");
    EXPECT_EQ(ctl<QPlainTextEdit>("tPhone(0)")->toPlainText(), "GDP up\nRates steady");
}

// The database is locked by another program: its message shows, the window
// stays in Editing with the typed text, and a later Update goes through.
TEST_F(CountryWindow, ALockedDatabaseKeepsTheEditAndLosesNothing) {
    makeTable();
    start();
    clickRow("Z", 0);
    typeKeys(ctl<QLineEdit>("tFName"), " (new)");
    // The transaction belongs to the connection and not to the query object, so the lock outlasts
    // this call until the "commit" below. That commit changes no data; it only lets go of the
    // lock.
    exec("begin exclusive");
    // Yes goes to the commit question and Ok to the error message that follows it.
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    c->cUpdateClick();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "The record could not be saved.\r\ndatabase is locked");
    EXPECT_TRUE(editing());
    EXPECT_EQ(ctl<QLineEdit>("tFName")->text(), "Dollar (new)");
    exec("commit");
    EXPECT_EQ(stored("FirstName", "Zimbabwe").toString(), "Dollar");
    dialogs.forget();
    dialogs.answer(Answer::Yes);
    c->cUpdateClick();
    EXPECT_TRUE(browsing());
    EXPECT_EQ(stored("FirstName", "Zimbabwe").toString(), "Dollar (new)");
}

// The mend of the rebuild: a chosen pair keeps its countries and codes.
TEST_F(CountryWindow, UpdateKeepsTheChosenPairOfTheMainWindow) {
    makeTable();
    start();
    Kambrel& k = vs::window<Kambrel>();
    control<QComboBox>(&k, "Combo1")
        ->setCurrentIndex(control<QComboBox>(&k, "Combo1")->findText("Zimbabwe"));
    // Taken from the label and not written out, because the test is about the code staying the
    // same, whatever it is.
    const QString code = control<QLabel>(&k, "cur1")->text();
    clickRow("C", 0);
    typeKeys(ctl<QLineEdit>("tFName"), "s");
    dialogs.answer(Answer::Yes);
    c->cUpdateClick();
    EXPECT_EQ(control<QComboBox>(&k, "Combo1")->currentText(), "Zimbabwe");
    EXPECT_EQ(control<QLabel>(&k, "cur1")->text(), code);
}

// A rival that the edit renamed is gone from the rebuilt lists, and so is
// its code; the first country, still listed, keeps its own.
TEST_F(CountryWindow, UpdateEmptiesTheCodeOfAVanishedRival) {
    makeTable();
    exec("insert into PhoneList (LastName, FirstName) values ('Japan', 'Yen')");
    start();
    Kambrel& k = vs::window<Kambrel>();
    auto* list1 = control<QComboBox>(&k, "Combo1");
    auto* list2 = control<QComboBox>(&k, "Combo2");
    list1->setCurrentIndex(list1->findText("Japan"));
    // Choosing the second country completes the pair and asks for the digits, so the answer must
    // be ready before the next line.
    dialogs.type("2");
    list2->setCurrentIndex(list2->findText("Zimbabwe"));
    ASSERT_EQ(control<QLabel>(&k, "cur1")->text(), "JPY");
    ASSERT_EQ(control<QLabel>(&k, "cur2")->text(), "ZB$");
    // Forgets the digits prompt, so that the later check of texts() sees only what the Update
    // asked.
    dialogs.forget();

    clickRow("Z", 0);
    QLineEdit* name = ctl<QLineEdit>("tLName");
    name->setFocus();
    name->end(false);
    typeKeys(name, " (old)");
    dialogs.answer(Answer::Yes);
    ctl<QPushButton>("cUpdate")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes?"});
    EXPECT_EQ(list2->findText("Zimbabwe"), -1);
    EXPECT_EQ(list2->currentText(), "");
    EXPECT_EQ(control<QLabel>(&k, "cur2")->text(), "");
    EXPECT_EQ(list1->currentText(), "Japan");
    EXPECT_EQ(control<QLabel>(&k, "cur1")->text(), "JPY");
}

// ------------------------------------------------------ tabs, print and OK

TEST_F(CountryWindow, TabsShowTheirPages) {
    makeTable();
    start();
    // isVisibleTo(c) asks whether the control would show within the window, so a hidden parent
    // page counts as hidden too.
    auto shown = [&](const char* name) { return ctl(name)->isVisibleTo(c); };
    EXPECT_TRUE(shown("tAddress(0)"));
    EXPECT_FALSE(shown("tAddress(1)"));
    EXPECT_TRUE(shown("PreviewCountry"));
    EXPECT_FALSE(shown("tNotes"));
    QTest::mouseClick(ctl("Label3"), Qt::LeftButton);
    EXPECT_EQ(c->currentTab(), 3);
    EXPECT_FALSE(shown("tLName"));
    EXPECT_FALSE(shown("tFName"));
    EXPECT_TRUE(shown("tNotes"));
    // Polled, because the focus may arrive only after the click has returned.
    EXPECT_TRUE(waitFor([&] { return ctl("tNotes")->hasFocus(); }));
    QTest::mouseClick(ctl("Label2"), Qt::LeftButton);
    for (const char* on :
         {"tLName", "tFName", "tAddress(1)", "tPhone(1)", "Datacountry", "caleconomic"})
        EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"tAddress(0)", "tPhone(0)", "PreviewCountry", "fundeconomic", "tNotes"})
        EXPECT_FALSE(shown(off)) << off;
    QTest::mouseClick(ctl("Label1"), Qt::LeftButton);
    EXPECT_TRUE(shown("tLName"));
    EXPECT_TRUE(shown("tPhone(0)"));
    EXPECT_FALSE(shown("tPhone(1)"));
    EXPECT_EQ(ctl<QLabel>("Picture2")->pixmap().toImage(),
              ctl<QLabel>("pTab1")->pixmap().toImage());
}

// Each tab in front shows its own strip, the same each time it comes back.
TEST_F(CountryWindow, EachTabInFrontShowsItsOwnStrip) {
    makeTable();
    start();
    std::vector<QImage> strips;
    // The first tab comes twice, so strips[3] is a second picture of strips[0]; the three
    // between-tab comparisons rule out one strip used for all.
    for (const char* tab : {"Label1", "Label2", "Label3", "Label1"}) {
        QTest::mouseClick(ctl(tab), Qt::LeftButton);
        strips.push_back(ctl<QLabel>("Picture2")->pixmap().toImage());
        ASSERT_FALSE(strips.back().isNull()) << tab;
    }
    EXPECT_NE(strips[0], strips[1]);
    EXPECT_NE(strips[1], strips[2]);
    EXPECT_NE(strips[0], strips[2]);
    EXPECT_EQ(strips[3], strips[0]);
}

// Tab leaves each multi-line box for the next control and types nothing
// into it; the text typed before stays as it was.
TEST_F(CountryWindow, TabMovesOnFromEveryMultiLineBox) {
    makeTable();
    start();
    clickRow("K", 0);
    const std::pair<const char*, const char*> boxes[] = {
        {"Label1", "tPhone(0)"}, {"Label2", "tPhone(1)"}, {"Label3", "tNotes"}};
    for (auto [tab, name] : boxes) {
        SCOPED_TRACE(name);
        QTest::mouseClick(ctl(tab), Qt::LeftButton);
        auto* box = ctl<QPlainTextEdit>(name);
        ASSERT_TRUE(box->isVisibleTo(c));
        // Starts from an empty box, so that the text must be exactly "GDP" after Tab and a tab
        // character typed into it would show.
        box->clear();
        typeKeys(box, "GDP");
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus());
        // The focus must stay in this window and not be lost. The cast gives both sides the same
        // pointer type for the comparison.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr,
                  static_cast<QWidget*>(c));
        EXPECT_EQ(box->toPlainText(), "GDP");
        // Shift+Tab comes back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->toPlainText(), "GDP");
    }
}

TEST_F(CountryWindow, PrintFormPrintsOrSaysItCouldNot) {
    makeTable();
    start();
    // A factory that returns no printer stands for a printer that cannot be used; the second one
    // prints to a PDF file.
    Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    dialogs.answer(Answer::Ok);
    ctl<QPushButton>("Printformbtn")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "The Summary could not be printed, Check your Printer.");
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    const QString pdf = dir.filePath("country.pdf");
    // The path is captured by value, so the stored factory does not depend on the local variable.
    Printing::setPrinterFactory([pdf] { return pdfPrinter(pdf, QPrinter::HighResolution); });
    dialogs.forget();
    ctl<QPushButton>("Printformbtn")->click();
    EXPECT_TRUE(dialogs.asked().empty());
    // Checks only that a document of some size was written, not what is on the page.
    EXPECT_GT(QFile(pdf).size(), 1000);
}

TEST_F(CountryWindow, OkHidesAndTheWindowKeepsItsState) {
    makeTable();
    start();
    clickRow("K", 0);
    QTest::mouseClick(ctl("Label2"), Qt::LeftButton);
    ctl<QPushButton>("CountOk")->click();
    EXPECT_FALSE(c->isVisible());
    c->show();
    // Showing the window again must neither query from the start nor go back to the first tab: the
    // record and tab 2 are as they were when OK hid it.
    EXPECT_EQ(current(), "Korea, South");
    EXPECT_EQ(c->currentTab(), 2);
    c->close();  // no close box: only OK hides it
    EXPECT_TRUE(c->isVisible());
    grabToPng(c, "country");
}

}  // namespace
