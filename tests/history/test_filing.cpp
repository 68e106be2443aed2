// The main window and the history window together: the menu that shows it,
// the filing of the analysis as it stands, and the ways out of the program
// with a record not yet stored.
#include "fundamental/fundform.h"
#include "history/filing.h"
#include "history/historyform.h"
#include "history/historytable.h"
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/paths.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vs;
using namespace vs::test;

namespace {

// Adds to the base fixture a temporary directory for the history database and a second connection
// to that file. Tests drive the history window through its widgets and check what was stored
// through the second connection, so a note that is merely on the form cannot pass for a stored
// one.
struct Filing : KambrelFixture {
    QTemporaryDir dir;

    // The application path and the window connections are in place before the base set-up runs, so
    // whatever that set-up opens already works in the temporary directory.
    void SetUp() override {
        DECVAL.AppPath = dir.path();
        connectWindows();
        KambrelFixture::SetUp();
    }
    // Connection names and the share directory outlive one test. Were the name still registered,
    // fixture() in the next test would hand back a connection to this test's directory instead of
    // opening the new one.
    void TearDown() override {
        disconnectWindows();
        db::closeConnection("fixture");
        Paths::setShareDir(QString());
    }

    // Opened on first use and then found again by name, so one test has one such connection.
    // ARefusedStoreOnTheWayOutKeepsTheProgramAndTheNote relies on that: its begin and its commit
    // must reach the same connection.
    QSqlDatabase fixture() {
        if (QSqlDatabase::contains("fixture"))
            return QSqlDatabase::database("fixture");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(historyDatabasePath(dir.path()));
        db.open();
        return db;
    }
    // An empty table gives 0, while a query that yields no row, as when it fails, gives -1, so a
    // failure is not mistaken for nothing stored.
    int count() {
        QSqlQuery q("select count(*) from tabledata", fixture());
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The note of the row with the highest CountID, or a null string when there is no row.
    QString storedNote() {
        QSqlQuery q("select Memodata from tabledata order by CountID desc", fixture());
        return q.next() ? q.value(0).toString() : QString();
    }

    // Null until something has created the window, which lets a test check that nothing did. It
    // looks the window up without making one.
    HistoryForm* history() { return existingWindow<HistoryForm>(); }
    template <class T = QWidget>
    T* in(const char* name) {
        return control<T>(history(), name);
    }
    // Reads a field as text whichever kind of editor holds it. The name must belong to a
    // MaskedEdit, a QLineEdit or a QPlainTextEdit, since the last cast is not checked; lblCur1 and
    // lblCur2 are labels and are read through in<QLabel> instead.
    QString box(const char* name) {
        QWidget* w = in(name);
        if (auto* m = qobject_cast<MaskedEdit*>(w))
            return m->value();
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->text();
        return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
    }
    // The menu command the analysis file enables once an analysis is saved.
    void saveToHistory() {
        // A disabled QAction ignores trigger(), so it is enabled here in place of saving an
        // analysis first.
        action("SaveHistory")->setEnabled(true);
        action("SaveHistory")->trigger();
    }
    // A filed record with a typed note, not yet stored.
    void pendingRecord() {
        saveToHistory();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(history(), nullptr);
        typeKeys(in("txtMemo"), "pending");
    }
};

TEST_F(Filing, TheHistoryMenuShowsTheWindowModeless) {
    EXPECT_EQ(history(), nullptr);
    action("LoadHistory")->trigger();
    ASSERT_NE(history(), nullptr);
    EXPECT_TRUE(history()->isVisible());
    EXPECT_EQ(history()->windowModality(), Qt::NonModal);
    EXPECT_TRUE(k->isEnabled());
    // With nothing filed both names are empty and only the separator is left; a filed pair reads
    // "USA vs Japan".
    EXPECT_EQ(in<DataControl>("Data1")->caption(), " vs ");
    action("LoadHistory")->trigger();
    EXPECT_EQ(existingWindow<HistoryForm>(), history());
}

TEST_F(Filing, SaveToHistoryFilesTheAnalysisAsItStands) {
    pairWithPrice("1,234.5");
    confirmPrice();
    analysisFile().setFileName("/data/USDJPY.VSR");
    Fundform& fund = window<Fundform>();
    fund.setSelected(FundSide::First, FundKind::Good, 1, true);
    fund.setSelected(FundSide::First, FundKind::Bad, 12, true);
    fund.setSelected(FundSide::Rival, FundKind::Risk, 0, true);
    // The caption declares entry 0. Entry 1 below is selected without one, so FundCur2 must list
    // "Election" alone.
    fund.setCaption(FundSide::Rival, 0, "Good");
    fund.setSelected(FundSide::Rival, FundKind::Risk, 1, true);  // undeclared
    // Period 4 is filed under Daily, and 1234.567 comes out grouped and rounded to two decimals as
    // 1,234.57.
    DECVAL.Tech.period(4).CurPrize = TaggedValue::text("1234.567");
    DECVAL.Tech.period(4).CurRsi = TaggedValue::text("61.25");
    // Rounding carries 99.999 up to 100, which is filed without decimals.
    DECVAL.Trend.prices(9).Last6 = TaggedValue::text("99.999");
    // Read before the filing, so the filed date can be this day or a later one but not an earlier
    // one.
    const QDate today = QDate::currentDate();

    saveToHistory();
    ASSERT_NE(history(), nullptr);
    EXPECT_TRUE(history()->isVisible());
    EXPECT_EQ(in<DataControl>("Data1")->caption(), "USA vs Japan");
    // Focus may arrive only after events are processed, hence the wait.
    EXPECT_TRUE(waitFor([&] { return in("txtMemo")->hasFocus(); }));
    EXPECT_FALSE(in<DataControl>("Data1")->isEnabled());
    EXPECT_TRUE(in<QPushButton>("cUpdate")->isEnabled());
    EXPECT_FALSE(in<QPushButton>("cDelete")->isEnabled());

    EXPECT_EQ(box("Cur1txt"), "USA");
    EXPECT_EQ(box("Cur2txt"), "Japan");
    EXPECT_EQ(box("lblCur"), cur(1)->text() + "/" + cur(2)->text());
    EXPECT_EQ(box("Pricefield"), "1,234.5");  // no longer its leading 1
    EXPECT_EQ(box("lblAnBy"), analystName());
    // Keeps the comparison above from passing on two empty names.
    EXPECT_FALSE(analystName().isEmpty());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(box("lblTimefield")).hasMatch())
        << box("lblTimefield").toStdString();
    // Filed just now: today, unless midnight passed meanwhile.
    EXPECT_TRUE(box("lblDatefield") == today.toString("yyyy-MM-dd") ||
                box("lblDatefield") == today.addDays(1).toString("yyyy-MM-dd"));
    EXPECT_EQ(box("Filenametxt"), "/data/USDJPY.VSR");
    EXPECT_EQ(box("lbllastopen"), "1");
    EXPECT_EQ(box("lbllastClose"), "1");
    EXPECT_EQ(box("CurOpen"), "1");
    EXPECT_EQ(in<QLabel>("lblCur1")->text(), "USA");
    EXPECT_EQ(in<QLabel>("lblCur2")->text(), "Japan");

