#pragma once

#include "notation/cellref.h"
#include "sheet/value.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vs::sheet {

using notation::CellRef;
using notation::itemText;
using notation::kMaxCol;
using notation::kMaxRow;
using notation::parseItem;
using notation::Range;

// Where a formula finds the values of the cells it refers to.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual const Value& valueAt(CellRef c) = 0;
};

// The worksheet functions the sheet knows, names case-insensitive.
enum class Function : std::uint8_t { Linest, Forecast, Trend, Average };

// A formula read once when it is entered: cell references ("B3", "$B$3"),
// ranges ("B1:B3"), numbers, + - * /, unary signs, parentheses and function
// calls with omittable arguments ("LINEST(B1:B3,,0)"). Blanks between
// tokens are ignored. An unknown name yields #NAME?; a formula that cannot be
// read at all (or calls a function with too few or too many arguments)
// yields #VALUE!, where the spreadsheet would refuse the entry with a message
// that nobody here could answer.
class Formula {
public:
    static Formula parse(std::string_view body);

    // The value the cell shows: a single value, the first element of an
    // array result; a reference to an empty cell shows 0.
    Value evaluate(CellSource& cells) const;

    bool valid() const { return m_root >= 0; }

private:
    enum class Op : std::uint8_t {
        Number,
        Ref,
        Area,
        Missing,
        Neg,
        Add,
        Sub,
        Mul,
        Div,
        Call,
        Fail
    };
    struct Node {
        Op op = Op::Fail;
        Function fn = Function::Average;
        Error error = Error::Value;  // Op::Fail
        double number = 0;
        Range area;  // Ref uses area.first
        int a = -1;  // unary operand, left operand, first argument
        int b = -1;  // right operand, argument count
    };
    friend class FormulaParser;
    friend class Evaluator;

    std::vector<Node> m_nodes;
    std::vector<int> m_args;  // call arguments: node indexes, consecutive per call
    int m_root = -1;
    Error m_failure = Error::Value;
};

}  // namespace vs::sheet
