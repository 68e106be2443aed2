// The key strings of the technical, trend and economic estimates, typed as
// the analyses type them: every entry and formula lands in its cell and
// every result cell shows what the published definitions give (worked out
// by hand with exact decimals; a raw slope of prices may differ from the
// exact decimal in its last digits, as binary prices do, and is compared
// within a tolerance).
#include "economic/calculation.h"
#include "sheet/interpreter.h"
#include "sheet/scripts.h"

#include "platform/numbers.h"
#include "technical/techsheet.h"
#include "trend/calculation.h"

#include <gtest/gtest.h>

#include <QString>

#include <charconv>
#include <cmath>
#include <map>

using namespace vs::sheet;
using vs::test::Script;

namespace {

CellRef at(const std::string& name) {
    return {std::stoi(name.substr(1)), name[0] - 'A' + 1};
}

struct Expected {
    std::string text;
    bool approx = false;  // a slope: the same number to 12 digits
};

void expectCells(Sheet& sheet, const std::map<std::string, Expected>& cells) {
    for (const auto& [name, want] : cells) {
        const std::string got = sheet.display(at(name));
        if (!want.approx) {
            EXPECT_EQ(got, want.text) << name;
            continue;
        }
        double g = 0;
        double w = 0;
        std::from_chars(got.data(), got.data() + got.size(), g);
        std::from_chars(want.text.data(), want.text.data() + want.text.size(), w);
        EXPECT_NEAR(g, w, std::fabs(w) * 1e-12) << name << " shows " << got;
    }
}

// Only the listed cells hold something, each of the listed kind.
void expectLayout(Sheet& sheet, const std::map<std::string, Grid::Content>& layout) {
    for (int row = 1; row <= 12; ++row) {
        for (int col = 1; col <= 4; ++col) {
            const std::string name = std::string(1, char('A' + col - 1)) + std::to_string(row);
            const auto it = layout.find(name);
            const auto want = it == layout.end() ? Grid::Content::Empty : it->second;
            EXPECT_EQ(sheet.grid().content({row, col}), want) << name;
        }
    }
}

using C = Grid::Content;
using vs::tech::Direction;

// The technical sheet's six boxes: the first row (the last bottom for a
// rise, the last top for a fall), the last and the current values.
struct TechBoxes {
    std::string firstRsi, lastRsi, curRsi;        // B1, B2, B3
    std::string firstPrice, lastPrice, curPrice;  // C1, C2, C3
};

vs::tech::TechInputs windowBoxes(Direction d, const TechBoxes& b) {
    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    vs::tech::TechInputs in;
    (d == Direction::Up ? in.LastBtmRSI : in.LastTopRSI) = q(b.firstRsi);
    (d == Direction::Up ? in.LastBtmPrize : in.LastTopPrize) = q(b.firstPrice);
    in.LastRSI = q(b.lastRsi);
    in.CurRSI = q(b.curRsi);
    in.LastPrize = q(b.lastPrice);
    in.CurPrize = q(b.curPrice);
    return in;
}

// The key string the technical analysis types for these boxes.
std::string technicalKeys(Direction d, const TechBoxes& b) {
    const vs::SheetScript script = vs::tech::techSheetScript(d, windowBoxes(d, b));
    EXPECT_TRUE(script.isValid());
    return script.text().toStdString();
}

const TechBoxes kTechBoxes{"30", "40", "50", "1.2345", "1.2350", "1.2361"};
const std::string kTechKeys =
    "{HOME}+%OCH1{DOWN}2{DOWN}3{DOWN}4{DOWN}{RIGHT}{UP 4}+%OCH"
    "30{DOWN}40{DOWN}50{DOWN}{@}Linest{(}B1:B3{,}A1:A3{,}A4{)}{+}B3{DOWN}"
    "{RIGHT}{UP 4}+%OCH1.2345{DOWN}1.2350{DOWN}1.2361{DOWN}"
    "{@}Forecast{(}B4{,}C1:C3{,}B1:B3{)}{DOWN}"
    "{@}Linest{(}C1:C3{,}B1:B3{,}B4{)}{DOWN}"
    "{@}Trend{(}C1:C3{,}B1:B3{,}B1:B4{)}{DOWN}"
    "{@}Average{(}C1:C3{)}{DOWN}+%OCU{HOME}";

TEST(TechnicalScript, IsTheKeyStringOfTheEstimate) {
    EXPECT_EQ(technicalKeys(Direction::Up, kTechBoxes), kTechKeys);
    EXPECT_EQ(technicalKeys(Direction::Down, kTechBoxes), kTechKeys);
}

TEST(TechnicalScript, TheDirectionPicksTheFirstRow) {
    // Both turning points filled: a rise starts from the last bottom, a fall
    // from the last top; nothing else of the script changes.
    vs::tech::TechInputs in = windowBoxes(Direction::Up, kTechBoxes);
    in.LastTopRSI = QStringLiteral("70");
    in.LastTopPrize = QStringLiteral("1.2400");
    const std::string up = vs::tech::techSheetScript(Direction::Up, in).text().toStdString();
    const std::string down = vs::tech::techSheetScript(Direction::Down, in).text().toStdString();
    EXPECT_EQ(up, kTechKeys);
    std::string want = kTechKeys;
    want.replace(want.find("+%OCH30{DOWN}"), 13, "+%OCH70{DOWN}");
    want.replace(want.find("+%OCH1.2345{DOWN}"), 17, "+%OCH1.2400{DOWN}");
    EXPECT_EQ(down, want);
}

TEST(TechnicalScript, BoxTextsLandAsLiteralEntries) {
    // A price box text that looks like keys or a formula is typed so that
    // it stays one cell's text; an RSI box goes in as the number it reads.
    TechBoxes b = kTechBoxes;
    b.lastRsi = "@sum(1)";
    b.firstPrice = "@sum(1)";
    b.lastPrice = "{UP 3}+%FXN";
    Sheet sheet;
    ASSERT_TRUE(sheet.type(technicalKeys(Direction::Up, b)));
    EXPECT_FALSE(sheet.closed());
    EXPECT_EQ(sheet.grid().content({2, 2}), C::Number);
    EXPECT_EQ(sheet.grid().content({1, 3}), C::Text);
    expectCells(sheet,
                {{"B2", {"0"}}, {"C1", {"@sum(1)"}}, {"C2", {"{UP 3}+%FXN"}}, {"C5", {"#VALUE!"}}});
    EXPECT_EQ(sheet.grid().content({7, 3}), C::Formula);
}

TEST(TechnicalScript, ATabInABoxCannotBeTyped) {
    TechBoxes b = kTechBoxes;
    b.curPrice = "1.2\t361";
    EXPECT_FALSE(vs::tech::techSheetScript(Direction::Up, windowBoxes(Direction::Up, b)).isValid());
    // An RSI's tab is a blank its reading skips.
    b = kTechBoxes;
    b.curRsi = "5\t0";
    EXPECT_EQ(technicalKeys(Direction::Up, b), kTechKeys);
}

TEST(TechnicalScript, BuildsTheSheetCellByCell) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type(technicalKeys(Direction::Up, kTechBoxes)));
    expectLayout(sheet, {{"A1", C::Number},
                         {"A2", C::Number},
                         {"A3", C::Number},
                         {"A4", C::Number},
                         {"B1", C::Number},
                         {"B2", C::Number},
                         {"B3", C::Number},
                         {"B4", C::Formula},
                         {"C1", C::Number},
                         {"C2", C::Number},
                         {"C3", C::Number},
                         {"C4", C::Formula},
                         {"C5", C::Formula},
                         {"C6", C::Formula},
                         {"C7", C::Formula}});
    expectCells(sheet, {{"A1", {"1"}},
                        {"A4", {"4"}},
                        {"B1", {"30"}},
                        {"C2", {"1.235"}},
                        // 40 + 10*... : slope 10 per step, next RSI 50 + 10
                        {"B4", {"60"}},
                        // price-on-RSI line: mean 1.2352, 0.00008 per RSI point
                        {"C4", {"1.2368"}},
                        {"C5", {"0.00008", true}},
                        {"C6", {"1.2344"}},
                        {"C7", {"1.2352"}}});
    EXPECT_TRUE(sheet.window().columnHidden(1));
    EXPECT_TRUE(sheet.window().columnHidden(2));
    EXPECT_FALSE(sheet.window().columnHidden(3));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{8, 1}));
    EXPECT_FALSE(sheet.closed());
}

