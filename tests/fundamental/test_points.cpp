/*
 * Checks the arithmetic and the captions beneath the fundamental points, without a window. A
 * percentage is read from a TaggedValue, multiplied by the entry's weight and rounded to a 32-bit
 * integer; for the risk lists the caption adds a sign. A list's points are then summed and divided
 * by 100 for its total. Both roundings take halves to even, and a product or sum beyond the 32-bit
 * range throws OverflowError.
 */
#include "fundamental/points.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vs;
using namespace vs::fund;

namespace {

TaggedValue txt(const char* t) {
    return TaggedValue::text(QString::fromUtf8(t));
}

// One PctText read by both rules. listPoints is the finished product with the weight, while
// riskPct is the bare percentage, before weight and sign.
struct PointsCase {
    const char* name;
    TaggedValue pctText;
    int weight;
    std::int32_t listPoints;  // good, bad and affair lists
    double riskPct;           // what a risk list counts from the same PctText
};

void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryPointsTable : public ::testing::TestWithParam<PointsCase> {};

TEST_P(EntryPointsTable, PercentTimesWeightHalvesToEven) {
    const PointsCase& c = GetParam();
    const TaggedValue w = TaggedValue::int16(std::int16_t(c.weight));
    EXPECT_EQ(entryPoints(listPercent(c.pctText), w), c.listPoints);
    EXPECT_DOUBLE_EQ(riskPercent(c.pctText), c.riskPct);
}

// The two rules part where nothing was entered: an empty value or an empty text counts 100 in a
// list but 0 in a risk list. Letters and blanks are texts without a number and give 0 under both,
// not the default.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryPointsTable,
    ::testing::Values(PointsCase{"nothing", TaggedValue(), 400, 40000, 0},
                      PointsCase{"empty text", txt(""), 100, 10000, 0},
                      PointsCase{"reset 100", TaggedValue::int16(100), 200, 20000, 100},
                      PointsCase{"text 50", txt("50"), 200, 10000, 50},
                      PointsCase{"0.5", TaggedValue::real(0.5), 200, 100, 0.5},
                      PointsCase{"12.5", txt("12.5"), 100, 1250, 12.5},
                      PointsCase{"37.5", TaggedValue::real(37.5), 400, 15000, 37.5},
                      PointsCase{"75%", txt("75%"), 400, 30000, 75},
                      PointsCase{"0.125 half down", TaggedValue::real(0.125), 100, 12, 0.125},
                      PointsCase{"0.375 half up", txt("0.375"), 100, 38, 0.375},
                      PointsCase{"letters", txt("abc"), 200, 0, 0},
                      PointsCase{"blanks", txt("   "), 200, 0, 0}));

TEST(EntryPoints, BeyondThe32BitRangeIsAnOverflow) {
    // 5368709 times 400 is 2147483600, just 47 below the largest 32-bit value. One percent more
    // makes 2147484000 and has to throw.
    EXPECT_EQ(entryPoints(5368709, TaggedValue::int16(400)), 2147483600);
    EXPECT_THROW(entryPoints(5368710, TaggedValue::int16(400)), OverflowError);
    EXPECT_THROW(entryPoints(-1e300, TaggedValue::int16(400)), OverflowError);
    // This product exceeds even a double and becomes infinity. It must be caught before the
    // conversion to an integer, which would be undefined behaviour.
    EXPECT_THROW(entryPoints(1e308, TaggedValue::real(1e308)), OverflowError);
    // A weight an edited file made a text reads by the leading-number rule.
    EXPECT_EQ(entryPoints(50, txt("200x")), 10000);
}

// Only an empty value or an empty text brings the default, as the integer 100. A stored 0 stays 0,
// and a single blank is a text without a number, so it becomes the real 0.
TEST(PercentOrDefault, HundredForNothingNumbersAsTheyAreTextsAsTheirNumber) {
    EXPECT_EQ(percentOrDefault(TaggedValue()), TaggedValue::int16(100));
    EXPECT_EQ(percentOrDefault(txt("")), TaggedValue::int16(100));
    EXPECT_EQ(percentOrDefault(TaggedValue::int16(100)), TaggedValue::int16(100));
    EXPECT_EQ(percentOrDefault(TaggedValue::real(37.5)), TaggedValue::real(37.5));
    EXPECT_EQ(percentOrDefault(txt("12abc")), TaggedValue::real(12));
    EXPECT_EQ(percentOrDefault(txt(" ")), TaggedValue::real(0));
    EXPECT_EQ(percentOrDefault(TaggedValue::real(0)), TaggedValue::real(0));
}

// Undeclared and Unknown are different results: G/B is a known caption with no side chosen, while
// Good with a trailing blank is no known caption. isDeclared is false for G/B too.
TEST(Declarations, CaptionsComparedExactly) {
    EXPECT_EQ(declarationOf("G/B"), Declaration::Undeclared);
    EXPECT_EQ(declarationOf("Good"), Declaration::Good);
    EXPECT_EQ(declarationOf("Bad"), Declaration::Bad);
    for (const char* other : {"good", "BAD", "Good ", "", "g/b", "GB"})
        EXPECT_EQ(declarationOf(QString::fromUtf8(other)), Declaration::Unknown) << other;
    EXPECT_TRUE(isDeclared("Good"));
    EXPECT_FALSE(isDeclared("G/B"));
    EXPECT_FALSE(isDeclared("bad"));
}

