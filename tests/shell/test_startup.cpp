/*
 * Runs the program's whole start-up inside a test, with scripted answers in place of a user, and
 * checks which windows and messages appear, in what order, and what state is left. The fixture
 * points the data folder at an empty temporary directory, so a test decides what the start finds
 * there. Answers and the button press on the notice have to be queued before runStartup(), because
 * the start consumes them while it runs. Later tests go on from a finished start to the main
 * window's buttons and a first analysis up to the summary.
 */
#include "platform/errors.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "shell/kambrel.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "state/decval.h"
#include "state/statusline.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

using namespace vs;
using namespace vs::test;

namespace {

// TearDown runs before the members are destroyed, so Paths has already left the temporary folder
// when QTemporaryDir deletes it.
struct Startup : ::testing::Test {
    ScriptedDialogs dialogs;
    QTemporaryDir data;
    ProgramStateReset programState;

    void SetUp() override {
        Paths::setDataDir(data.path());
        // Cuts the splash to 20 ms so that each start is quick. The setting belongs to the class
        // and not to a window, so it would outlast the test; TearDown puts 4000 back.
        StartUp::setCloseAfterMs(20);
        connectWindows();
    }
    void TearDown() override {
        disconnectWindows();
        StartUp::setCloseAfterMs(4000);
        Paths::setDataDir(testDataDir());
        // Undoes the share folder set by the test that starts without a seed; in the other tests
        // it changes nothing they set.
        Paths::setShareDir(QString());
    }
    // Registers the press and returns at once. The click happens later, when the notice shows
    // during runStartup(), so this must come first.
    static void pressOnNotice(const char* button) {
        whenShown("AboutFrm", [button](QWidget* n) { control<QPushButton>(n, button)->click(); });
    }
    static bool anyWindowVisible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return true;
        return false;
    }
};

// The scripted answers are used in the order given: Ok for the locate message, then the path for
// the file dialog that follows it.
TEST_F(Startup, RunsInOrderAndEndsOnTheCountryButton) {
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).choose("/opt/sheet/valsorin-sheet");
    ASSERT_TRUE(runStartup());
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    const auto& locate = dialogs.asked()[0];
    EXPECT_EQ(
        locate.text,
        "Your should Locate your Microsoft Excel, or this program will not able operate perfectly");
    EXPECT_EQ(locate.icon, Icon::Information);
    EXPECT_EQ(locate.title, "Valsorin");
    const auto& file = dialogs.asked()[1];
    EXPECT_EQ(file.kind, ScriptedDialogs::Kind::File);
    EXPECT_EQ(file.file.title, "Please Locate Your Microsoft Excel");
    EXPECT_EQ(file.file.fileName, "valsorin-sheet");
    EXPECT_EQ(file.file.filter, "Excel Command (Excel.Exe)|valsorin-sheet");
    EXPECT_EQ(DECVAL.ExcelPath.toText(), "/opt/sheet/valsorin-sheet");
    EXPECT_EQ(DECVAL.CrLf.toText(), "\r\n");
    // The stored path is compared in cleaned form, without doubled or trailing separators.
    EXPECT_EQ(DECVAL.AppPath, QDir::cleanPath(data.path()));

    Kambrel& k = window<Kambrel>();
    EXPECT_TRUE(k.isVisible());
    EXPECT_TRUE(k.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(control<QPushButton>(&k, "CountryDt")->hasFocus());
    EXPECT_EQ(k.status(), "Country Data");
    EXPECT_EQ(control<QComboBox>(&k, "Combo1")->count(),
              117);  // the empty entry and the seeded countries
    EXPECT_EQ(control<QComboBox>(&k, "Combo1")->itemText(0), "");
    EXPECT_EQ(control<QComboBox>(&k, "Combo2")->count(), 117);
    EXPECT_FALSE(MousePointer::isBusy());
    QWidget* country = topLevel("Country");
    ASSERT_NE(country, nullptr);
    EXPECT_TRUE(country->isVisible());
    // The folder was empty before the start, so the database found here was put there by the start
    // itself.
    EXPECT_TRUE(QFile::exists(data.filePath("phone.db")));
}

