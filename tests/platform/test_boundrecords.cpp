#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/maskedit.h"
#include "platform/recordset.h"
#include "support/scripted_dialogs.h"
#include "support/ui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vs;

namespace {

constexpr auto kOrder = "Name COLLATE NOCASE, Id";
const RecordSource kSource{"Items", "Id", kOrder, {"Name"}};

// A table of three records and a small window binding three kinds of box.
struct BoundRecords : ::testing::Test {
    QTemporaryDir dir;
    QString path;
    QString connection = QStringLiteral("bound-test");
    test::ScriptedDialogs dialogs;

    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    MaskedEdit* amount = new MaskedEdit(&window);
    QPushButton* update = new QPushButton("&Update", &window);
    QPushButton* addNew = new QPushButton("&New", &window);
    QPushButton* remove = new QPushButton("&Delete", &window);
    DataControl* data = new DataControl(&window);

    int rebuilds = 0;
    int focusAfterUpdate = 0;
    bool checkPasses = true;
    QStringList captions;

    void SetUp() override {
        path = dir.filePath("items.db");
        exec("create table Items (Id INTEGER PRIMARY KEY, Name TEXT, Memo TEXT, Amount TEXT)");
        exec("insert into Items (Id, Name, Memo, Amount) values (1, 'Alpha', 'first', '10')");
        exec(
            "insert into Items (Id, Name, Memo, Amount) values (5000000000, 'Bravo', 'second', "
            "'20')");
        exec("insert into Items (Id, Name, Memo, Amount) values (3, 'Charlie', null, null)");
        db::openExisting(connection, path);
        memo->move(0, 30);
        amount->move(0, 140);
        data->setGeometry(0, 170, 300, 23);
        data->setButtons(update, addNew, remove);
        DataControl::Hooks hooks;
        hooks.caption = [this] { return data->recordset().value("Name").toString(); };
        hooks.repositioned = [this] { captions << data->caption(); };
        hooks.checkBeforeCommit = [this] { return checkPasses; };
        hooks.rebuild = [this] { ++rebuilds; };
        hooks.focusAfterUpdate = [this] { ++focusAfterUpdate; };
        data->setHooks(hooks);
        data->setRecordSource(connection, kSource);
        data->bind(name, "Name");
        data->bind(memo, "Memo");
        data->bind(amount, "Amount");
        data->refresh();
        window.show();
    }
    void TearDown() override {
        delete data;
        data = nullptr;
        db::closeConnection(connection);
    }

    // Statements of the test itself, on a connection of its own.
    void exec(const QString& sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase("fixture");
    }
    QVariant stored(qint64 id, const QString& field) {
        QVariant v;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            q.prepare(QString("select %1 from Items where Id = ?").arg(field));
            q.addBindValue(id);
            if (q.exec() && q.next())
                v = q.value(0);
        }
        QSqlDatabase::removeDatabase("fixture");
        return v;
    }
    int storedCount() {
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q("select count(*) from Items", db);
            if (q.next())
                n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase("fixture");
        return n;
    }
    bool browsing() const {
        return data->state() == DataControl::State::Browsing && data->isEnabled() &&
               !update->isEnabled() && addNew->isEnabled() && remove->isEnabled();
    }
    bool editing() const {
        return data->state() == DataControl::State::Editing && !data->isEnabled() &&
               update->isEnabled() && !addNew->isEnabled() && !remove->isEnabled();
    }
};

TEST_F(BoundRecords, BindingShowsTheFirstRecordInBrowsing) {
    EXPECT_TRUE(browsing());
    EXPECT_EQ(name->text(), "Alpha");
    EXPECT_EQ(memo->toPlainText(), "first");
    EXPECT_EQ(amount->value(), "10");
    EXPECT_EQ(data->caption(), "Alpha");
    EXPECT_EQ(data->editMode(), DataControl::EditMode::None);
}

TEST_F(BoundRecords, MovesFollowTheSourceOrderAndHoldAtTheEnds) {
    data->movePrevious();
    EXPECT_EQ(name->text(), "Alpha");
    data->moveNext();
    EXPECT_EQ(name->text(), "Bravo");
    EXPECT_EQ(data->recordset().key(), 5000000000LL);
    data->moveLast();
    EXPECT_EQ(name->text(), "Charlie");
    EXPECT_EQ(memo->toPlainText(), "");  // a null field shows empty
    data->moveNext();
    EXPECT_EQ(name->text(), "Charlie");
    data->moveFirst();
    EXPECT_EQ(data->caption(), "Alpha");
    EXPECT_EQ(captions, (QStringList{"Alpha", "Alpha", "Bravo", "Charlie", "Charlie", "Alpha"}));
    EXPECT_TRUE(dialogs.asked().empty());
}

