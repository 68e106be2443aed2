#include "platform/windows.h"
#include "shell/calculator.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::test;

namespace {

// Keys separated by blanks ("C", "CE", "%", ".", "+", "-", "X", "/", "=" and
// digits); "0*200" stands for two hundred zero keys.
QStringList expand(const QString& keys) {
    QStringList out;
    for (const QString& k : keys.split(u' ', Qt::SkipEmptyParts)) {
        const int star = k.indexOf(u'*');
        if (star < 0) {
            out << k;
        } else {
            const QString key = k.left(star);
            for (int i = 0, n = k.mid(star + 1).toInt(); i < n; ++i) out << key;
        }
    }
    return out;
}

// Presses keys on a fresh engine; returns the readout and the warnings.
std::pair<QString, QStringList> press(const QString& keys) {
    CalculatorEngine e;
    QStringList warnings;
    for (const QString& k : expand(keys)) {
        if (k == "C")
            e.clear();
        else if (k == "CE")
            e.clearEntry();
        else if (k == "%")
            e.percent();
        else if (k == ".")
            e.point();
        else if (k.size() == 1 && k[0].isDigit())
            e.digit(k[0].digitValue());
        else
            e.operatorKey(k[0]);
        const QString w = e.takeMessage();
        if (!w.isEmpty())
            warnings << w;
    }
    return {e.readout(), warnings};
}

struct KeyCase {
    const char* keys;
    const char* readout;
    const char* warning;  // nullptr: none
};

TEST(CalculatorEngine, KeySequencesAndTheirReadouts) {
    const KeyCase cases[] = {
        // The rows the calculator is known by.
        {"5 + 3 =", "8", nullptr},
        {"2 + 3 X 4 =", "20", nullptr},
        {"1 2", "12.", nullptr},
        {"1 . 2 . 3", "1.23", nullptr},
        {". 5", "0.5", nullptr},
        {"- 5", "-5.", nullptr},
        {"- 5 + 3 =", "-2", nullptr},
        {"5 X - 3 =", "-15", nullptr},
        {"5 - - 3 =", "8", nullptr},
        {"5 + X 3 =", "15", nullptr},
        {"5 + =", "5.", nullptr},
        {"8 / 0 =", "8.", "Can't divide by zero"},
        {"5 0 X 1 0 % =", "5", nullptr},
        {"5 0 + 1 0 % =", "5", nullptr},
        {"2 0 0 %", "2", nullptr},
        {"5 + 3 CE 4 =", "9", nullptr},
        {"5 + 3 = X 2 =", "16", nullptr},
        {"5 + 3 = 2 + 1 =", "3", nullptr},
        {"0 0 5", "005.", nullptr},
        // Opening and clearing.
        {"", "0.", nullptr},
        {"5 + 3 C", "0.", nullptr},
        {"5 + 3 C 2 =", "2.", nullptr},
        {"5 + 3 = C 4 X 2 =", "8", nullptr},
        {"- .", "-0.", nullptr},
        {"- - 5", "-5.", nullptr},
        // A second minus before the number waits with the first; a third
        // after an operator takes the lone "-" (0) as the first operand.
        {"- -", "-0.", nullptr},
        {"- - %", "0", nullptr},
        {"5 - - - 3 =", "3", nullptr},
        // An operator right after CE: the cleared entry is what stands, and
        // a minus starts a negative number.
        {"5 + 3 CE +", "0.", nullptr},
        {"5 + 3 CE + 4 =", "4", nullptr},
        {"5 + 3 CE -", "-", nullptr},
        {"5 X 3 CE - 4 =", "0", nullptr},
        {"5 CE + 3 =", "3.", nullptr},
        {"CE - 5 + 1 =", "-4", nullptr},
        {"1 0 - 4 - 3 =", "3", nullptr},
        // Results in the general number form.
        {"1 / 3 =", "0.333333333333333", nullptr},
        {"2 / 8 =", "0.25", nullptr},
        {"0 . 1 + 0 . 2 =", "0.3", nullptr},
        {"0 . 0 0 0 0 1 X 1 =", "1E-05", nullptr},
        {"1 0*15 X 1 5 =", "1.5E+16", nullptr},
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 X 1 0 =", "999999999999990", nullptr},
        {"- 0 . 5 X 4 =", "-2", nullptr},
        {"0 X - 3 =", "0", nullptr},
        // The lone minus counts 0.
        {"5 + - %", "0", nullptr},
        {"5 + - =", "-", nullptr},  // the minus still waits for its number
        // More than two operands counted: they combine with what stands.
        {"5 0 + 1 0 % 2 =", "100", nullptr},
        {"2 0 0 % %", "0.02", nullptr},
        // Overflow is a warning, never "inf"; the first operand stays.
        {"1 0*200 X 1 0*200 =", nullptr, "Overflow"},
        {"9 0*400 + 1 =", nullptr, "Overflow"},
        {"9 0*400 %", nullptr, "Overflow"},
        {"1 / 0 = X 3 =", "3", "Can't divide by zero"},
    };
    for (const KeyCase& c : cases) {
        const auto [readout, warnings] = press(QString::fromLatin1(c.keys));
        if (c.readout) {
            EXPECT_EQ(readout, QString::fromLatin1(c.readout)) << c.keys;
        }
        EXPECT_FALSE(readout.contains("inf", Qt::CaseInsensitive)) << c.keys;
        EXPECT_FALSE(readout.contains("nan", Qt::CaseInsensitive)) << c.keys;
        EXPECT_EQ(warnings, c.warning ? QStringList{c.warning} : QStringList{}) << c.keys;
    }
}

TEST(CalculatorEngine, AnOverflowKeepsTheFirstOperand) {
    CalculatorEngine e;
    for (const QString& k : expand("1 0*200")) e.digit(k.toInt());
    e.operatorKey(u'X');
    for (const QString& k : expand("1 0*200")) e.digit(k.toInt());
    e.operatorKey(u'=');
    EXPECT_EQ(e.takeMessage(), "Overflow");
    EXPECT_EQ(e.readout(), "1" + QString(200, u'0') + ".");
    EXPECT_EQ(e.operandCount(), 1);
}

TEST(CalculatorNumber, GeneralForm) {
    EXPECT_EQ(calculatorNumber(8), "8");
    EXPECT_EQ(calculatorNumber(-2), "-2");
    EXPECT_EQ(calculatorNumber(0.5), "0.5");
    EXPECT_EQ(calculatorNumber(-0.0), "0");
    EXPECT_EQ(calculatorNumber(0.0001), "0.0001");
    EXPECT_EQ(calculatorNumber(0.00001234), "1.234E-05");
    EXPECT_EQ(calculatorNumber(123456789012345.0), "123456789012345");
    EXPECT_EQ(calculatorNumber(1e15), "1E+15");
    EXPECT_EQ(calculatorNumber(-1.5e300), "-1.5E+300");
    EXPECT_EQ(calculatorNumber(2.5e-300), "2.5E-300");
}

// ------------------------------------------------------------------ window

struct CalculatorWindow : ::testing::Test {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    Calculator* calc = nullptr;
    void SetUp() override {
        calc = &vs::window<Calculator>();
        calc->show();
    }
    void click(const QString& name) { control<QPushButton>(calc, name)->click(); }
    QString readout() { return control<QLabel>(calc, "Readout")->text(); }
};

TEST_F(CalculatorWindow, KeysDriveTheReadout) {
    EXPECT_EQ(calc->windowTitle(), "Calculator");
    EXPECT_EQ(readout(), "0.");
    for (const char* k :
         {"Number(2)", "Operator(1)", "Number(3)", "Operator(2)", "Number(4)", "Operator(4)"})
        click(k);
    EXPECT_EQ(readout(), "20");
    for (const char* k : {"Cancel", "Decimal", "Number(5)", "Percent"}) click(k);
    EXPECT_EQ(readout(), "0.005");
    for (const char* k :
         {"CancelEntry", "Number(9)", "Operator(3)", "Number(0)", "Number(1)", "Operator(0)"})
        click(k);
    // The percentage was never an operand: 0 X 9, then that minus 1.
    EXPECT_EQ(readout(), "-1");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(CalculatorWindow, DivisionByZeroWarns) {
    dialogs.answer(Answer::Ok);
    for (const char* k : {"Number(8)", "Operator(0)", "Number(0)", "Operator(4)"}) click(k);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Can't divide by zero");
    EXPECT_EQ(dialogs.asked()[0].title, "Calculator");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(readout(), "8.");
}

TEST_F(CalculatorWindow, QuitDestroysAndTheNextOpeningStartsAfresh) {
    click("Number(7)");
    calc->close();  // no close box: Escape and the title bar do nothing
    QTest::keyClick(calc, Qt::Key_Escape);
    ASSERT_TRUE(calc->isVisible());
    grabToPng(calc, "calculator");
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    QTest::keyClick(calc, Qt::Key_Return);  // Enter presses Quit when no key has the focus
    EXPECT_TRUE(waitFor([] { return existingWindow<Calculator>() == nullptr; }));
    calc = &vs::window<Calculator>();
    EXPECT_EQ(readout(), "0.");
    EXPECT_EQ(calc->engine().input(), CalculatorEngine::Input::None);
}

}  // namespace