// A save killed before its rename leaves its temporary file; the next start
// deletes it once it is five minutes old, and nothing else in the folder: not a
// leftover written a moment ago, which a save may still be writing.
TEST_F(Startup, LeftoversOfKilledSavesGoAtTheStart) {
    // A leftover's name has a leading dot, six characters after the file name, and the ending
    // .saving. The names to keep each miss by a little: no dot and no ending, five characters
    // instead of six, or a newline after the ending, which a pattern closed with $ would still
    // accept.
    const QStringList leftovers = {".JPYUSD.VSR.aB3dE9.saving", ".USDJPY.VSR.000000.saving"};
    const QStringList others = {"JPYUSD.VSR", "JPYUSD.VSR.aB3dE9", ".JPYUSD.VSR.aB3dE.saving",
                                ".JPYUSD.VSR.aB3dE9.saving\n"};
    for (const QString& name : leftovers + others) {
        QFile f(data.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"1.5\",\"#,###\"");
        // Closed before the times are set, because buffered data written out later would move the
        // modification time back to now.
        f.close();
        // 3600 seconds is well past the five-minute limit. The names to keep are aged as well, so
        // only their names can spare them.
        const struct timespec anHourAgo = {::time(nullptr) - 3600, 0};
        const struct timespec times[2] = {anHourAgo, anHourAgo};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f.fileName()).constData(), times, 0), 0);
    }
    // The name fits a leftover in full, so only its age keeps this one.
    const QString justWritten = QStringLiteral(".EURUSD.VSR.Zz9Yy8.saving");
    {
        QFile f(data.filePath(justWritten));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"1.5\",");
    }
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).choose("/x");
    ASSERT_TRUE(runStartup());
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(data.filePath(name))) << name.toStdString();
    for (const QString& name : others + QStringList{justWritten})
        EXPECT_TRUE(QFile::exists(data.filePath(name))) << name.toStdString();
}

// Records the windows as they first show, top-level ones only.
class ShowOrder : public QObject {
public:
    QStringList shown;
    ShowOrder() { qApp->installEventFilter(this); }
    ~ShowOrder() override { qApp->removeEventFilter(this); }
    // Installed on the application object, the filter sees events before their targets do.
    // Returning false passes them on, so watching doesn't alter the start. A window shown a second
    // time is listed once, at its first place.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && !shown.contains(w->objectName()))
            shown << w->objectName();
        return false;
    }
};

// The splash comes between the main window and the notice; the notice
// comes only once the splash has gone; the country window shows last.
TEST_F(Startup, TheSplashShowsBetweenTheMainWindowAndTheNotice) {
    ShowOrder order;
    bool splashGoneAtNotice = false;
    bool mainUpAtNotice = false;
    // Both flags are read while the notice is up, since that moment can't be checked after
    // runStartup() returns. They begin as false, so a notice that never shows fails the test too.
    whenShown("AboutFrm", [&](QWidget* n) {
        splashGoneAtNotice = existingWindow<StartUp>() == nullptr;
        mainUpAtNotice = window<Kambrel>().isVisible();
        control<QPushButton>(n, "OkAbout")->click();
    });
    dialogs.answer(Answer::Ok).choose("/x");
    ASSERT_TRUE(runStartup());
    EXPECT_EQ(order.shown, (QStringList{"Kambrel", "StartUp", "AboutFrm", "Country"}));
    EXPECT_TRUE(splashGoneAtNotice);
    EXPECT_TRUE(mainUpAtNotice);
}

// The status line hook reaches the main window once the start-up is done.
TEST_F(Startup, TheStatusLineReachesTheMainWindow) {
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).choose("/x");
    ASSERT_TRUE(runStartup());
    ASSERT_TRUE(StatusLine::connected());
    StatusLine::write("Buy to 122.45");
    EXPECT_EQ(window<Kambrel>().status(), "Buy to 122.45");
    // The start has already connected a receiver, and a second connect while one is in place is
    // refused with an exception.
    EXPECT_THROW(StatusLine::connect([](const QString&) {}), PreconditionError);
}