// An Update while nothing is added or edited has nothing to store: it
// neither re-reads the table nor moves, and leaves the buttons as they are.
TEST_F(BoundRecords, UpdateWithNothingToStoreChangesNothing) {
    data->moveNext();
    ASSERT_EQ(name->text(), "Bravo");
    exec("insert into Items (Id, Name) values (7, 'Able')");  // would stand first
    update->setEnabled(true);  // as a window may show it before any edit
    const int shown = captions.size();
    data->commit();
    EXPECT_EQ(name->text(), "Bravo");
    EXPECT_EQ(captions.size(), shown) << "no reposition";
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(dialogs.asked().empty());
    data->moveFirst();
    EXPECT_EQ(name->text(), "Alpha") << "the table was not read again";
}

// One key press in any kind of bound box enters Editing, even one that
// leaves the text as it was.
TEST_F(BoundRecords, AKeyPressInAnyBoxEntersEditing) {
    QWidget* boxes[] = {name, memo, amount};
    for (QWidget* box : boxes) {
        data->reloadBoxes();
        data->commit();  // nothing typed: back to Browsing without a question
        ASSERT_TRUE(browsing());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);  // no character: still Browsing
        EXPECT_TRUE(browsing()) << box->metaObject()->className();
        test::typeKeys(box, "x");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_TRUE(editing()) << box->metaObject()->className();
        EXPECT_FALSE(data->hasPendingChanges());
    }
}

// A formatted box is bound by its content: the field gets the content, not
// what the box shows, and a field loaded into it shows formatted without
// counting as a change.
TEST_F(BoundRecords, AFormattedBoxIsBoundByItsContentNotWhatItShows) {
    amount->setFormat("###,###,###.##");
    name->setFocus();
    ASSERT_TRUE(test::waitFor([&] { return name->hasFocus(); }));
    amount->setValue("1234.567");
    ASSERT_TRUE(editing());
    dialogs.answer(Answer::Yes);
    data->commit();
    EXPECT_EQ(stored(1, "Amount").toString(), "1234.567");
    EXPECT_TRUE(browsing());
    EXPECT_EQ(amount->value(), "1234.567");
    EXPECT_EQ(amount->text(), "1,234.57");
    EXPECT_FALSE(data->hasPendingChanges());
    exec("update Items set Amount = '20000.5' where Id = 5000000000");
    data->refresh();
    data->moveNext();  // asks nothing: the formatted box holds no change
    EXPECT_EQ(amount->value(), "20000.5");
    EXPECT_EQ(amount->text(), "20,000.5");
    EXPECT_TRUE(browsing());
}

TEST_F(BoundRecords, UpdateYesWritesAndFindsTheSameRecordAgain) {
    data->moveNext();
    test::typeKeys(name, " Two");
    ASSERT_TRUE(editing());
    dialogs.answer(Answer::Yes);
    data->commit();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Commit Changes?");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(stored(5000000000LL, "Name").toString(), "Bravo Two");
    EXPECT_EQ(stored(5000000000LL, "Memo").toString(), "second");  // untouched fields stay
    EXPECT_TRUE(browsing());
    EXPECT_EQ(data->recordset().key(), 5000000000LL);
    EXPECT_EQ(data->savedKey(), 5000000000LL);
    EXPECT_EQ(name->text(), "Bravo Two");
    EXPECT_EQ(data->caption(), "Bravo Two");
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(focusAfterUpdate, 1);
}

TEST_F(BoundRecords, UpdateNoShowsTheStoredRecordInBrowsing) {
    test::typeKeys(memo, "changed ");
    dialogs.answer(Answer::No);
    data->commit();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes?"});
    EXPECT_EQ(memo->toPlainText(), "first");
    EXPECT_EQ(stored(1, "Memo").toString(), "first");
    EXPECT_TRUE(browsing());
    EXPECT_EQ(rebuilds, 0);
}

// A find drops typed changes without a question and leaves Editing on; the
// Update that follows asks nothing and queries the table again.
TEST_F(BoundRecords, AFindWhileEditingDropsTheTextThenUpdateRequeries) {
    test::typeKeys(name, "zzz");
    ASSERT_TRUE(editing());
    EXPECT_TRUE(data->findFirst({{"Name", "Charlie"}}));
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(name->text(), "Charlie");
    EXPECT_TRUE(editing());
    EXPECT_EQ(stored(1, "Name").toString(), "Alpha");
    exec("insert into Items (Id, Name) values (7, 'Aardvark')");
    data->commit();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(browsing());
    EXPECT_EQ(data->recordset().count(), 4);  // queried again
    EXPECT_EQ(data->recordset().key(), 3);
    EXPECT_EQ(name->text(), "Charlie");
}

