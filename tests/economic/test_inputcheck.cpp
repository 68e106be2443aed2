/*
 * Pins which buttons the economic window switches on or off, and how the texts in its boxes decide
 * that. The rule functions take an EconInputs value and answer with an ordered list of button
 * changes, so the whole suite runs without a window. A button missing from a list keeps its state,
 * which is why the lists are compared whole, order included. nextValueChanged, activate and clickG
 * also alter the inputs they are given, and several tests feed that altered state into the next
 * call. The last tests cover the character filter applied to typed text and the table that gives
 * each box its kind.
 */
#include "economic/inputcheck.h"

#include "econ_cases.h"

#include <gtest/gtest.h>

using namespace vs::econ;

namespace {

using B = EconButton;
using vs::Switch;

// Shared expectation for two cases: inputCheck gives these five after its calculate entry when a
// needed box is empty, and nextValueChanged gives them alone when ValLine is emptied. The order
// counts in the comparison.
const ButtonChanges kResultsOff{{B::MnlGraph, false},
                                {B::PrintEconGraph, false},
                                {B::OkcalBtn, false},
                                {B::Graphpageshow, false},
                                {B::graphpagebtn, false}};

// Puts the calculate entry in front, because inputCheck reports it first and the lists must match
// in order.
ButtonChanges withCalculate(bool on, const ButtonChanges& rest) {
    ButtonChanges c{{B::calculate, on}};
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

TEST(EconInputCheck, CalculateComesOnWithTheLastOfTheFourteenBoxes) {
    EconInputs in;
    const auto& boxes = inputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The check comes before the fill, so pass i sees exactly i filled boxes. The last pass
        // still expects calculate off, and only the expectation after the loop sees all of them
        // filled.
        EXPECT_EQ(inputCheck(in), withCalculate(false, kResultsOff)) << i << " filled";
        in[boxes[i]] = QStringLiteral("7");
    }
    // Nothing beyond the fourteen: Manual Graph still needs the estimates.
    EXPECT_EQ(inputCheck(in), withCalculate(true, kResultsOff));
}

// With all eighteen filled the list has just two entries. The result buttons are left out instead
// of being switched on, since only a finished calculation or drawing may enable them.
TEST(EconInputCheck, ManualGraphNeedsTheEighteenAndNeverEnablesAResult) {
    EconInputs in = cases::growthEstimated();
    EXPECT_EQ(inputCheck(in), (ButtonChanges{{B::calculate, true}, {B::MnlGraph, true}}));
    // Every one of the eighteen counts.
    for (EconBox b : manualGraphBoxes()) {
        // Works on a fresh copy, so exactly one box is empty in each pass.
        EconInputs one = in;
        one[b].clear();
        // These four are needed by Manual Graph but not by Calculate. Clearing PRLine therefore
        // leaves calculate on, while clearing an input box such as CurPR turns it off; the other
        // five go off either way.
        const bool input = b != EconBox::ValLine && b != EconBox::PRLine && b != EconBox::PRFore &&
                           b != EconBox::PRTrend;
        EXPECT_EQ(inputCheck(one), withCalculate(!input, kResultsOff)) << boxInfo(b).name;
    }
    // ValFore and ValTrend do not.
    in[EconBox::ValFore].clear();
    in[EconBox::ValTrend].clear();
    EXPECT_EQ(inputCheck(in), (ButtonChanges{{B::calculate, true}, {B::MnlGraph, true}}));
}

// A box counts as filled as soon as its text is not empty; nothing is trimmed or parsed here. Text
// that is no number has to be caught later, when it is converted.
TEST(EconInputCheck, BlanksAndLettersFillABox) {
    EconInputs in = cases::growthGiven();
    in[EconBox::VL3] = QStringLiteral(" ");
    in[EconBox::PR5] = QStringLiteral("abc");
    in[EconBox::ValLine] = QStringLiteral(" ");
    EXPECT_EQ(inputCheck(in), (ButtonChanges{{B::calculate, true}, {B::MnlGraph, true}}));
}

// The caller stores the new ValLine first and then calls nextValueChanged, which edits the inputs
// as well as returning the switches. Its lists carry no calculate entry, so that button is left to
// inputCheck.
TEST(EconNextValue, AChangeHidesAndEmptiesTheOtherTwoEstimates) {
    EconInputs in = cases::growthEstimated();
    in[EconBox::ValLine] = QStringLiteral("3.3");
    // The price estimates still stand, so Manual Graph stays available.
    EXPECT_EQ(nextValueChanged(in), (ButtonChanges{{B::MnlGraph, true}}));
    EXPECT_FALSE(in.valForeShown);
    EXPECT_FALSE(in.valTrendShown);
    EXPECT_TRUE(in[EconBox::ValFore].isEmpty());
    EXPECT_TRUE(in[EconBox::ValTrend].isEmpty());
    // Follows from the two estimates having just been hidden and emptied: the typed 3.3 now stands
    // for the next value.
    EXPECT_EQ(manualGraphMode(in), EconMode::Given);

    in[EconBox::ValLine].clear();
    EXPECT_EQ(nextValueChanged(in), kResultsOff);
    // Until the next Calculate, which then estimates.
    EXPECT_EQ(calculationMode(in[EconBox::ValLine]), EconMode::Estimated);
}

TEST(EconActivate, ShowsBothEstimatesOnlyWhenBothHoldText) {
    EconInputs in = cases::growthEstimated();
    in.valForeShown = in.valTrendShown = false;  // as an opened file leaves them
    EXPECT_EQ(activate(in), (ButtonChanges{{B::MnlGraph, true}}));
    EXPECT_TRUE(in.valForeShown && in.valTrendShown);

    // One empty estimate hides both, but the text of the other stays. That differs from
    // nextValueChanged, which empties them too.
    in[EconBox::ValTrend].clear();
    EXPECT_EQ(activate(in), (ButtonChanges{{B::MnlGraph, true}}));
    EXPECT_FALSE(in.valForeShown || in.valTrendShown);
    EXPECT_EQ(in[EconBox::ValFore], "3.11428571428571");

    // A missing price estimate switches off Manual Graph alone; activate does not return the full
    // results-off list.
    in[EconBox::PRFore].clear();
    EXPECT_EQ(activate(in), (ButtonChanges{{B::MnlGraph, false}}));
}

// Three readers, three sources: calculationMode looks at whether ValLine is empty, manualGraphMode
// reacts to the estimates' text, and transferMode follows the shown flags. They can disagree on
// the same inputs, so one cannot replace another.
TEST(EconModes, EachReaderTakesTheModeItsOwnWay) {
    EXPECT_EQ(calculationMode(""), EconMode::Estimated);
    // Only a truly empty text asks for an estimate; a lone blank or a zero already counts as a
    // given value.
    EXPECT_EQ(calculationMode(" "), EconMode::Given);
    EXPECT_EQ(calculationMode("0"), EconMode::Given);

    EconInputs in = cases::growthEstimated();
    EXPECT_EQ(manualGraphMode(in), EconMode::Estimated);
    EXPECT_EQ(transferMode(in), EconMode::Estimated);
    // Shown but empty: Manual Graph draws the given-value charts, the
    // transfers still read the estimated-value mode.
    in[EconBox::ValFore].clear();
    EXPECT_EQ(manualGraphMode(in), EconMode::Given);
    EXPECT_EQ(transferMode(in), EconMode::Estimated);
    // One hidden estimate is enough to change the mode, though valForeShown is still set.
    in.valTrendShown = false;
    EXPECT_EQ(transferMode(in), EconMode::Given);
}

// The result is a zero-based index, or nullopt when no button is bold. With {false, true, true}
// the first bold one wins, giving 1; clickG(in, 2) then leaves only the third bold, giving 2.
TEST(EconShownEstimate, IsTheFirstBoldButton) {
    EconInputs in;
    EXPECT_EQ(shownEstimate(in), std::nullopt);
    in.bold = {false, true, true};
    EXPECT_EQ(shownEstimate(in), 1);
    clickG(in, 2);
    EXPECT_EQ(in.bold, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(shownEstimate(in), 2);
}

TEST(EconButtons, EachEventSwitchesItsListInOrder) {
    // OkcalBtn becomes the default between its own enabling and
    // Graphpageshow's.
    EXPECT_EQ(buttonsAfter(EconEvent::CalculateDone), (ButtonChanges{{B::G1, true},
                                                                     {B::G2, true},
                                                                     {B::G3, true},
                                                                     {B::PrintEconGraph, true},
                                                                     {B::OkcalBtn, true},
                                                                     {B::OkcalBtn, Switch::Default},
                                                                     {B::Graphpageshow, true},
                                                                     {B::graphpagebtn, true},
                                                                     {B::MnlGraph, true},
                                                                     {B::GraphType, true}}));
    // Graph Type keeps its state when the spreadsheet cannot start.
    EXPECT_EQ(buttonsAfter(EconEvent::ExcelNotStarted), (ButtonChanges{{B::MnlGraph, false},
                                                                       {B::OkcalBtn, false},
                                                                       {B::Graphpageshow, false},
                                                                       {B::graphpagebtn, false}}));
    // Same switches as when the spreadsheet cannot start, plus Graph Type going off at the end.
    EXPECT_EQ(buttonsAfter(EconEvent::ExchangeFailed), (ButtonChanges{{B::MnlGraph, false},
                                                                      {B::OkcalBtn, false},
                                                                      {B::Graphpageshow, false},
                                                                      {B::graphpagebtn, false},
                                                                      {B::GraphType, false}}));
    // Unlike CalculateDone, this list neither sets the default button nor touches MnlGraph and
    // GraphType, and printing comes last.
    EXPECT_EQ(buttonsAfter(EconEvent::ManualGraphDone), (ButtonChanges{{B::G1, true},
                                                                       {B::G2, true},
                                                                       {B::G3, true},
                                                                       {B::OkcalBtn, true},
                                                                       {B::Graphpageshow, true},
                                                                       {B::graphpagebtn, true},
                                                                       {B::PrintEconGraph, true}}));
    EXPECT_EQ(buttonsAfter(EconEvent::ManualGraphFailed),
              (ButtonChanges{{B::G1, false},
                             {B::G2, false},
                             {B::G3, false},
                             {B::OkcalBtn, false},
                             {B::PrintEconGraph, false}}));
    // The creation list has as many entries as there are buttons, and the three estimate buttons
    // are the only ones it switches on.
    const ButtonChanges& created = buttonsAfter(EconEvent::Created);
    ASSERT_EQ(created.size(), std::size_t(kEconButtons));
    for (const ButtonChange& c : created)
        EXPECT_EQ(c.to == Switch::On, c.button == B::G1 || c.button == B::G2 || c.button == B::G3)
            << buttonName(c.button);
}

// One filter case: the character set of the box, the text as typed and the text that should
// remain.
struct CharCase {
    BoxChars chars;
    const char* typed;
    const char* kept;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CharCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CharCase& c, std::ostream* os) {
    *os << (c.chars == BoxChars::Price ? "price " : "number ") << '"' << c.typed << '"';
}

class EconBoxChars : public ::testing::TestWithParam<CharCase> {};

// The filter drops single characters and keeps the rest; it does not refuse the whole text.
TEST_P(EconBoxChars, KeepOnlyWhatTheBoxAccepts) {
    const CharCase& c = GetParam();
    EXPECT_EQ(acceptedText(c.chars, QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept));
}

// The price set has no letters, so "1e4" shrinks to "14", while the number set keeps the exponent
// in "2.5E-3". Only characters are judged, not the value: "1e400" passes although it is beyond the
// range of a double.
INSTANTIATE_TEST_SUITE_P(TypedTexts, EconBoxChars,
                         ::testing::Values(CharCase{BoxChars::Price, "1,234.5", "1,234.5"},
                                           CharCase{BoxChars::Price, " -1.2 ", " -1.2 "},
                                           CharCase{BoxChars::Price, "1e4", "14"},
                                           CharCase{BoxChars::Price, "1.2\"x", "1.2"},
                                           CharCase{BoxChars::Price, "#DIV/0!", "0"},
                                           CharCase{BoxChars::Number, "2.5E-3", "2.5E-3"},
                                           CharCase{BoxChars::Number, "1e400", "1e400"},
                                           CharCase{BoxChars::Number, " ", " "},
                                           CharCase{BoxChars::Number, "+3,5", "+3,5"},
                                           CharCase{BoxChars::Number, "\"12\"", "12"},
                                           CharCase{BoxChars::Number, "12%\r\n", "12"},
                                           CharCase{BoxChars::Number, "abc", ""}));

// Can share its suite name with the parameterised tests because those run under the prefix
// TypedTexts/.
TEST(EconBoxChars, PricesTakePriceCharactersAndTheRestNumberCharacters) {
    for (EconBox b : allBoxes()) {
        const EconBoxInfo& info = boxInfo(b);
        // Membership in kPriceBoxes settles both the character set and the price format, so a new
        // price box has to be entered in that list and in the box table alike.
        const bool price =
            std::find(kPriceBoxes.begin(), kPriceBoxes.end(), b) != kPriceBoxes.end();
        EXPECT_EQ(info.chars, price ? BoxChars::Price : BoxChars::Number) << info.name;
        EXPECT_EQ(info.priceFormat, price) << info.name;
        EXPECT_FALSE(acceptsChar(info.chars, u'"')) << info.name;
    }
    EXPECT_EQ(boxInfo(EconBox::ValLine).kind, BoxKind::Text);
    EXPECT_EQ(boxInfo(EconBox::PRTrend).kind, BoxKind::LockedText);
    EXPECT_EQ(boxInfo(EconBox::CurVL).kind, BoxKind::Masked);
}

}  // namespace
