// The worksheet functions and the formula language, on small sheets whose
// expected cell texts follow by hand from the published definitions:
//   LINEST   slope b = S(dx*dy)/S(dx^2) about the means; without constant
//            b = S(x*y)/S(x^2); a collinear x gets b = 0
//   FORECAST a + b*x with a = mean(y) - b*mean(x)
//   TREND    the line's value at the first new x
//   AVERAGE  the mean of the numbers
#include "sheet/grid.h"

#include <gtest/gtest.h>

#include <string>

using namespace vs::sheet;

namespace {

CellRef at(const std::string& name) {
    CellRef c{0, 0};
    std::size_t i = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
        c.col = c.col * 26 + (std::toupper(static_cast<unsigned char>(name[i++])) - 'A' + 1);
    c.row = std::stoi(name.substr(i));
    return c;
}

// "A1=1;B2='abc;C3=" types each entry into its cell.
void fill(Grid& g, const std::string& cells) {
    std::size_t start = 0;
    while (start < cells.size()) {
        auto end = cells.find(';', start);
        if (end == std::string::npos)
            end = cells.size();
        const std::string item = cells.substr(start, end - start);
        const auto eq = item.find('=');
        g.enter(at(item.substr(0, eq)), item.substr(eq + 1));
        start = end + 1;
    }
}

struct FormulaCase {
    const char* name;
    const char* cells;
    const char* formula;
    const char* expected;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.name << ": " << c.formula;
}

class Formulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Formulas, ShowTheExpectedText) {
    Grid g;
    fill(g, GetParam().cells);
    g.enter({20, 8}, GetParam().formula);
    EXPECT_EQ(g.display({20, 8}), GetParam().expected);
}

// x 1,2,3 (A4 holds 4) against y 30,40,50, and against y 2,4,7.
#define LINE "A1=1;A2=2;A3=3;A4=4;B1=30;B2=40;B3=50"
#define BENT "A1=1;A2=2;A3=3;A4=4;B1=2;B2=4;B3=7"
#define FLAT "A1=5;A2=5;A3=5;A4=9;B1=2;B2=4;B3=7"

INSTANTIATE_TEST_SUITE_P(
    Linest, Formulas,
    ::testing::Values(
        FormulaCase{"slope", LINE, "@Linest(B1:B3,A1:A3,A4)", "10"},
        FormulaCase{"constant by default", BENT, "@Linest(B1:B3,A1:A3)", "2.5"},
        FormulaCase{"x by default", BENT, "@LINEST(B1:B3)", "2.5"},
        FormulaCase{"constant flag non-zero", BENT, "@linest(B1:B3,A1:A3,A4)", "2.5"},
        FormulaCase{"negative flag", BENT, "@Linest(B1:B3,A1:A3,-1)", "2.5"},
        // (1*2 + 2*4 + 3*7) / (1 + 4 + 9) = 31/14
        FormulaCase{"through the origin", BENT, "@Linest(B1:B3,A1:A3,0)", "2.21428571428571"},
        FormulaCase{"empty flag cell", BENT, "@Linest(B1:B3,A1:A3,A9)", "2.21428571428571"},
        FormulaCase{"omitted x, no constant", BENT, "@Linest(B1:B3,,0)", "2.21428571428571"},
        FormulaCase{"text in y", LINE ";B2=abc", "@Linest(B1:B3,A1:A3,A4)", "#VALUE!"},
        FormulaCase{"empty cell in y", LINE ";B2=", "@Linest(B1:B3,A1:A3,A4)", "#VALUE!"},
        FormulaCase{"text in x", LINE ";A2='2", "@Linest(B1:B3,A1:A3,A4)", "#VALUE!"},
        FormulaCase{"text flag", LINE ";A5=yes", "@Linest(B1:B3,A1:A3,A5)", "#VALUE!"},
        FormulaCase{"sizes differ", LINE, "@Linest(B1:B3,A1:A4)", "#REF!"},
        FormulaCase{"shapes differ", LINE ";C1=1;D1=2;E1=3", "@Linest(B1:B3,C1:E1)", "#REF!"},
        FormulaCase{"collinear x", FLAT, "@Linest(B1:B3,A1:A3)", "0"},
        // 5*(2+4+7) / (3*25) = 13/15
        FormulaCase{"equal x through the origin", FLAT, "@Linest(B1:B3,A1:A3,0)",
                    "0.866666666666667"},
        FormulaCase{"zero x through the origin", BENT ";A1=0;A2=0;A3=0", "@Linest(B1:B3,A1:A3,0)",
                    "0"},
        FormulaCase{"error in y", LINE ";B2=@1/0", "@Linest(B1:B3,A1:A3,A4)", "#DIV/0!"},
        FormulaCase{"error as flag", LINE ";A5=@Nope()", "@Linest(B1:B3,A1:A3,A5)", "#NAME?"}));