TEST_F(BoundRecords, AFailedCheckStopsUpdateWithNothingChanged) {
    test::typeKeys(name, "!");
    checkPasses = false;
    data->commit();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(editing());
    EXPECT_EQ(name->text(), "Alpha!");
    EXPECT_EQ(stored(1, "Name").toString(), "Alpha");
}

// A name from the database is data: markup in it shows as typed.
TEST_F(BoundRecords, TheCaptionShowsMarkupInADataTextLiterally) {
    exec("update Items set Name = '<b>Bold</b>land <img src=\"/some/file\">' where Id = 1");
    data->refresh();
    auto* caption = data->findChild<QLabel*>("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "<b>Bold</b>land <img src=\"/some/file\">");
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
}

TEST_F(BoundRecords, TheEndOfTheSetReadsNoRecordsFound) {
    // A record deleted behind the window's back cannot be found again.
    exec("delete from Items where Id = 1");
    test::typeKeys(name, "!");
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    data->commit();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(dialogs.asked()[1].text.contains("no longer in the table"));
    EXPECT_TRUE(editing());
    dialogs.answer(Answer::No);
    data->commit();
    EXPECT_TRUE(browsing());

    exec("delete from Items");
    data->refresh();
    EXPECT_TRUE(data->recordset().atEnd());
    EXPECT_EQ(data->caption(), "No records found!");
    EXPECT_EQ(name->text(), "");
    data->moveNext();
    EXPECT_EQ(data->caption(), "No records found!");
}

// The database refuses the write: its message shows, the typed text stays,
// the window stays in Editing and nothing stored is lost.
TEST_F(BoundRecords, ARefusedCommitKeepsEditingAndTheStoredRecord) {
    data->setRecordSource("bound-readonly", kSource);
    {
        QSqlDatabase ro = QSqlDatabase::addDatabase("QSQLITE", "bound-readonly");
        ro.setDatabaseName(path);
        ro.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(ro.open());
    }
    data->refresh();
    test::typeKeys(name, " changed");
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    data->commit();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text,
              "The record could not be saved.\r\nattempt to write a readonly database");
    EXPECT_TRUE(editing());
    EXPECT_EQ(name->text(), "Alpha changed");
    EXPECT_EQ(stored(1, "Name").toString(), "Alpha");
    EXPECT_EQ(rebuilds, 0);
    delete data;
    data = nullptr;
    db::closeConnection("bound-readonly");
}

// The write goes through but the set cannot be queried again: after every
// write to Items a trigger leaves Control holding the one integer whose abs()
// fails, and the source's order asks for it.
struct UnreadableAfterWrite : BoundRecords {
    static constexpr auto kFailingOrder =
        "abs((select Poison from Control)), Name COLLATE NOCASE, Id";
    static constexpr auto kReadFailure = "integer overflow";

    void SetUp() override {
        BoundRecords::SetUp();
        exec("create table Control (Poison INTEGER)");
        exec("insert into Control values (0)");
        for (const char* event : {"update", "insert"})
            exec(QString("create trigger Poison%1 after %1 on Items begin "
                         "update Control set Poison = -9223372036854775808; end")
                     .arg(event));
        data->setRecordSource(connection, {"Items", "Id", kFailingOrder, {"Name"}});
        data->refresh();
    }
    void failReads() { exec("update Control set Poison = -9223372036854775808"); }
    void healReads() {
        exec("drop trigger Poisonupdate");
        exec("drop trigger Poisoninsert");
        exec("update Control set Poison = 0");
    }
};

TEST_F(UnreadableAfterWrite, AnUpdateIsSavedEndsEditingAndSaysItWasNotReadBack) {
    data->moveNext();
    test::typeKeys(name, " Two");
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    data->commit();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text,
              QString("The record was saved, but it could not be read back.\r\n") + kReadFailure);
    EXPECT_EQ(stored(5000000000LL, "Name").toString(), "Bravo Two");
    EXPECT_TRUE(browsing());
    EXPECT_FALSE(data->hasPendingChanges());
    EXPECT_EQ(name->text(), "Bravo Two");
    EXPECT_EQ(data->caption(), "Bravo Two");
    EXPECT_EQ(data->recordset().key(), 5000000000LL);
    EXPECT_EQ(data->savedKey(), 5000000000LL);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(focusAfterUpdate, 1);
    // Nothing is pending: moves neither ask nor write.
    data->moveFirst();
    data->moveNext();
    EXPECT_EQ(name->text(), "Bravo Two");
    EXPECT_EQ(dialogs.asked().size(), 2u);

    // The next read that succeeds shows what the table holds.
    healReads();
    exec("update Items set Memo = 'stored' where Id = 5000000000");
    data->refresh();
    data->moveNext();
    EXPECT_EQ(name->text(), "Bravo Two");
    EXPECT_EQ(memo->toPlainText(), "stored");
    EXPECT_EQ(data->recordset().count(), 3);
    EXPECT_TRUE(browsing());
}