// No dialog answers are queued: the empty list of asked dialogs shows that declining ends the
// start before the locate step.
TEST_F(Startup, NotAgreeEndsBeforeTheLocateMessage) {
    pressOnNotice("Command1");
    EXPECT_FALSE(runStartup());
    EXPECT_TRUE(endRequested());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(DECVAL.ExcelPath.isEmpty());
}

// Cancelling is not fatal. The start still succeeds, with three dialogs in all: the message, the
// cancelled file dialog and one warning. The empty ExcelPath is what remains of it.
TEST_F(Startup, CancelledLocateWarnsOnceAndLeavesExcelPathEmpty) {
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).cancelFile().answer(Answer::Ok);
    ASSERT_TRUE(runStartup());
    ASSERT_EQ(dialogs.asked().size(), 3u);
    const auto& warning = dialogs.asked()[2];
    EXPECT_EQ(warning.text,
              "You didn't found Microsoft Excel. This Program will not Operate Perfectly.\r\n"
              "Please Install Microsoft Excel First Then Re-run Valsorin.");
    EXPECT_EQ(warning.icon, Icon::Question);
    EXPECT_TRUE(DECVAL.ExcelPath.isEmpty());
    EXPECT_EQ(window<Kambrel>().status(), "Country Data");
}

// With neither a database in the data folder nor a seed in the share folder, the start shows one
// message and returns false. The last check makes sure that the failed attempt leaves no empty
// phone.db, which a later start would take for an existing one.
TEST_F(Startup, NoDatabaseAndNoSeedEndsBeforeAnyWindow) {
    QTemporaryDir emptyShare;
    Paths::setShareDir(emptyShare.path());
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(runStartup());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::None);
    EXPECT_FALSE(dialogs.asked()[0].text.isEmpty());
    EXPECT_FALSE(anyWindowVisible());
    EXPECT_FALSE(QFile::exists(data.filePath("phone.db")));
}