struct TechCase {
    const char* name;
    Direction direction;
    TechBoxes boxes;
    std::map<std::string, Expected> cells;
    // The window's Linest value: the current price moved by the leading
    // number of C5's text, up and down.
    const char* linestUp;
    const char* linestDown;
};

void PrintTo(const TechCase& c, std::ostream* os) {
    *os << c.name;
}

class TechnicalSheet : public ::testing::TestWithParam<TechCase> {};

TEST_P(TechnicalSheet, ShowsTheEstimates) {
    const TechCase& c = GetParam();
    Sheet sheet;
    ASSERT_TRUE(sheet.type(technicalKeys(c.direction, c.boxes)));
    expectCells(sheet, c.cells);
    const QString price = QString::fromStdString(c.boxes.curPrice);
    const QString slope = QString::fromStdString(sheet.display({5, 3}));
    EXPECT_EQ(vs::tech::linestValueText(Direction::Up, price, slope), c.linestUp);
    EXPECT_EQ(vs::tech::linestValueText(Direction::Down, price, slope), c.linestDown);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TechnicalSheet,
    ::testing::Values(
        // 0.0012 per RSI point from the last bottom to now.
        TechCase{"Linest 0.0012 up",
                 Direction::Up,
                 {"10", "15", "20", "1.2225", "1.2285", "1.2345"},
                 {{"B4", {"25"}},
                  {"C4", {"1.2405"}},
                  {"C5", {"0.0012"}},
                  {"C6", {"1.2225"}},
                  {"C7", {"1.2285"}}},
                 "1.2357",
                 "1.2333"},
        TechCase{"Linest 0.0012 down",
                 Direction::Down,
                 {"20", "15", "10", "1.2465", "1.2405", "1.2345"},
                 {{"B4", {"5"}},
                  {"C4", {"1.2285"}},
                  {"C5", {"0.0012"}},
                  {"C6", {"1.2465"}},
                  {"C7", {"1.2405"}}},
                 "1.2357",
                 "1.2333"},
        // Next RSI 20 - 10 - 10 = 0: C5 through the origin,
        // (30*1.2365 + 20*1.2355 + 10*1.2345) / (900 + 400 + 100).
        TechCase{"next RSI exactly 0",
                 Direction::Up,
                 {"30", "20", "10", "1.2365", "1.2355", "1.2345"},
                 {{"B4", {"0"}},
                  {"C4", {"1.2335"}},
                  {"C5", {"0.0529642857142857"}},
                  {"C6", {"1.2365"}},
                  {"C7", {"1.2355"}}},
                 "1.28746428571429",
                 "1.18153571428571"},
        // Equal RSI values: no spread for FORECAST, a collinear x for
        // LINEST (slope 0) and TREND (the mean price).
        TechCase{"equal RSI values",
                 Direction::Up,
                 {"50", "50", "50", "1.2345", "1.2350", "1.2361"},
                 {{"B4", {"50"}},
                  {"C4", {"#DIV/0!"}},
                  {"C5", {"0"}},
                  {"C6", {"1.2352"}},
                  {"C7", {"1.2352"}}},
                 "1.2361",
                 "1.2361"},
        // An RSI goes in as its leading number: "40%" is 40, and a text
        // with none is 0, never a text cell the fit would refuse.
        TechCase{"an RSI with a percent sign",
                 Direction::Up,
                 {"30", "40%", "50", "1.2345", "1.2350", "1.2361"},
                 {{"B2", {"40"}},
                  {"B4", {"60"}},
                  {"C4", {"1.2368"}},
                  {"C5", {"0.00008", true}},
                  {"C6", {"1.2344"}},
                  {"C7", {"1.2352"}}},
                 "1.23618",
                 "1.23602"},
        TechCase{"a text RSI",
                 Direction::Up,
                 {"30", "abc", "50", "1.2345", "1.2350", "1.2361"},
                 {{"B2", {"0"}},
                  {"B4", {"60"}},
                  {"C4", {"1.23583157894737"}},
                  {"C5", {"0.00001894736842105", true}},
                  {"C6", {"1.23526315789474"}},
                  {"C7", {"1.2352"}}},
                 "1.23611894736842",
                 "1.23608105263158"},
        // FORECAST leaves out the pair with the empty price; LINEST and
        // TREND need every number; AVERAGE passes over it.
        TechCase{"an empty price",
                 Direction::Up,
                 {"30", "40", "50", "1.2345", "", "1.2361"},
                 {{"C2", {""}},
                  {"B4", {"60"}},
                  {"C4", {"1.2369"}},
                  {"C5", {"#VALUE!"}},
                  {"C6", {"#VALUE!"}},
                  {"C7", {"1.2353"}}},
                 "1.2361",
                 "1.2361"},
        TechCase{"an empty RSI",
                 Direction::Up,
                 {"30", "", "50", "1.2345", "1.2350", "1.2361"},
                 {{"B2", {"0"}}, {"B4", {"60"}}, {"C4", {"1.23583157894737"}}, {"C7", {"1.2352"}}},
                 "1.23611894736842",
                 "1.23608105263158"}));