TEST_F(UnreadableAfterWrite, ANewRecordIsSavedAndStaysCurrentUntilTheNextRead) {
    data->addNew();
    test::typeKeys(name, "Able");
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    data->commit();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text,
              QString("The record was saved, but it could not be read back.\r\n") + kReadFailure);
    EXPECT_EQ(storedCount(), 4);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(data->editMode(), DataControl::EditMode::None);
    EXPECT_EQ(name->text(), "Able");
    EXPECT_EQ(data->caption(), "Able");
    EXPECT_EQ(data->savedKey(), data->recordset().key());
    const qint64 key = data->recordset().key();
    EXPECT_EQ(stored(key, "Name").toString(), "Able");

    healReads();
    data->refresh();
    EXPECT_EQ(data->recordset().count(), 4);
    EXPECT_EQ(data->recordset().key(), key);  // first by name now
    EXPECT_EQ(name->text(), "Able");
}

// With nothing typed nothing is written, and the message says only that.
TEST_F(UnreadableAfterWrite, AnUpdateWithNothingToWriteSaysOnlyThatNothingWasReadBack) {
    failReads();
    test::typeKeys(name, "x");
    QTest::keyClick(name, Qt::Key_Backspace);
    ASSERT_TRUE(editing());
    dialogs.answer(Answer::Ok);
    data->commit();
    EXPECT_EQ(dialogs.texts(),
              QStringList{QString("The records could not be read back.\r\n") + kReadFailure});
    EXPECT_TRUE(browsing());
    EXPECT_EQ(name->text(), "Alpha");
    EXPECT_EQ(stored(1, "Name").toString(), "Alpha");
}

// Texts that would break a statement built from them are stored and read
// back exactly, and the table survives them.
TEST_F(BoundRecords, AwkwardTextsAreStoredUnchanged) {
    const QString longText(100000, u'w');
    const QString awkward[] = {
        "Cote d'Ivoire",
        "Korea, South",
        "say \"cheese\"",
        "'); drop table Items; --",
        "100% ; \\ ? :name @x",
        QString::fromUtf8("Curaçao ¤€"),
        longText,
    };
    for (const QString& text : awkward) {
        name->setFocus();
        name->selectAll();
        name->insert(text);
        dialogs.answer(Answer::Yes);
        data->commit();
        EXPECT_EQ(stored(1, "Name").toString(), text) << text.left(40).toStdString();
        EXPECT_EQ(data->recordset().key(), 1);
        EXPECT_EQ(name->text(), text);
        EXPECT_FALSE(data->hasPendingChanges());
    }
    EXPECT_EQ(storedCount(), 3);
}

TEST_F(BoundRecords, MultiLineTextsKeepTheirLines) {
    test::typeKeys(memo, "x");
    memo->setPlainText("line one\nline two\n\nline four");
    dialogs.answer(Answer::Yes);
    data->commit();
    EXPECT_EQ(stored(1, "Memo").toString(), "line one\r\nline two\r\n\r\nline four");
    EXPECT_EQ(memo->toPlainText(), "line one\nline two\n\nline four");
    EXPECT_FALSE(data->hasPendingChanges());
}

TEST_F(BoundRecords, ANewRecordIsAddedAndFoundAgainByItsKey) {
    data->moveNext();
    data->addNew();
    EXPECT_EQ(data->caption(), "New Record");
    EXPECT_EQ(data->editMode(), DataControl::EditMode::Adding);
    EXPECT_TRUE(editing());
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(data->savedKey(), 5000000000LL);
    test::typeKeys(name, "Able");
    dialogs.answer(Answer::Yes);
    data->commit();
    EXPECT_TRUE(browsing());
    EXPECT_EQ(storedCount(), 4);
    EXPECT_EQ(data->recordset().count(), 4);
    // Re-queried, the new record stands first by name.
    EXPECT_EQ(data->recordset().position(), 0);
    EXPECT_EQ(name->text(), "Able");
    EXPECT_TRUE(stored(data->recordset().key(), "Memo").isNull());  // untyped boxes stay null
    EXPECT_EQ(data->savedKey(), data->recordset().key());
}

