// Saving through a temporary file renamed over the old one: a failure, or
// the program killed at any moment, leaves the old file or the new one whole.
#include "documents/documentreader.h"
#include "documents/documentsave.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"
#include "save_sequence.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

using namespace vs;
using namespace vs::doc;
using namespace vs::doc::test;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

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

TEST_F(Save, AFolderThatCannotBeWrittenLeavesTheOldFileWhole) {
    saveDocument(richDocument(), path);
    const QByteArray old = contents(path);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool stopsUs = ::access(QFile::encodeName(dir.path()).constData(), W_OK) != 0;
    if (stopsUs)
        EXPECT_THROW(saveDocument(otherDocument(), path), DocumentSaveError);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!stopsUs)
        GTEST_SKIP() << "permissions do not stop this user";
    EXPECT_EQ(contents(path), old);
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
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForReadyRead(10000));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (2 * length.count())));
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(10000));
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
    std::cout << "[          ] a save takes " << length.count() << " us; " << insideSaves << " of "
              << kKills << " kills inside saves, " << last << " saves in all, " << others().size()
              << " temporary files left by kills\n";
}

}  // namespace
