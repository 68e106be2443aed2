// Whatever file the user picks: a document, or a failure that changes
// nothing; never a crash, a hang or a whole file of junk in memory.
#include "documents/analysisdocument.h"
#include "documents/documentcheck.h"
#include "documents/documentreader.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <random>

using namespace vs;
using namespace vs::doc;
using namespace vs::doc::test;

namespace {

class BadInput : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(bytes), bytes.size());
        return path;
    }
    static void expectFailure(const DocumentRead& read, ReadFailureKind kind) {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.failure.kind, kind) << describe(read.failure).toStdString();
    }
};

TEST_F(BadInput, FilesThatAreNoAnalysis) {
    const QByteArray good = writeDocument(richDocument());
    const struct {
        const char* name;
        QByteArray bytes;
        ReadFailureKind kind;
    } kCases[] = {
        {"empty", QByteArray(), ReadFailureKind::TooFewItems},
        {"short", good.left(good.size() / 2), ReadFailureKind::TooFewItems},
        // The last comma promises one empty item, not the rest of the file.
        {"cut after a comma", good.left(good.indexOf(',', good.size() / 2) + 1),
         ReadFailureKind::TooFewItems},
        {"one line and a comma", "\"122.45\",", ReadFailureKind::TooFewItems},
        {"a text where a whole number stands", withItem(good, 4, 4, "\"many\""),
         ReadFailureKind::NotAWholeNumber},
        {"a number past 16 bits", withItem(good, 2, 4, "40000"), ReadFailureKind::OutOfRange},
        {"an unclosed quote", good.left(good.size() - 5), ReadFailureKind::UnclosedQuote},
        {"a quote that swallows items", withItem(good, 3, 1, "\"0"),
         ReadFailureKind::NotAWholeNumber},
        {"one item of a megabyte", QByteArray(1 << 20, 'x'), ReadFailureKind::ItemTooLong},
        {"one quoted item of a megabyte", "\"" + QByteArray(1 << 20, 'x') + "\"",
         ReadFailureKind::ItemTooLong},
        {"junk behind a quote", "\"a\"" + QByteArray(1 << 20, 'x'), ReadFailureKind::ItemTooLong},
        {"blank lines", QByteArray(500, '\n'), ReadFailureKind::TooFewItems},
        // Skipped blanks count toward the item they stand before.
        {"a megabyte of blanks before a whole file", QByteArray(1 << 20, ' ') + good,
         ReadFailureKind::ItemTooLong},
        {"a megabyte of tabs before an item", withItem(good, 100, 1, QByteArray(1 << 20, '\t')),
         ReadFailureKind::ItemTooLong},
        {"a long quote and long junk behind it",
         withItem(good, 172, 1, '"' + QByteArray(4000, 'q') + '"' + QByteArray(9000, 'j')),
         ReadFailureKind::ItemTooLong},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        expectFailure(readDocumentFile(file(c.name, c.bytes)), c.kind);
    }
}

TEST_F(BadInput, ALongFileOpensAsItsFirstItemsSay) {
    const QByteArray good = writeDocument(richDocument());
    const DocumentRead read =
        readDocumentFile(file("long", good + good + QByteArray(4 << 20, ',')));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read.document, richDocument());
}

// A line end is a separator, so enough blank lines are a file of empty
// items: it reads, and names no country, as an analysis without a pair.
TEST_F(BadInput, BlankLinesAreEmptyItems) {
    const DocumentRead read = readDocumentFile(file("blank", QByteArray(5000, '\n')));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.document->main.FileCountryIndex, 0);
    EXPECT_TRUE(read.document->prices.CurOpen.isEmpty());
    const auto pair = resolveCountryPair(read.document->main, {QString(), QStringLiteral("Japan")});
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->country, 0);
    EXPECT_EQ(pair->rival, 0);
}

