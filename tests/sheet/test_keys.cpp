// The key notation and the window that answers it.
#include "notation/keys.h"
#include "sheet/interpreter.h"

#include <gtest/gtest.h>

using namespace vs::sheet;

namespace {

// The argument order is shift, ctrl, alt, count, so ch("O", true, false, true) is O with Shift and
// Alt held, which is how +%O must read.
Stroke ch(const char* c, bool shift = false, bool ctrl = false, bool alt = false,
          std::uint32_t count = 1) {
    Stroke s;
    s.setChar(c);
    s.shift = shift;
    s.ctrl = ctrl;
    s.alt = alt;
    s.count = count;
    return s;
}

// Here the count comes before shift, the reverse of ch. Alt and the function number have no
// parameter and are set on the returned stroke.
Stroke key(Key k, std::uint32_t count = 1, bool shift = false) {
    Stroke s;
    s.key = k;
    s.count = count;
    s.shift = shift;
    return s;
}

TEST(KeyNotation, ReadsKeysRepeatsBracesAndModifiers) {
    // A modifier holds for one key or one group: in +%OC only O gets Shift and Alt, while +(ab)
    // shifts both letters. The letters keep the case they are written in, so +a is expected as "a"
    // with shift set, not as "A". A bare ~ is Enter and {~} the character; {UP 4} is a single
    // stroke with count 4.
    const auto s =
        parseKeys("{HOME}a{UP 4}{down}{@}{(}{)}{,}{+}{{}{}}{~}~{x 3}+%OC^v+(ab)%{DOWN}{F12}{é}é");
    ASSERT_TRUE(s.has_value());
    Stroke altDown = key(Key::Down);
    altDown.alt = true;
    Stroke f12 = key(Key::Function);
    f12.function = 12;
    const std::vector<Stroke> want{
        key(Key::Home),
        ch("a"),
        key(Key::Up, 4),
        key(Key::Down),
        ch("@"),
        ch("("),
        ch(")"),
        ch(","),
        ch("+"),
        ch("{"),
        ch("}"),
        ch("~"),
        key(Key::Enter),
        ch("x", false, false, false, 3),
        ch("O", true, false, true),
        ch("C"),
        ch("v", false, true),
        ch("a", true),
        ch("b", true),
        altDown,
        f12,
        ch("é"),
        ch("é"),
    };
    EXPECT_EQ(*s, want);
}

TEST(KeyNotation, RefusesWhatItCannotExpress) {
    // Each string breaks one rule: an open or stray brace or parenthesis, an unknown key name, a
    // modifier with no key after it, a group inside a group, a count too large, a function key
    // number out of range, a control character, or empty braces.
    for (const char* bad : {"{HOME", "{FOO}", "a}b", "(x", "x)", "+", "ab%", "+(a+(b))", "+(ab",
                            "{UP 99999999}", "{F0}", "{F17}", "tab\there", "{}"}) {
        std::string why;
        EXPECT_FALSE(parseKeys(bad, &why).has_value()) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    // A zero count presses nothing.
    EXPECT_TRUE(parseKeys("{DOWN 0}")->empty());
}

// Box texts that mean something in the notation or to the sheet, each of
// which must land as exactly that text in its cell.
class LiteralEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(LiteralEntry, LandsVerbatimAsATextCell) {
    const std::string text = GetParam();
    const auto keys = literalKeys(text);
    ASSERT_TRUE(keys.has_value());
    Sheet sheet;
    // The first two keys lead to R2C2. The final x only opens an entry in R3C2 and is never ended,
    // so the cursor must still be there; a text taken as movement or menu keys would leave it
    // elsewhere, hide column 2 or close the workbook.
    ASSERT_TRUE(sheet.type("{RIGHT}{DOWN}" + *keys + "{DOWN}x"));
    EXPECT_EQ(sheet.grid().content({2, 2}), Grid::Content::Text) << *keys;
    EXPECT_EQ(sheet.display({2, 2}), text) << *keys;
    // Nothing moved or menued: the next entry goes to the cell below.
    EXPECT_EQ(sheet.window().cursor(), (CellRef{3, 2}));
    EXPECT_FALSE(sheet.window().columnHidden(2));
    EXPECT_FALSE(sheet.closed());
}

INSTANTIATE_TEST_SUITE_P(Nasty, LiteralEntry,
                         ::testing::Values("{", "}", "{DOWN}", "{UP 4}", "+", "%", "^", "~", "(",
                                           ")", "+%FXN", "+%OCH", "%(fx)n",
                                           "@Linest(B1:B3,A1:A3,A4)", "=1+2", "@", "'", "'quoted",
                                           "1.2{DOWN}3", "5%", "a~b", "[x]", " ", "naïve €"));

TEST(LiteralEntryKeys, NumbersTypeThemselvesAndControlCharactersCannotBeTyped) {
    // Numbers pass through without an apostrophe, thousands comma and outer blanks included, so
    // that the sheet still reads them as numbers. The apostrophe is for texts such as @x that
    // would otherwise start a formula, the braces for characters the notation uses.
    EXPECT_EQ(literalKeys("1,234.5"), "1,234.5");
    EXPECT_EQ(literalKeys("-0.0012"), "-0.0012");
    EXPECT_EQ(literalKeys(" 12 "), " 12 ");
    EXPECT_EQ(literalKeys(""), "");
    EXPECT_EQ(literalKeys("@x"), "'@x");
    EXPECT_EQ(literalKeys("a+b"), "a{+}b");
    EXPECT_FALSE(literalKeys("1\t2").has_value());
    EXPECT_FALSE(literalKeys("a\nb").has_value());
    // A number typed as a literal entry is still a number.
    Sheet sheet;
    ASSERT_TRUE(sheet.type(*literalKeys("1,234.5") + "{DOWN}"));
    EXPECT_EQ(sheet.grid().content({1, 1}), Grid::Content::Number);
}

TEST(Window, CursorKeysEndTheEntryAndStayOnTheSheet) {
    Sheet sheet;
    // UP and LEFT do nothing at R1C1. Then a lands in R1C1, b in R1C3, c in R2C3 and d in R2C4;
    // Shift+Tab returns to R2C3, where e replaces c.
    ASSERT_TRUE(sheet.type("{UP}{LEFT}a{RIGHT 2}b~c{TAB}d+{TAB}e+~"));
    EXPECT_EQ(sheet.display({1, 1}), "a");
    EXPECT_EQ(sheet.display({1, 3}), "b");
    EXPECT_EQ(sheet.display({2, 4}), "d");
    EXPECT_EQ(sheet.display({2, 3}), "e");                // Shift+Tab went back onto c's cell
    EXPECT_EQ(sheet.window().cursor(), (CellRef{1, 3}));  // and Shift+Enter up
    ASSERT_TRUE(sheet.type("{HOME}"));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{1, 1}));
    // From row 1, 65535 steps down reach the last row exactly; the 9 further steps and the surplus
    // ones to the right are dropped at the edge.
    ASSERT_TRUE(sheet.type("{DOWN 65535}{DOWN 9}{RIGHT 300}"));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{kMaxRow, kMaxCol}));
    ASSERT_TRUE(sheet.type("^{HOME}"));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{1, 1}));
}

