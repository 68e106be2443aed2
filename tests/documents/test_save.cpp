// Saving through a temporary file renamed over the old one: a failure, or
// the program killed at any moment, leaves the old file or the new one whole.
#include "documents/documentreader.h"
#include "documents/documentsave.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"
#include "save_sequence.h"
#include "support/patience.h"
#include "support/seams.h"
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <thread>
#include <vector>

using namespace vs;
using namespace vs::doc;
using namespace vs::doc::test;

namespace {

const bool kSaveFaultSeam = (vs::test::addSeam({"a save fault set", vs::test::SeamKind::Installed,
                                                [] { return saveFault() != SaveFault::None; },
                                                [] { setSaveFault(SaveFault::None); }}),
                             true);

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

// Sets what the system says of when path was written last: now, moved by
// the given seconds (back when negative).
bool writtenAt(const QString& path, std::chrono::seconds fromNow) {
    const struct timespec now = {::time(nullptr) + fromNow.count(), 0};
    const struct timespec times[2] = {now, now};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) ==
           0;
}

// Long enough ago for any leftover to go.
constexpr std::chrono::seconds kLongAgo = -2 * kLeftoverAge;

// A user who owns nothing, for the files the superuser gives away.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

class Save : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("JPYUSD.VSR"));

    QStringList others() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("JPYUSD.VSR"));
        return names;
    }
};

TEST_F(Save, WritesAndReplacesTheFile) {
    saveDocument(richDocument(), path);
    EXPECT_EQ(contents(path), writeDocument(richDocument()));
    saveDocument(otherDocument(), path);
    EXPECT_EQ(contents(path), writeDocument(otherDocument()));
    const DocumentRead read = readDocumentFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read.document, otherDocument());
    EXPECT_TRUE(others().isEmpty()) << others().join(u' ').toStdString();
}

TEST_F(Save, AFailedSaveLeavesTheOldFileWhole) {
    saveDocument(richDocument(), path);
    const QByteArray old = contents(path);

    AnalysisDocument unwritable = otherDocument();
    unwritable.trend.TrendEstimates[0].Trend = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(saveDocument(unwritable, path), DocumentSaveError);
    EXPECT_EQ(contents(path), old);

    const QString folder = dir.filePath(QStringLiteral("a folder.VSR"));
    ASSERT_TRUE(QDir().mkdir(folder));
    try {
        saveDocument(otherDocument(), folder);
        ADD_FAILURE() << "a folder saved over";
    } catch (const DocumentSaveError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(folder), -1) << e.what();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());

    EXPECT_THROW(saveDocument(otherDocument(), dir.filePath(QStringLiteral("missing/x.VSR"))),
                 DocumentSaveError);
    EXPECT_TRUE(others() == QStringList{}) << others().join(u' ').toStdString();
    EXPECT_EQ(contents(path), old);
}

// The system refuses the bytes, or the finished file's taking the old one's
// place (a full disk, a folder closed to the user): the old file stays whole
// and nothing is left beside it.
TEST_F(Save, AFailedWriteOrCommitLeavesTheOldFileWhole) {
    saveDocument(richDocument(), path);
    const QByteArray old = contents(path);
    const QString fresh = dir.filePath(QStringLiteral("USDJPY.VSR"));
    for (SaveFault fault : {SaveFault::Write, SaveFault::Commit}) {
        SCOPED_TRACE(fault == SaveFault::Write ? "write" : "commit");
        setSaveFault(fault);
        try {
            saveDocument(otherDocument(), path);
            ADD_FAILURE() << "saved";
        } catch (const DocumentSaveError& e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(path), -1) << e.what();
        }
        EXPECT_THROW(saveDocument(otherDocument(), fresh), DocumentSaveError);
        setSaveFault(SaveFault::None);
        EXPECT_EQ(contents(path), old);
        EXPECT_TRUE(others().isEmpty()) << others().join(u' ').toStdString();
    }
    saveDocument(otherDocument(), path);
    EXPECT_EQ(contents(path), writeDocument(otherDocument()));
}