TEST_F(BoundRecords, ADeclinedNewRecordReturnsToThePreviousOne) {
    data->moveLast();
    data->addNew();
    test::typeKeys(name, "Zulu");
    dialogs.answer(Answer::No);
    data->commit();
    EXPECT_TRUE(browsing());
    EXPECT_EQ(storedCount(), 3);
    EXPECT_EQ(name->text(), "Charlie");
    EXPECT_EQ(data->caption(), "Charlie");
}

TEST_F(BoundRecords, DeleteMovesToTheNextRecordOrBackFromTheEnd) {
    data->moveNext();
    data->deleteCurrent();
    EXPECT_EQ(name->text(), "Charlie");
    data->deleteCurrent();
    EXPECT_EQ(name->text(), "Alpha");
    EXPECT_EQ(storedCount(), 1);
    data->deleteCurrent();
    EXPECT_EQ(data->caption(), "No records found!");
    EXPECT_EQ(storedCount(), 0);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(BoundRecords, ClosingOffersToSavePendingChanges) {
    test::typeKeys(name, "1");
    dialogs.answer(Answer::No);
    data->close();
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes before Closing?"});
    EXPECT_EQ(stored(1, "Name").toString(), "Alpha");
    dialogs.answer(Answer::Yes);
    data->close();
    EXPECT_EQ(stored(1, "Name").toString(), "Alpha1");
    dialogs.forget();
    data->close();  // nothing pending now: no question
    EXPECT_TRUE(dialogs.asked().empty());
}

// A second add while one is pending stores the first before it begins.
TEST_F(BoundRecords, ASecondAddStoresThePendingNewRecordFirst) {
    data->moveLast();
    ASSERT_TRUE(data->addNew());
    test::typeKeys(name, "Delta");
    ASSERT_TRUE(data->addNew());
    EXPECT_TRUE(dialogs.asked().empty());  // stored as every move stores it
    EXPECT_EQ(storedCount(), 4);
    const qint64 first = data->savedKey();
    EXPECT_EQ(stored(first, "Name").toString(), "Delta");
    EXPECT_EQ(data->editMode(), DataControl::EditMode::Adding);
    EXPECT_EQ(name->text(), "");
    test::typeKeys(name, "Echo");
    dialogs.answer(Answer::Yes);
    data->commit();
    EXPECT_EQ(storedCount(), 5);
    EXPECT_EQ(name->text(), "Echo");
    EXPECT_GT(data->recordset().key(), first);
}

// The store of the pending record is refused: nothing new is begun and the
// pending record keeps its text.
TEST_F(BoundRecords, ARefusedStoreOfThePendingRecordBeginsNothing) {
    ASSERT_TRUE(data->addNew());
    test::typeKeys(name, "Delta");
    exec("create trigger refuse before insert on Items begin select raise(abort, 'no room'); end");
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(data->addNew());
    EXPECT_EQ(dialogs.texts(), QStringList{"The record could not be saved.\r\nno room"});
    EXPECT_EQ(name->text(), "Delta");
    EXPECT_EQ(data->editMode(), DataControl::EditMode::Adding);
    EXPECT_EQ(storedCount(), 3);
}

// Before the program ends: Yes stores, No drops, and either way Browsing.
TEST_F(BoundRecords, ClosingPendingSettlesTheRecord) {
    data->moveNext();  // Bravo
    ASSERT_TRUE(data->addNew());
    test::typeKeys(name, "Delta");
    dialogs.answer(Answer::No);
    EXPECT_TRUE(data->closePending());
    EXPECT_EQ(dialogs.texts(), QStringList{"Commit Changes before Closing?"});
    EXPECT_EQ(storedCount(), 3);
    EXPECT_TRUE(browsing());
    EXPECT_FALSE(data->isPending());
    EXPECT_EQ(name->text(), "Bravo");

    ASSERT_TRUE(data->addNew());
    test::typeKeys(name, "Delta");
    dialogs.forget();
    dialogs.answer(Answer::Yes);
    EXPECT_TRUE(data->closePending());
    EXPECT_EQ(storedCount(), 4);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(name->text(), "Delta");
    EXPECT_EQ(stored(data->recordset().key(), "Name").toString(), "Delta");

    test::typeKeys(name, "!");
    dialogs.answer(Answer::No);
    EXPECT_TRUE(data->closePending());
    EXPECT_EQ(name->text(), "Delta");
    EXPECT_TRUE(browsing());
    dialogs.forget();
    EXPECT_TRUE(data->closePending());  // nothing pending: no question
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(BoundRecords, ClosingPendingKeepsARefusedWrite) {
    test::typeKeys(name, "1");
    exec(
        "create trigger refuse before update on Items begin select raise(abort, 'read only'); end");
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    EXPECT_FALSE(data->closePending());
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "The record could not be saved.\r\nread only");
    EXPECT_EQ(name->text(), "Alpha1");
    EXPECT_TRUE(editing());
}

TEST_F(BoundRecords, TheNavigationBarButtonsMove) {
    test::control<QAbstractButton>(data, "Last")->click();
    EXPECT_EQ(name->text(), "Charlie");
    test::control<QAbstractButton>(data, "Previous")->click();
    EXPECT_EQ(name->text(), "Bravo");
    test::control<QAbstractButton>(data, "First")->click();
    EXPECT_EQ(name->text(), "Alpha");
    test::control<QAbstractButton>(data, "Next")->click();
    EXPECT_EQ(name->text(), "Bravo");
}

// ------------------------------------------------------- the held records

// The set holds the keys in the source's order, with the listed fields
// beside them, whatever order the table keeps.
TEST_F(BoundRecords, TheKeysStandInTheSourcesOrder) {
    struct Case {
        const char* order;
        std::vector<qint64> keys;
        QStringList names;
    };
    const Case cases[] = {
        {"", {1, 3, 5000000000LL}, {"Alpha", "Charlie", "Bravo"}},  // by key
        {"Id", {1, 3, 5000000000LL}, {"Alpha", "Charlie", "Bravo"}},
        {kOrder, {1, 5000000000LL, 3}, {"Alpha", "Bravo", "Charlie"}},
        {"Amount DESC, Id", {5000000000LL, 1, 3}, {"Bravo", "Alpha", "Charlie"}},
    };
    for (const Case& c : cases) {
        data->setRecordSource(connection, {"Items", "Id", c.order, {"Name"}});
        data->refresh();
        const RecordSet& set = data->recordset();
        ASSERT_EQ(set.count(), 3) << c.order;
        QStringList shown;
        for (int r = 0; r < set.count(); ++r) {
            EXPECT_EQ(set.keyAt(r), c.keys[size_t(r)]) << c.order << " row " << r;
            EXPECT_EQ(set.listed(r, set.listedColumn("name")), c.names[r]) << c.order;
            if (r > 0)
                data->moveNext();
            shown << name->text();
        }
        EXPECT_EQ(shown, c.names) << c.order;
        EXPECT_EQ(set.listedColumn("Memo"), -1);  // not listed: read with its record only
    }
}

// The shown record is read from the table when it becomes current, so a
// change another connection made since the set was read shows, in its boxes
// and in its listed fields.
TEST_F(BoundRecords, TheShownRecordIsReadByItsKey) {
    exec("update Items set Name = 'Charles', Memo = 'written elsewhere' where Id = 3");
    EXPECT_EQ(data->recordset().listed(2, 0), "Charlie");  // as the set was read
    data->moveLast();
    EXPECT_EQ(data->recordset().key(), 3);
    EXPECT_EQ(name->text(), "Charles");
    EXPECT_EQ(memo->toPlainText(), "written elsewhere");
    EXPECT_EQ(data->caption(), "Charles");
    EXPECT_EQ(data->recordset().listed(2, 0), "Charles");
    EXPECT_EQ(data->recordset().value("memo").toString(), "written elsewhere");
    EXPECT_TRUE(data->recordset().value("NoSuchField").isNull());
}

// An insert appends its key, with its listed fields, without reading the
// table: a record another connection added meanwhile comes with the next
// requery, which also places the new one by the source's order.
TEST_F(BoundRecords, AnInsertAppendsItsKeyWithoutReadingTheTable) {
    RecordSet set(connection, kSource);
    set.requery();
    EXPECT_TRUE(set.atEnd());  // nothing is current until a row is chosen
    ASSERT_TRUE(set.setPosition(0));
    exec("insert into Items (Id, Name) values (9000000000, 'Aaron')");
    const std::int64_t key = set.insert({{"Name", "Delta"}, {"Memo", "typed"}});
    EXPECT_GT(key, 9000000000LL);  // the database's key, 64-bit
    EXPECT_EQ(set.count(), 4);
    EXPECT_EQ(set.position(), 3);
    EXPECT_EQ(set.keyAt(3), key);
    EXPECT_EQ(set.key(), key);
    EXPECT_EQ(set.listed(3, 0), "Delta");
    EXPECT_EQ(set.value("Memo").toString(), "typed");
    EXPECT_EQ(stored(key, "Name").toString(), "Delta");
    EXPECT_EQ(set.findKey(9000000000LL), -1);

    set.requery();
    EXPECT_EQ(set.count(), 5);
    EXPECT_EQ(set.keyAt(0), 9000000000LL);  // "Aaron" first by name
    EXPECT_EQ(set.position(), 4);           // the new record stays current
    EXPECT_EQ(set.key(), key);
}

// A record that another connection deleted is dropped when a move comes to
// it, and the move goes on in its own direction; the window rebuilds what
// lists the records.
TEST_F(BoundRecords, ARecordDeletedByAnotherConnectionIsDroppedWhenReached) {
    struct Case {
        const char* from;
        qint64 deleted;
        const char* button;  // of the navigation bar
        const char* shown;
    };
    const Case cases[] = {
        {"Alpha", 5000000000LL, "Next", "Charlie"},
        {"Charlie", 5000000000LL, "Previous", "Alpha"},
        {"Alpha", 3, "Last", "Bravo"},
        {"Charlie", 1, "First", "Bravo"},
        // The current record itself, deleted: previous from the first.
        {"Alpha", 1, "Previous", "Bravo"},
    };
    for (const Case& c : cases) {
        exec("delete from Items");
        exec(
            "insert into Items (Id, Name, Amount) values (1, 'Alpha', '10'), "
            "(5000000000, 'Bravo', '20'), (3, 'Charlie', null)");
        data->refresh();
        ASSERT_TRUE(data->findFirst({{"Name", c.from}}));
        rebuilds = 0;
        exec(QString("delete from Items where Id = %1").arg(c.deleted));
        test::control<QAbstractButton>(data, c.button)->click();
        EXPECT_EQ(name->text(), c.shown) << c.from << " " << c.deleted;
        EXPECT_EQ(data->caption(), c.shown) << c.from << " " << c.deleted;
        EXPECT_EQ(data->recordset().count(), 2) << c.from << " " << c.deleted;
        EXPECT_EQ(data->recordset().findKey(c.deleted), -1);
        EXPECT_EQ(rebuilds, 1) << c.from << " " << c.deleted;
        EXPECT_TRUE(browsing());
    }
    // Everything gone: the end of the set.
    exec("delete from Items");
    data->moveLast();
    data->moveFirst();
    EXPECT_EQ(data->recordset().count(), 0);
    EXPECT_EQ(data->caption(), "No records found!");
    EXPECT_EQ(name->text(), "");
    EXPECT_TRUE(dialogs.asked().empty());
}

// The find sends its texts as bound values and compares them exactly: no
// quote ends the statement, no LIKE wildcard matches another text, case
// counts, and a null field matches the empty text.
TEST_F(BoundRecords, FindsAreBoundQueriesThatMatchTextsExactly) {
    // By name these stand before the records a wildcard would wrongly match.
    exec(
        "insert into Items (Id, Name) values (20, 'A c'), (21, 'A%c'), (22, 'A1c'), "
        "(23, 'A_c'), (24, 'it''s'), (25, 'say \"hi\"'), (26, 'back\\slash'), "
        "(27, ''');--'), (28, '100%')");
    data->refresh();
    struct Case {
        std::vector<std::pair<QString, QString>> texts;
        qint64 found;  // 0: none, the current record stays
    };
    const Case cases[] = {
        {{{"Name", "A%c"}}, 21},
        {{{"Name", "A_c"}}, 23},
        {{{"Name", "A%"}}, 0},
        {{{"Name", "%"}}, 0},
        {{{"Name", "100%"}}, 28},
        {{{"Name", "alpha"}}, 0},
        {{{"Name", "Alpha "}}, 0},
        {{{"Name", "it's"}}, 24},
        {{{"Name", "say \"hi\""}}, 25},
        {{{"Name", "back\\slash"}}, 26},
        {{{"Name", "');--"}}, 27},
        {{{"Name", "x' or '1'='1"}}, 0},
        {{{"Name", "'); drop table Items; --"}}, 0},
        {{{"Memo", ""}, {"Name", "Charlie"}}, 3},
        {{{"Name", "Bravo"}, {"Memo", "second"}}, 5000000000LL},
        {{{"Name", "Bravo"}, {"Memo", "first"}}, 0},
        {{{"Amount", "20"}}, 5000000000LL},
    };
    for (const Case& c : cases) {
        data->moveFirst();
        const qint64 before = data->recordset().key();
        const std::string what = c.texts.back().second.toStdString();
        EXPECT_EQ(data->findFirst(c.texts), c.found != 0) << what;
        EXPECT_EQ(data->recordset().key(), c.found != 0 ? c.found : before) << what;
    }
    EXPECT_EQ(storedCount(), 12);
    EXPECT_TRUE(dialogs.asked().empty());
}

// Of two matching records the set's first wins, and one added since the set
// was read is not found before the set lists it.
TEST_F(BoundRecords, AFindFollowsTheSetsOwnOrder) {
    exec("insert into Items (Id, Name, Memo) values (2, 'Bravo', 'newer')");
    EXPECT_TRUE(data->findFirst({{"Name", "Bravo"}}));
    EXPECT_EQ(data->recordset().key(), 5000000000LL);
    data->refresh();
    EXPECT_TRUE(data->findFirst({{"Name", "Bravo"}}));
    EXPECT_EQ(data->recordset().key(), 2);  // by name, then key
    EXPECT_EQ(memo->toPlainText(), "newer");
}

// ------------------------------------------------------------ the database

TEST(Database, ScriptsSplitAtSemicolonsOutsideQuotesAndComments) {
    const QString script =
        "-- a comment; with a semicolon\n"
        "create table T (a TEXT);\n"
        "insert into T values ('x;y');  /* block; */ insert into T values ('it''s; fine');\n"
        "insert into T values (\"q;q\")\n";
    EXPECT_EQ(
        db::splitStatements(script),
        (QStringList{"create table T (a TEXT)", "insert into T values ('x;y')",
                     "insert into T values ('it''s; fine')", "insert into T values (\"q;q\")"}));
}

struct Seeds : ::testing::Test {
    QTemporaryDir dir;
    QString dbPath() const { return dir.filePath("x.db"); }
    QString seed(const QByteArray& text) {
        const QString p = dir.filePath("x.sql");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return p;
    }
    QStringList names() {
        QStringList out;
        {
            QSqlDatabase d = db::openExisting("seed-check", dbPath());
            QSqlQuery q("select a from T order by rowid", d);
            while (q.next()) out << q.value(0).toString();
        }
        db::closeConnection("seed-check");
        return out;
    }
};

TEST_F(Seeds, AMissingDatabaseIsMadeFromItsSeed) {
    const QString s = seed("create table T (a TEXT);\ninsert into T values ('Cote d''Ivoire');\n");
    EXPECT_TRUE(db::createFromSeed(dbPath(), s));
    EXPECT_EQ(names(), QStringList{"Cote d'Ivoire"});
    EXPECT_FALSE(QFile::exists(dbPath() + ".seeding"));
}

TEST_F(Seeds, AnExistingDatabaseIsNeverTouched) {
    const QString s = seed("create table T (a TEXT);\ninsert into T values ('seed');\n");
    ASSERT_TRUE(db::createFromSeed(dbPath(), s));
    {
        QSqlDatabase d = db::openExisting("seed-edit", dbPath());
        QSqlQuery q(d);
        ASSERT_TRUE(q.exec("update T set a = 'mine'"));
    }
    db::closeConnection("seed-edit");
    EXPECT_FALSE(db::createFromSeed(dbPath(), s));
    EXPECT_EQ(names(), QStringList{"mine"});
    // Even a file that is no database stays as it is.
    const QString other = dir.filePath("junk.db");
    QFile f(other);
    f.open(QIODevice::WriteOnly);
    f.write("not a database");
    f.close();
    EXPECT_FALSE(db::createFromSeed(other, s));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), "not a database");
}

TEST_F(Seeds, AMissingOrBrokenSeedFailsAndLeavesNoFile) {
    EXPECT_THROW(db::createFromSeed(dbPath(), dir.filePath("none.sql")), DatabaseError);
    EXPECT_FALSE(QFile::exists(dbPath()));
    const QString s = seed("create table T (a TEXT);\ninsert into Nowhere values (1);\n");
    try {
        db::createFromSeed(dbPath(), s);
        ADD_FAILURE() << "a broken seed made a database";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.description().contains("no such table")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(dbPath()));
    EXPECT_FALSE(QFile::exists(dbPath() + ".seeding"));
}

TEST_F(Seeds, OpeningNeverCreatesAMissingFile) {
    EXPECT_THROW(db::openExisting("seed-missing", dbPath()), DatabaseError);
    db::closeConnection("seed-missing");
    EXPECT_FALSE(QFile::exists(dbPath()));
}

}  // namespace
