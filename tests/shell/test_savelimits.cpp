// Saving where the disk or the file sets a limit: a full disk, and the
// longest texts the windows take.
#include "shell_fixture.h"

#include "documents/documentreader.h"
#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "platform/textlimit.h"
#include "results/summary.h"
#include "shell/formask.h"
#include "shell/startup.h"
#include "support/smalldisk.h"
#include "technical/techniform.h"
#include "trend/trendform.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

using namespace vs;
using namespace vs::test;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct FullDisk : FileMenuFixture {
    SmallDisk disk;

    QString dataFolder() const override { return disk.path(); }
    QString failed(const QString& path) const {
        return "Some error Acure, Save File " + path + " Failed\r\n" + disk.fullText();
    }
};

// Each way of saving says that it failed and why, leaves the old file byte
// for byte and no other, and keeps the program and its analysis.
TEST_F(FullDisk, EveryWayOfSavingFailsAndKeepsTheOldFile) {
    pairWithPrice();
    confirmPrice();
    const QString path = defaultPath();
    dialogs.answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    const QByteArray old = contents(path);
    ASSERT_EQ(old.count('\n'), 183);
    prize()->setValue("130");
    disk.fill(0);

    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Overwrite existing file?", failed(path)}));
    EXPECT_EQ(dialogs.asked().back().icon, Icon::Exclamation);
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(k->windowTitle(),
              "Kambrel " + path + " (" + cur(1)->text() + "-" + cur(2)->text() + ")");

    const QString other = disk.filePath("other.VSR");
    dialogs.forget();
    dialogs.choose(other).answer(Answer::Ok);
    action("Filemnu(3)")->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Save As File", failed(other)}));
    EXPECT_EQ(disk.names(), QStringList{QFileInfo(path).fileName()});

    const QString title = k->windowTitle();
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"File not save, Do you want to save " + other + " ?", failed(other)}));
    EXPECT_FALSE(endRequested());
    EXPECT_EQ(k->windowTitle(), title);

    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(0)")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"New file, Confirm ?",
                           "File not save, Do you want to save last Analysis ?", failed(other)}));
    EXPECT_EQ(k->windowTitle(), title);
    EXPECT_EQ(analysisFile().fileName(), other);
    EXPECT_EQ(prize()->value(), "130");
    EXPECT_EQ(disk.names(), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(contents(path), old);

    // With room again, the same Exit saves and ends.
    disk.empty();
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts().value(1), "Saving " + other + " Completed");
    EXPECT_TRUE(endRequested());
    EXPECT_TRUE(contents(other).startsWith("\"130\","));
}

// --- What a save may not replace ---------------------------------------------

// What stands at the name a Save As is given, made in the test's folder.
enum class Target { Fifo, LinkToFifo, Device, Folder, TemporaryName, TemporaryNamedFile };

struct OddTarget {
    const char* name;
    Target target;
    const char* reason;  // the line under the failure message
};

void PrintTo(const OddTarget& c, std::ostream* os) {
    *os << c.name;
}

const char* const kNotAFile = "Not a regular file";
const char* const kTemporaryName = "Name reserved for the program's temporary files";

const OddTarget kOddTargets[] = {
    {"Fifo", Target::Fifo, kNotAFile},
    {"LinkToAFifo", Target::LinkToFifo, kNotAFile},
    {"Device", Target::Device, kNotAFile},
    {"Folder", Target::Folder, nullptr},  // the system's own words
    {"TemporaryName", Target::TemporaryName, kTemporaryName},
    {"FileWithATemporaryName", Target::TemporaryNamedFile, kTemporaryName},
};

struct SavingOver : FileMenuFixture, ::testing::WithParamInterface<OddTarget> {
    QTemporaryDir dir;

    QString dataFolder() const override { return dir.path(); }
    // The folder's entries, with their kinds, device numbers and inodes: a
    // replaced entry shows even under its old name.
    QStringList entries() const {
        QStringList out;
        for (const QString& name :
             QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name)) {
            struct stat st;
            if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &st) != 0)
                st = {};
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(name)
                       .arg(st.st_mode, 0, 8)
                       .arg(quint64(st.st_rdev))
                       .arg(quint64(st.st_ino));
        }
        return out;
    }
};

