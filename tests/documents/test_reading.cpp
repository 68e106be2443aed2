// The reading rules, one by one, on a whole file with one place changed.
#include "documents/documentreader.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace vs;
using namespace vs::doc;
using namespace vs::doc::test;

namespace vs {
void PrintTo(const TaggedValue& v, std::ostream* os) {
    static const char* kKinds[] = {"Empty", "Text", "Int16", "Int32", "Double"};
    *os << kKinds[int(v.kind())] << "(" << v.toText().toStdString() << ")";
}
}  // namespace vs

namespace {

AnalysisDocument readOk(const QByteArray& file) {
    const DocumentRead read = readDocument(file);
    EXPECT_TRUE(read.ok()) << describe(read.failure).toStdString();
    return read.document.value_or(AnalysisDocument{});
}

// The file rebuilt with every separator outside quotes (comma or CR LF)
// given to sep, which returns what to put there.
QByteArray reseparated(const QByteArray& file, const std::function<QByteArray(int)>& sep) {
    QByteArray out;
    bool quoted = false;
    int n = 0;
    for (int i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == ',' || c == '\r')) {
            if (c == '\r')
                ++i;  // its LF
            out += sep(n++);
            continue;
        }
        out += c;
    }
    return out;
}

TEST(Reading, AWrittenFileReadsBackEqual) {
    for (const AnalysisDocument& d : {richDocument(), otherDocument(), AnalysisDocument{}}) {
        EXPECT_EQ(readOk(writeDocument(d)), d);
    }
}

// Rule 1: the items are one sequence; a line end is a separator like a
// comma, whichever line end it is and wherever it stands.
TEST(Reading, LinesJoinedOrBrokenElsewhereReadTheSame) {
    const AnalysisDocument d = richDocument();
    const QByteArray file = writeDocument(d);
    const struct {
        const char* name;
        std::function<QByteArray(int)> sep;
    } kCases[] = {
        {"one line", [](int) { return QByteArray(","); }},
        {"an item per line", [](int) { return QByteArray("\r\n"); }},
        {"LF line ends", [](int) { return QByteArray("\n"); }},
        {"CR line ends", [](int) { return QByteArray("\r"); }},
        {"broken every seventh item", [](int n) { return QByteArray(n % 7 ? "," : "\r\n"); }},
        {"mixed line ends",
         [](int n) { return QByteArray(n % 3 ? (n % 2 ? "\n" : ",") : "\r\n"); }},
    };
    for (const auto& c : kCases) {
        const QByteArray changed = reseparated(file, c.sep);
        ASSERT_NE(changed, file) << c.name;
        EXPECT_EQ(readOk(changed), d) << c.name;
    }
}

// Rule 2: blanks before any item and after an unquoted one do not count;
// blanks inside quotes do.
TEST(Reading, BlanksAroundItemsAreSkipped) {
    const AnalysisDocument d = richDocument();
    const QByteArray file = writeDocument(d);
    QByteArray padded = " \t " + reseparated(file, [](int) { return QByteArray("  ,\t "); });
    EXPECT_EQ(readOk(padded), d);

    const QByteArray kept = withItem(file, 173, 1, "\"  Japan \"");
    EXPECT_EQ(readOk(kept).economic.country, "  Japan ");
    const QByteArray bare = withItem(file, 173, 1, "   Japan  \t ");
    EXPECT_EQ(readOk(bare).economic.country, "Japan");
    EXPECT_EQ(readOk(withItem(file, 173, 1, "Rep of  Korea")).economic.country, "Rep of  Korea");

    // Blanks count toward an item's length, yet leave room for the longest
    // text behind thousands of them.
    const QString longest(kMaxItemChars, u'x');
    const QByteArray behind =
        withItem(file, 173, 1, QByteArray(8000, ' ') + '"' + longest.toLatin1() + '"');
    EXPECT_EQ(readOk(behind).economic.country, longest);
}

// Rule 3: a quoted item runs to the next quote, commas and line ends within
// it belonging to the text; whatever stands between its closing quote and
// the separator is dropped.
TEST(Reading, AQuotedItemRunsToTheNextQuote) {
    const QByteArray file = writeDocument(richDocument());
    const AnalysisDocument d = readOk(withItem(file, 172, 1, "\"Japan, Daily\r\nGDP,\""));
    EXPECT_EQ(d.economic.caption, "Japan, Daily\r\nGDP,");
    EXPECT_EQ(d.economic.country, "Japan");  // the next item in its place
    EXPECT_EQ(d.prices, richDocument().prices);

    const AnalysisDocument e = readOk(withItem(file, 173, 1, "\"Japan\" and more"));
    EXPECT_EQ(e.economic.country, "Japan");
    EXPECT_EQ(e.economic.period, "Daily");
}