// The file saved over is the one a link leads to, with the permissions it
// had; a name as long as a name may be saves too.
TEST_F(Save, TheReplacedFileKeepsItsLinkAndItsPermissions) {
    const QString real = dir.filePath(QStringLiteral("real.VSR"));
    saveDocument(richDocument(), real);
    ASSERT_TRUE(QFile::setPermissions(
        real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(real, path));
    saveDocument(otherDocument(), path);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(contents(real), writeDocument(otherDocument()));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // 2 bytes a character: the temporary file's name must cut it whole.
    const QString longName = dir.filePath(QString(125, QChar(0xE9)) + QStringLiteral(".VSR"));
    ASSERT_EQ(QFile::encodeName(QFileInfo(longName).fileName()).size(), 254);
    saveDocument(richDocument(), longName);
    saveDocument(otherDocument(), longName);
    EXPECT_EQ(contents(longName), writeDocument(otherDocument()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A file its owner may not write is refused, though its folder is open to
// them. Permissions do not stop the superuser, who meets the refusal through
// a child that becomes an unprivileged user, the file's and the folder's.
TEST_F(Save, AFileThatMayNotBeWrittenIsNotReplaced) {
    saveDocument(richDocument(), path);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        try {
            saveDocument(otherDocument(), path);
            ADD_FAILURE() << "saved";
        } catch (const DocumentSaveError& e) {
            EXPECT_EQ(e.reason(), QString::fromLocal8Bit(std::strerror(EACCES)));
        }
    } else {
        if (::geteuid() != 0)
            GTEST_SKIP() << "permissions do not stop this user, who cannot become another";
        ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), kNobody, kNoGroup), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNoGroup), 0);
        QProcess child;
        child.start(QStringLiteral(DOCUMENT_SAVE_AS_USER),
                    {QString::number(kNobody), QString::number(kNoGroup), path});
        ASSERT_TRUE(child.waitForFinished(vs::test::patienceMs()))
            << child.errorString().toStdString();
        const QByteArray said = child.readAllStandardOutput().trimmed();
        if (child.exitCode() == 3)
            GTEST_SKIP() << "this system lets no process become an unprivileged user";
        EXPECT_EQ(child.exitCode(), 1) << said.constData();
        EXPECT_EQ(QString::fromLocal8Bit(said), QString::fromLocal8Bit(std::strerror(EACCES)));
    }
    EXPECT_EQ(contents(path), writeDocument(richDocument()));
    EXPECT_TRUE(others().isEmpty()) << others().join(u' ').toStdString();
}

// The superuser saving over a user's file leaves it the user's, in its group
// and with its mode, set-id bits included: a private file stays readable to
// its owner.
TEST_F(Save, TheSuperuserSavingOverAUsersFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another user";
    const struct {
        uid_t owner;
        gid_t group;
        mode_t mode;
    } cases[] = {
        {kNobody, kNoGroup, 0600},
        {kNobody, 0, 06750},
        {0, kNoGroup, 0460},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.owner << ':' << c.group << " mode " << std::oct << c.mode);
        saveDocument(richDocument(), path);
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        saveDocument(otherDocument(), path);
        struct stat st;
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(contents(path), writeDocument(otherDocument()));
        EXPECT_TRUE(others().isEmpty()) << others().join(u' ').toStdString();
    }
}

// Only the temporary files of saves that are no longer running go: a file
// that merely looks like one, a link, a folder, a file further down and a
// save under way stay.
TEST_F(Save, OnlyTheLeftoversOfSavesThatEndedAreRemoved) {
    saveDocument(richDocument(), path);
    const QStringList leftovers = {".JPYUSD.VSR.aB3dE9.saving", ".x.000000.saving",
                                   ".JPYUSD.VSR.zzzzzz.saving", ".two\nlines.VSR.aB3dE9.saving"};
    const QStringList lookalikes = {"JPYUSD.VSR.aB3dE9",         ".JPYUSD.VSR.aB3dE.saving",
                                    "JPYUSD.VSR.aB3dE9.saving",  ".JPYUSD.VSR.aB3dE9.saving.bak",
                                    ".JPYUSD.VSR.aB-dE9.saving", ".aB3dE9.saving",
                                    ".x.abcdef.saving\n",        "\n.x.abcdef.saving"};
    for (const QString& name : leftovers + lookalikes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"1.5\",");
        f.close();
        ASSERT_TRUE(writtenAt(f.fileName(), kLongAgo));
    }
    for (const QString& name : leftovers) EXPECT_TRUE(isSaveLeftover(name)) << name.toStdString();
    for (const QString& name : lookalikes) EXPECT_FALSE(isSaveLeftover(name)) << name.toStdString();
    const QString link = QStringLiteral(".link.VSR.aaaaaa.saving");
    ASSERT_TRUE(QFile::link(path, dir.filePath(link)));
    const QString folder = QStringLiteral(".folder.VSR.bbbbbb.saving");
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder + QStringLiteral("/.deeper.VSR.cccccc.saving")));
    const QString running = dir.filePath(QStringLiteral(".running.VSR.dddddd.saving"));
    const int held = ::open(QFile::encodeName(running).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(writtenAt(running, kLongAgo));

    EXPECT_EQ(removeSaveLeftovers(dir.path()), leftovers.size());
    QStringList stay = lookalikes + QStringList{link, folder, QFileInfo(running).fileName(),
                                                QStringLiteral("JPYUSD.VSR")};
    stay.sort();
    QStringList left =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, stay);
    EXPECT_TRUE(QDir(dir.filePath(folder)).exists(QStringLiteral(".deeper.VSR.cccccc.saving")));
    EXPECT_EQ(contents(path), writeDocument(richDocument()));

    // Once its save has ended, the file is a leftover like the others.
    ::close(held);
    EXPECT_EQ(removeSaveLeftovers(dir.path()), 1);
    EXPECT_FALSE(QFile::exists(running));
    EXPECT_EQ(removeSaveLeftovers(dir.filePath(QStringLiteral("missing"))), 0);
}

