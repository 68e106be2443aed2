/*
 * Pins down how text becomes numbers and how numbers become text. Two readers are contrasted:
 * leadingNumber takes what it can from the front and falls back to 0, while the strict pair
 * accepts the entire text or fails. The other direction has plainText for unformatted digits and
 * formatNumber for patterns, with formatText joining strict reading to pattern output. Most cases
 * sit in value tables, so a new rule usually means a new row.
 */
#include "platform/errors.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace vs;
using namespace vs::num;

namespace {

// The text is UTF-8 and `expected` is the value of the longest numeric prefix, or 0 when there is
// none.
struct LeadingCase {
    const char* text;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// test output, instead of dumping the struct's bytes.
void PrintTo(const LeadingCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheLongestLeadingNumber) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Blanks are skipped even between digits, so " 1 2.5" reads as 12.5, but a comma ends the number,
// so "1,234.5" gives 1. An exponent without digits is dropped: "1e" is 1. A value too large for a
// double, such as 1e400, gives 0 rather than infinity.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumber,
    ::testing::Values(LeadingCase{"  -1.5e2x", -150}, LeadingCase{"1,234.5", 1},
                      LeadingCase{"75%", 75}, LeadingCase{" 1 2.5", 12.5},
                      LeadingCase{"#DIV/0!", 0}, LeadingCase{"1e", 1}, LeadingCase{"", 0},
                      LeadingCase{"abc", 0}, LeadingCase{"\t\n3", 3}, LeadingCase{"+4.25", 4.25},
                      LeadingCase{".5", 0.5}, LeadingCase{"1.2.3", 1.2}, LeadingCase{"1e400", 0},
                      LeadingCase{"1e-400", 0}, LeadingCase{"nan", 0}, LeadingCase{"0x10", 0},
                      LeadingCase{"-", 0}, LeadingCase{"2E+3", 2000}, LeadingCase{"1.2345", 1.2345},
                      // A tab is a blank wherever it stands.
                      LeadingCase{"1\t2.5", 12.5}, LeadingCase{"\t-\t1.5", -1.5},
                      LeadingCase{"2e\t3", 2000}, LeadingCase{"2\t.\t5", 2.5}));

// `expected` counts only when `ok` is true; rejected rows carry 0 as filler.
struct StrictCase {
    const char* text;
    bool ok;
    double expected;
};

void PrintTo(const StrictCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class StrictNumber : public ::testing::TestWithParam<StrictCase> {};

// Runs both strict readers on the same text: where tryStrictNumber returns no value, strictNumber
// must throw ConversionError, and where it returns one, both must agree.
TEST_P(StrictNumber, AcceptsOnlyWholeNumbers) {
    const auto& c = GetParam();
    const auto v = tryStrictNumber(QString::fromUtf8(c.text));
    ASSERT_EQ(v.has_value(), c.ok) << c.text;
    if (c.ok) {
        EXPECT_DOUBLE_EQ(*v, c.expected) << c.text;
        EXPECT_DOUBLE_EQ(strictNumber(QString::fromUtf8(c.text)), c.expected);
    } else {
        EXPECT_THROW(strictNumber(QString::fromUtf8(c.text)), ConversionError) << c.text;
    }
}

// Blanks are allowed around the number but not inside it, so "\t5\t" is 5 while "1\t5" fails.
// Overflow is a failure here, unlike in leadingNumber.
INSTANTIATE_TEST_SUITE_P(
    Table, StrictNumber,
    ::testing::Values(
        StrictCase{" 1,234.5 ", true, 1234.5}, StrictCase{"", false, 0},
        StrictCase{"1.2x", false, 0}, StrictCase{"50%", false, 0}, StrictCase{"-0.5", true, -0.5},
        StrictCase{"1,234,567", true, 1234567}, StrictCase{",5", false, 0},
        StrictCase{"1,", false, 0}, StrictCase{"1e3", true, 1000}, StrictCase{"1e", false, 0},
        StrictCase{"1e400", false, 0}, StrictCase{"nan", false, 0}, StrictCase{"inf", false, 0},
        StrictCase{"0x10", false, 0}, StrictCase{"   ", false, 0}, StrictCase{"5.", true, 5},
        StrictCase{".25", true, 0.25}, StrictCase{"1 2", false, 0}, StrictCase{"+7", true, 7},
        StrictCase{"12.5.1", false, 0}, StrictCase{"\t5\t", true, 5}, StrictCase{"1\t5", false, 0},
        // A tiny number underflows to 0, which is no failure.
        StrictCase{"1e-400", true, 0}, StrictCase{"-1e-400", true, 0},
        // "," only between groups of three, as the spreadsheet reads it.
        StrictCase{"1,234", true, 1234}, StrictCase{"12,345,678", true, 12345678},
        StrictCase{"-1,234.5e1", true, -12345}, StrictCase{"1,6", false, 0},
        StrictCase{"12,34", false, 0}, StrictCase{"1,2345", false, 0},
        StrictCase{"1234,567", false, 0}, StrictCase{"1,234,56", false, 0}));

// A tie goes to the even neighbour: 12.5 lies between 12 and 13 and gives 12, while 37.5 gives 38.
// formatNumber treats ties differently, turning 122.5 into 123 under "0".
TEST(WholeNumbers, RoundHalvesToEven) {
    EXPECT_EQ(toInt16(12.5), 12);
    EXPECT_EQ(toInt16(37.5), 38);
    EXPECT_EQ(toInt16(-2.5), -2);
    EXPECT_EQ(toInt16(-3.5), -4);
    EXPECT_EQ(toInt32(2.4999), 2);
    EXPECT_EQ(toInt32(100000.5), 100000);
}

// The limit applies to the rounded value: 32767.4 becomes 32767 and fits, but 32767.6 becomes
// 32768 and throws. NaN and infinity raise the same OverflowError.
TEST(WholeNumbers, RangeIsChecked) {
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_THROW(toInt16(32767.6), OverflowError);
    EXPECT_THROW(toInt16(-32769), OverflowError);
    EXPECT_THROW(toInt32(3e9), OverflowError);
    EXPECT_THROW(toInt32(NAN), OverflowError);
    EXPECT_THROW(toInt16(INFINITY), OverflowError);
}

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as about 0.30000000000000004 and prints as
// 0.3. Trailing zeros and the sign of negative zero are dropped, and no exponent appears even for
// 1e20 or 1.5e-7.
TEST(PlainText, FifteenSignificantDigitsFixedNotation) {
    EXPECT_EQ(plainText(0.1 + 0.2), "0.3");
    EXPECT_EQ(plainText(1.2345 + 0.0012), "1.2357");
    EXPECT_EQ(plainText(122.45), "122.45");
    EXPECT_EQ(plainText(-0.5), "-0.5");
    EXPECT_EQ(plainText(0.0), "0");
    EXPECT_EQ(plainText(-0.0), "0");
    EXPECT_EQ(plainText(100.0), "100");
    EXPECT_EQ(plainText(1e20), "100000000000000000000");
    EXPECT_EQ(plainText(1.5e-7), "0.00000015");
    EXPECT_EQ(plainText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(plainText(std::int64_t(-42)), "-42");
    EXPECT_THROW(plainText(INFINITY), NotFiniteError);
}

// `expected` is a std::string, not a pointer like `pattern`, because some rows build it at run
// time and a pointer into such a temporary would dangle.
struct FormatCase {
    double value;
    const char* pattern;
    std::string expected;
};

// n groups of three zeros, each behind a comma.
std::string zeroGroups(int n) {
    // Seven groups after "100" make 1 followed by 23 zeros, which is 1e23; 102 groups after "-90"
    // make -9 followed by 307 zeros.
    std::string s;
    for (int i = 0; i < n; ++i) s += ",000";
    return s;
}

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " under " << c.pattern;
}

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, RendersUnderThePattern) {
    const auto& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected)
        << c.value << " under " << c.pattern;
}