// Rule 4: into a value, quoted gives a text, a bare number a number, empty
// nothing, and any other bare item the text it is.
TEST(Reading, AValueKeepsWhatItFinds) {
    const QByteArray file = writeDocument(richDocument());
    const struct {
        const char* item;
        TaggedValue expected;
    } kCases[] = {
        {"\"75\"", TaggedValue::text(QStringLiteral("75"))},
        {"\"\"", TaggedValue::text(QString())},
        {"\"a, b\"", TaggedValue::text(QStringLiteral("a, b"))},
        {"", TaggedValue()},
        {"   ", TaggedValue()},
        {"75", TaggedValue::int16(75)},
        {"+75", TaggedValue::int16(75)},
        {"-32768", TaggedValue::int16(-32768)},
        {"40000", TaggedValue::int32(40000)},
        {"-2147483648", TaggedValue::int32(-2147483647 - 1)},
        {"3000000000", TaggedValue::real(3e9)},
        {"1.5", TaggedValue::real(1.5)},
        {"-0.25", TaggedValue::real(-0.25)},
        {".5", TaggedValue::real(0.5)},
        {"5.", TaggedValue::real(5.0)},
        {"1e3", TaggedValue::real(1000.0)},
        {"2.5E-2", TaggedValue::real(0.025)},
        {" 7 ", TaggedValue::int16(7)},
        {"abc", TaggedValue::text(QStringLiteral("abc"))},
        {"1.2.3", TaggedValue::text(QStringLiteral("1.2.3"))},
        {"12abc", TaggedValue::text(QStringLiteral("12abc"))},
        {"- 5", TaggedValue::text(QStringLiteral("- 5"))},
        {"1e", TaggedValue::text(QStringLiteral("1e"))},
        {"1e999", TaggedValue::text(QStringLiteral("1e999"))},
        {"inf", TaggedValue::text(QStringLiteral("inf"))},
        {"0x10", TaggedValue::text(QStringLiteral("0x10"))},
        {"ab\"c", TaggedValue::text(QStringLiteral("ab\"c"))},
    };
    for (const auto& c : kCases) {
        // Line 95 item 2, line 179 item 4, line 183 item 1: three kinds of value.
        QByteArray changed = withItem(file, 95, 2, c.item);
        changed = withItem(changed, 179, 4, c.item);
        changed = withItem(changed, 183, 1, c.item);
        const AnalysisDocument d = readOk(changed);
        EXPECT_EQ(d.spares.SpareWindowValues[1], c.expected) << c.item;
        EXPECT_EQ(d.summary.country1[3], c.expected) << c.item;
        EXPECT_EQ(d.prices.LastOpen, c.expected) << c.item;
    }
}

// Text and box places take the item as it stands, bare or quoted.
TEST(Reading, TextsAndBoxesTakeTheItemAsItStands) {
    const QByteArray file = writeDocument(richDocument());
    const struct {
        const char* item;
        const char* expected;
    } kCases[] = {{"1.50", "1.50"}, {"\"1.50\"", "1.50"}, {"", ""},
                  {"\"\"", ""},     {"abc  ", "abc"},     {"-0", "-0"}};
    for (const auto& c : kCases) {
        const AnalysisDocument d = readOk(withItem(withItem(file, 1, 1, c.item), 176, 2, c.item));
        EXPECT_EQ(d.main.price, c.expected) << c.item;  // a box
        EXPECT_EQ(d.summary.prizefund, c.expected) << c.item;
    }
}