INSTANTIATE_TEST_SUITE_P(
    Forecast, Formulas,
    ::testing::Values(
        FormulaCase{"next point", LINE, "@Forecast(4,B1:B3,A1:A3)", "60"},
        FormulaCase{"x from a cell", LINE, "@Forecast(A4,B1:B3,A1:A3)", "60"},
        FormulaCase{"empty x reads 0", LINE, "@Forecast(A9,B1:B3,A1:A3)", "20"},
        FormulaCase{"text x", LINE ";A5=abc", "@Forecast(A5,B1:B3,A1:A3)", "#VALUE!"},
        FormulaCase{"error x", LINE ";A5=@1/0", "@Forecast(A5,B1:B3,A1:A3)", "#DIV/0!"},
        FormulaCase{"several cells as x", LINE, "@Forecast(A1:A2,B1:B3,A1:A3)", "#VALUE!"},
        // Pairs (1,30) and (3,46) are left: slope 8, 30 + 8*3 = 54.
        FormulaCase{"text pair dropped", LINE ";B2=x;B3=46", "@Forecast(4,B1:B3,A1:A3)", "54"},
        FormulaCase{"empty pair dropped", LINE ";B2=;B3=46", "@Forecast(4,B1:B3,A1:A3)", "54"},
        FormulaCase{"text x pair dropped", LINE ";A2=two;B3=46", "@Forecast(4,B1:B3,A1:A3)", "54"},
        FormulaCase{"sizes differ", LINE, "@Forecast(4,B1:B3,A1:A4)", "#N/A"},
        FormulaCase{"no pair left", "B1=a;B2=b;A1=1;A2=2", "@Forecast(4,B1:B2,A1:A2)", "#N/A"},
        FormulaCase{"no spread in x", FLAT, "@Forecast(4,B1:B3,A1:A3)", "#DIV/0!"},
        FormulaCase{"one pair left", LINE ";B2=x;B3=", "@Forecast(4,B1:B3,A1:A3)", "#DIV/0!"},
        FormulaCase{"error in y", LINE ";B3=@Nope()", "@Forecast(4,B1:B3,A1:A3)", "#NAME?"},
        // Prices close together keep their digits: mean 1.2352, slope
        // 0.0008 per step, 1.2352 + 0.0008*2 = 1.2368.
        FormulaCase{"four-decimal prices", "A1=1;A2=2;A3=3;C1=1.2345;C2=1.2350;C3=1.2361",
                    "@Forecast(4,C1:C3,A1:A3)", "1.2368"}));

