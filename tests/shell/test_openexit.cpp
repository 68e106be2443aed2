// File Open and Exit through the main window, as the start-up wires it.
#include "shell_fixture.h"

#include "documents/documentreader.h"
#include "fundamental/fundform.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace vs;
using namespace vs::test;

namespace {

struct Opening : KambrelFixture {
    QTemporaryDir dir;

    void SetUp() override {
        KambrelFixture::SetUp();
        connectWindows();
        DECVAL.AppPath = dir.path();
    }
    void TearDown() override { disconnectWindows(); }

    QString defaultPath() const { return dir.filePath(cur(1)->text() + cur(2)->text() + ".VSR"); }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A confirmed USA/Japan analysis saved under the default name.
    QString savedAnalysis() {
        pairWithPrice();
        confirmPrice();
        const QString path = defaultPath();
        dialogs.answer(Answer::Ok);
        action("Filemnu(2)")->trigger();
        dialogs.forget();
        return path;
    }
    // Opens path, answering each digits prompt with "2" and the price
    // confirmation with Yes on the file's reference prices.
    void open(const QString& path, int digitPrompts) {
        dialogs.choose(path);
        for (int i = 0; i < digitPrompts; ++i) dialogs.type("2");
        dialogs.answer(Answer::Ok);
        whenShown("FormAsk", [](QWidget* f) { control<QPushButton>(f, "Yesans")->click(); });
        action("Filemnu(1)")->trigger();
    }
};

TEST_F(Opening, AFileSavedAfterTheConfirmationOpensAndSavesToTheSameBytes) {
    window<Fundform>().setSelected(FundSide::First, FundKind::Good, 2, true);
    const QString path = savedAnalysis();
    const QByteArray first = contents(path);
    ASSERT_EQ(first.count('\n'), 183);
    ASSERT_TRUE(first.contains("\r\n0,0\r\n")) << "both periods 0 after the confirmation";

    open(path, 2);
    const QStringList asked = dialogs.texts();
    ASSERT_EQ(asked.size(), 4) << asked.join('|').toStdString();
    EXPECT_EQ(asked[0], "Open File");
    EXPECT_EQ(dialogs.asked()[0].file.directory, dir.path());
    EXPECT_EQ(dialogs.asked()[0].file.filter,
              "Kambrel File (*.VSR)|*.VSR|initialisasi (*.VSR)|*.VSR");
    EXPECT_EQ(asked[3], "Loading " + path + " success");
    EXPECT_EQ(k->fileName(), path);
    EXPECT_EQ(k->windowTitle(),
              "Kambrel " + path + " (" + cur(1)->text() + "-" + cur(2)->text() + ")");
    EXPECT_EQ(k->status(), "Opening file :" + path);
    EXPECT_TRUE(window<Fundform>().isSelected(FundSide::First, FundKind::Good, 2));
    for (const char* a : {"Filemnu(2)", "Filemnu(3)", "SaveHistory"})
        EXPECT_TRUE(action(a)->isEnabled()) << a;

    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Overwrite existing file?", "Saving " + path + " Completed"}));
    EXPECT_EQ(contents(path).toStdString(), first.toStdString());
    const QByteArray second = contents(path);

    // And again, after an open over an open analysis.
    dialogs.forget();
    open(path, 2);
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(contents(path), second);
}

// A file that fails the check is refused before anything is cleared: the
// analysis, the file name and the title stay.
TEST_F(Opening, ABadFileGivesTheFailureAndChangesNothing) {
    const QString saved = savedAnalysis();
    QByteArray random(20000, '\0');
    QRandomGenerator gen(7);
    for (char& c : random) c = char(gen.bounded(256));
    QByteArray shortened = contents(saved);
    shortened.chop(shortened.size() / 3);
    QByteArray otherIndex = contents(saved);
    // Both names unknown and the indexes outside the lists.
    otherIndex.replace("\"USA\",\"Japan\",3,2", "\"Mars\",\"Venus\",30,2");
    ASSERT_NE(otherIndex, contents(saved));
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.VSR", {}},
        {"short.VSR", shortened},
        {"random.VSR", random},
        {"unknown.VSR", otherIndex},
    };
    QStringList paths;
    for (const auto& [name, bytes] : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        paths << f.fileName();
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.VSR"));
    paths << dir.filePath("folder.VSR") << dir.filePath("missing.VSR");

    const doc::AnalysisDocument before = k->captureDocument();
    const QString title = k->windowTitle();
    const QString status = k->status();
    for (const QString& path : paths) {
        dialogs.forget();
        dialogs.choose(path).answer(Answer::Ok);
        action("Filemnu(1)")->trigger();
        ASSERT_EQ(dialogs.asked().size(), 2u) << path.toStdString();
        EXPECT_EQ(dialogs.asked()[1].text, "Some error Acure, Open File " + path + " Failed");
        EXPECT_EQ(dialogs.asked()[1].icon, Icon::Exclamation);
        EXPECT_EQ(k->fileName(), saved) << path.toStdString();
        EXPECT_EQ(k->windowTitle(), title);
        EXPECT_EQ(k->status(), status);
        EXPECT_EQ(prize()->value(), "122.45");
        EXPECT_TRUE(k->captureDocument() == before) << path.toStdString();
    }
}

// The countries are found by name once the lists have changed, and a file
// whose first country is the current rival opens with the file's pair.
TEST_F(Opening, TheCountriesAreFoundByNameAfterTheListChanged) {
    const QString path = savedAnalysis();
    k->fillCountryLists({"Atlantis", "USA", "France", "Germany", "Japan"});
    ASSERT_EQ(combo(1)->currentText(), "USA");
    // The pair becomes Japan / USA through the lists' own flows.
    dialogs.answer(Answer::Yes).type("2");
    choose(2, "Germany");
    dialogs.type("2");
    choose(1, "Japan");
    dialogs.type("2");
    choose(2, "USA");
    ASSERT_EQ(combo(1)->currentText(), "Japan");
    ASSERT_EQ(combo(2)->currentText(), "USA");
    dialogs.forget();

    open(path, 1);
    EXPECT_FALSE(dialogs.texts().contains("Same country is not posible"));
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(k->fileCountryIndex(), 3);  // as the file holds them
    EXPECT_EQ(k->fileRivalIndex(), 2);
    EXPECT_EQ(prize()->value(), "122.45");
}

// A picture that cannot be shown (a FIFO, a Windows path) leaves its box
// empty and keeps its path; the open succeeds.
TEST_F(Opening, PicturesThatCannotBeShownLeaveTheirBoxesEmpty) {
    const QString fifo = dir.filePath("picture.bmp");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    k->setPicturePaths(fifo, "C:\\Pictures\\japan.bmp");
    const QString path = savedAnalysis();
    k->setPicturePaths(QString(), QString());
    open(path, 2);
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    EXPECT_EQ(k->picturePath(), fifo);
    EXPECT_EQ(k->rivalPicturePath(), "C:\\Pictures\\japan.bmp");
    for (const char* image : {"Image1", "Image2"})
        EXPECT_TRUE(control<QLabel>(k, image)->pixmap().isNull()) << image;
}

// --- Exit ---

TEST_F(Opening, ExitAsksWhileThereIsAnAnalysisToSaveEvenWithTheBoxEmpty) {
    pairWithPrice();
    confirmPrice();
    prize()->setValue(QString());
    dialogs.forget();
    dialogs.answer(Answer::Cancel);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"File not save, Do you want to save  ?"});
    EXPECT_FALSE(endRequested());
}