// Save As onto what no save may replace asks no overwrite question, since
// nothing would be overwritten, and shows the save's failure with its
// reason; Save to that name again does the same. Nothing in the folder
// changes, and the analysis stays.
TEST_P(SavingOver, IsRefusedWithTheFailureAndNothingChanges) {
    const OddTarget& c = GetParam();
    pairWithPrice();
    confirmPrice();
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.VSR"));
    QString path = dir.filePath("target.VSR");
    const QByteArray target = QFile::encodeName(path);
    switch (c.target) {
        case Target::Fifo:
            ASSERT_EQ(::mkfifo(target.constData(), 0644), 0);
            break;
        case Target::LinkToFifo:
            ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
            ASSERT_EQ(::symlink(fifo.constData(), target.constData()), 0);
            break;
        case Target::Device:
            // The null device's numbers, in a folder of the test's own.
            if (::mknod(target.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                GTEST_SKIP() << "no device node may be made here: " << std::strerror(errno);
            break;
        case Target::Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case Target::TemporaryName:
            path = dir.filePath(".my.VSR.backup.saving");
            break;
        case Target::TemporaryNamedFile: {
            path = dir.filePath(".JPYUSD.VSR.Zz9Yy8.saving");
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("mine");
            break;
        }
    }
    const QStringList before = entries();
    const QString failed =
        "Some error Acure, Save File " + path + " Failed\r\n" +
        (c.reason ? QString::fromLatin1(c.reason) : QString::fromLocal8Bit(std::strerror(EISDIR)));

    dialogs.forget();
    dialogs.choose(path).answer(Answer::Ok);
    action("Filemnu(3)")->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Save As File", failed}));
    EXPECT_EQ(dialogs.asked().back().icon, Icon::Exclamation);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(k->windowTitle(),
              "Kambrel " + path + " (" + cur(1)->text() + "-" + cur(2)->text() + ")");

    dialogs.forget();
    dialogs.answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{failed});
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(prize()->value(), "122.45");
    if (c.target == Target::TemporaryNamedFile) {
        EXPECT_EQ(contents(path), "mine");
    }
}

INSTANTIATE_TEST_SUITE_P(SaveAs, SavingOver, ::testing::ValuesIn(kOddTargets),
                         [](const auto& c) { return std::string(c.param.name); });

// --- The longest texts -------------------------------------------------------

struct LongestTexts : KambrelFixture {
    QTemporaryDir dir;

    void SetUp() override {
        KambrelFixture::SetUp();
        connectWindows();
        DECVAL.AppPath = dir.path();
    }
    void TearDown() override { disconnectWindows(); }

    // Pastes text over what box holds, as a user's Ctrl+A, Ctrl+V do.
    static void paste(QWidget* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keySequence(box, QKeySequence::Paste);
    }
    template <class T = QWidget>
    static T* in(QWidget* window, const char* name) {
        return control<T>(window, QString::fromLatin1(name));
    }
    // Saves under the default name, which must not exist yet.
    QString save() {
        const QString path = dir.filePath(cur(1)->text() + cur(2)->text() + ".VSR");
        dialogs.forget();
        dialogs.answer(Answer::Ok);
        action("Filemnu(2)")->trigger();
        EXPECT_EQ(dialogs.texts(), QStringList{"Saving " + path + " Completed"});
        return path;
    }
};

// Every box and editable list of the windows whose texts the file carries
// takes no more than an item of the file holds.
TEST_F(LongestTexts, NoBoxTakesMoreThanTheFileCarries) {
    pairWithPrice();
    confirmPrice();
    QWidget* windows[] = {k,
                          &window<FormAsk>(),
                          &window<Fundform>(),
                          &window<Techniform>(),
                          &window<TrendForm>(),
                          &window<EconForm>(),
                          &window<Summary>()};
    int boxes = 0;
    for (QWidget* w : windows)
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            ++boxes;
            EXPECT_LE(box->maxLength(), doc::kMaxItemChars)
                << w->objectName().toStdString() << " " << box->objectName().toStdString() << " "
                << box->parent()->objectName().toStdString();
        }
    EXPECT_GT(boxes, 60);
}

