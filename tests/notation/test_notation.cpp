// What the spreadsheet program and the rest of the program share: the digit
// grouping and the cell names.
#include "notation/cellref.h"
#include "notation/grouping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vs::notation;

namespace {

// One part of a number as written, and the digits it should yield with its commas removed.
struct GroupingCase {
    const char* part;
    const char* digits;  // nullptr: the rule refuses the part
};

class DigitGrouping : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(DigitGrouping, AllowsACommaOnlyBetweenGroupsOfThree) {
    // The text starts non-empty to show that digits are appended after what is there, and that a
    // refused part leaves it untouched.
    std::string out = "-";
    const bool ok = appendGroupedDigits(GetParam().part, out);
    // Has to end the test on a mismatch: the next line would otherwise build a string from a null
    // pointer when a part is wrongly accepted.
    ASSERT_EQ(ok, GetParam().digits != nullptr) << GetParam().part;
    EXPECT_EQ(out, ok ? std::string("-") + GetParam().digits : "-") << GetParam().part;
}

// Without commas any length passes, even none. With commas, one to three digits come first and
// exactly three follow each comma, so "1234,567" and "1,234," are both refused.
INSTANTIATE_TEST_SUITE_P(
    Parts, DigitGrouping,
    ::testing::Values(GroupingCase{"", ""}, GroupingCase{"7", "7"},
                      GroupingCase{"1234567", "1234567"}, GroupingCase{"1,234", "1234"},
                      GroupingCase{"12,345,678", "12345678"}, GroupingCase{"123,456", "123456"},
                      GroupingCase{"0,000", "0000"}, GroupingCase{"1,6", nullptr},
                      GroupingCase{"12,34", nullptr}, GroupingCase{"1,2345", nullptr},
                      GroupingCase{"1234,567", nullptr}, GroupingCase{"1,234,56", nullptr},
                      GroupingCase{",123", nullptr}, GroupingCase{"1,,234", nullptr},
                      GroupingCase{"1,234,", nullptr}, GroupingCase{",", nullptr}));

struct ItemCase {
    const char* item;
    std::optional<CellRef> cell;
};

class CellItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(CellItem, NamesACellOfTheSheetInRowAndColumnNotation) {
    const auto got = parseItem(GetParam().item);
    // Stops before the optional is read when just one side holds a cell.
    ASSERT_EQ(got.has_value(), GetParam().cell.has_value()) << GetParam().item;
    if (got) {
        EXPECT_EQ(*got, *GetParam().cell) << GetParam().item;
        // Compares cells, not texts, since writing normalises: "R007C2" comes back as "R7C2".
        EXPECT_EQ(parseItem(itemText(*got)), got);
    }
}

// Rows and columns count from 1, up to 65536 and 256, and each limit is tried with the number just
// past it. Small letters and leading zeros are accepted, a trailing blank is not.
INSTANTIATE_TEST_SUITE_P(
    Items, CellItem,
    ::testing::Values(ItemCase{"R4C3", CellRef{4, 3}}, ItemCase{"r1c1", CellRef{1, 1}},
                      ItemCase{"R65536C256", CellRef{kMaxRow, kMaxCol}},
                      ItemCase{"R007C2", CellRef{7, 2}}, ItemCase{"R0C1", std::nullopt},
                      ItemCase{"R1C0", std::nullopt}, ItemCase{"R65537C1", std::nullopt},
                      ItemCase{"R1C257", std::nullopt}, ItemCase{"R99999999C1", std::nullopt},
                      ItemCase{"R-1C1", std::nullopt}, ItemCase{"R1", std::nullopt},
                      ItemCase{"C1", std::nullopt}, ItemCase{"R1C1 ", std::nullopt},
                      ItemCase{"A1", std::nullopt}, ItemCase{"", std::nullopt},
                      ItemCase{"garbage", std::nullopt}));

TEST(CellItem, WritesRowThenColumn) {
    // Two different numbers, so that swapping row and column would fail.
    EXPECT_EQ(itemText(CellRef{12, 3}), "R12C3");
}

}  // namespace
