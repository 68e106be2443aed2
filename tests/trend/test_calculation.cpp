// Calculate's pure parts: which prices it accepts, the sheet it types, the
// answers it takes and what it stores, run against the real spreadsheet
// program where the estimates matter.
#include "trend/calculation.h"

#include "platform/errors.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::trend;

namespace {

// Oldest first, as the user reads the rows top down: Prize6 .. Prize1, then
// the current price.
TrendPrices oldestFirst(const std::array<QString, kPastPrices + 1>& p) {
    TrendPrices out;
    for (int i = 0; i < kPastPrices; ++i) out.prize[std::size_t(i)] = p[std::size_t(5 - i)];
    out.current = p[kPastPrices];
    return out;
}

const TrendPrices kRising = oldestFirst({"1", "2", "3", "4", "5", "6", "7"});

struct PriceCase {
    const char* text;
    bool passes;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PriceBox : public ::testing::TestWithParam<PriceCase> {};

// Every one of the seven boxes, the others holding good prices.
TEST_P(PriceBox, OffersCalculateOnlyForAWholeNumberAboveZero) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(pricePasses(QString::fromUtf8(c.text)), c.passes);
    for (int box = 0; box <= kPastPrices; ++box) {
        TrendPrices p = kRising;
        (box < kPastPrices ? p.prize[std::size_t(box)] : p.current) = QString::fromUtf8(c.text);
        EXPECT_EQ(pricesPass(p), c.passes) << "box " << box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, PriceBox,
    ::testing::Values(PriceCase{"", false}, PriceCase{"   ", false}, PriceCase{"abc", false},
                      // A leading number is not enough: the spreadsheet would get a text.
                      PriceCase{"5abc", false}, PriceCase{"1.2x", false}, PriceCase{"1 2", false},
                      // A decimal comma is no grouping.
                      PriceCase{"1,6", false}, PriceCase{"12,34", false}, PriceCase{"1e400", false},
                      PriceCase{"\"", false}, PriceCase{"1\"", false}, PriceCase{"1\x01", false},
                      PriceCase{"0", false}, PriceCase{"-1.2", false}, PriceCase{"0.00", false},
                      PriceCase{"1,234.5", true}, PriceCase{" 1.2345 ", true},
                      PriceCase{"0.0001", true}, PriceCase{"1e308", true},
                      PriceCase{"105.25", true}, PriceCase{"+1.5", true}));

TEST(TrendSheet, TypesThePricesAsTheBoxesHoldThem) {
    TrendPrices p = kRising;
    p.prize[0] = "1,234.5";
    p.current = " 7 ";
    const SheetScript s = trendSheetScript(p);
    ASSERT_TRUE(s.isValid());
    EXPECT_TRUE(
        s.text().contains("{UP 10}+%OCH1{DOWN}2{DOWN}3{DOWN}4{DOWN}5{DOWN}1,234.5{DOWN} 7 "
                          "{DOWN}{@}Linest"))
        << s.text().toStdString();
}

struct Answered {
    const char* name;
    std::array<QString, kTrendCells> answers;
};

void PrintTo(const Answered& c, std::ostream* os) {
    *os << c.name;
}

class ErrorAnswer : public ::testing::TestWithParam<Answered> {};

// Stored as 0 and drawn as 0 without a word, an error value would pass for
// an estimate: it is refused before anything is drawn or stored.
TEST_P(ErrorAnswer, IsRefusedBeforeAnythingIsStored) {
    const Answered& c = GetParam();
    EXPECT_THROW(checkAnswers(c.answers), ConversionError);
    TrendStores stores;
    stores.prices(2).Last1 = TaggedValue::text("1.1");
    const TrendStores before = stores;
    EXPECT_THROW(prepareCalculation(stores, 2, kRising, c.answers), ConversionError);
    EXPECT_THROW(prepareCalculation(stores, -1, kRising, c.answers), ConversionError);
    EXPECT_EQ(stores, before);
}

INSTANTIATE_TEST_SUITE_P(Spreadsheet, ErrorAnswer,
                         ::testing::Values(Answered{"value", {"#VALUE!", "17", "#VALUE!", "4"}},
                                           Answered{"div0", {"8", "#DIV/0!", "1", "4"}},
                                           Answered{"num", {"#NUM!", "#NUM!", "#NUM!", "#NUM!"}},
                                           Answered{"na", {"8", "8", "#N/A", "4"}},
                                           Answered{"ref", {"8", "8", "1", "#REF!"}},
                                           Answered{"empty", {"8", "", "1", "4"}},
                                           Answered{"text", {"8", "8", "1.2x", "4"}}));

TEST(CheckAnswers, NamesTheCellAndWhatItAnswered) {
    try {
        checkAnswers({"8", "8", "#DIV/0!", "4"});
        ADD_FAILURE() << "no refusal";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "R10C2 answered \"#DIV/0!\", no number");
    }
    EXPECT_NO_THROW(checkAnswers({"1.23700714285714", "-3", "1E-05", "4"}));
}

TEST(PrepareCalculation, StoresTheNewGenerationWithTheCurrentPriceAndTheEstimates) {
    TrendStores stores;
    const TrendPrices p =
        oldestFirst({"1.2301", "1.2310", "1.2322", "1.2330", "1.2345", "1.2351", "1.2360"});
    const auto u = prepareCalculation(
        stores, 6, p,
        {"1.23700714285714", "1.23715714285714", "1.23010714285714", "1.23312857142857"});
    ASSERT_TRUE(u);
    commitCalculation(stores, *u);
    const PriceSeries& prices = stores.prices(6);
    EXPECT_EQ(prices.Last1, TaggedValue::text("1.2351"));
    EXPECT_EQ(prices.Last6, TaggedValue::text("1.2301"));
    // The current price the history memo reads.
    EXPECT_EQ(prices.Now, 1.236);
    const PriceSeries& last = stores.lastPrices(6);
    for (int n = 1; n <= kPastPrices; ++n) EXPECT_TRUE(last.last(n).isEmpty());
    EXPECT_EQ(last.Now, 1.236);
    const TrendEstimate& e = stores.estimates(6);
    EXPECT_EQ(e.Linest, TaggedValue::real(1.23700714285714));
    EXPECT_EQ(e.Forecast, TaggedValue::real(1.23715714285714));
    // The third estimate keeps its decimals.
    EXPECT_EQ(e.Trend, 1.23010714285714);
    // Nothing else changed.
    TrendStores others = stores;
    others.prices(6) = {};
    others.lastPrices(6) = {};
    others.estimates(6) = {};
    EXPECT_EQ(others, TrendStores{});
}

TEST(PrepareCalculation, TwoCalculationsPairTheOlderPricesWithTheLaterCurrentPrice) {
    TrendStores stores;
    resetTrend(stores);
    const TrendPrices first = oldestFirst({"1.30", "1.31", "1.32", "1.33", "1.34", "1.35", "1.36"});
    const TrendPrices second =
        oldestFirst({"1.40", "1.41", "1.42", "1.43", "1.44", "1.45", "1.2846"});
    commitCalculation(stores,
                      *prepareCalculation(stores, 9, first, {"1.37", "1.37", "1.3", "1.33"}));
    // The reset's 16-bit zeros moved as they were.
    EXPECT_EQ(stores.lastPrices(9).Last3, TaggedValue::int16(0));
    EXPECT_EQ(stores.lastPrices(9).Now, 1.36);
    commitCalculation(stores, *prepareCalculation(stores, 9, second, {"1.4", "1.5", "1.6", "1.7"}));
    const PriceSeries& last = stores.lastPrices(9);
    EXPECT_EQ(last.Last1, TaggedValue::text("1.35"));
    EXPECT_EQ(last.Last6, TaggedValue::text("1.30"));
    EXPECT_EQ(last.Now, 1.2846);
    EXPECT_EQ(stores.prices(9).Last1, TaggedValue::text("1.45"));
    EXPECT_EQ(stores.prices(9).Now, 1.2846);
    EXPECT_EQ(stores.estimates(9).Trend, 1.6);
}

// Were the current price converted after the older generation moved, a
// failure would lose it while the window shows fresh estimates.
TEST(PrepareCalculation, ACurrentPriceThatIsNoNumberWritesNothing) {
    TrendStores stores;
    stores.prices(1).Last1 = TaggedValue::text("1.1");
    stores.lastPrices(1).Last1 = TaggedValue::text("1.0");
    const TrendStores before = stores;
    TrendPrices p = kRising;
    for (const char* bad : {"7x", "", "1e400", "1,6"}) {
        p.current = bad;
        EXPECT_THROW(prepareCalculation(stores, 1, p, {"8", "8", "1", "4"}), ConversionError)
            << bad;
    }
    EXPECT_EQ(stores, before);
}

TEST(PrepareCalculation, WithNoPeriodOnlyChecksTheAnswers) {
    EXPECT_FALSE(prepareCalculation(TrendStores{}, -1, kRising, {"8", "8", "1", "4"}));
}

TEST(AverageCaption, OneForEachPeriod) {
    const char* want[kPeriodCount] = {"Average 5mnt",    "Average 15mnt",    "Average 30mnt",
                                      "Average Hourly",  "Average Daily",    "Average Weekly",
                                      "Average Monthly", "Average 3Monthly", "Average 6Monthly",
                                      "Average Yearly"};
    for (int p = 0; p < kPeriodCount; ++p) EXPECT_EQ(averageCaption(p), want[p]) << p;
}

// The whole of a Calculate's data path through the real spreadsheet
// program: the library's sheet, the four answers, the check and the stores.
class ThroughTheSheet : public ::testing::Test {
protected:
    void SetUp() override {
        DECVAL.ExcelPath = TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
    }