// Ties round away from zero on the decimal digits, so 2.675 gives 2.68 although the nearest double
// lies slightly below it. "#" places print no trailing zeros, and the point goes with them:
// 999.999 becomes "1,000". A value that rounds to zero loses its minus sign. Without commas in the
// pattern there is no grouping, and "##.##" does not cut 1234.5 to two whole digits.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumber,
    ::testing::Values(
        FormatCase{1234.5, "###,###,###.##", "1,234.5"},
        FormatCase{122.456, "###,###,###.##", "122.46"}, FormatCase{5, "###,###,###.##", "5"},
        FormatCase{0.5, "###,###,###.##", "0.5"}, FormatCase{2.675, "###,###,###.##", "2.68"},
        FormatCase{0, "###,###,###.####", "0"}, FormatCase{1.23456, "###,###,###.####", "1.2346"},
        FormatCase{1234567890123.0, "###,###,###", "1,234,567,890,123"},
        FormatCase{999.999, "###,###,###.##", "1,000"},
        FormatCase{-1234.5, "###,###,###.#", "-1,234.5"}, FormatCase{-0.001, "###,###,###.##", "0"},
        FormatCase{122.5, "0", "123"}, FormatCase{0.4, "0", "0"}, FormatCase{1234.5, "0", "1235"},
        FormatCase{45.678, "##.##", "45.68"}, FormatCase{1234.5, "##.##", "1234.5"},
        FormatCase{0.125, "###,###,###.##", "0.13"}));