// A leftover goes only once it is old enough that no save can still be
// writing it, and only when it is this user's: the superuser's start-up
// leaves another user's alone.
TEST_F(Save, ALeftoverGoesOnlyWhenOldAndItsUsersOwn) {
    using std::chrono::seconds;
    const struct {
        const char* name;
        seconds written;
        bool another;  // owned by a user who owns nothing
        bool goes;
    } cases[] = {
        {".just.VSR.aaaaaa.saving", seconds(0), false, false},
        {".half.VSR.aaaaaa.saving", -seconds(kLeftoverAge) / 2, false, false},
        {".later.VSR.aaaaaa.saving", seconds(kLeftoverAge), false, false},
        {".old.VSR.aaaaaa.saving", kLongAgo, false, true},
        {".others.VSR.aaaaaa.saving", kLongAgo, true, false},
    };
    const bool mayGiveAway = ::geteuid() == 0;
    QStringList stay;
    int going = 0;
    for (const auto& c : cases) {
        if (c.another && !mayGiveAway)
            continue;
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"1.5\",");
        f.close();
        if (c.another) {
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kNobody, kNoGroup), 0);
        }
        ASSERT_TRUE(writtenAt(file, c.written));
        if (c.goes)
            ++going;
        else
            stay << QString::fromLatin1(c.name);
    }
    EXPECT_EQ(removeSaveLeftovers(dir.path()), going);
    stay.sort();
    EXPECT_EQ(others(), stay);
    if (!mayGiveAway)
        GTEST_SKIP() << "only the superuser may give a leftover to another user";
}

// A document some tens of kilobytes long, far more than a page.
AnalysisDocument longDocument() {
    AnalysisDocument d = otherDocument();
    for (QString& t : d.summary.direction) t = QString(4000, u'd');
    return d;
}

// On a file system with too little room left, the system refuses a write
// part way: the save fails with the system's reason, the old file stays
// byte for byte and nothing else is left in the folder.
TEST(SaveOnAFullDisk, FailsWithTheReasonAndLeavesTheOldFileWhole) {
    // One file as long as the program's own, one longer than any buffer.
    const AnalysisDocument usual = otherDocument();
    const AnalysisDocument large = longDocument();
    const qint64 usualSize = writeDocument(usual).size();
    const qint64 largeSize = writeDocument(large).size();
    ASSERT_GT(usualSize, 2 * 4096);
    ASSERT_GT(largeSize, 8 * 4096);
    const struct {
        const char* room;
        const AnalysisDocument* document;
        qint64 freeBytes;
    } cases[] = {
        {"none", &usual, 0},
        {"one page", &usual, 4096},
        {"all but the last page", &usual, (usualSize - 1) / 4096 * 4096},
        {"all but the last byte", &usual, usualSize - 1},
        {"one page of a large file", &large, 4096},
        {"all but the last page of a large file", &large, (largeSize - 1) / 4096 * 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        vs::test::SmallDisk disk;
        const QString path = disk.filePath(QStringLiteral("JPYUSD.VSR"));
        saveDocument(richDocument(), path);
        const QByteArray old = contents(path);
        disk.fill(c.freeBytes);
        try {
            saveDocument(*c.document, path);
            ADD_FAILURE() << "saved on a full disk";
        } catch (const DocumentSaveError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), path + QStringLiteral(": ") + disk.fullText());
            EXPECT_EQ(e.reason(), disk.fullText());
        }
        EXPECT_EQ(contents(path), old);
        EXPECT_EQ(disk.names(), QStringList{QStringLiteral("JPYUSD.VSR")});

        // With the room back the same save goes through.
        disk.empty();
        saveDocument(*c.document, path);
        EXPECT_EQ(contents(path), writeDocument(*c.document));
        EXPECT_EQ(disk.names(), QStringList{QStringLiteral("JPYUSD.VSR")});
    }
}

