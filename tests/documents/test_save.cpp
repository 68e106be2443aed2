// Saving through a temporary file renamed over the old one: a failure, or
// the program killed at any moment, leaves the old file or the new one whole.
#include "documents/documentreader.h"
#include "documents/documentsave.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"
#include "save_sequence.h"
#include "support/seams.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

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

// A child saves a numbered sequence of documents in a loop and is killed
// at a random moment after its first save, hundreds of times: the file is
// always exactly one of the documents, and the sequence moves on.
TEST_F(Save, KilledAtAnyMomentTheFileIsTheOldOrTheNewOneWhole) {
    saveDocument(numberedDocument(0), path);
    std::mt19937 random(1914);
    int last = 0;
    constexpr int kKills = 300;
    for (int n = 0; n < kKills; ++n) {
        QProcess child;
        child.start(QStringLiteral(DOCUMENT_SAVE_LOOP), {path, QString::number(last + 1)});
        ASSERT_TRUE(child.waitForStarted(5000));
        QByteArray said;
        while (!(said += child.readAllStandardOutput()).contains("saved"))
            ASSERT_TRUE(child.waitForReadyRead(5000)) << "kill " << n;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(5000));

        const QByteArray file = contents(path);
        const DocumentRead read = readDocument(file);
        ASSERT_TRUE(read.ok()) << "kill " << n << ": " << describe(read.failure).toStdString();
        bool number = false;
        const int i = read.document->main.price.toInt(&number);
        ASSERT_TRUE(number) << "kill " << n;
        ASSERT_EQ(file, writeDocument(numberedDocument(i))) << "kill " << n << ", document " << i;
        ASSERT_GT(i, last) << "kill " << n;
        last = i;
    }
    std::cout << "[          ] " << last << " saves in " << kKills << " kills, " << others().size()
              << " temporary files left by kills\n";
}

}  // namespace