TEST_F(BadInput, QuotedNumbersInWholeNumberPlacesOpen) {
    QByteArray quoted = writeDocument(richDocument());
    quoted = withItem(quoted, 2, 3, "\"5\"");
    quoted = withItem(quoted, 4, 4, "\"-15000\"");
    quoted = withItem(quoted, 181, 1, "\"3\"");
    const DocumentRead read = readDocumentFile(file("quoted", quoted));
    ASSERT_TRUE(read.ok()) << describe(read.failure).toStdString();
    EXPECT_EQ(*read.document, richDocument());
}

// Indexes outside the lists read (they are whole numbers), but name no
// country: the pair cannot be found and the open fails there.
TEST_F(BadInput, AnIndexOutsideTheListsFindsNoPair) {
    QByteArray outside = writeDocument(richDocument());
    outside = withItem(outside, 2, 1, "\"Atlantis\"");
    outside = withItem(outside, 2, 3, "300");
    const DocumentRead read = readDocumentFile(file("outside", outside));
    ASSERT_TRUE(read.ok());
    const QStringList lists = {QString(), QStringLiteral("Japan"), QStringLiteral("United States")};
    EXPECT_FALSE(resolveCountryPair(read.document->main, lists));
}

TEST_F(BadInput, Utf16AndRandomBytes) {
    const QByteArray good = writeDocument(richDocument());
    QStringEncoder toUtf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray utf16 = toUtf16(QString::fromUtf8(good));
    expectFailure(readDocumentFile(file("utf16", utf16)), ReadFailureKind::NotAWholeNumber);
    QStringEncoder toUtf16be(QStringConverter::Utf16BE);
    EXPECT_FALSE(readDocument(QByteArray(toUtf16be(QString::fromUtf8(good)))).ok());

    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        QByteArray junk(int(random() % 20000), '\0');
        for (char& c : junk) c = char(random());
        EXPECT_FALSE(readDocument(junk).ok()) << i;
    }
    // Random bytes over a good file's frame: either a failure or a document,
    // and a document that writes and reads back.
    for (int i = 0; i < 300; ++i) {
        QByteArray damaged = good;
        for (int n = 0; n < 1 + int(random() % 8); ++n)
            damaged[int(random() % damaged.size())] = char(random());
        const DocumentRead read = readDocument(damaged);
        if (read.ok()) {
            const QByteArray again = writeDocument(*read.document);
            EXPECT_TRUE(readDocument(again).ok()) << i;
        }
    }
}