TEST(Declarations, TheFileCodesAndOnlyTheirExactValuesNameADeclaration) {
    const struct {
        Declaration declaration;
        std::int16_t code;
        const char* caption;
    } kNames[] = {{Declaration::Undeclared, 0, "G/B"},
                  {Declaration::Good, 1, "Good"},
                  {Declaration::Bad, 2, "Bad"}};
    // Each row is taken from declaration to code, back again, and to its caption, so the three
    // columns can only be changed together.
    for (const auto& n : kNames) {
        EXPECT_EQ(declarationCode(n.declaration), n.code) << n.caption;
        EXPECT_EQ(declarationOfCode(n.code), n.declaration) << n.caption;
        EXPECT_EQ(declarationCaption(n.declaration), n.caption);
    }
    // Agrees with declarationOf, which reads an empty caption as Unknown.
    EXPECT_EQ(declarationCaption(Declaration::Unknown), "");
    // The code comes in as a double and is not rounded: 0.5 is not taken for 0, nor 1.5 for 2.
    for (double other : {-1.0, 0.5, 1.5, 3.0})
        EXPECT_EQ(declarationOfCode(other), std::nullopt) << other;
}

TEST(Declarations, SignRiskPointsGoodNegativeBadPositive) {
    const TaggedValue w400 = TaggedValue::int16(400);
    const TaggedValue w100 = TaggedValue::int16(100);
    EXPECT_EQ(signedRiskPoints(100, w400, "Good"), -40000);
    EXPECT_EQ(signedRiskPoints(100, w400, "Bad"), 40000);
    EXPECT_EQ(signedRiskPoints(0.125, w100, "Bad"), 12);
    // Halves to even is symmetric about zero, so Good gives the exact negative of Bad: 12.5
    // becomes 12 or -12, and 37.5 becomes 38 or -38.
    EXPECT_EQ(signedRiskPoints(0.125, w100, "Good"), -12);
    EXPECT_EQ(signedRiskPoints(0.375, w100, "Bad"), 38);
    EXPECT_EQ(signedRiskPoints(0.375, w100, "Good"), -38);
    // An empty result rather than 0, so a caption without a sign can be told from an entry that
    // counts nothing.
    EXPECT_EQ(signedRiskPoints(100, w400, "G/B"), std::nullopt);
    EXPECT_EQ(signedRiskPoints(100, w400, "bad"), std::nullopt);
    EXPECT_THROW(signedRiskPoints(1e7, w400, "Good"), OverflowError);
}

struct TotalCase {
    std::vector<std::int32_t> points;
    std::int32_t total;
};

// These cases carry no name, so a failing row is known by its points; the empty list prints as
// nothing.
void PrintTo(const TotalCase& c, std::ostream* os) {
    for (auto p : c.points) *os << p << ' ';
}

class ListTotalTable : public ::testing::TestWithParam<TotalCase> {};

TEST_P(ListTotalTable, HundredsHalvesToEven) {
    const TotalCase& c = GetParam();
    std::vector<FundItem> items(c.points.size());
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Points = c.points[i];
    // For the empty row data() may be null with a length of 0, and the bank has to accept that and
    // total 0.
    EXPECT_EQ(listTotal(ConstFundBank(items.data(), int(items.size()), "test")), c.total);
}

// 250 is 2.5 hundreds and goes to 2, 350 is 3.5 and goes to 4. The mixed row sums to -29950, that
// is -299.5, and goes to the even -300.
INSTANTIATE_TEST_SUITE_P(Table, ListTotalTable,
                         ::testing::Values(TotalCase{{}, 0}, TotalCase{{40000}, 400},
                                           TotalCase{{250}, 2}, TotalCase{{350}, 4},
                                           TotalCase{{-250}, -2}, TotalCase{{-350}, -4},
                                           TotalCase{{1250}, 12}, TotalCase{{3750}, 38},
                                           TotalCase{{50}, 0}, TotalCase{{150}, 2},
                                           TotalCase{{3300}, 33}, TotalCase{{3330}, 33},
                                           TotalCase{{10000, -40000, 12, 38}, -300},
                                           TotalCase{{2147483647, 0}, 21474836}));

// The range applies to the sum before the division: 2147483648 divided by 100 would fit easily,
// yet it throws. The second half does the same at the lower end.
TEST(ListTotal, ASumBeyondThe32BitRangeIsAnOverflow) {
    std::vector<FundItem> items(2);
    items[0].Points = std::numeric_limits<std::int32_t>::max();
    items[1].Points = 1;
    EXPECT_THROW(listTotal(ConstFundBank(items.data(), 2, "BadItems")), OverflowError);
    items[0].Points = std::numeric_limits<std::int32_t>::min();
    items[1].Points = -1;
    EXPECT_THROW(listTotal(ConstFundBank(items.data(), 2, "BadItems")), OverflowError);
}

}  // namespace