    // The answers of the four cells, or nothing when the exchange failed.
    std::optional<TrendAnswers> calculate(const TrendPrices& prices) {
        TrendAnswers answers;
        CellLinks links;
        for (std::size_t i = 0; i < answers.size(); ++i)
            links.emplace_back(QString::fromLatin1(trendCells()[i].item),
                               [&answers, i](const QString& t) { answers[i] = t; });
        const auto outcome = ExcelExchange::run(trendSheetScript(prices), links,
                                                {[&] { checkAnswers(answers); }, {}});
        if (outcome != ExcelExchange::Outcome::Done)
            return std::nullopt;
        return answers;
    }

    test::ScriptedDialogs dialogs;
    test::ProgramStateReset programState;
};

TEST_F(ThroughTheSheet, ARisingSeriesGoesOnRising) {
    const auto answers = calculate(kRising);
    ASSERT_TRUE(answers);
    // Slope 1 per step: 7 + 1, the line at 8, the line at 1, the mean 4.
    EXPECT_EQ(*answers, (TrendAnswers{"8", "8", "1", "4"}));
    const auto u = prepareCalculation(DECVAL.Trend, 0, kRising, *answers);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->estimates.Linest, TaggedValue::real(8));
    EXPECT_EQ(u->estimates.Trend, 1.0);
    EXPECT_EQ(u->prices.Now, 7.0);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(ThroughTheSheet, AFallingFourDigitSeries) {
    const TrendPrices p =
        oldestFirst({"1.0875", "1.0862", "1.0871", "1.0850", "1.0843", "1.0839", "1.0828"});
    const auto answers = calculate(p);
    ASSERT_TRUE(answers);
    // Slope -0.00077857142857... per step (sum of dx*dy -0.0218 over 28).
    EXPECT_EQ(*answers, (TrendAnswers{"1.08203214285714", "1.08218571428571", "1.08756071428571",
                                      "1.08525714285714"}));
    commitCalculation(DECVAL.Trend, *prepareCalculation(DECVAL.Trend, 4, p, *answers));
    EXPECT_EQ(DECVAL.Trend.estimates(4).Trend, 1.08756071428571);
    EXPECT_EQ(DECVAL.Trend.prices(4).Last1, TaggedValue::text("1.0839"));
    EXPECT_EQ(DECVAL.Trend.prices(4).Now, 1.0828);
}

// Such prices pass the strict reading, and the spreadsheet answers every
// cell with an error value: the calculation fails and stores nothing.
TEST_F(ThroughTheSheet, PricesNearTheTopOfTheRangeGiveErrorValues) {
    const TrendPrices p =
        oldestFirst({"1e308", "1.1e308", "1.2e308", "1.3e308", "1.4e308", "1.5e308", "1.6e308"});
    ASSERT_TRUE(pricesPass(p));
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(calculate(p));
    EXPECT_EQ(dialogs.texts(), QStringList{ExcelExchange::kFailureMessage});
    EXPECT_EQ(DECVAL.Trend, TrendStores{});
}

}  // namespace