INSTANTIATE_TEST_SUITE_P(
    Trend, Formulas,
    ::testing::Values(
        // mean(y) = 13/3, slope 2.5, mean(x) = 2: 13/3 - 2.5 at x = 1.
        FormulaCase{"first new x", BENT, "@Trend(B1:B3,A1:A3,A1:A4)", "1.83333333333333"},
        FormulaCase{"single new x", BENT, "@Trend(B1:B3,A1:A3,A4)", "9.33333333333333"},
        FormulaCase{"new x by default", BENT, "@Trend(B1:B3)", "1.83333333333333"},
        FormulaCase{"through the origin", BENT, "@Trend(B1:B3,A1:A3,A4,0)", "8.85714285714286"},
        FormulaCase{"collinear x gives the mean", FLAT, "@Trend(B1:B3,A1:A3,A4)",
                    "4.33333333333333"},
        FormulaCase{"text new x", BENT ";A5=x", "@Trend(B1:B3,A1:A3,A4:A5)", "#VALUE!"},
        FormulaCase{"empty new x", BENT, "@Trend(B1:B3,A1:A3,A4:A5)", "#VALUE!"},
        FormulaCase{"text in y", BENT ";B1=x", "@Trend(B1:B3,A1:A3,A1:A4)", "#VALUE!"},
        FormulaCase{"empty cell in x", BENT ";A3=", "@Trend(B1:B3,A1:A3,A1:A4)", "#VALUE!"},
        FormulaCase{"sizes differ", BENT, "@Trend(B1:B3,A1:A4,A1:A4)", "#REF!"},
        // (1.2345 + 1.2350 + 1.2361)/3 - 0.0008 at the first step.
        FormulaCase{"four-decimal prices", "A1=1;A2=2;A3=3;C1=1.2345;C2=1.2350;C3=1.2361",
                    "@Trend(C1:C3,A1:A3,A1:A3)", "1.2344"}));

INSTANTIATE_TEST_SUITE_P(
    Average, Formulas,
    ::testing::Values(
        FormulaCase{"mean", LINE, "@Average(B1:B3)", "40"},
        FormulaCase{"texts and empty cells ignored", "B1=1;B2=x;B3=2", "@Average(B1:B4)", "1.5"},
        FormulaCase{"no numbers", "B1=x;B2='1", "@Average(B1:B3)", "#DIV/0!"},
        FormulaCase{"values and ranges", LINE, "@Average(B1:B3,10)", "32.5"},
        FormulaCase{"error passes on", LINE ";B2=@1/0", "@Average(B1:B3)", "#DIV/0!"},
        FormulaCase{"four-decimal prices", "C1=1.2345;C2=1.2350;C3=1.2361", "@Average(C1:C3)",
                    "1.2352"},
        // An omitted argument is a 0 that counts: 120/4, 4/2, 0/2.
        FormulaCase{"omitted argument counts 0", LINE, "@Average(B1:B3,)", "30"},
        FormulaCase{"omitted first argument", "", "@Average(,4)", "2"},
        FormulaCase{"only omitted arguments", "", "@Average(,)", "0"},
        // A text in a reference is passed over even when it reads as a
        // number; one given through an operator is that number; a bare
        // word is a name the sheet does not know.
        FormulaCase{"text in a single cell passed over", "B1=4;B2='5", "@Average(B1,B2)", "4"},
        FormulaCase{"text only in a single cell", "B2=x", "@Average(B2)", "#DIV/0!"},
        FormulaCase{"number text given through an operator", "B1=4;B2='5", "@Average(B1,B2*1)",
                    "4.5"},
        FormulaCase{"other text given through an operator", "B1=4;B2=x", "@Average(B1,B2*1)",
                    "#VALUE!"},
        FormulaCase{"bare word", "B1=4", "@Average(B1,abc)", "#NAME?"}));

// x far from the origin with a small spread: 1E+15 plus 1/8, 2/8 and 3/8
// (each exact in binary; a plain sum of them is not), y the four-decimal
// prices. Mean x 1E+15 + 1/4, slope 0.0008 per 1/8, so at 1E+15 + 1/2 the
// line is 1.2352 + 0.0064*(1/4) = 1.2368. Only a mean corrected for the sum's
// rounding and a line taken about the means keep these digits.
#define FAR                                                                   \
    "A1=1000000000000000.125;A2=1000000000000000.25;A3=1000000000000000.375;" \
    "A4=1000000000000000.5;B1=1.2345;B2=1.2350;B3=1.2361"

INSTANTIATE_TEST_SUITE_P(
    FarFromTheOrigin, Formulas,
    ::testing::Values(FormulaCase{"forecast", FAR, "@Forecast(A4,B1:B3,A1:A3)", "1.2368"},
                      FormulaCase{"trend", FAR, "@Trend(B1:B3,A1:A3,A4)", "1.2368"},
                      FormulaCase{"trend at the mean", FAR ";A5=@Average(A1:A3)",
                                  "@Trend(B1:B3,A1:A3,A5)", "1.2352"}));