// Every magnitude from its shortest decimal form: the digits a person typed,
// never the binary expansion, however large or small.
INSTANTIATE_TEST_SUITE_P(
    Limits, FormatNumber,
    ::testing::Values(FormatCase{1e15, "###,###,###", "1,000,000,000,000,000"},
                      FormatCase{1e17, "###,###,###", "100,000,000,000,000,000"},
                      FormatCase{1e21, "###,###,###.##", "1,000,000,000,000,000,000,000"},
                      FormatCase{1e21, "0", "1000000000000000000000"},
                      FormatCase{123456789012345678.0, "###,###,###", "123,456,789,012,345,680"},
                      FormatCase{1e23, "###,###,###.##", "100" + zeroGroups(7)},
                      FormatCase{9e307, "0", "9" + std::string(307, '0')},
                      FormatCase{-9e307, "###,###,###", "-90" + zeroGroups(102)},
                      FormatCase{1.7976931348623157e308, "0",
                                 "17976931348623157" + std::string(292, '0')},
                      FormatCase{std::numeric_limits<double>::min(), "###,###,###.####", "0"},
                      FormatCase{std::numeric_limits<double>::denorm_min(), "###,###,###.##", "0"},
                      FormatCase{-std::numeric_limits<double>::denorm_min(), "###,###,###.##", "0"},
                      FormatCase{0.00005, "###,###,###.####", "0.0001"},
                      FormatCase{0.00004999, "###,###,###.####", "0"},
                      FormatCase{9.99995, "###,###,###.####", "10"}));

// Text is reformatted only if it reads as a strict number. " 12 " therefore loses its blanks,
// while "1,6" stays as it is, since dropping its comma would turn it into 16. An empty pattern
// leaves even a valid number alone.
TEST(FormatText, NoNumberIsShownUnchanged) {
    EXPECT_EQ(formatText("abc", "###,###,###.##"), "abc");
    EXPECT_EQ(formatText("", "###,###,###.##"), "");
    EXPECT_EQ(formatText("1,234.567", "###,###,###.##"), "1,234.57");
    EXPECT_EQ(formatText(" 12 ", "###,###,###.##"), "12");
    EXPECT_EQ(formatText("1234.5", ""), "1234.5");
    // A decimal comma is no grouping: the price box keeps what it holds.
    EXPECT_EQ(formatText("1,2345", "###,###,###"), "1,2345");
    EXPECT_EQ(formatText("1,6", "###,###,###.#"), "1,6");
}

// The argument is the number of decimal places, each adding one "#" after the point; 0 leaves out
// the point as well. Both 5 and -1 break the precondition and throw.
TEST(PriceFormat, PatternPerDigitCount) {
    EXPECT_EQ(priceFormatPattern(0), "###,###,###");
    EXPECT_EQ(priceFormatPattern(1), "###,###,###.#");
    EXPECT_EQ(priceFormatPattern(4), "###,###,###.####");
    EXPECT_THROW(priceFormatPattern(5), PreconditionError);
    EXPECT_THROW(priceFormatPattern(-1), PreconditionError);
}

}  // namespace