// What the save loop said before it was killed: the last save it began, and
// whether it ended that save.
struct LoopState {
    int begun = -1;
    bool ended = false;
};

LoopState lastSaid(const QByteArray& output) {
    LoopState state;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        state.begun = words[1].toInt();
        state.ended = words[0] == "end";
    }
    return state;
}

// The median length of one save in this folder, measured here, so that the
// kills below fall inside saves on a fast machine and a slow one alike.
std::chrono::microseconds saveLength(const QString& path) {
    std::vector<std::chrono::microseconds> lengths;
    for (int i = 0; i < 21; ++i) {
        const auto start = std::chrono::steady_clock::now();
        saveDocument(numberedDocument(i), path);
        lengths.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start));
    }
    std::nth_element(lengths.begin(), lengths.begin() + 10, lengths.end());
    return std::max(lengths[10], std::chrono::microseconds(1));
}

// A child saves a numbered sequence of documents in a loop and is killed
// hundreds of times, at a random moment within the first two saves' length
// after it began its first: wherever the kill struck, the file is exactly the
// last document saved whole, or the one being saved.
TEST_F(Save, KilledAtAnyMomentTheFileIsTheOldOrTheNewOneWhole) {
    const auto length = saveLength(path);
    saveDocument(numberedDocument(0), path);
    std::mt19937 random(1914);
    int last = 0;
    int insideSaves = 0;
    constexpr int kKills = 300;
    for (int n = 0; n < kKills; ++n) {
        QProcess child;
        child.start(QStringLiteral(DOCUMENT_SAVE_LOOP), {path, QString::number(last + 1)});
        ASSERT_TRUE(child.waitForStarted(vs::test::patienceMs()));
        ASSERT_TRUE(child.waitForReadyRead(vs::test::patienceMs()));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (2 * length.count())));
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(vs::test::patienceMs()));
        const LoopState said = lastSaid(child.readAllStandardOutput());
        ASSERT_GT(said.begun, last) << "kill " << n;

        const QByteArray file = contents(path);
        const DocumentRead read = readDocument(file);
        ASSERT_TRUE(read.ok()) << "kill " << n << ": " << describe(read.failure).toStdString();
        bool number = false;
        const int i = read.document->main.price.toInt(&number);
        ASSERT_TRUE(number) << "kill " << n;
        ASSERT_EQ(file, writeDocument(numberedDocument(i))) << "kill " << n << ", document " << i;
        if (said.ended) {
            ASSERT_EQ(i, said.begun) << "kill " << n << " after a save ended";
        } else {
            ++insideSaves;
            ASSERT_TRUE(i == said.begun - 1 || i == said.begun)
                << "kill " << n << " inside save " << said.begun << " found document " << i;
        }
        last = i;
    }
    EXPECT_GT(insideSaves, 0) << "no kill struck inside a save";
    const int leftovers = int(others().size());
    for (const QString& name : others()) ASSERT_TRUE(writtenAt(dir.filePath(name), kLongAgo));
    std::cout << "[          ] a save takes " << length.count() << " us; " << insideSaves << " of "
              << kKills << " kills inside saves, " << last << " saves in all, " << leftovers
              << " temporary files left by kills\n";
    // Each of them is known as a leftover and goes at the next start.
    EXPECT_EQ(removeSaveLeftovers(dir.path()), leftovers);
    EXPECT_TRUE(others().isEmpty()) << others().join(u' ').toStdString();
    EXPECT_EQ(contents(path), writeDocument(numberedDocument(last)));
}

}  // namespace
