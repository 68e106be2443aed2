// The sheet's number forms: what a typed entry reads as, and how a number
// shows.
#include "sheet/grid.h"
#include "sheet/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace vs::sheet;

namespace {

struct GeneralCase {
    double value;
    const char* text;
};

class GeneralText : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralText, ShowsFifteenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(generalText(GetParam().value), GetParam().text);
}

// The exponent form is chosen after the rounding to 15 digits: 999999999999999.9 rounds up to
// sixteen digits and shows as 1E+15, while 99999999999999.99 rounds to 100000000000000, which
// still fits in fifteen and stays plain. On the small side 1e-9 is written out, but 1.25e-10 takes
// the exponent.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GeneralText,
    ::testing::Values(
        GeneralCase{0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{10, "10"}, GeneralCase{-60, "-60"},
        GeneralCase{1234567, "1234567"}, GeneralCase{0.1 + 0.2, "0.3"},
        GeneralCase{1.2345 + 0.0012, "1.2357"}, GeneralCase{1.2345 - 0.0012, "1.2333"},
        GeneralCase{2.0 / 3, "0.666666666666667"}, GeneralCase{31.0 / 14, "2.21428571428571"},
        GeneralCase{0.00008, "0.00008"}, GeneralCase{-0.0012, "-0.0012"},
        GeneralCase{123456789012345.0, "123456789012345"}, GeneralCase{1e15, "1E+15"},
        GeneralCase{1.5e20, "1.5E+20"}, GeneralCase{1e-9, "0.000000001"},
        GeneralCase{1.25e-10, "1.25E-10"}, GeneralCase{-2.5e-12, "-2.5E-12"},
        GeneralCase{999999999999999.9, "1E+15"},
        GeneralCase{0.1234567890123456, "0.123456789012346"},
        // Digits past the 15th round the 15th, carrying over.
        GeneralCase{0.9999999999999999, "1"}, GeneralCase{123456789012345.6, "123456789012346"},
        GeneralCase{99999999999999.99, "100000000000000"},
        // Below the smallest normal double, still 15 digits.
        GeneralCase{2.2250738585072014e-308, "2.2250738585072E-308"},
        GeneralCase{5e-324, "4.94065645841247E-324"}));

struct TypedCase {
    const char* entry;
    // std::nullopt marks an entry that must not read as a number.
    std::optional<double> number;
};

class TypedNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, ReadsTheFormsATypedNumberTakes) {
    const auto got = typedNumber(GetParam().entry);
    // A fatal check, so a mismatch ends the case here; past it both sides have a number or neither
    // has, and the comparison below can dereference the expected one.
    ASSERT_EQ(got.has_value(), GetParam().number.has_value()) << GetParam().entry;
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *GetParam().number) << GetParam().entry;
    }
}

// Commas count only as thousands separators: one to three digits, then groups of exactly three, so
// 12,345,678 reads but 12,34 and 1234,567 do not. The two ends of the range differ: 1e-400
// underflows to 0 and is still a number, while 1e400 overflows and is refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, TypedNumber,
    ::testing::Values(TypedCase{"1.2345", 1.2345}, TypedCase{"-1.5", -1.5}, TypedCase{"+7", 7},
                      TypedCase{" 12 ", 12}, TypedCase{"1,234.5", 1234.5},
                      TypedCase{"12,345,678", 12345678}, TypedCase{".5", 0.5}, TypedCase{"5.", 5},
                      TypedCase{"-.25", -0.25}, TypedCase{"1.5e3", 1500}, TypedCase{"1E-3", 0.001},
                      TypedCase{"2.e+2", 200}, TypedCase{"1e-400", 0}, TypedCase{"1,234", 1234},
                      // Not numbers: texts.
                      TypedCase{"", std::nullopt}, TypedCase{" ", std::nullopt},
                      TypedCase{".", std::nullopt}, TypedCase{"-", std::nullopt},
                      TypedCase{"1.2x", std::nullopt}, TypedCase{"12,34", std::nullopt},
                      TypedCase{"1,6", std::nullopt}, TypedCase{"1,2345", std::nullopt},
                      TypedCase{"1234,567", std::nullopt}, TypedCase{",123", std::nullopt},
                      TypedCase{"1,234,56", std::nullopt}, TypedCase{"1.234,5", std::nullopt},
                      TypedCase{"1e", std::nullopt}, TypedCase{"e5", std::nullopt},
                      TypedCase{"1e400", std::nullopt}, TypedCase{"50%", std::nullopt},
                      TypedCase{"1 2", std::nullopt}, TypedCase{"1.2.3", std::nullopt},
                      TypedCase{"--1", std::nullopt}));

TEST(GridEntry, AnEntryIsANumberATextAFormulaOrNothing) {
    Grid g;
    const CellRef a1{1, 1};
    g.enter(a1, "1,234.5");
    EXPECT_EQ(g.content(a1), Grid::Content::Number);
    EXPECT_EQ(g.display(a1), "1234.5");

    g.enter(a1, "1.2x");
    EXPECT_EQ(g.content(a1), Grid::Content::Text);
    EXPECT_EQ(g.display(a1), "1.2x");

    // A blank is a text of its own; the empty entry below is what clears the cell.
    g.enter(a1, " ");
    EXPECT_EQ(g.content(a1), Grid::Content::Text);
    EXPECT_EQ(g.display(a1), " ");

    // The text prefix keeps the rest as typed, number or formula alike.
    g.enter(a1, "'1.5");
    EXPECT_EQ(g.content(a1), Grid::Content::Text);
    EXPECT_EQ(g.display(a1), "1.5");
    g.enter(a1, "'@Linest(B1:B3)");
    EXPECT_EQ(g.display(a1), "@Linest(B1:B3)");
    // One apostrophe is taken off as the prefix and the second belongs to the text.
    g.enter(a1, "''x");
    EXPECT_EQ(g.display(a1), "'x");

    g.enter(a1, "@1+2");
    EXPECT_EQ(g.content(a1), Grid::Content::Formula);
    EXPECT_EQ(g.display(a1), "3");
    // Both @ and = open a formula, and display gives its result, not its source.
    g.enter(a1, "=2*3");
    EXPECT_EQ(g.display(a1), "6");

    g.enter(a1, "");
    EXPECT_EQ(g.content(a1), Grid::Content::Empty);
    EXPECT_EQ(g.display(a1), "");
}

TEST(GridEntry, FormulasFollowTheCellsTheyReadAndCircularOnesShowZero) {
    Grid g;
    // References are row first, column second: {2, 1} is A2, the cell under A1.
    g.enter({1, 1}, "2");
    g.enter({2, 1}, "@A1*10");
    EXPECT_EQ(g.display({2, 1}), "20");
    // A2 is not entered again; its 30 has to come from the new A1, 3 times 10.
    g.enter({1, 1}, "3");
    EXPECT_EQ(g.display({2, 1}), "30");

    // A3 and A4 read each other and form the circle; A5 reads A3 from outside it.
    g.enter({3, 1}, "@A4+1");
    g.enter({4, 1}, "@A3+1");
    g.enter({5, 1}, "@A3+1");
    // A5 is asked first, before either circular cell has been shown, and counts A3 as 0: 0 + 1
    // gives 1.
    EXPECT_EQ(g.display({5, 1}), "1");
    EXPECT_EQ(g.display({3, 1}), "0");
    EXPECT_EQ(g.display({4, 1}), "0");
}

}  // namespace