// Rule 5: a whole-number place takes a number, quoted or bare, rounded half
// to even; empty is 0; anything else, or a number past the place's bits,
// fails the file.
TEST(Reading, AWholeNumberPlaceTakesANumberOrFails) {
    const QByteArray file = writeDocument(richDocument());
    const struct {
        const char* item;
        int expected;  // when it reads
        std::optional<ReadFailureKind> failure;
    } kCases[] = {
        {"", 0, {}},
        {"\"\"", 0, {}},
        {"12", 12, {}},
        {"\"12\"", 12, {}},
        {"\" 12 \"", 12, {}},
        {"  12  ", 12, {}},
        {"1.5", 2, {}},
        {"2.5", 2, {}},
        {"-2.5", -2, {}},
        {"3.5", 4, {}},
        {"1e2", 100, {}},
        {"-0", 0, {}},
        {"32767", 32767, {}},
        {"-32768", -32768, {}},
        {"32767.4", 32767, {}},
        {"32768", 0, ReadFailureKind::OutOfRange},
        {"-32769", 0, ReadFailureKind::OutOfRange},
        {"\"99999\"", 0, ReadFailureKind::OutOfRange},
        {"1e10", 0, ReadFailureKind::OutOfRange},
        {"abc", 0, ReadFailureKind::NotAWholeNumber},
        {"\"abc\"", 0, ReadFailureKind::NotAWholeNumber},
        {"12abc", 0, ReadFailureKind::NotAWholeNumber},
        {"\"1 2\"", 0, ReadFailureKind::NotAWholeNumber},
        {"nan", 0, ReadFailureKind::NotAWholeNumber},
        {"1e999", 0, ReadFailureKind::NotAWholeNumber},
    };
    for (const auto& c : kCases) {
        // Line 2 item 3 is 16-bit: FileCountryIndex.
        const DocumentRead read = readDocument(withItem(file, 2, 3, c.item));
        if (c.failure) {
            ASSERT_FALSE(read.ok()) << c.item;
            EXPECT_EQ(read.failure.kind, *c.failure) << c.item;
            EXPECT_EQ(read.failure.line, 2) << c.item;
            EXPECT_EQ(read.failure.item, 3) << c.item;
        } else {
            ASSERT_TRUE(read.ok()) << c.item << ": " << describe(read.failure).toStdString();
            EXPECT_EQ(read.document->main.FileCountryIndex, c.expected) << c.item;
        }
    }
}

TEST(Reading, ThirtyTwoBitPlacesHoldThirtyTwoBits) {
    const QByteArray file = writeDocument(richDocument());
    // Line 4 item 4: the first good record's Points.
    EXPECT_EQ(readOk(withItem(file, 4, 4, "2147483647")).fund.GoodItems[0].Points, 2147483647);
    EXPECT_EQ(readOk(withItem(file, 4, 4, "-2147483648")).fund.GoodItems[0].Points,
              -2147483647 - 1);
    const DocumentRead over = readDocument(withItem(file, 4, 4, "2147483648"));
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.failure.kind, ReadFailureKind::OutOfRange);
    EXPECT_EQ(over.failure.line, 4);
    EXPECT_EQ(over.failure.item, 4);
    // The spare record's target keeps the whole-number rule.
    EXPECT_EQ(readOk(withItem(file, 107, 9, "2.5")).tech.SpareLastInput.Target,
              TaggedValue::int32(2));
}

// The whole-number places that hold prices keep their fraction; a whole
// number still reads, as the 32-bit integer a reset stores.
TEST(Reading, PricePlacesKeepTheirFraction) {
    const QByteArray file = writeDocument(richDocument());
    const struct {
        int line;
        int item;
        std::function<TaggedValue(const AnalysisDocument&)> field;
    } kPlaces[] = {
        {97, 11, [](const AnalysisDocument& d) { return d.tech.TechPeriods[0].DownDistance; }},
        {108, 9, [](const AnalysisDocument& d) { return d.tech.TechLastInputs[0].Target; }},
        {118, 5, [](const AnalysisDocument& d) { return d.tech.SpareEstimate.LinestValue; }},
        {128, 5, [](const AnalysisDocument& d) { return d.tech.TechEstimates[9].LinestValue; }},
        {129, 2, [](const AnalysisDocument& d) { return d.tech.WorkDownTarget; }},
        {139, 4, [](const AnalysisDocument& d) { return d.tech.TechTargets[9].DownTarget; }},
    };
    for (const auto& p : kPlaces) {
        EXPECT_EQ(p.field(readOk(withItem(file, p.line, p.item, "1.2846"))),
                  TaggedValue::real(1.2846))
            << p.line;
        EXPECT_EQ(p.field(readOk(withItem(file, p.line, p.item, "\"-7.5\""))),
                  TaggedValue::real(-7.5))
            << p.line;
        EXPECT_EQ(p.field(readOk(withItem(file, p.line, p.item, "7"))), TaggedValue::int32(7))
            << p.line;
        EXPECT_EQ(p.field(readOk(withItem(file, p.line, p.item, ""))), TaggedValue::int32(0))
            << p.line;
        const DocumentRead bad = readDocument(withItem(file, p.line, p.item, "x"));
        ASSERT_FALSE(bad.ok()) << p.line;
        EXPECT_EQ(bad.failure.kind, ReadFailureKind::NotAWholeNumber) << p.line;
    }
    const AnalysisDocument d = readOk(withItem(withItem(file, 140, 7, "1.2846"), 159, 3, "98.765"));
    EXPECT_EQ(d.trend.PeriodPrices[0].Now, 1.2846);
    EXPECT_EQ(d.trend.TrendEstimates[9].Trend, 98.765);
}