TEST_F(Opening, ExitYesWritesTheDefaultNameAndEnds) {
    pairWithPrice();
    confirmPrice();
    const QString path = defaultPath();
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"File not save, Do you want to save  ?",
                                            "Saving " + path + " Completed"}));
    EXPECT_EQ(contents(path).count('\n'), 183);
    EXPECT_EQ(k->fileName(), path);
    EXPECT_TRUE(endRequested());
}

TEST_F(Opening, ExitYesOverAnExistingDefaultFileAsksAndNoStays) {
    pairWithPrice();
    confirmPrice();
    const QString path = defaultPath();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::No);
    action("file_exit")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"File not save, Do you want to save  ?", "Overwrite existing file?"}));
    EXPECT_EQ(dialogs.asked()[1].buttons, Buttons::YesNo);
    EXPECT_EQ(contents(path), "old");
    EXPECT_FALSE(endRequested());
}

TEST_F(Opening, ExitAfterAFailedSaveStays) {
    pairWithPrice();
    confirmPrice();
    const QString path = dir.filePath("no/such/folder.VSR");
    k->setFileName(path);
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"File not save, Do you want to save " + path + " ?",
                                            "Some error Acure, Save File " + path + " Failed"}));
    EXPECT_FALSE(endRequested());
    EXPECT_EQ(prize()->value(), "122.45");
}

TEST_F(Opening, ExitNoEndsWithoutWriting) {
    pairWithPrice();
    confirmPrice();
    dialogs.forget();
    dialogs.answer(Answer::No);
    button("Exitbtn")->click();
    EXPECT_TRUE(endRequested());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