    EXPECT_EQ(box("FundCur1"), "Standing aviation with UN\nInflation soars\n");
    EXPECT_EQ(box("FundCur2"), "Election\n");
    const QStringList tech = box("Memotechfield").split(u'\n');
    // Splitting gives one piece more than there are newlines, so 151 pieces mean 150 newlines;
    // MemoEconField below is checked by its newlines directly.
    EXPECT_EQ(tech.size(), 151);
    EXPECT_TRUE(tech.contains("Current Price Daily = 1,234.57"));
    EXPECT_TRUE(tech.contains("Current RSI Daily = 61.25"));
    EXPECT_EQ(box("MemoEconField").section(u'\n', 0, 0), "Economical Data of : USA");
    EXPECT_EQ(box("MemoEconField").count(u'\n'), 26);
    const QStringList trend = box("memotrendfield").split(u'\n');
    EXPECT_EQ(trend.size(), 111);
    EXPECT_TRUE(trend.contains("Last 6Years Price = 100"));
    EXPECT_EQ(box("txtMemo"), "");
    EXPECT_EQ(count(), 0);  // stored only by Update

    typeKeys(in("txtMemo"), "Sold at the close.");
    // Answers are queued before the click, because the question is put while click() is still
    // running.
    dialogs.answer(Answer::Yes);
    in<QPushButton>("cUpdate")->click();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(storedNote(), "Sold at the close.");
}

TEST_F(Filing, WithoutADatabaseTheFilingSaysWhyAndShowsNothing) {
    // filePath() only builds a name and nothing creates that directory, so the database file is
    // not found there.
    Paths::setShareDir(dir.filePath("nowhere"));
    dialogs.answer(Answer::Ok);
    saveToHistory();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.startsWith("Couldn't find file"));
    // The window object exists although it stays hidden, so a non-null history() does not mean it
    // is shown.
    ASSERT_NE(history(), nullptr);
    EXPECT_FALSE(history()->isVisible());
}