// The longest texts pasted into the boxes and lists the file carries, and
// the panel caption made of three of them, save; the file opens and saves
// to the same bytes.
TEST_F(LongestTexts, TheLongestTextsSaveAndOpenTheSame) {
    pairWithPrice();
    confirmPrice();
    const int over = kMaxTextLength + 1000;
    EconForm* econ = &window<EconForm>();
    paste(in(econ, "ComboPeriode")->findChild<QLineEdit*>(), QString(over, u'p'));
    paste(in(econ, "ComboEconomic")->findChild<QLineEdit*>(), QString(over, u'i'));
    paste(in(econ, "VL1"), QString(over, u'1'));
    EXPECT_EQ(in<QLabel>(econ, "EconPanel")->text().size(), kMaxTextLength);
    Techniform* tech = &window<Techniform>();
    ASSERT_EQ(tech->selectedPeriod(), 0);
    paste(in(tech, "LastTopPrize"), QString(over, u'2'));
    paste(in(tech, "techfore"), QString(over, u'3'));
    // Next stores the period's boxes; the period is chosen again, as the
    // open's confirmation will.
    in<QPushButton>(tech, "nextbtn")->click();
    tech->selectPeriod(0);

    const QString path = save();
    const doc::DocumentRead read = doc::readDocumentFile(path);
    ASSERT_TRUE(read.ok()) << doc::describe(read.failure).toStdString();
    const doc::AnalysisDocument& d = *read.document;
    EXPECT_EQ(d.economic.period, QString(kMaxTextLength, u'p'));
    EXPECT_EQ(d.economic.indicator, QString(kMaxTextLength, u'i'));
    EXPECT_EQ(d.economic.caption, fitText(d.economic.country + " " + d.economic.period + " " +
                                          d.economic.indicator + " Analysis"));
    EXPECT_EQ(d.economic[econ::EconBox::VL1], QString(kMaxTextLength, u'1'));
    EXPECT_EQ(d.tech.TechPeriods[0].LastTopPrize.toText(), QString(kMaxTextLength, u'2'));
    EXPECT_EQ(d.tech.TechEstimates[0].Forecast.toText(), QString(kMaxTextLength, u'3'));
    const QByteArray saved = contents(path);

    dialogs.forget();
    dialogs.choose(path).type("2").type("2").answer(Answer::Ok);
    whenShown("FormAsk", [](QWidget* f) { control<QPushButton>(f, "Yesans")->click(); });
    action("Filemnu(1)")->trigger();
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Overwrite existing file?", "Saving " + path + " Completed"}));
    EXPECT_EQ(contents(path).toStdString(), saved.toStdString());
}

// A country name from the database longer than the file takes is listed
// cut, and the analysis of it saves and finds its pair again; a picture
// path typed longer than that names no file and is not taken.
TEST_F(LongestTexts, LongNamesAndPathsStillSave) {
    const QString longName(kMaxTextLength + 10, u'N');
    k->fillCountryLists({longName, "Japan"});
    EXPECT_EQ(combo(1)->itemText(1), fitText(longName));
    choose(1, fitText(longName));
    dialogs.type("2");
    choose(2, "Japan");
    typeKeys(prize(), "122.45");
    confirmPrice();

    dialogs.choose("/" + QString(kMaxTextLength, u'p') + ".bmp");
    QTest::mouseClick(control<QWidget>(k, "colay1"), Qt::LeftButton);
    EXPECT_EQ(k->storedPicturePath(1).toText(), QString());

    const QString path = save();
    const doc::DocumentRead read = doc::readDocumentFile(path);
    ASSERT_TRUE(read.ok()) << doc::describe(read.failure).toStdString();
    EXPECT_EQ(read.document->main.country1, fitText(longName));
    QStringList entries;
    for (int i = 0; i < combo(1)->count(); ++i) entries << combo(1)->itemText(i);
    const auto pair = doc::resolveCountryPair(read.document->main, entries);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->country, 1);
    EXPECT_EQ(pair->rival, 2);
}

}  // namespace