TEST_F(Startup, AnExistingDatabaseIsUsedAsItIs) {
    {
        // The inner block destroys the handle and the query before removeDatabase(), which Qt
        // requires: a connection still referenced is reported as in use.
        auto db = QSqlDatabase::addDatabase("QSQLITE", "prepare");
        db.setDatabaseName(data.filePath("phone.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            "CREATE TABLE PhoneList (Id INTEGER PRIMARY KEY, LastName TEXT, FirstName TEXT,"
            " WorkAddress TEXT, WorkRegion TEXT, WorkCity TEXT, WorkPostalCode TEXT,"
            " WorkCountry TEXT, WorkPhone TEXT, HomeAddress TEXT, HomeRegion TEXT, HomeCity TEXT,"
            " HomePostalCode TEXT, HomeCountry TEXT, HomePhone TEXT, Notes TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO PhoneList (LastName, FirstName) VALUES ('Japan', 'Yen')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("prepare");
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).choose("/x");
    ASSERT_TRUE(runStartup());
    Kambrel& k = window<Kambrel>();
    // The empty entry plus the one row inserted above. A count of 117 would mean that the seed had
    // replaced the user's database.
    EXPECT_EQ(control<QComboBox>(&k, "Combo1")->count(), 2);
    EXPECT_EQ(control<QComboBox>(&k, "Combo1")->itemText(1), "Japan");
}

TEST_F(Startup, AnUnreadableDatabaseShowsTheErrorAndIsLeftAlone) {
    QFile f(data.filePath("phone.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no database at all, just text that happens to sit there");
    // Flushes the text to disk before the start reads it. Left in the buffer, it would leave an
    // empty file, which SQLite accepts as a new database.
    f.close();
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(runStartup());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Couldn't read the database '" + data.filePath("phone.db") +
                                           "': file is not a database");
    EXPECT_FALSE(anyWindowVisible());
    QFile again(data.filePath("phone.db"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().startsWith("this is no database"));
}

// Another program holds the database locked while we start.
TEST_F(Startup, ALockedDatabaseNamesTheFileInItsMessage) {
    {
        QFile seed(data.filePath("phone.db"));
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    }
    auto db = QSqlDatabase::addDatabase("QSQLITE", "locker");
    db.setDatabaseName(data.filePath("phone.db"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE PhoneList (Id INTEGER PRIMARY KEY, LastName TEXT)"));
    // Takes the lock at once and holds it until the ROLLBACK below, so the start's own connection
    // can't read the file in between.
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(runStartup());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Couldn't read the database '" + data.filePath("phone.db") + "': database is locked");
    q.exec("ROLLBACK");
    // Query and handle are replaced by empty ones, since both live to the end of the test and
    // would otherwise still hold the connection when it is removed.
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("locker");
}

}  // namespace

namespace {

// Each window is checked from inside its own show callback, because the click returns only after
// the modal window has closed. Hiding it there ends the modal call, and the depth goes from 1 back
// to 0.
TEST_F(Startup, MainWindowButtonsOpenTheirWindowsModally) {
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).choose("/x");
    ASSERT_TRUE(runStartup());
    Kambrel& k = window<Kambrel>();
    for (const char* name : {"Country", "Calculator", "frmAbout"}) {
        bool seen = false;
        whenShown(name, [&](QWidget* w) {
            seen = true;
            EXPECT_EQ(Modal::depth(), 1);
            EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
            w->hide();
        });
        if (QString(name) == "frmAbout")
            control<QAction>(&k, "About")->trigger();
        else
            control<QPushButton>(&k, QString(name) == "Country" ? "CountryDt" : "Calc")->click();
        EXPECT_TRUE(seen) << name;
        EXPECT_EQ(Modal::depth(), 0);
    }
}

}  // namespace

namespace {

TEST_F(Startup, AFirstAnalysisFromStartToTheSummary) {
    pressOnNotice("OkAbout");
    dialogs.answer(Answer::Ok).choose("/x");
    ASSERT_TRUE(runStartup());
    Kambrel& k = window<Kambrel>();
    control<QComboBox>(&k, "Combo1")
        ->setCurrentIndex(control<QComboBox>(&k, "Combo1")->findText("Japan"));
    // Queued before the second country is chosen, since completing the pair asks for a typed
    // answer during setCurrentIndex().
    dialogs.type("2");
    control<QComboBox>(&k, "Combo2")
        ->setCurrentIndex(control<QComboBox>(&k, "Combo2")->findText("USA"));
    typeKeys(control<MaskedEdit>(&k, "Prize"), "122.45");
    // Has to be registered before OKbtn is clicked: the form opens within that click, and the
    // callback fills its three boxes and confirms it.
    whenShown("FormAsk", [](QWidget* f) {
        for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
            typeKeys(control<MaskedEdit>(f, box), "122.4");
        control<QPushButton>(f, "Yesans")->click();
    });
    control<QPushButton>(&k, "OKbtn")->click();
    // Confirming the price swaps what can be pressed: the six analysis buttons become enabled and
    // OKbtn itself is disabled.
    for (const char* b : {"fundamental", "tech", "trend", "econ", "Sum", "RST"})
        EXPECT_TRUE(control<QPushButton>(&k, b)->isEnabled()) << b;
    EXPECT_FALSE(control<QPushButton>(&k, "OKbtn")->isEnabled());
    EXPECT_EQ(DECVAL.LastOpen.toText(), "122.4");

    // No chart has been drawn yet: the Summary button asks first.
    dialogs.answer(Answer::Yes);
    // Guards against a callback that never runs, in which case the title check inside it would be
    // skipped unnoticed.
    bool shown = false;
    whenShown("Summary", [&](QWidget* s) {
        shown = true;
        EXPECT_EQ(s->windowTitle(), "Japan - USA Analysis Summary");
        s->hide();
    });
    control<QPushButton>(&k, "Sum")->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Modal::depth(), 0);
}

}  // namespace