TEST(TrendScript, BuildsTheSheetAndShowsTheEstimates) {
    // Prize6 (oldest) .. Prize1, then CurPrizeTrend.
    vs::trend::TrendPrices prices;
    prices.prize = {"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"};
    prices.current = "1.2360";
    const vs::SheetScript script = vs::trend::trendSheetScript(prices);
    ASSERT_TRUE(script.isValid());
    const std::string keys = script.text().toStdString();
    EXPECT_EQ(keys,
              "{HOME}+%OCH1{DOWN}2{DOWN}3{DOWN}4{DOWN}5{DOWN}6{DOWN}7{DOWN}8{DOWN}9{DOWN}10{DOWN}"
              "{RIGHT}{UP "
              "10}+%OCH1.2301{DOWN}1.2310{DOWN}1.2322{DOWN}1.2330{DOWN}1.2345{DOWN}1.2351{DOWN}"
              "1.2360{DOWN}{@}Linest{(}B1:B7{,}A1:A7{,}A8{)}{+}B7{DOWN}"
              "{@}Forecast{(}A8{,}B1:B7{,}A1:A7{)}{DOWN}"
              "{@}Trend{(}B1:B7{,}A1:A7{,}A1:A8{)}{DOWN}"
              "{@}Average{(}B1:B7{)}{DOWN}+%OCU{HOME}");
    Sheet sheet;
    ASSERT_TRUE(sheet.type(keys));
    std::map<std::string, C> layout;
    for (int r = 1; r <= 10; ++r) layout["A" + std::to_string(r)] = C::Number;
    for (int r = 1; r <= 7; ++r) layout["B" + std::to_string(r)] = C::Number;
    for (int r = 8; r <= 11; ++r) layout["B" + std::to_string(r)] = C::Formula;
    expectLayout(sheet, layout);
    // Slope 0.0010714285714... per step (sum of dx*dy 0.03 over 28).
    expectCells(sheet, {{"A10", {"10"}},
                        {"B7", {"1.236"}},
                        {"B8", {"1.23700714285714"}},
                        {"B9", {"1.23715714285714"}},
                        {"B10", {"1.23010714285714"}},
                        {"B11", {"1.23312857142857"}}});
    EXPECT_TRUE(sheet.window().columnHidden(1));
    EXPECT_FALSE(sheet.window().columnHidden(2));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{12, 1}));
}