TEST_F(BadInput, ThingsThatAreNoRegularFile) {
    expectFailure(readDocumentFile(dir.path()), ReadFailureKind::NotARegularFile);
    const QString fifo = dir.filePath(QStringLiteral("fifo.VSR"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    expectFailure(readDocumentFile(fifo), ReadFailureKind::NotARegularFile);  // no wait
    expectFailure(readDocumentFile(QStringLiteral("/dev/zero")), ReadFailureKind::NotARegularFile);
    expectFailure(readDocumentFile(QStringLiteral("/dev/null")), ReadFailureKind::NotARegularFile);
    expectFailure(readDocumentFile(dir.filePath(QStringLiteral("missing.VSR"))),
                  ReadFailureKind::CannotOpen);
    expectFailure(readDocumentFile(QString()), ReadFailureKind::CannotOpen);
    // A link to a good file is that file.
    const QString target = file("target.VSR", writeDocument(richDocument()));
    const QString link = dir.filePath(QStringLiteral("link.VSR"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(readDocumentFile(link).ok());
}

TEST_F(BadInput, AFileThatCannotBeRead) {
    // A regular file whose reading fails on the first byte.
    expectFailure(readDocumentFile(QStringLiteral("/proc/self/mem")), ReadFailureKind::ReadError);

    // A name the system refuses to open for every user, root included.
    const QString loop = dir.filePath(QStringLiteral("loop.VSR"));
    ASSERT_TRUE(QFile::link(loop, loop));
    const DocumentRead read = readDocumentFile(loop);
    expectFailure(read, ReadFailureKind::CannotOpen);
    EXPECT_FALSE(read.failure.detail.isEmpty()) << "the system's reason";
}

// The cap counts characters, not bytes: two-byte characters reach it at
// 8,194 bytes, far below what the byte limit stops.
TEST_F(BadInput, AnItemHoldsAtMostTheCapOfCharacters) {
    const QByteArray good = writeDocument(richDocument());
    for (const QString& unit : {QStringLiteral("x"), QStringLiteral("\u00e9")}) {
        SCOPED_TRACE(unit.toStdString());
        const QString longest = unit.repeated(kMaxItemChars);
        const DocumentRead read =
            readDocument(withItem(good, 1, 1, "\"" + longest.toUtf8() + "\""));
        ASSERT_TRUE(read.ok()) << describe(read.failure).toStdString();
        EXPECT_EQ(read.document->main.price, longest);

        const QString over = longest + unit;
        const DocumentRead refused =
            readDocument(withItem(good, 1, 1, "\"" + over.toUtf8() + "\""));
        expectFailure(refused, ReadFailureKind::ItemTooLong);
        EXPECT_EQ(refused.failure.line, 1);
        EXPECT_EQ(refused.failure.item, 1);
    }
}

// What a file can hold that the restore cannot take: a selected entry of a
// good, bad or affair list whose percentage times weight leaves 32 bits. The
// risk lists keep the file's points while undeclared, which the restore
// finds them; a valid percentage is replaced by the restore.
TEST(ApplyRefusal, ASelectedEntrysPointsMustFit32Bits) {
    const struct {
        const char* name;
        std::function<void(AnalysisDocument&)> edit;
        const char* refusal;  // nullptr: applies
    } cases[] = {
        {"the rich document", [](AnalysisDocument&) {}, nullptr},
        {"a selected weight 1e300",
         [](AnalysisDocument& d) { d.fund.GoodItems[1].Weight = TaggedValue::real(1e300); },
         "GoodItems"},
        {"a selected rival percentage -1e300",
         [](AnalysisDocument& d) {
             d.fund.RivalAffairItems[1].PctText = TaggedValue::real(-1e300);
         },
         "RivalAffairItems"},
        {"a percentage text read by its leading number",
         [](AnalysisDocument& d) { d.fund.BadItems[4].PctText = TaggedValue::text("9e9 %"); },
         "BadItems"},
        {"one past 32 bits",
         [](AnalysisDocument& d) {
             d.fund.GoodItems[1].Weight = TaggedValue::int16(-32768);
             d.fund.GoodItems[1].PctText = TaggedValue::real(65536.0001);
         },
         "GoodItems"},
        {"the most 32 bits hold",
         [](AnalysisDocument& d) {
             d.fund.GoodItems[1].Weight = TaggedValue::int16(-32768);
             d.fund.GoodItems[1].PctText = TaggedValue::int32(65536);
         },
         nullptr},
        {"an entry not selected",
         [](AnalysisDocument& d) { d.fund.GoodItems[0].Weight = TaggedValue::real(1e300); },
         nullptr},
        {"a flag as a text is its leading number",
         [](AnalysisDocument& d) {
             d.marks.GoodFlags.tagged(0) = TaggedValue::text("1");
             d.fund.GoodItems[0].Weight = TaggedValue::real(1e300);
         },
         "GoodItems"},
        {"a selected risk entry, undeclared when restored",
         [](AnalysisDocument& d) { d.fund.RiskItems[1].Weight = TaggedValue::real(1e300); },
         nullptr},
        {"a valid percentage",
         [](AnalysisDocument& d) { d.fund.GoodItems[1].PctValid = TaggedValue::real(1e300); },
         nullptr},
    };
    for (const auto& c : cases) {
        AnalysisDocument d = richDocument();
        ASSERT_NE(d.marks.GoodFlags.number(1), 0) << "entry 1 of each list is selected";
        c.edit(d);
        const AnalysisDocument edited = d;
        const auto refusal = applyRefusal(d);
        EXPECT_TRUE(d == edited) << c.name << ": the check changes nothing";
        if (!c.refusal) {
            EXPECT_FALSE(refusal) << c.name << ": " << refusal.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_TRUE(refusal->startsWith(QString::fromLatin1(c.refusal))) << refusal->toStdString();
    }
}

}  // namespace