INSTANTIATE_TEST_SUITE_P(
    Language, Formulas,
    ::testing::Values(
        FormulaCase{"precedence", "", "@1+2*3", "7"},
        FormulaCase{"parentheses", "", "@(1+2)*3", "9"},
        FormulaCase{"unary minus", LINE, "@-B1*2", "-60"},
        FormulaCase{"number forms", "", "@2.5e1+.5-1E-1", "25.4"},
        FormulaCase{"blanks between tokens", LINE, "@ linest ( B1:B3 , A1:A3 ) + 1", "11"},
        FormulaCase{"equals sign", LINE, "=B1+B3", "80"},
        FormulaCase{"absolute references", LINE, "@$B$1+$A1+B$2", "71"},
        FormulaCase{"division by zero", LINE, "@B1/0", "#DIV/0!"},
        FormulaCase{"text in arithmetic", LINE ";A5=abc", "@B1+A5", "#VALUE!"},
        FormulaCase{"numeric text in arithmetic", "A6='5", "@A6+1", "6"},
        FormulaCase{"empty cell reads 0", "", "@B9+1", "1"},
        FormulaCase{"reference to an empty cell", "", "@B9", "0"},
        FormulaCase{"reference to a text", "B1=abc", "@B1", "abc"},
        FormulaCase{"single-cell range", LINE, "@B1:B1", "30"},
        FormulaCase{"range as a value", LINE, "@B1:B3", "#VALUE!"},
        FormulaCase{"range in arithmetic", LINE, "@B1:B3+1", "#VALUE!"},
        FormulaCase{"left error first", LINE ";B5=@Nope()", "@B5/0", "#NAME?"},
        FormulaCase{"unknown function", "", "@Sum(1)", "#NAME?"},
        FormulaCase{"unknown name", "", "@Foo+1", "#NAME?"},
        FormulaCase{"beyond the sheet", "", "@IW1", "#NAME?"},
        FormulaCase{"last cell", "", "@IV65536+2", "2"},
        FormulaCase{"overflow", "", "@1E308*10", "#NUM!"},
        FormulaCase{"unclosed call", LINE, "@Linest(B1:B3", "#VALUE!"},
        FormulaCase{"too few arguments", "", "@Forecast(1,2)", "#VALUE!"},
        FormulaCase{"too many arguments", LINE, "@Linest(B1:B3,A1:A3,1,0,1)", "#VALUE!"},
        FormulaCase{"nothing after the sign", "", "@", "#VALUE!"},
        FormulaCase{"trailing operator", "", "@1+", "#VALUE!"},
        FormulaCase{"many operands waiting at once", "",
                    "@1+(2+(3+(4+(5+(6+(7+(8+(9+(10+Average(1,2,3,4,5,6,7,8,9,10,11))))))))))",
                    "61"}));

// The line y = 2x + 1 through many more points than a short range has: the
// functions give what they give on three of them.
TEST(LongRanges, GiveWhatShortRangesGive) {
    for (const int rows : {3, 40}) {
        Grid g;
        for (int x = 1; x <= rows; ++x) {
            g.enter({x, 1}, std::to_string(x));
            g.enter({x, 2}, std::to_string(2 * x + 1));
        }
        const std::string n = std::to_string(rows);
        const auto shown = [&](const std::string& formula) {
            g.enter({1, 5}, formula);
            return g.display({1, 5});
        };
        EXPECT_EQ(shown("@Linest(B1:B" + n + ",A1:A" + n + ")"), "2") << rows;
        // Through the origin: 2 + S(x) / S(x^2).
        EXPECT_EQ(shown("@Linest(B1:B" + n + ",A1:A" + n + ",0)"),
                  rows == 3 ? "2.42857142857143" : "2.03703703703704")
            << rows;
        EXPECT_EQ(shown("@Trend(B1:B" + n + ",A1:A" + n + ",A1)"), "3") << rows;
        EXPECT_EQ(shown("@Forecast(0,B1:B" + n + ",A1:A" + n + ")"), "1") << rows;
        EXPECT_EQ(shown("@Average(A1:A" + n + ",A1:A" + n + ")"), rows == 3 ? "2" : "20.5") << rows;
    }
}

}  // namespace