TEST(Window, EscapeBackspaceAndDeleteEditAsTheSpreadsheetDoes) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type("12{DOWN}{UP}99{ESC}{DOWN}abc{BS}{BS}x{DOWN}"));
    EXPECT_EQ(sheet.display({1, 1}), "12");  // the escaped entry left it
    EXPECT_EQ(sheet.display({2, 1}), "ax");
    // Backspace with no entry open starts an empty one, and the cell is emptied when DOWN ends it.
    // DEL below empties the cell at once, with no key needed to end an entry.
    ASSERT_TRUE(sheet.type("{UP}{BS}{DOWN}"));  // an empty entry replaces it
    EXPECT_EQ(sheet.grid().content({2, 1}), Grid::Content::Empty);
    ASSERT_TRUE(sheet.type("{UP 2}{DEL}"));
    EXPECT_EQ(sheet.grid().content({1, 1}), Grid::Content::Empty);
    // Moving over a cell without typing leaves it as it was.
    ASSERT_TRUE(sheet.type("7{DOWN}{UP}{DOWN}{UP}"));
    EXPECT_EQ(sheet.display({1, 1}), "7");
}

TEST(Window, ShiftTypesCapitalsAndCtrlChordsTypeNothing) {
    Sheet sheet;
    // The window, not the parser, turns a shifted letter into a capital. The chords ^x and ^(yz)
    // leave the open entry as it is, so it goes on to Enter as ABCd.
    ASSERT_TRUE(sheet.type("+a+(bc)d^x^(yz)~"));
    EXPECT_EQ(sheet.display({1, 1}), "ABCd");
}