// Rule 6: too few items fail, at the first item missing; items after the
// last one are not read.
TEST(Reading, TooFewItemsFailAndExtraOnesAreIgnored) {
    const AnalysisDocument d = richDocument();
    const QByteArray file = writeDocument(d);
    const QList<QByteArray> lines = fileLines(file);
    for (const int kept : {0, 1, 50, 182}) {
        const DocumentRead read = readDocument(joinLines(lines.mid(0, kept)));
        ASSERT_FALSE(read.ok()) << kept;
        EXPECT_EQ(read.failure.kind, ReadFailureKind::TooFewItems) << kept;
        EXPECT_EQ(read.failure.line, kept + 1) << kept;
        EXPECT_EQ(read.failure.item, 1) << kept;
    }
    // The last item missing, with and without a line end behind the others.
    QList<QByteArray> short183 = lines;
    short183.last() = "\"1.2340\",\"1.2350\"";
    for (const QByteArray& cut : {joinLines(short183), joinLines(short183).chopped(2)}) {
        const DocumentRead read = readDocument(cut);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.failure.kind, ReadFailureKind::TooFewItems);
        EXPECT_EQ(read.failure.line, 183);
        EXPECT_EQ(read.failure.item, 3);
    }
    // A comma promises the item behind it, even at the end of the file.
    QList<QByteArray> emptyLast = lines;
    emptyLast.last() = "\"1.2340\",\"1.2350\",";
    EXPECT_TRUE(readOk(joinLines(emptyLast).chopped(2)).prices.CurOpen.isEmpty());
    EXPECT_EQ(readOk(file.chopped(2)), d);  // no line end after the last item

    EXPECT_EQ(readOk(file + "\"more\",1,2\r\nand more\r\n"), d);
    EXPECT_EQ(readOk(file.chopped(2) + ",extra,items\r\n"), d);
    EXPECT_EQ(readOk(file + QByteArray(1 << 20, 'x')), d);
}

// The four items before each affair total are read whatever they hold and
// dropped.
TEST(Reading, TheItemsBeforeTheAffairTotalAreDropped) {
    const QByteArray file = writeDocument(richDocument());
    QList<QByteArray> lines = fileLines(file);
    lines[30] = "\"x\",5,abc,-1.5,300";
    const AnalysisDocument d = readOk(joinLines(lines));
    EXPECT_EQ(d.fund.AffairTotal, 300);
    AnalysisDocument expected = richDocument();
    expected.fund.AffairTotal = 300;
    EXPECT_EQ(d, expected);
}

// UTF-8 when the whole file is UTF-8, its byte-order mark skipped; else every
// byte as Windows-1252, as the original program wrote it.
TEST(Reading, EncodingIsUtf8OrElseWindows1252) {
    AnalysisDocument d = richDocument();
    d.economic.caption = QStringLiteral("Côte d’Ivoire 中国 \U0001F4B6 Analysis");
    const QByteArray file = writeDocument(d);
    EXPECT_EQ(readOk(file), d);
    EXPECT_EQ(readOk("\xEF\xBB\xBF" + file), d);
    // Only a whole mark is one; a part of one is the start of the first item.
    EXPECT_EQ(readOk(withItem(file, 1, 1,
                              "\xEF\xBB"
                              "1.2345"))
                  .main.price,
              QString::fromLatin1("\xEF\xBB"
                                  "1.2345"));

    const QByteArray ansi = withItem(withItem(file, 172, 1, "\"C\xF4te \x80 \x93q\x94 \x81\""), 173,
                                     1, "\"Caf\xC3\xA9\"");
    const AnalysisDocument a = readOk(ansi);
    EXPECT_EQ(a.economic.caption, QStringLiteral("Côte € “q” \u0081"));
    // One byte that is no UTF-8 makes the whole file Windows-1252.
    EXPECT_EQ(a.economic.country, QStringLiteral("CafÃ©"));
    // Truncated, overlong and surrogate sequences are no UTF-8 either.
    for (const QByteArray& bad : {QByteArray("\xC3"), QByteArray("\xC0\xAF"),
                                  QByteArray("\xED\xA0\x80"), QByteArray("\xF4\x90\x80\x80")}) {
        const AnalysisDocument b = readOk(withItem(file, 173, 1, "\"" + bad + "\""));
        EXPECT_EQ(b.economic.country.size(), bad.size()) << bad.toHex().constData();
    }
}

}  // namespace
