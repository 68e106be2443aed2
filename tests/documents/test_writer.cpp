// What the writer makes of each kind, the texts the format cannot carry,
// the numbers' form, and write, read, write giving the same bytes.
#include "documents/documentreader.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace vs;
using namespace vs::doc;
using namespace vs::doc::test;

namespace {

TEST(Writer, EachKindInItsForm) {
    AnalysisDocument d;
    d.spares.SpareWindowValues = {TaggedValue(), TaggedValue::text(QStringLiteral("1.5")),
                                  TaggedValue::int16(-7), TaggedValue::real(2.25)};
    d.spares.SpareWindowExtras[0] = TaggedValue::int32(-100000);
    d.main.price = QStringLiteral("1,234.5");
    d.main.Curfactor = 1000;
    const QList<QByteArray> lines = fileLines(writeDocument(d));
    EXPECT_EQ(lines[94], ",\"1.5\",-7,2.25");
    EXPECT_EQ(lines[95], "-100000,,,,,,,,,,");
    EXPECT_EQ(lines[0], "\"1,234.5\",\"\",1000,\"\",\"\"");
}

// The format has no escape: a quote would end the text early and a line
// break is only a separator, so the writer replaces them and every file it
// writes keeps its items in place.
TEST(Writer, QuotesAndLineBreaksAreReplaced) {
    EXPECT_EQ(fileText(QStringLiteral("say \"hi\"")), "say 'hi'");
    EXPECT_EQ(fileText(QStringLiteral("a\r\nb\rc\nd")), "a b c d");
    EXPECT_EQ(fileText(QStringLiteral("a, b")), "a, b");

    AnalysisDocument d = richDocument();
    d.summary.lblfund = QStringLiteral("Japan \"strong\"\r\nUSA, weak");
    d.economic[econ::EconBox::VL1] = QStringLiteral("\"");
    d.Picture1Path = TaggedValue::text(QStringLiteral("/pics/\"a\"\n.bmp"));
    const DocumentRead read = readDocument(writeDocument(d));
    ASSERT_TRUE(read.ok()) << describe(read.failure).toStdString();
    AnalysisDocument expected = d;
    expected.summary.lblfund = QStringLiteral("Japan 'strong' USA, weak");
    expected.economic[econ::EconBox::VL1] = QStringLiteral("'");
    expected.Picture1Path = TaggedValue::text(QStringLiteral("/pics/'a' .bmp"));
    EXPECT_EQ(*read.document, expected);
}

TEST(Writer, NumbersInTheShortestFixedFormThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } kCases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.2846, "1.2846"},
        {-3.25, "-3.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1000000000000000000000"},
        {1.5e-7, "0.00000015"},
        {5.0, "5"},
        {123456.789, "123456.789"},
    };
    for (const auto& c : kCases) EXPECT_EQ(fileNumber(c.value), c.text) << c.value;

    // Any finite double reads back to itself, through a value's place and a
    // price's.
    std::mt19937_64 random(20240614);
    AnalysisDocument d;
    for (int i = 0; i < 2000; ++i) {
        double v;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v) || v == std::nearbyint(v));
        d.tech.WorkDownHigh = TaggedValue::real(v);
        d.trend.PeriodPrices[4].Now = v;
        const DocumentRead read = readDocument(writeDocument(d));
        ASSERT_TRUE(read.ok());
        ASSERT_EQ(read.document->tech.WorkDownHigh, TaggedValue::real(v)) << v;
        ASSERT_EQ(read.document->trend.PeriodPrices[4].Now, v) << v;
    }
}

TEST(Writer, RefusesWhatTheFileCannotHold) {
    for (const double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        AnalysisDocument d;
        d.trend.TrendEstimates[2].Trend = bad;
        EXPECT_THROW(writeDocument(d), DocumentWriteError);
        AnalysisDocument e;
        e.tech.TechPeriods[0].Target = TaggedValue::real(bad);
        EXPECT_THROW(writeDocument(e), DocumentWriteError);
        AnalysisDocument f;
        f.tech.SpareLastInput.Target = TaggedValue::real(bad);
        EXPECT_THROW(writeDocument(f), DocumentWriteError);
    }
    AnalysisDocument g;
    g.tech.SpareLastInput.Target = TaggedValue::real(3e9);
    EXPECT_THROW(writeDocument(g), DocumentWriteError);
    AnalysisDocument h;
    h.summary.lblfund = QString(kMaxItemChars + 1, u'x');
    try {
        writeDocument(h);
        ADD_FAILURE() << "no refusal";
    } catch (const DocumentWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("line 176 item 1"), std::string::npos) << e.what();
    }
}

// The longest texts the writer takes read back, in any script.
TEST(Writer, TheLongestTextsReadBack) {
    for (const QString& longest :
         {QString(kMaxItemChars, u'x'), QString(kMaxItemChars, QChar(0x4E2D)),
          QString::fromUcs4(std::u32string(kMaxItemChars / 2, U'\U0001F4B6').data(),
                            kMaxItemChars / 2)}) {
        AnalysisDocument d = richDocument();
        d.summary.lblfund = longest;
        d.Picture1Path = TaggedValue::text(longest);
        const DocumentRead read = readDocument(writeDocument(d));
        ASSERT_TRUE(read.ok()) << describe(read.failure).toStdString();
        EXPECT_EQ(*read.document, d);
    }
}

// Write, read, write: the same bytes, for documents written by the program
// and for every file the reader takes.
TEST(Writer, WriteReadWriteGivesTheSameBytes) {
    for (const AnalysisDocument& d : {richDocument(), otherDocument(), AnalysisDocument{}}) {
        const QByteArray file = writeDocument(d);
        const DocumentRead read = readDocument(file);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(writeDocument(*read.document), file);
    }
    // A file not of our making settles after one save.
    QByteArray foreign = writeDocument(richDocument());
    foreign = withItem(foreign, 95, 1, "  5.0 ");
    foreign = withItem(foreign, 95, 2, "-0");
    foreign = withItem(foreign, 173, 1, "bare text");
    foreign = withItem(foreign, 2, 3, "\"7.5\"");
    foreign.replace("\r\n", "\n");
    const DocumentRead first = readDocument(foreign);
    ASSERT_TRUE(first.ok());
    const QByteArray once = writeDocument(*first.document);
    const DocumentRead second = readDocument(once);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(writeDocument(*second.document), once);
    EXPECT_EQ(fileLines(once)[94], "5,0,\"spare\",70000");
    EXPECT_EQ(fileLines(once)[1], "\"Japan\",\"United States\",8,12");
}

}  // namespace