TEST(Window, ColumnMenuKeysHideAndShowAndPutNothingInACell) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type("{RIGHT}+%OCH"));
    EXPECT_TRUE(sheet.window().columnHidden(2));
    EXPECT_FALSE(sheet.window().editing());
    EXPECT_EQ(sheet.grid().content({1, 2}), Grid::Content::Empty);
    // Menu letters work in either case, with or without Shift.
    ASSERT_TRUE(sheet.type("%ocu"));
    EXPECT_FALSE(sheet.window().columnHidden(2));
    // A menu key ends the entry where it is; an unknown menu takes the next
    // key and nothing else.
    ASSERT_TRUE(sheet.type("5%OCH%EZq{DOWN}"));
    EXPECT_EQ(sheet.display({1, 2}), "q");
    EXPECT_TRUE(sheet.window().columnHidden(2));
    EXPECT_EQ(sheet.window().cursor(), (CellRef{2, 2}));
}

TEST(Window, ExitAsksToSaveAChangedWorkbookAndNoClosesIt) {
    Sheet sheet;
    ASSERT_TRUE(sheet.type("1{DOWN}+%FX"));
    EXPECT_TRUE(sheet.window().asking());
    EXPECT_FALSE(sheet.closed());
    ASSERT_TRUE(sheet.type("{ESC}"));  // back to the sheet
    EXPECT_FALSE(sheet.window().asking());
    // The y leaves the question open, so the N after it is still taken as the answer.
    ASSERT_TRUE(sheet.type("+%FXyN"));  // only No is answered
    EXPECT_TRUE(sheet.closed());
    ASSERT_TRUE(sheet.type("9"));  // a closed workbook takes no keys
    EXPECT_EQ(sheet.display({2, 1}), "");

    Sheet untouched;
    // Moving the cursor is not a change, so the workbook closes without a question.
    ASSERT_TRUE(untouched.type("{DOWN}+%FX"));
    EXPECT_TRUE(untouched.closed());
}

TEST(Window, ExitInTheMiddleOfAnEntryKeepsTheEntry) {
    Sheet sheet;
    // The menu key ends the entry first, so 42 is in its cell before the exit is handled. N
    // declines the save, yet the cells can still be read once the workbook is closed.
    ASSERT_TRUE(sheet.type("42+%FXN"));
    EXPECT_TRUE(sheet.closed());
    EXPECT_EQ(sheet.display({1, 1}), "42");
}

TEST(Window, AStringThatCannotBeTypedChangesNothing) {
    Sheet sheet;
    std::string why;
    // The whole string is parsed before the first key is pressed. If keys were pressed as they
    // were read, the open brace at the end would be noticed only after 1 had been entered and the
    // cursor had moved.
    EXPECT_FALSE(sheet.type("1{DOWN}2{DOWN", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(sheet.grid().content({1, 1}), Grid::Content::Empty);
    EXPECT_EQ(sheet.window().cursor(), (CellRef{1, 1}));
}

}  // namespace