const std::vector<std::string> kValues{"100", "102", "101", "104", "106", "105", "108"};
const std::vector<std::string> kPrices{"1.2301", "1.2310", "1.2305", "1.2322",
                                       "1.2330", "1.2328", "1.2345"};

// The economic window's script for its boxes: VL1 .. VL6, CurVL, the text
// of ValLine (empty: the estimated-value mode) and PR1 .. PR6, CurPR.
std::string economicKeys(const std::vector<std::string>& values, const std::string& valLine,
                         const std::vector<std::string>& prices) {
    using vs::econ::EconBox;
    vs::econ::EconInputs in;
    for (std::size_t i = 0; i < 7; ++i) {
        in[vs::econ::kValueBoxes[i]] = QString::fromStdString(values[i]);
        in[vs::econ::kPriceBoxes[i]] = QString::fromStdString(prices[i]);
    }
    in[EconBox::ValLine] = QString::fromStdString(valLine);
    const vs::SheetScript script =
        vs::econ::economicScript(vs::econ::calculationMode(in[EconBox::ValLine]), in);
    EXPECT_TRUE(script.isValid());
    return script.text().toStdString();
}

TEST(EconomicScript, EstimatedValueModeBuildsBothColumns) {
    const std::string keys = economicKeys(kValues, "", kPrices);
    EXPECT_EQ(
        keys,
        "{HOME}+%OCH1{DOWN}2{DOWN}3{DOWN}4{DOWN}5{DOWN}6{DOWN}7{DOWN}8{DOWN}{RIGHT}{UP 8}+%OCH"
        "100{DOWN}102{DOWN}101{DOWN}104{DOWN}106{DOWN}105{DOWN}108{DOWN}"
        "{@}Linest{(}B1:B7{,}A1:A7{,}A8{)}{+}B7{DOWN}"
        "{@}Forecast{(}A8{,}B1:B7{,}A1:A7{)}{DOWN}"
        "{@}Trend{(}B1:B7{,}A1:A7{,}A1:A8{)}{DOWN}"
        "+%OCU{RIGHT}{UP 10}+%OCH"
        "1.2301{DOWN}1.2310{DOWN}1.2305{DOWN}1.2322{DOWN}1.2330{DOWN}1.2328{DOWN}1.2345{DOWN}"
        "{@}Linest{(}C1:C7{,}B1:B7{,}B8{)}{+}C7{DOWN}"
        "{@}Forecast{(}B9{,}C1:C7{,}B1:B7{)}{DOWN}"
        "{@}Trend{(}C1:C7{,}B1:B7{,}B1:B10{)}{DOWN}"
        "+%OCU{HOME}");
    Sheet sheet;
    ASSERT_TRUE(sheet.type(keys));
    std::map<std::string, C> layout;
    for (int r = 1; r <= 8; ++r) layout["A" + std::to_string(r)] = C::Number;
    for (int r = 1; r <= 7; ++r)
        layout["B" + std::to_string(r)] = layout["C" + std::to_string(r)] = C::Number;
    for (int r = 8; r <= 10; ++r)
        layout["B" + std::to_string(r)] = layout["C" + std::to_string(r)] = C::Formula;
    expectLayout(sheet, layout);
    // The value's slope per step is 1.25; the price's slope per value point
    // is 0.000544797687861...
    expectCells(sheet, {{"B8", {"109.25"}},
                        {"B9", {"108.714285714286"}},
                        {"B10", {"99.9642857142857"}},
                        {"C8", {"1.23504479768786"}},
                        {"C9", {"1.23473827415359"}},
                        {"C10", {"1.22999075144509"}}});
    EXPECT_TRUE(sheet.window().columnHidden(1));
    EXPECT_FALSE(sheet.window().columnHidden(2));
    EXPECT_FALSE(sheet.window().columnHidden(3));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{11, 1}));
}

