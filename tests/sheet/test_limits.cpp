// The spreadsheet's limits: input far past what a spreadsheet takes shows
// #VALUE! or is refused, and is never followed into a stack overflow; what
// a sheet holds, not the size of a range, sets what the range costs. The
// deep cases lie well past the depths at which a recursive reader dies.
#include "sheet/grid.h"
#include "sheet/interpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace vs::sheet;

namespace {

std::string repeat(std::string_view s, int n) {
    std::string out;
    out.reserve(s.size() * std::size_t(n));
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

// ------------------------------------------------------------ formulas

struct LimitCase {
    const char* name;
    std::string formula;
    const char* expected;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class FormulaLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FormulaLimits, ShowTheValueOrValueError) {
    Grid g;
    g.enter({1, 1}, GetParam().formula);
    EXPECT_EQ(g.display({1, 1}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Deep, FormulaLimits,
    ::testing::Values(
        LimitCase{"64 parentheses", "@" + repeat("(", 64) + "1" + repeat(")", 64), "1"},
        LimitCase{"65 parentheses", "@" + repeat("(", 65) + "1" + repeat(")", 65), "#VALUE!"},
        LimitCase{"100,000 parentheses", "@" + repeat("(", 100000) + "1" + repeat(")", 100000),
                  "#VALUE!"},
        LimitCase{"64 calls", "@" + repeat("Average(", 64) + "2" + repeat(")", 64), "2"},
        LimitCase{"65 calls", "@" + repeat("Average(", 65) + "2" + repeat(")", 65), "#VALUE!"},
        LimitCase{"calls and parentheses count together",
                  "@" + repeat("Average((", 32) + "3" + repeat("))", 32), "3"},
        LimitCase{"one level more", "@(" + repeat("Average((", 32) + "3" + repeat("))", 32) + ")",
                  "#VALUE!"},
        LimitCase{"100,000 calls", "@" + repeat("Average(", 100000) + "2" + repeat(")", 100000),
                  "#VALUE!"},
        // 1-(1-(...(1))): each level waits for the one inside.
        LimitCase{"nested right operands", "@" + repeat("1-(", 64) + "1" + repeat(")", 64), "1"},
        LimitCase{"unknown function deep inside", "@" + repeat("Nope(", 64) + repeat(")", 64),
                  "#NAME?"}));

INSTANTIATE_TEST_SUITE_P(
    Long, FormulaLimits,
    ::testing::Values(
        // The longest formula: 8,192 characters after the sign.
        LimitCase{"4,096 terms", "@1" + repeat("+1", 4095) + " ", "4096"},
        LimitCase{"one character more", "@1" + repeat("+1", 4095) + "  ", "#VALUE!"},
        LimitCase{"10,000 terms", "@1" + repeat("+1", 9999), "#VALUE!"},
        LimitCase{"4,096 factors", "@2" + repeat("*1", 4095), "2"},
        LimitCase{"mixed operators", "@1" + repeat("-2*3/3+2", 1000), "1"},
        LimitCase{"8,190 minus signs", "@" + repeat("-", 8190) + "1", "1"},
        LimitCase{"8,191 minus signs", "@" + repeat("-", 8191) + "1", "-1"},
        LimitCase{"signs of both kinds", "@" + repeat("-+", 4095) + "-2", "2"},
        LimitCase{"50,000 minus signs", "@" + repeat("-", 50000) + "1", "#VALUE!"}));

// ------------------------------------------------------- reference chains

// Cell k of a chain, down column A and on into B.
CellRef chainCell(int k) {
    return {k % kMaxRow + 1, k / kMaxRow + 1};
}
std::string cellName(CellRef c) {
    return std::string(1, char('A' + c.col - 1)) + std::to_string(c.row);
}

// `formulas` cells each reading the next one by `link` ("%" stands for the
// next cell), the last of which holds 0.
void chain(Grid& g, int formulas, std::string_view link = "@%+1") {
    for (int k = 0; k < formulas; ++k) {
        std::string formula;
        for (const char c : link)
            formula += c == '%' ? cellName(chainCell(k + 1)) : std::string(1, c);
        g.enter(chainCell(k), formula);
    }
    g.enter(chainCell(formulas), "0");
}

struct ChainCase {
    const char* link;
    const char* top;  // what the first cell shows
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.link;
}

class ChainLinks : public ::testing::TestWithParam<ChainCase> {};

// However a formula reads the next cell, the limit is the same.
TEST_P(ChainLinks, AreFollowedUpToTheLimitAndNoFurther) {
    Grid within;
    chain(within, int(Grid::kMaxChain), GetParam().link);
    EXPECT_EQ(within.display({1, 1}), GetParam().top);
    Grid past;
    chain(past, int(Grid::kMaxChain) + 1, GetParam().link);
    EXPECT_EQ(past.display({1, 1}), "#VALUE!");
}

INSTANTIATE_TEST_SUITE_P(
    Functions, ChainLinks,
    ::testing::Values(ChainCase{"@%", "0"}, ChainCase{"@-%", "0"}, ChainCase{"@((%))*1+1", "1024"},
                      ChainCase{"@Average(%)+1", "1024"}, ChainCase{"@Trend(%)+1", "1024"},
                      ChainCase{"@Linest(%,%)", "0"}, ChainCase{"@Trend(%,%,%,0)+1", "1024"},
                      ChainCase{"@Forecast(1,%,%)", "#DIV/0!"},
                      ChainCase{"@Forecast(%,IV1:IV2,IV1:IV2)", "#N/A"},
                      ChainCase{"@Average(%:IV65536)", "0"}));

TEST(ReferenceChains, AreFollowedUpToTheLimit) {
    Grid g;
    chain(g, int(Grid::kMaxChain));
    EXPECT_EQ(g.display({1, 1}), "1024");
}

TEST(ReferenceChains, PastTheLimitTheCellsOfTheChainShowValueError) {
    Grid g;
    chain(g, int(Grid::kMaxChain) + 1);
    EXPECT_EQ(g.display({1, 1}), "#VALUE!");
    EXPECT_EQ(g.display(chainCell(1)), "#VALUE!");
    EXPECT_EQ(g.display(chainCell(int(Grid::kMaxChain))), "#VALUE!");
    // Cut short, the chain is followed again.
    g.enter(chainCell(500), "7");
    EXPECT_EQ(g.display({1, 1}), "507");
}

TEST(ReferenceChains, AChainOf100000CellsEndsInValueError) {
    Grid g;
    chain(g, 100000);
    EXPECT_EQ(g.display({1, 1}), "#VALUE!");
    EXPECT_EQ(g.display(chainCell(99999)), "1");
}

TEST(ReferenceChains, ACircularReferenceWithinTheLimitStillShowsZero) {
    Grid g;
    chain(g, 1000);
    g.enter(chainCell(1000), "@A1+1");
    EXPECT_EQ(g.display({1, 1}), "0");
    EXPECT_EQ(g.display(chainCell(999)), "0");
}

TEST(ReferenceChains, ACircularReferenceIsFoundFromWhatAFormulaRefersTo) {
    Grid g;
    // LINEST stops at the text in B1, but A1 refers to B3, which reads A1.
    g.enter({1, 2}, "x");
    g.enter({3, 2}, "@A1*2");
    g.enter({1, 1}, "@Linest(B1:B3)");
    EXPECT_EQ(g.display({1, 1}), "0");
    EXPECT_EQ(g.display({3, 2}), "0");
    g.enter({3, 2}, "2");
    EXPECT_EQ(g.display({1, 1}), "#VALUE!");
}

// ------------------------------------------------------------------ ranges

// A grid that counts the cells a formula reads, one by one or walking.
class CountingCells : public CellSource {
public:
    explicit CountingCells(Grid& g) : m_grid(g) {}
    const Value& valueAt(CellRef c) override {
        ++reads;
        return m_grid.valueAt(c);
    }
    void forEachStored(const Range& r, CellVisitor visit) override {
        m_grid.forEachStored(r, [&](int position, const Value& v) {
            ++reads;
            return visit(position, v);
        });
    }
    long reads = 0;

private:
    Grid& m_grid;
};

struct RangeCase {
    const char* formula;
    const char* expected;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.formula;
}

class WholeSheetRanges : public ::testing::TestWithParam<RangeCase> {};

// Three numbers, a text and a formula on a sheet of 16.7 million cells.
TEST_P(WholeSheetRanges, ReadOnlyTheCellsTheSheetHolds) {
    Grid g;
    g.enter({2, 1}, "1");
    g.enter({3, 2}, "2");
    g.enter({kMaxRow, kMaxCol}, "6");
    g.enter({5, 3}, "x");
    g.enter({1, 1}, "@Average(A2:IV65536)");
    CountingCells cells(g);
    EXPECT_EQ(Formula::parse(GetParam().formula).evaluate(cells).display(), GetParam().expected);
    EXPECT_LT(cells.reads, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, WholeSheetRanges,
    ::testing::Values(
        RangeCase{"Average(A2:IV65536)", "3"},
        RangeCase{"Average(A1:IV65536)+Average(A2:IV65536,A1:IV65536,A2:IV65536,A1:IV65536)", "6"},
        // The pairs (1,1), (2,2), (6,6): the line y = x.
        RangeCase{"Forecast(10,A2:IV65536,A2:IV65536)", "10"},
        RangeCase{"Forecast(1,A2:IV65535,A3:IV65536)", "#N/A"},  // no pair of numbers
        RangeCase{"Linest(A2:IV65536)", "#VALUE!"},              // empty cells
        RangeCase{"Trend(A2:IV65536,A2:IV65536,A2:IV65536)", "#VALUE!"}));

TEST(StoredCells, AreFoundRowByRowInsideARange) {
    Grid g;
    for (const CellRef c : {CellRef{1, 1}, CellRef{1, 3}, CellRef{1, 5}, CellRef{2, 2},
                            CellRef{3, 4}, CellRef{5, 1}, CellRef{5, 256}})
        g.enter(c, "1");
    const auto walk = [&](Range r) {
        std::vector<int> found;
        g.forEachStored(r, [&](int position, const Value&) {
            found.push_back(position);
            return true;
        });
        return found;
    };
    EXPECT_EQ(walk({{1, 2}, {3, 4}}), (std::vector<int>{1, 3, 8}));  // C1, B2, D3
    EXPECT_EQ(walk({{4, 1}, {kMaxRow, kMaxCol}}), (std::vector<int>{256, 511}));
    EXPECT_EQ(walk({{5, 2}, {5, 255}}), std::vector<int>{});
    EXPECT_EQ(walk({{1, 1}, {1, 1}}), std::vector<int>{0});
    // A walk ends when told.
    std::vector<int> first;
    g.forEachStored({{1, 1}, {5, 5}}, [&](int position, const Value&) {
        first.push_back(position);
        return first.size() < 2;
    });
    EXPECT_EQ(first, (std::vector<int>{0, 2}));
}

// Typed bottom up and right to left, cleared and typed again, turned from
// formulas into numbers and back: the cells are found in order all the same.
TEST(StoredCells, StayInOrderWhateverOrderTheyAreTypedAndClearedIn) {
    Grid g;
    for (int row = 40; row >= 1; --row) {
        for (int col = 5; col >= 1; --col) g.enter({row, col}, std::to_string(row * 10 + col));
    }
    for (int row = 1; row <= 40; row += 3) g.clear({row, 3});
    g.clear({70, 1});  // never written
    g.enter({2, 3}, "@A2+1");
    g.enter({4, 3}, "@B4*2");
    g.enter({4, 3}, "7");
    g.enter({5, 3}, "@C2+C4");
    g.enter({2, 3}, "");
    g.enter({2, 3}, "@A2+1");
    std::vector<int> found;
    g.forEachStored({{1, 2}, {5, 4}}, [&](int position, const Value&) {
        found.push_back(position);
        return true;
    });
    // B1:D5 without C1, which was cleared; C4 was cleared and typed again.
    EXPECT_EQ(found, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(g.display({5, 3}), "29");  // 21 + 1 + 7
    EXPECT_EQ(g.content({4, 3}), Grid::Content::Number);
    EXPECT_EQ(g.content({7, 3}), Grid::Content::Empty);
    g.enter({1, 1}, "@Average(A1:E40)");
    EXPECT_EQ(g.display({1, 1}), "0");  // it reads itself
    g.enter({50, 1}, "@Average(A2:A40)");
    EXPECT_EQ(g.display({50, 1}), "211");
}

// -------------------------------------------------------------------- keys

TEST(KeyLimits, ModifierRunsOfAnyLengthHoldTheirModifiers) {
    auto s = parseKeys(std::string(1000000, '+') + "a");
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->size(), 1u);
    EXPECT_TRUE((*s)[0].shift);
    EXPECT_EQ((*s)[0].ch(), "a");

    s = parseKeys(repeat("+^%", 300000) + "x%(" + std::string(500000, '^') + "b)");
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->size(), 2u);
    EXPECT_TRUE((*s)[0].shift && (*s)[0].ctrl && (*s)[0].alt);
    EXPECT_TRUE(!(*s)[1].shift && (*s)[1].ctrl && (*s)[1].alt);
    EXPECT_FALSE(parseKeys(std::string(1000000, '%')).has_value());
}

struct PressCase {
    const char* keys;
    std::uint64_t limit;
    std::vector<std::uint32_t> counts;  // of the strokes read
    bool cut;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.keys << " up to " << c.limit;
}

class PressLimit : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressLimit, ReadsTheStrokesUpToTheLimit) {
    const auto p = vs::notation::parseKeysUpTo(GetParam().keys, GetParam().limit);
    ASSERT_TRUE(p.has_value());
    std::vector<std::uint32_t> counts;
    for (const Stroke& s : p->strokes) counts.push_back(s.count);
    EXPECT_EQ(counts, GetParam().counts);
    EXPECT_EQ(p->cut, GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressLimit,
    ::testing::Values(PressCase{"abc", 3, {1, 1, 1}, false}, PressCase{"ab", 3, {1, 1}, false},
                      PressCase{"{a 5}bc", 6, {5, 1}, true}, PressCase{"{x 9}", 4, {4}, true},
                      PressCase{"+(abc)d", 2, {1, 1}, true}, PressCase{"+(ab)", 2, {1, 1}, false},
                      PressCase{"ab{UP", 2, {1, 1}, true},  // the fault is past the limit
                      PressCase{"{UP 0}a", 1, {1}, false}));

TEST(KeyLimits, AFaultBeforeTheLimitRefusesTheWholeString) {
    std::string why;
    EXPECT_FALSE(vs::notation::parseKeysUpTo("a{UP", 5, &why).has_value());
    EXPECT_FALSE(why.empty());
}

TEST(KeyLimits, ALineOfMoreThanAMillionPressesIsCutWithARefusal) {
    Sheet sheet;
    // 655 million presses of Home, then an entry that is never typed.
    ASSERT_TRUE(sheet.type(repeat("{HOME 65535}", 10000) + "x{DOWN}"));
    EXPECT_EQ(sheet.grid().content({1, 1}), Grid::Content::Empty);
    const auto refusals = sheet.takeRefusals();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find("1000000"), std::string::npos) << refusals[0];
    EXPECT_TRUE(sheet.takeRefusals().empty());
    // The next string is typed as usual.
    ASSERT_TRUE(sheet.type("y{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), "y");
}

// ----------------------------------------------------------------- entries

TEST(EntryLimit, TheLongestEntryIsKeptAndALongerOneRefused) {
    Sheet sheet;
    const std::string longest(Interpreter::kMaxEntry, 'a');
    ASSERT_TRUE(sheet.type(longest + "{DOWN}old{DOWN}{UP}" + longest + "b{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), longest);
    EXPECT_EQ(sheet.display({2, 1}), "old");  // the cell keeps its content
    const auto refusals = sheet.takeRefusals();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find("R2C1"), std::string::npos) << refusals[0];
    EXPECT_EQ(sheet.window().cursor(), (CellRef{3, 1}));
}

TEST(EntryLimit, CountsCharactersNotBytes) {
    Sheet sheet;
    const std::string longest = repeat("é", int(Interpreter::kMaxEntry));
    ASSERT_TRUE(sheet.type(longest + "{DOWN}" + longest + "é{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), longest);
    EXPECT_EQ(sheet.grid().content({2, 1}), Grid::Content::Empty);
    EXPECT_EQ(sheet.takeRefusals().size(), 1u);
}

TEST(EntryLimit, BackspaceTakesCharactersBackBeforeTheLimit) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type(std::string(Interpreter::kMaxEntry, 'a') + "{BS}b{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), std::string(Interpreter::kMaxEntry - 1, 'a') + "b");
    EXPECT_TRUE(sheet.takeRefusals().empty());
}

TEST(EntryLimit, RepeatedKeysNeverBuildMoreThanTheLimit) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type("7{UP}"));
    for (int k = 0; k < 100; ++k) {
        ASSERT_TRUE(sheet.type("{a 65535}"));
        ASSERT_LE(sheet.window().entry().size(), 4 * Interpreter::kMaxEntry);
    }
    ASSERT_TRUE(sheet.type("{BS}{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), "7");
    EXPECT_EQ(sheet.takeRefusals().size(), 1u);
    // Escape drops a refused entry without a word; the next one is typed.
    ASSERT_TRUE(sheet.type("{UP}{a 40000}{ESC}8{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), "8");
    EXPECT_TRUE(sheet.takeRefusals().empty());
}

}  // namespace
