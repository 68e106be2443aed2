#pragma once

#include "notation/cellref.h"
#include "sheet/value.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vs::sheet {

using notation::CellRef;
using notation::itemText;
using notation::kMaxCol;
using notation::kMaxRow;
using notation::parseItem;
using notation::Range;

// What a walk over the cells of a range calls for each cell that holds
// something: its position in the range (row by row, as Range::at counts)
// and its value; false ends the walk. It refers to the callable it is made
// from, which must outlive it.
class CellVisitor {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, CellVisitor>>>
    CellVisitor(F&& f)
        : m_f(const_cast<void*>(static_cast<const void*>(&f))),
          m_call([](void* g, int position, const Value& v) {
              return (*static_cast<std::remove_reference_t<F>*>(g))(position, v);
          }) {}

    bool operator()(int position, const Value& v) const { return m_call(m_f, position, v); }

private:
    void* m_f;
    bool (*m_call)(void*, int, const Value&);
};

// Where a formula finds the values of the cells it refers to.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual const Value& valueAt(CellRef c) = 0;
    // Visits the cells of r that hold something, row by row, so that what a
    // range costs follows what the sheet holds, not the range's size.
    virtual void forEachStored(const Range& r, CellVisitor visit) = 0;
};

// The worksheet functions the sheet knows, names case-insensitive.
enum class Function : std::uint8_t { Linest, Forecast, Trend, Average };

// A formula read once when it is entered: cell references ("B3", "$B$3"),
// ranges ("B1:B3"), numbers, + - * /, unary signs, parentheses and function
// calls with omittable arguments ("LINEST(B1:B3,,0)"). Blanks between
// tokens are ignored. An unknown name yields #NAME?; a formula that cannot be
// read at all (or calls a function with too few or too many arguments)
// yields #VALUE!, where the spreadsheet would refuse the entry with a message
// that nobody here could answer. So does a formula past the spreadsheet's
// limits: longer than kMaxFormulaLength characters (its sign not counted) or
// nested deeper than kMaxNesting parentheses and function calls.
class Formula {
    struct Node;

public:
    static constexpr std::size_t kMaxFormulaLength = 8192;
    static constexpr int kMaxNesting = 64;

    // The ranges a formula refers to, in place in its nodes.
    class References {
    public:
        std::size_t size() const { return std::size_t(m_end - m_begin); }
        bool empty() const { return m_begin == m_end; }
        const Range& operator[](std::size_t i) const { return m_begin[i].area; }

    private:
        friend class Formula;
        References(const Node* b, const Node* e) : m_begin(b), m_end(e) {}
        const Node* m_begin;
        const Node* m_end;
    };

    static Formula parse(std::string_view body);

    // The value the cell shows: a single value, the first element of an
    // array result; a reference to an empty cell shows 0.
    Value evaluate(CellSource& cells) const;

    bool valid() const { return m_root >= 0; }
    // The cells and ranges the formula refers to, in the order in which its
    // evaluation reads them.
    References references() const {
        const Node* nodes = m_nodes.data();
        return {nodes + m_postfix, nodes + m_nodes.size()};
    }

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
    // The nodes lie in postfix order, every operand before its operator, the
    // arguments of a call in their order before it and the root last, so
    // that evaluation is one pass over them with a stack of operands. After
    // them, once more, come the references, so that one block holds it all.
    struct Node {
        Node() : number(0) {}

        Op op = Op::Fail;
        Function fn = Function::Average;
        Error error = Error::Value;  // Op::Fail
        bool numeric = false;        // an operand of an operator: read as one number
        int count = 0;               // Neg: minus signs, Call: arguments
        union {
            double number;
            Range area;  // Ref uses area.first
        };
    };
    friend class FormulaParser;
    friend class Evaluator;

    std::vector<Node> m_nodes;
    std::uint32_t m_postfix = 0;  // nodes before the references
    std::uint32_t m_stack = 0;    // operands the evaluation holds at most
    int m_root = -1;
    Error m_failure = Error::Value;
};

}  // namespace vs::sheet