TEST(EconomicScript, GivenValueModeEstimatesThePriceAtTheValue) {
    const std::string keys = economicKeys(kValues, "110", kPrices);
    EXPECT_EQ(keys,
              "{HOME}+%OCH100{DOWN}102{DOWN}101{DOWN}104{DOWN}106{DOWN}105{DOWN}108{DOWN}110{DOWN}"
              "+%OCU{RIGHT}{UP 8}+%OCH"
              "1.2301{DOWN}1.2310{DOWN}1.2305{DOWN}1.2322{DOWN}1.2330{DOWN}1.2328{DOWN}1.2345{DOWN}"
              "{@}Linest{(}B1:B7{,}A1:A7{,}A8{)}{+}B7{DOWN}"
              "{@}Forecast{(}A8{,}B1:B7{,}A1:A7{)}{DOWN}"
              "{@}Trend{(}B1:B7{,}A1:A7{,}A1:A8{)}{DOWN}"
              "+%OCU{HOME}");
    Sheet sheet;
    ASSERT_TRUE(sheet.type(keys));
    std::map<std::string, C> layout;
    for (int r = 1; r <= 8; ++r) layout["A" + std::to_string(r)] = C::Number;
    for (int r = 1; r <= 7; ++r) layout["B" + std::to_string(r)] = C::Number;
    for (int r = 8; r <= 10; ++r) layout["B" + std::to_string(r)] = C::Formula;
    expectLayout(sheet, layout);
    expectCells(sheet, {{"A8", {"110"}},
                        {"B8", {"1.23504479768786"}},
                        {"B9", {"1.2354387283237"}},
                        {"B10", {"1.22999075144509"}}});
    EXPECT_FALSE(sheet.window().columnHidden(1));
    EXPECT_FALSE(sheet.window().columnHidden(2));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{11, 1}));
}

TEST(EconomicScript, ALoneBlankAsTheGivenValueIsATextCell) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type(economicKeys(kValues, " ", kPrices)));
    EXPECT_EQ(sheet.grid().content({8, 1}), C::Text);
    // A text as LINEST's flag, as FORECAST's x and among TREND's new x.
    expectCells(sheet,
                {{"A8", {" "}}, {"B8", {"#VALUE!"}}, {"B9", {"#VALUE!"}}, {"B10", {"#VALUE!"}}});
}

TEST(EconomicScript, BoxTextsWithKeyCharactersStayInTheirCells) {
    // A price box holding keys of the notation cannot steer the sheet.
    std::vector<std::string> prices = kPrices;
    prices[2] = "{UP 3}+%FXN";
    Sheet sheet;
    ASSERT_TRUE(sheet.type(economicKeys(kValues, "110", prices)));
    EXPECT_FALSE(sheet.closed());
    expectCells(sheet, {{"B3", {"{UP 3}+%FXN"}}, {"B7", {"1.2345"}}, {"B8", {"#VALUE!"}}});
    EXPECT_EQ(sheet.grid().content({10, 2}), C::Formula);
}

}  // namespace