// ------------------------------------------------------------- ways out

TEST_F(Filing, ExitAsksForThePendingRecordBeforeTheAnalysisFile) {
    pairWithPrice();
    confirmPrice();
    pendingRecord();
    // Clears the dialogs met while setting up, so the indexes below count from the exit.
    dialogs.forget();
    // Answers are used in order: Yes stores the record, No declines to save the analysis file, and
    // the program still ends.
    dialogs.answer(Answer::Yes).answer(Answer::No);
    button("Exitbtn")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "Commit Changes before Closing?");
    EXPECT_TRUE(dialogs.asked()[1].text.startsWith("File not save"));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(storedNote(), "pending");
    EXPECT_TRUE(endRequested());
}

TEST_F(Filing, ExitWithNoDropsThePendingRecord) {
    pendingRecord();
    dialogs.answer(Answer::No);
    action("file_exit")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes before Closing?"});
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(endRequested());
}

// With no pair the program ends at once, but not before the question.
TEST_F(Filing, TheTitleBarCloseAsksToo) {
    pendingRecord();
    dialogs.answer(Answer::Yes);
    k->close();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes before Closing?"});
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(endRequested());
}

// The question backed out of: the analysis file's Cancel keeps the program,
// and the record was settled as answered.
TEST_F(Filing, CancellingTheExitKeepsWhatTheQuestionSettled) {
    pairWithPrice();
    confirmPrice();
    pendingRecord();
    dialogs.forget();
    dialogs.answer(Answer::No).answer(Answer::Cancel);
    button("Exitbtn")->click();
    EXPECT_FALSE(endRequested());
    EXPECT_EQ(count(), 0);
    // No has dropped the record for good even though Cancel kept the program running.
    EXPECT_FALSE(history()->hasPendingRecord());
    dialogs.forget();
    dialogs.answer(Answer::Cancel);
    button("Exitbtn")->click();  // nothing pending: the file question alone
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(Filing, ARefusedStoreOnTheWayOutKeepsTheProgramAndTheNote) {
    pendingRecord();
    // The exclusive transaction belongs to the connection, not to this temporary query, so the
    // lock holds until the commit below and the window's own write is refused.
    QSqlQuery(fixture()).exec("begin exclusive");
    // Yes asks for the store, Ok dismisses the message that it failed.
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "The record could not be saved.\r\ndatabase is locked");
    EXPECT_FALSE(endRequested());
    EXPECT_TRUE(history()->hasPendingRecord());
    EXPECT_EQ(box("txtMemo"), "pending");
    // Releases the lock, so the same exit can now store the note that stayed on the form.
    QSqlQuery(fixture()).exec("commit");
    dialogs.forget();
    dialogs.answer(Answer::Yes);
    button("Exitbtn")->click();
    EXPECT_TRUE(endRequested());
    EXPECT_EQ(storedNote(), "pending");
}

TEST_F(Filing, NoHistoryWindowNoQuestion) {
    button("Exitbtn")->click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(endRequested());
    // Leaving must not create the window merely to ask it about a pending record.
    EXPECT_EQ(history(), nullptr);
}

}  // namespace
