#pragma once

#include "state/taggedvalue.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace vs {

// A result as the calculator shows it: integers without a point, fractions
// with a leading zero, at most 15 significant digits, and the exponent form
// ("1.5E+20", "1E-05") for very large and very small values.
QString calculatorNumber(double value);

// The calculator as a state machine over the text of its readout: numbers
// are typed as text, operators combine strictly left to right, a minus where
// no number stands yet starts a negative number.
class CalculatorEngine {
public:
    enum class Input { None, Nums, Neg, Ops, ClearEntry };

    QString readout() const { return m_readout; }
    Input input() const { return m_input; }
    int operandCount() const { return m_operandCount; }
    QChar pendingOperator() const { return m_pending; }

    void digit(int d);
    void point();
    // op is the key's caption: "+", "-", "X", "/" or "=".
    void operatorKey(QChar op);
    void percent();
    void clear();       // C
    void clearEntry();  // CE

    // The warning the last key raised ("Can't divide by zero", "Overflow"),
    // empty when none; reading it clears it.
    QString takeMessage();

private:
    void opening();
    // An operand's value: empty and texts without a number count 0; nullopt
    // for a value beyond the range of a double.
    static std::optional<double> number(const TaggedValue& v);
    static QString shown(const TaggedValue& v);

    QString m_readout = QStringLiteral("0.");
    TaggedValue m_operand1;
    TaggedValue m_operand2;
    bool m_pointTyped = false;
    int m_operandCount = 0;
    Input m_input = Input::None;
    QChar m_pending = u' ';
    QString m_readoutAtOperator;
    QString m_message;
};

// The calculator window: a thin face over CalculatorEngine. Quit closes and
// destroys it, so every opening starts afresh.
class Calculator : public QWidget {
    Q_OBJECT
public:
    Calculator();
    void load();

    static constexpr int kDesignWidth = 3225;
    static constexpr int kDesignHeight = 3555;

    const CalculatorEngine& engine() const { return m_engine; }

private:
    void after();
    void numberClick(int index);
    void operatorClick(int index);
    void command1Click();

    CalculatorEngine m_engine;
    QLabel* m_readout = nullptr;
    std::array<QPushButton*, 10> m_number{};
    std::array<QPushButton*, 5> m_operator{};
    bool m_quitting = false;
};

}  // namespace vs
