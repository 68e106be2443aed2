// The file's shape: 183 lines of the items the layout gives each, every
// line ending in CR LF, and the places that are easy to get wrong.
#include "documents/documentwriter.h"
#include "documents_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace vs;
using namespace vs::doc;
using vs::doc::test::fileLines;
using vs::doc::test::richDocument;

namespace {

// Items per line, straight from the line table.
int itemsOfLine(int line) {
    // The lines of one country's lists, counted from its first line.
    auto country = [](int l) {
        if (l == 0)
            return 8;  // good flags
        if (l >= 1 && l <= 8)
            return l == 8 ? 5 : 4;  // good records, the total behind the last
        if (l == 9)
            return 14;  // bad flags
        if (l >= 10 && l <= 23)
            return l == 23 ? 5 : 4;
        if (l == 24)
            return 3;  // affair flags
        if (l >= 25 && l <= 27)
            return 4;
        if (l == 28)
            return 5;  // four dropped items and the affair total
        if (l == 29 || l == 30)
            return 15;  // risk flags, risk codes
        return l == 45 ? 5 : 4;
    };
    static const std::map<int, int> kFixed = {
        {1, 5},    {2, 4},    {95, 4},   {96, 11},  {107, 9}, {118, 5}, {129, 2},
        {170, 10}, {171, 10}, {172, 1},  {173, 1},  {174, 1}, {175, 1}, {176, 3},
        {177, 10}, {178, 10}, {179, 10}, {180, 10}, {181, 2}, {182, 2}, {183, 3}};
    if (const auto it = kFixed.find(line); it != kFixed.end())
        return it->second;
    if (line >= 3 && line <= 48)
        return country(line - 3);
    if (line >= 49 && line <= 94)
        return country(line - 49);
    if (line >= 97 && line <= 106)
        return 11;
    if (line >= 108 && line <= 117)
        return 9;
    if (line >= 119 && line <= 128)
        return 5;
    if (line >= 130 && line <= 139)
        return 4;
    if (line >= 150 && line <= 159)
        return 3;
    return 7;  // 140-149, 160-169
}

// Commas outside quotes separate the items of a line.
int itemsIn(const QByteArray& line) {
    int items = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++items;
    }
    return items;
}

TEST(Layout, HundredEightyThreeLinesOfTheirItemsAndThousandTwentyInAll) {
    const QByteArray file = writeDocument(richDocument());
    EXPECT_FALSE(file.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = fileLines(file);
    ASSERT_EQ(lines.size(), kDocumentLines);
    int total = 0;
    for (int l = 1; l <= kDocumentLines; ++l) {
        const int items = itemsIn(lines[l - 1]);
        EXPECT_EQ(items, itemsOfLine(l)) << "line " << l << ": " << lines[l - 1].constData();
        total += items;
    }
    EXPECT_EQ(total, kDocumentItems);
    EXPECT_EQ(file.count('\r'), kDocumentLines);
    EXPECT_EQ(file.count('\n'), kDocumentLines);
    // Single commas with no blanks around them.
    EXPECT_FALSE(file.contains(", "));
    EXPECT_FALSE(file.contains(" ,"));
}

TEST(Layout, EachCodeLineEndsWithTheOtherCountrysFifteenthCode) {
    AnalysisDocument d;
    for (int k = 0; k < kRiskEntries; ++k) {
        d.marks.RiskCodes.store(k, declarationCode(Declaration::Good));
        d.marks.RivalRiskCodes.store(k, declarationCode(Declaration::Bad));
    }
    const QList<QByteArray> lines = fileLines(writeDocument(d));
    EXPECT_EQ(lines[32], "1,1,1,1,1,1,1,1,1,1,1,1,1,1,2");
    EXPECT_EQ(lines[78], "2,2,2,2,2,2,2,2,2,2,2,2,2,2,1");
}

TEST(Layout, TheRivalsPictureComesFirst) {
    AnalysisDocument d;
    d.Picture1Path = TaggedValue::text(QStringLiteral("/first.bmp"));
    d.Picture2Path = TaggedValue::text(QStringLiteral("/rival.bmp"));
    EXPECT_EQ(fileLines(writeDocument(d))[181], "\"/rival.bmp\",\"/first.bmp\"");
}

TEST(Layout, LineNinetySixHoldsTheSpareValueThirdAndTheWorkDistancesLast) {
    AnalysisDocument d;
    for (int i = 0; i < 8; ++i)
        d.spares.SpareWindowExtras[std::size_t(i)] = TaggedValue::int16(i + 1);
    d.spares.SpareValue = TaggedValue::int16(99);
    d.tech.WorkUpDistance = TaggedValue::int16(-1);
    d.tech.WorkDownDistance = TaggedValue::int16(-2);
    EXPECT_EQ(fileLines(writeDocument(d))[95], "1,2,99,3,4,5,6,7,8,-1,-2");
}

TEST(Layout, TheAffairTotalStandsBehindFourEmptyItems) {
    AnalysisDocument d;
    d.fund.AffairTotal = 300;
    d.fund.RivalAffairTotal = -200;
    const QList<QByteArray> lines = fileLines(writeDocument(d));
    EXPECT_EQ(lines[30], ",,,,300");
    EXPECT_EQ(lines[76], ",,,,-200");
}

}  // namespace
