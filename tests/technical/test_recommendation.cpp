// The input check, the six values, the direction and the recommendation
// texts, on worked cases.
#include "platform/errors.h"
#include "state/decval.h"
#include "technical/recommendation.h"
#include "technical/tech_fixture.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;
using vs::test::kPattern4;

namespace {

// One text with the verdicts of two checks. The verdicts are kept apart because an RSI box accepts
// texts that a price box refuses: "50%" counts as an RSI but not as a price.
struct BoxCase {
    const char* text;
    bool price;  // counts as a price box
    bool rsi;    // counts as an RSI box
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BoxCase.
// Without it a failing case would be shown as the raw bytes of the struct, pointer included.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class InputCheck : public ::testing::TestWithParam<BoxCase> {};

// Each text is tried twice: directly on the two box checks, then through inputsReady with that
// text in a single box. The second part shows that inputsReady applies the price rule to price
// boxes and the RSI rule to RSI boxes.
TEST_P(InputCheck, APriceCountsWhenItIsANumberAboveZeroAsAWhole) {
    const BoxCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(priceBoxCounts(text), c.price);
    EXPECT_EQ(rsiBoxCounts(text), c.rsi);
    // Each of the eight boxes alone decides; the last price as a price.
    const std::vector<QString TechInputs::*> prices{
        &TechInputs::CurPrize, &TechInputs::LastTopPrize, &TechInputs::LastBtmPrize,
        &TechInputs::LastPrize};
    const std::vector<QString TechInputs::*> rsis{&TechInputs::CurRSI, &TechInputs::LastRSI,
                                                  &TechInputs::LastTopRSI, &TechInputs::LastBtmRSI};
    for (auto box : prices) {
        // The inputs are built anew for each box, so the other seven hold good values and the
        // result depends on this box alone. Reusing one object would let a bad text from an
        // earlier round decide the later ones.
        TechInputs in = test::buyCase();
        in.*box = text;
        EXPECT_EQ(inputsReady(in), c.price);
    }
    for (auto box : rsis) {
        TechInputs in = test::buyCase();
        in.*box = text;
        EXPECT_EQ(inputsReady(in), c.rsi);
    }
}

// The texts mark the border between the two rules. "1,2345" is no price because the comma does not
// group by three, yet its leading 1 is enough for an RSI. "0" and "-1.2" fail both checks, so a
// value must be above zero, while "150" passes both, so an RSI has no upper limit of 100 here.
// "1e400" is too large for a double and counts as neither.
INSTANTIATE_TEST_SUITE_P(
    BadAndGoodTexts, InputCheck,
    ::testing::Values(BoxCase{"1.2345", true, true}, BoxCase{"", false, false},
                      BoxCase{"   ", false, false}, BoxCase{"0", false, false},
                      BoxCase{"-1.2", false, false}, BoxCase{"abc", false, false},
                      // A leading number is enough for an RSI only.
                      BoxCase{"50%", false, true}, BoxCase{"6O", false, true},
                      BoxCase{"1.25x", false, true}, BoxCase{"1,2345", false, true},
                      // Grouped in threes: the whole number for a price.
                      BoxCase{"1,320", true, true}, BoxCase{" 1.2 ", true, true},
                      BoxCase{"150", true, true}, BoxCase{"0.0001", true, true},
                      BoxCase{"1e400", false, false}, BoxCase{"@sum(1)", false, false},
                      BoxCase{"\t", false, false}, BoxCase{"5\t0", false, true}));

// The pairs are chosen so that a comparison as text would go wrong. "9" sorts after "10" as text
// but is the smaller number, so the direction is Down; "55" and "55.00" differ as text but are
// equal numbers, so it is Undecided.
TEST(Direction, ComparesTheRsisAsNumbers) {
    EXPECT_EQ(rsiDirection(QStringLiteral("60"), QStringLiteral("55")), Direction::Up);
    EXPECT_EQ(rsiDirection(QStringLiteral("9"), QStringLiteral("10")), Direction::Down);
    EXPECT_EQ(rsiDirection(QStringLiteral("55"), QStringLiteral("55.00")), Direction::Undecided);
    EXPECT_EQ(rsiDirection(QStringLiteral("9.75"), QStringLiteral("45.5")), Direction::Down);
    EXPECT_EQ(rsiDirection(QString(), QString()), Direction::Undecided);
    // An empty value and an Integer 0 compare as equal, so a period without stored RSIs gives no
    // direction instead of an error. The next check mixes a text with a double: both are turned
    // into numbers first.
    EXPECT_EQ(rsiDirection(TaggedValue(), TaggedValue::int16(0)), Direction::Undecided);
    EXPECT_EQ(rsiDirection(TaggedValue::text("10.20"), TaggedValue::real(9.5)), Direction::Up);
}

struct ValuesCase {
    const char* name;
    TechInputs in;
    TechValues want;
};

void PrintTo(const ValuesCase& c, std::ostream* os) {
    *os << c.name;
}

class SixValues : public ::testing::TestWithParam<ValuesCase> {};

// The expected figures follow from the current price and the RSI gaps. For price 1.2, RSI 60, top
// 70 at 1.21 and bottom 30 at 1.19, the up distance is 1.2 * (70 - 60) / 70 / 100 = 0.001714...,
// added to and taken from 1.21. The down distance is 1.2 * (60 - 30) / 30 / 100 = 0.012, taken
// from and added to 1.19.
TEST_P(SixValues, AreWorkedOutAndLeftInTheWorkValues) {
    const ValuesCase& c = GetParam();
    Technical store;
    const TechValues v = workOutPeriod(store, c.in);
    // The tolerance absorbs rounding in the expected literals. The work values below are compared
    // exactly, because they must hold the same doubles that were returned.
    const double tol = 1e-12;
    EXPECT_NEAR(v.upDistance, c.want.upDistance, tol);
    EXPECT_NEAR(v.upTarget, c.want.upTarget, tol);
    EXPECT_NEAR(v.upLow, c.want.upLow, tol);
    EXPECT_NEAR(v.downDistance, c.want.downDistance, tol);
    EXPECT_NEAR(v.downTarget, c.want.downTarget, tol);
    EXPECT_NEAR(v.downHigh, c.want.downHigh, tol);
    // The work values are doubles, the sell target with its decimals.
    EXPECT_EQ(store.WorkUpDistance, TaggedValue::real(v.upDistance));
    EXPECT_EQ(store.WorkDownDistance, TaggedValue::real(v.downDistance));
    EXPECT_EQ(store.WorkDownTarget, TaggedValue::real(v.downTarget));
    EXPECT_EQ(store.WorkDownHigh, TaggedValue::real(v.downHigh));
    // Nothing of a period is touched.
    Technical untouched;
    untouched.WorkUpDistance = store.WorkUpDistance;
    untouched.WorkDownDistance = store.WorkDownDistance;
    untouched.WorkDownTarget = store.WorkDownTarget;
    untouched.WorkDownHigh = store.WorkDownHigh;
    EXPECT_EQ(store, untouched);
}

// The cases cover both directions and the edges of the formula. In "negative up distance" the RSI
// 80 is above the top's 70, so 1.2 * (70 - 80) / 70 / 100 = -0.001714... and the up target
// 1.24828... falls below the top price 1.25. The value is neither cut off at zero nor refused.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, SixValues,
    ::testing::Values(ValuesCase{"buy",
                                 test::buyCase(),
                                 {0.0017635714285714286, 1.2517635714285714, 1.2482364285714286,
                                  0.012345, 1.187655, 1.212345}},
                      ValuesCase{"sell",
                                 test::sellCase(),
                                 {0.0035271428571428571, 1.2535271428571429, 1.2464728571428571,
                                  0.00823, 1.19177, 1.20823}},
                      // Up distance 0.0017142857...; the sell target 1.178, not the
                      // whole 1.
                      ValuesCase{"stores example",
                                 test::techInputs("1.2", "60", "55", "70", "1.21", "30", "1.19"),
                                 {0.0017142857142857142, 1.2117142857142857, 1.2082857142857143,
                                  0.012, 1.178, 1.202}},
                      // A price below 1: the sell target keeps its decimals.
                      ValuesCase{"below one",
                                 test::techInputs("0.6543", "40", "45", "70", "0.66", "30", "0.65"),
                                 {0.0028041428571428571, 0.6628041428571429, 0.6571958571428571,
                                  0.002181, 0.647819, 0.652181}},
                      // The current RSI above the last top: the up target lies below it.
                      ValuesCase{"negative up distance",
                                 test::techInputs("1.2", "80", "55", "70", "1.25", "30", "1.2"),
                                 {-0.0017142857142857142, 1.2482857142857143, 1.2517142857142857,
                                  0.02, 1.18, 1.22}},
                      // Prices grouped in threes are read as the whole number.
                      ValuesCase{
                          "grouped price",
                          test::techInputs("1,320", "60", "55", "70", "1,350", "30", "1,300"),
                          {1.8857142857142857, 1351.8857142857143, 1348.1142857142857, 13.2, 1286.8,
                           1313.2}}));

// The order of the calculation shows in what is left behind. Work values are written one by one as
// they are found, so an exception leaves the earlier ones set and the later ones at their start
// values; there is no rollback.
TEST(SixValues, APriceThatIsNoNumberStopsWhereItIsFirstUsed) {
    Technical store;
    TechInputs in = test::buyCase();
    in.LastBtmPrize = QStringLiteral("1.25x");
    EXPECT_THROW(workOutPeriod(store, in), ConversionError);
    // The up side and the down distance were known before the last bottom.
    EXPECT_EQ(store.WorkUpDistance.kind(), TaggedValue::Kind::Double);
    EXPECT_EQ(store.WorkDownDistance.kind(), TaggedValue::Kind::Double);
    EXPECT_EQ(store.WorkDownTarget, TaggedValue::int32(0));
    EXPECT_TRUE(store.WorkDownHigh.isEmpty());
    in = test::buyCase();
    // The current price goes into the very first distance, so an empty one stops the work before
    // anything is written and the store still equals a new one.
    in.CurPrize = QString();
    Technical fresh;
    EXPECT_THROW(workOutPeriod(fresh, in), ConversionError);
    EXPECT_EQ(fresh, Technical{});
}

// Both inputs are valid numbers on their own, so no ConversionError arises. Dividing by a bottom
// RSI of 1e-320 with a price of 1e300 goes far beyond the largest double, about 1.8e308, and the
// overflow is reported as an error of its own kind.
TEST(SixValues, AValueBeyondADoubleIsNoNumber) {
    Technical store;
    TechInputs in = test::buyCase();
    in.LastBtmRSI = QStringLiteral("1e-320");
    in.CurPrize = QStringLiteral("1e300");
    EXPECT_THROW(workOutPeriod(store, in), NotFiniteError);
}

// The direction selects which target is shown. The text has at most 15 significant digits, so
// 1.2517635714285714 becomes "1.25176357142857". Undecided has no target, so asking for one is a
// caller's error and throws.
TEST(Decision, ShowsTheTargetAsPlainDecimalText) {
    Technical store;
    const TechValues buy = workOutPeriod(store, test::buyCase());
    EXPECT_EQ(targetText(Direction::Up, buy), "1.25176357142857");
    EXPECT_EQ(moveCaption(Direction::Up), "Up to");
    const TechValues sell = workOutPeriod(store, test::sellCase());
    EXPECT_EQ(targetText(Direction::Down, sell), "1.19177");
    EXPECT_EQ(moveCaption(Direction::Down), "Down to");
    EXPECT_THROW(targetText(Direction::Undecided, sell), PreconditionError);
}

// The expected status is given in pieces, so that each wording and each number can be read on its
// own. The test compares the joined text.
struct StatusCase {
    const char* name;
    int k;
    TechInputs in;
    Direction d;
    QStringList pieces;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class CalculateStatus : public ::testing::TestWithParam<StatusCase> {};

// workOutPeriod must run first on the same store: calculateStatus is given the target as text but
// no distances, and it takes those from the work values left there.
TEST_P(CalculateStatus, IsTheElevenPiecesInThePricePattern) {
    const StatusCase& c = GetParam();
    Technical store;
    const TechValues v = workOutPeriod(store, c.in);
    const QString tval = targetText(c.d, v);
    EXPECT_EQ(calculateStatus(c.k, c.d, tval, c.in.CurPrize, store, kPattern4),
              c.pieces.join(QString()));
}

// Wording shared by all cases. The spelling and the blanks at the ends are part of the compared
// text, so correcting one here makes the tests fail unless the program's text changes too.
const QString kHead = QStringLiteral(" moving periode technical Analysis I recomanded you to");
const QString kLiq = QStringLiteral(", Liquidation at = ");
const QString kTail = QStringLiteral(" For Safety)");
const QString kCrLf = QStringLiteral("\r\n");

// For the buy, the target 1.25176 shows as 1.2518, the next move is 1.2345 + 0.00176 = 1.2363, and
// the liquidation level is 1.25176 - 0.3 * 0.00176 = 1.2512. A sell mirrors the signs: 1.2345 -
// 0.00823 = 1.2263 and 1.19177 + 0.3 * 0.00823 = 1.1942. The blank after the bracket appears in
// the buy text of period 0 but not of period 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, CalculateStatus,
    ::testing::Values(StatusCase{"buy 5 Minute",
                                 0,
                                 test::buyCase(),
                                 Direction::Up,
                                 {"From ", "5 Minute", kHead, kCrLf, "Buy to ", "1.2518",
                                  " ( Next move = ", "1.2363", kLiq, "1.2512", kTail}},
                      StatusCase{"buy 15 Minute",
                                 1,
                                 test::buyCase(),
                                 Direction::Up,
                                 {"From ", "15 Minute", kHead, kCrLf, "Buy to ", "1.2518",
                                  " (Next move = ", "1.2363", kLiq, "1.2512", kTail}},
                      StatusCase{"sell 5 Minute keeps the decimals",
                                 0,
                                 test::sellCase(),
                                 Direction::Down,
                                 {"From ", "5 Minute", kHead, kCrLf, "Sell to ", "1.1918",
                                  " (Next move = ", "1.2263", kLiq, "1.1942", kTail}},
                      StatusCase{"sell Yearly",
                                 9,
                                 test::sellCase(),
                                 Direction::Down,
                                 {"From ", "Yearly", kHead, kCrLf, "Sell to ", "1.1918",
                                  " (Next move = ", "1.2263", kLiq, "1.1942", kTail}},
                      StatusCase{"sell below one",
                                 3,
                                 test::techInputs("0.6543", "40", "45", "70", "0.66", "30", "0.65"),
                                 Direction::Down,
                                 {"From ", "Hourly", kHead, kCrLf, "Sell to ", "0.6478",
                                  " (Next move = ", "0.6521", kLiq, "0.6485", kTail}}));

// The store and the target text come from good inputs, so the price argument alone can cause the
// exception. A leading number is not enough here, just as in the price boxes.
TEST(CalculateStatus, TheCurrentPriceIsReadAsAWhole) {
    Technical store;
    const TechValues v = workOutPeriod(store, test::buyCase());
    EXPECT_THROW(calculateStatus(0, Direction::Up, targetText(Direction::Up, v),
                                 QStringLiteral("1.2345x"), store, kPattern4),
                 ConversionError);
}

// The two writers differ in one blank of piece 6. Next puts it into a buy text even for period 6,
// whereas Calculate leaves it out for periods 1 to 9; a sell text of Next has none. The letters
// stand in for the three figures, which do not affect the wording.
TEST(StatusPieces, NextHasTheBlankInEveryPeriod) {
    const QStringList buy = statusPieces(StatusWriter::Next, 6, Direction::Up, "a", "b", "c");
    EXPECT_EQ(buy[1], "Monthly");
    EXPECT_EQ(buy[6], " ( Next move = ");
    const QStringList sell = statusPieces(StatusWriter::Next, 0, Direction::Down, "a", "b", "c");
    EXPECT_EQ(sell[4], "Sell to ");
    EXPECT_EQ(sell[6], " (Next move = ");
    for (int k = 1; k < kPeriodCount; ++k)
        EXPECT_EQ(statusPieces(StatusWriter::Calculate, k, Direction::Up, "a", "b", "c")[6],
                  " (Next move = ")
            << k;
}

}  // namespace
