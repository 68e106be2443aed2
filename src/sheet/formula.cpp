#include "sheet/formula.h"

#include "sheet/stats.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace vs::sheet {

namespace {

struct FunctionInfo {
    std::string_view name;
    Function fn;
    int minArgs;
    int maxArgs;
};

constexpr std::array<FunctionInfo, 4> kFunctions{{
    {"LINEST", Function::Linest, 1, 4},
    {"FORECAST", Function::Forecast, 3, 3},
    {"TREND", Function::Trend, 1, 4},
    {"AVERAGE", Function::Average, 1, 255},
}};

// ASCII only, whatever the locale: a formula's names are.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
// The letter's place in the alphabet from 0, 26 or more for anything else.
unsigned letterIndex(char c) {
    return static_cast<unsigned char>((c | 0x20) - 'a');
}
bool isAlpha(char c) {
    return letterIndex(c) < 26;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isAlpha(c) || isDigit(c) || c == '$' || c == '_' || c == '.';
}

// "B3", "$B$3", "iv65536": a cell inside the sheet; anything else is a name.
std::optional<CellRef> cellName(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '$')
        ++i;
    int col = 0;
    const std::size_t letters = i;
    while (i < s.size() && isAlpha(s[i])) {
        col = col * 26 + int(letterIndex(s[i])) + 1;
        if (col > kMaxCol)
            return std::nullopt;
        ++i;
    }
    if (i == letters)
        return std::nullopt;
    if (i < s.size() && s[i] == '$')
        ++i;
    long row = 0;
    const std::size_t digits = i;
    while (i < s.size() && isDigit(s[i])) {
        row = row * 10 + (s[i] - '0');
        if (row > kMaxRow)
            return std::nullopt;
        ++i;
    }
    if (i == digits || i != s.size() || row < 1)
        return std::nullopt;
    return CellRef{int(row), col};
}

}  // namespace

// Sums and products are read as loops and a run of signs is counted, so a
// long formula costs no depth; only parentheses and calls recurse, and no
// deeper than the spreadsheet nests them. The nodes are gathered in a list
// kept from one formula to the next and copied out once, whole.
class FormulaParser {
public:
    using Node = Formula::Node;
    using Op = Formula::Op;

    FormulaParser(std::string_view s, std::vector<Node>& nodes) : m_s(s), m_nodes(nodes) {
        m_nodes.clear();
    }

    void run(Formula& f) {
        const int root = m_s.size() <= Formula::kMaxFormulaLength ? expr() : -1;
        next();
        if (root < 0 || !atEnd())
            return;  // f stays a formula that cannot be read: #VALUE!
        // Operands are read as they are complete and arguments in their
        // order, which is the order of the nodes.
        std::size_t references = 0;
        int depth = 0;
        int deepest = 0;
        for (const Node& n : m_nodes) {
            switch (n.op) {
                case Op::Ref:
                case Op::Area:
                    ++references;
                    [[fallthrough]];
                case Op::Number:
                case Op::Missing:
                case Op::Fail:
                    ++depth;
                    break;
                case Op::Add:
                case Op::Sub:
                case Op::Mul:
                case Op::Div:
                    --depth;
                    break;
                case Op::Call:
                    depth -= n.count - 1;
                    break;
                case Op::Neg:
                    break;
            }
            deepest = std::max(deepest, depth);
        }
        f.m_nodes.reserve(m_nodes.size() + references);
        f.m_nodes.assign(m_nodes.begin(), m_nodes.end());
        for (const Node& n : m_nodes) {
            if (n.op == Op::Ref || n.op == Op::Area)
                f.m_nodes.push_back(n);
        }
        f.m_postfix = std::uint32_t(m_nodes.size());
        f.m_stack = std::uint32_t(deepest);
        f.m_root = root;
    }

private:
    // The next character that is no blank, not taken; NUL at the end, which
    // no test below takes for a character of the notation.
    char next() {
        while (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
        return m_i < m_s.size() ? m_s[m_i] : '\0';
    }
    bool atEnd() const { return m_i >= m_s.size(); }

    int add(const Node& n) {
        m_nodes.push_back(n);
        return int(m_nodes.size()) - 1;
    }
    int add(Op op) {
        Node n;
        n.op = op;
        return add(n);
    }
    // An operator reads its operand as one number.
    void numeric(int operand) { m_nodes[std::size_t(operand)].numeric = true; }
    int binary(Op op, int a, int b) {
        numeric(a);
        numeric(b);
        return add(op);
    }
    // One more level of parentheses or calls; false past the limit.
    bool nest() { return ++m_depth <= Formula::kMaxNesting; }

    int expr() {
        int left = term();
        while (left >= 0) {
            const char c = next();
            if (c != '+' && c != '-')
                break;
            ++m_i;
            const int right = term();
            if (right < 0)
                return -1;
            left = binary(c == '+' ? Op::Add : Op::Sub, left, right);
        }
        return left;
    }

    int term() {
        int left = unary();
        while (left >= 0) {
            const char c = next();
            if (c != '*' && c != '/')
                break;
            ++m_i;
            const int right = unary();
            if (right < 0)
                return -1;
            left = binary(c == '*' ? Op::Mul : Op::Div, left, right);
        }
        return left;
    }

    // Signs before an operand: "+" changes nothing, the minus signs are
    // counted into one node.
    int unary() {
        int minus = 0;
        for (char c = next(); c == '-' || c == '+'; c = next()) {
            minus += c == '-';
            ++m_i;
        }
        const int operand = primary();
        if (operand < 0 || minus == 0)
            return operand;
        numeric(operand);
        Node n;
        n.op = Op::Neg;
        n.count = minus;
        return add(n);
    }

    int primary() {
        const char c = next();
        if (atEnd())
            return -1;
        if (c == '(') {
            ++m_i;
            if (!nest())
                return -1;
            const int inner = expr();
            if (inner < 0 || next() != ')')
                return -1;
            ++m_i;
            --m_depth;
            return inner;
        }
        if (isDigit(c) || c == '.')
            return number();
        if (isAlpha(c) || c == '$' || c == '_')
            return name();
        return -1;
    }

    int number() {
        const std::size_t start = m_i;
        // Up to 15 digits with no point or exponent are a whole number that
        // a double holds exactly.
        std::uint64_t whole = 0;
        while (m_i < m_s.size() && isDigit(m_s[m_i])) {
            whole = whole * 10 + std::uint64_t(m_s[m_i] - '0');
            ++m_i;
        }
        bool plain = m_i - start <= 15;
        if (m_i < m_s.size() && m_s[m_i] == '.') {
            plain = false;
            ++m_i;
            while (m_i < m_s.size() && isDigit(m_s[m_i])) ++m_i;
        }
        if (m_i < m_s.size() && (m_s[m_i] == 'e' || m_s[m_i] == 'E')) {
            std::size_t j = m_i + 1;
            if (j < m_s.size() && (m_s[j] == '+' || m_s[j] == '-'))
                ++j;
            if (j < m_s.size() && isDigit(m_s[j])) {
                while (j < m_s.size() && isDigit(m_s[j])) ++j;
                m_i = j;
                plain = false;
            }
        }
        Node n;
        n.op = Op::Number;
        if (plain) {
            n.number = double(whole);
            return add(n);
        }
        const std::string_view lit = m_s.substr(start, m_i - start);
        if (lit == ".")
            return -1;
        double v = 0;
        const auto res =
            std::from_chars(lit.data(), lit.data() + lit.size(), v, std::chars_format::general);
        if (res.ptr != lit.data() + lit.size())
            return -1;
        if (res.ec == std::errc::result_out_of_range) {
            if (lit.find("e-") == std::string_view::npos &&
                lit.find("E-") == std::string_view::npos)
                return -1;
            v = 0;
        }
        n.number = v;
        return add(n);
    }

    std::string_view word() {
        const std::size_t start = m_i;
        while (m_i < m_s.size() && isNameChar(m_s[m_i])) ++m_i;
        return m_s.substr(start, m_i - start);
    }

    int name() {
        const std::string_view first = word();
        const char after = next();
        if (after == '(') {
            ++m_i;
            return call(first);
        }
        const auto from = cellName(first);
        if (!from)
            return fail(Error::Name);
        Node n;
        if (after == ':') {
            ++m_i;
            next();
            const auto to = cellName(word());
            if (!to)
                return -1;
            n.op = Op::Area;
            n.area = Range{{std::min(from->row, to->row), std::min(from->col, to->col)},
                           {std::max(from->row, to->row), std::max(from->col, to->col)}};
            return add(n);
        }
        n.op = Op::Ref;
        n.area = {*from, *from};
        return add(n);
    }

    int fail(Error e) {
        Node n;
        n.op = Op::Fail;
        n.error = e;
        return add(n);
    }

    int call(std::string_view word) {
        if (!nest())
            return -1;
        const FunctionInfo* info = nullptr;
        for (const auto& f : kFunctions) {
            if (word.size() != f.name.size())
                continue;
            bool same = true;
            for (std::size_t k = 0; k < word.size() && same; ++k)
                same = upper(word[k]) == f.name[k];
            if (same)
                info = &f;
        }
        const std::size_t firstArgument = m_nodes.size();
        int count = 0;
        if (next() != ')') {
            for (;;) {
                const char c = next();
                if (c == ',' || c == ')') {
                    add(Op::Missing);
                } else if (expr() < 0) {
                    return -1;
                }
                ++count;
                const char after = next();
                if (after == ',') {
                    ++m_i;
                    continue;
                }
                if (after == ')')
                    break;
                return -1;
            }
        }
        ++m_i;  // ')'
        --m_depth;
        if (!info) {
            // The arguments were read only to find where the call ends.
            m_nodes.resize(firstArgument);
            return fail(Error::Name);
        }
        if (count < info->minArgs || count > info->maxArgs)
            return -1;
        Node n;
        n.op = Op::Call;
        n.fn = info->fn;
        n.count = count;
        return add(n);
    }

    std::string_view m_s;
    std::vector<Node>& m_nodes;
    std::size_t m_i = 0;
    int m_depth = 0;
};

Formula Formula::parse(std::string_view body) {
    static thread_local std::vector<Node> nodes;
    Formula f;
    FormulaParser(body, nodes).run(f);
    return f;
}

namespace {

// An evaluated argument: a value, a rectangle of cells, or an omitted one.
struct Operand {
    enum class Kind : std::uint8_t { Scalar, Area, Missing };
    Kind kind = Kind::Scalar;
    Value value;
    Range area;

    // Elements as an array: a value is one, an omitted argument none.
    int elements() const {
        return kind == Kind::Area ? area.count() : kind == Kind::Scalar ? 1 : 0;
    }
    int rows() const { return kind == Kind::Area ? area.rows() : 1; }
    int cols() const { return kind == Kind::Area ? area.cols() : 1; }
};

}  // namespace

// One pass over the nodes in their postfix order with a stack of operands.
// An operand of an operator is read as a number as soon as it is complete,
// before the next operand is evaluated, so that cells are read in the order
// of the formula.
class Evaluator {
public:
    Evaluator(const Formula& f, CellSource& cells) : m_f(f), m_cells(cells) {}

    Value run() {
        OperandStack stack(m_f.m_stack);
        const Node* const end = m_f.m_nodes.data() + m_f.m_postfix;
        for (const Node* n = m_f.m_nodes.data(); n != end; ++n) {
            apply(*n, stack);
            if (n->numeric)
                toNumber(stack.back());
        }
        return shown(stack.back());
    }

private:
    using Node = Formula::Node;
    using Op = Formula::Op;

    // The operands of one evaluation, no more than the formula holds at
    // once: in place for a short formula, on the heap for a long one.
    class OperandStack {
    public:
        explicit OperandStack(std::size_t capacity) {
            if (capacity > m_inPlace.size()) {
                m_heap.resize(capacity);
                m_data = m_heap.data();
            }
        }
        Operand& emplace_back() {
            Operand& o = m_data[m_size++];
            o.kind = Operand::Kind::Scalar;
            o.value = Value();
            return o;
        }
        Operand& back() { return m_data[m_size - 1]; }
        Operand& operator[](std::size_t i) { return m_data[i]; }
        Operand* data() { return m_data; }
        std::size_t size() const { return m_size; }
        void pop_back() { --m_size; }
        void resize(std::size_t size) { m_size = size; }

    private:
        std::array<Operand, 8> m_inPlace;
        std::vector<Operand> m_heap;
        Operand* m_data = m_inPlace.data();
        std::size_t m_size = 0;
    };

    // Replaces the node's operands on the stack with its result.
    void apply(const Node& n, OperandStack& stack) {
        switch (n.op) {
            case Op::Number:
                stack.emplace_back().value = Value::number(n.number);
                return;
            case Op::Ref:
            case Op::Area: {
                Operand& o = stack.emplace_back();
                o.kind = Operand::Kind::Area;
                o.area = n.area;
                return;
            }
            case Op::Missing:
                stack.emplace_back().kind = Operand::Kind::Missing;
                return;
            case Op::Fail:
                stack.emplace_back().value = Value::error(n.error);
                return;
            case Op::Neg: {
                // The operand is a number or an error by now.
                Value& v = stack.back().value;
                if (v.isNumber() && n.count % 2 == 1)
                    v = Value::number(-v.asNumber());
                return;
            }
            case Op::Add:
            case Op::Sub:
            case Op::Mul:
            case Op::Div: {
                Value& a = stack[stack.size() - 2].value;
                a = arithmetic(n.op, a, stack.back().value);
                stack.pop_back();
                return;
            }
            case Op::Call: {
                const std::size_t first = stack.size() - std::size_t(n.count);
                Value v = call(n, stack.data() + first);
                stack.resize(first);
                stack.emplace_back().value = std::move(v);
                return;
            }
        }
    }

    // The value the cell shows for the formula's result.
    Value shown(const Operand& o) {
        switch (o.kind) {
            case Operand::Kind::Missing:
                return Value::number(0);
            case Operand::Kind::Area: {
                if (o.area.count() != 1)
                    return Value::error(Error::Value);
                const Value& v = m_cells.valueAt(o.area.first);
                return v.isEmpty() ? Value::number(0) : v;
            }
            case Operand::Kind::Scalar:
                return o.value.isEmpty() ? Value::number(0) : o.value;
        }
        return Value::error(Error::Value);
    }

    // Both operands are numbers or errors; the left error comes first.
    static Value arithmetic(Op op, const Value& a, const Value& b) {
        if (a.isError())
            return a;
        if (b.isError())
            return b;
        const double x = a.asNumber();
        const double y = b.asNumber();
        switch (op) {
            case Op::Add:
                return Value::result(x + y);
            case Op::Sub:
                return Value::result(x - y);
            case Op::Mul:
                return Value::result(x * y);
            default:
                return y == 0 ? Value::error(Error::Div0) : Value::result(x / y);
        }
    }

    // A value used by an operator: empty is 0, a text must read as a number.
    static Value valueNumber(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Empty:
                return Value::number(0);
            case Value::Kind::Number:
            case Value::Kind::Error:
                return v;
            case Value::Kind::Text: {
                if (auto d = typedNumber(v.asText()))
                    return Value::number(*d);
                return Value::error(Error::Value);
            }
        }
        return Value::error(Error::Value);
    }

    // Makes an operand one number, or the error in its place. A rectangle of
    // several cells has no single value here.
    void toNumber(Operand& o) {
        switch (o.kind) {
            case Operand::Kind::Missing:
                o.value = Value::number(0);
                break;
            case Operand::Kind::Scalar:
                if (!o.value.isNumber() && !o.value.isError())
                    o.value = valueNumber(o.value);
                break;
            case Operand::Kind::Area:
                o.value = o.area.count() == 1 ? valueNumber(m_cells.valueAt(o.area.first))
                                              : Value::error(Error::Value);
                break;
        }
        o.kind = Operand::Kind::Scalar;
    }

    // The single value of an argument that is not an array.
    std::optional<Value> single(const Operand& o) {
        if (o.kind == Operand::Kind::Scalar)
            return o.value;
        if (o.kind == Operand::Kind::Area && o.area.count() == 1)
            return m_cells.valueAt(o.area.first);
        return std::nullopt;
    }

    // A logical flag: a number (non-zero is true), an empty cell is false,
    // omitted gives the default.
    std::variant<bool, Error> flag(const Operand* o, bool byDefault) {
        if (!o || o->kind == Operand::Kind::Missing)
            return byDefault;
        const auto v = single(*o);
        if (!v)
            return Error::Value;
        switch (v->kind()) {
            case Value::Kind::Empty:
                return false;
            case Value::Kind::Number:
                return v->asNumber() != 0;
            case Value::Kind::Error:
                return v->asError();
            case Value::Kind::Text:
                return Error::Value;
        }
        return Error::Value;
    }

    // Calls f(position, value) for the elements of an array argument that
    // hold something, in row-by-row order, until f returns false: the cells
    // of a rectangle that are not empty, or the one value.
    template <class F>
    void eachStored(const Operand& o, const F& f) {
        if (o.kind == Operand::Kind::Scalar)
            f(0, o.value);
        else if (o.kind == Operand::Kind::Area)
            m_cells.forEachStored(o.area, f);
    }

    // The element of an array argument at a position.
    const Value& elementAt(const Operand& o, int i) {
        return o.kind == Operand::Kind::Area ? m_cells.valueAt(o.area.at(i)) : o.value;
    }

    // An array argument of which every element must be a number: a text or
    // an empty cell is #VALUE!, an error value passes on. The first fault in
    // row-by-row order decides.
    std::optional<Error> strictFault(const Operand& o) {
        if (o.kind == Operand::Kind::Missing)
            return Error::Value;
        std::optional<Error> fault;
        int expected = 0;
        eachStored(o, [&](int i, const Value& v) {
            if (i != expected)
                fault = Error::Value;  // an empty cell before this one
            else if (v.isError())
                fault = v.asError();
            else if (!v.isNumber())
                fault = Error::Value;
            ++expected;
            return !fault;
        });
        if (!fault && expected != o.elements())
            fault = Error::Value;  // empty cells at the end
        return fault;
    }

    // The known y and x of LINEST and TREND; x is nullptr when it defaults
    // to 1, 2, 3, ... One variable only: x must have the shape of y, or the
    // result is #REF!.
    std::optional<Error> knownPoints(const Operand* args, int count, const Operand*& x) {
        x = nullptr;
        if (auto e = strictFault(args[0]))
            return e;
        if (count < 2 || args[1].kind == Operand::Kind::Missing)
            return std::nullopt;
        x = &args[1];
        if (auto e = strictFault(*x))
            return e;
        if (x->rows() != args[0].rows() || x->cols() != args[0].cols())
            return Error::Ref;
        return std::nullopt;
    }

    double knownX(const Operand* x, int i) {
        return x ? elementAt(*x, i).asNumber() : double(i + 1);
    }

    // The statistics visit their values more than once. At most this many
    // are read once, into place, and visited there; more are read where they
    // stand, once a visit.
    static constexpr int kGathered = 32;

    // The line through the points visit(f) passes, at most `most` of them.
    template <class Visit>
    static stats::Line fitLine(std::int64_t most, const Visit& visit, bool constant) {
        if (most > kGathered)
            return stats::fitLine(visit, constant);
        double xs[kGathered];
        double ys[kGathered];
        int n = 0;
        visit([&](double x, double y) {
            xs[n] = x;
            ys[n] = y;
            ++n;
        });
        return stats::fitLine(
            [&](const auto& f) {
                for (int i = 0; i < n; ++i) f(xs[i], ys[i]);
            },
            constant);
    }

    // The mean of the values visit(f) passes, at most `most` of them.
    template <class Visit>
    static double mean(std::int64_t most, const Visit& visit) {
        if (most > kGathered)
            return stats::mean(visit);
        double vs[kGathered];
        int n = 0;
        visit([&](double v) { vs[n++] = v; });
        return stats::mean([&](const auto& f) {
            for (int i = 0; i < n; ++i) f(vs[i]);
        });
    }

    // The line through known points that are all numbers.
    stats::Line fitKnown(const Operand& y, const Operand* x, bool constant) {
        const int n = y.elements();
        return fitLine(
            n,
            [&](const auto& f) {
                for (int i = 0; i < n; ++i) f(knownX(x, i), elementAt(y, i).asNumber());
            },
            constant);
    }

    Value call(const Node& n, const Operand* args) {
        const int count = n.count;
        switch (n.fn) {
            case Function::Linest:
                return linest(args, count);
            case Function::Forecast:
                return forecast(args);
            case Function::Trend:
                return trend(args, count);
            case Function::Average:
                return average(args, count);
        }
        return Value::error(Error::Value);
    }

    // LINEST(known_y, [known_x], [const], [stats]): the slope, the first
    // element of its result.
    Value linest(const Operand* args, int count) {
        const Operand* x = nullptr;
        if (auto e = knownPoints(args, count, x))
            return Value::error(*e);
        const auto constant = flag(count > 2 ? &args[2] : nullptr, true);
        if (auto e = std::get_if<Error>(&constant))
            return Value::error(*e);
        const auto stats = flag(count > 3 ? &args[3] : nullptr, false);
        if (auto e = std::get_if<Error>(&stats))
            return Value::error(*e);
        return Value::result(fitKnown(args[0], x, std::get<bool>(constant)).slope);
    }

    // TREND(known_y, [known_x], [new_x], [const]): the line's value at the
    // first new x; every new x must be a number.
    Value trend(const Operand* args, int count) {
        const Operand* x = nullptr;
        if (auto e = knownPoints(args, count, x))
            return Value::error(*e);
        double first = 0;
        if (count < 3 || args[2].kind == Operand::Kind::Missing) {
            first = knownX(x, 0);
        } else if (auto e = strictFault(args[2])) {
            return Value::error(*e);
        } else {
            first = elementAt(args[2], 0).asNumber();
        }
        const auto constant = flag(count > 3 ? &args[3] : nullptr, true);
        if (auto e = std::get_if<Error>(&constant))
            return Value::error(*e);
        return Value::result(fitKnown(args[0], x, std::get<bool>(constant)).at(first));
    }

    // The position of the first error value among the elements, and that
    // value; the position is the element count when there is none.
    std::pair<int, Value> firstError(const Operand& o) {
        std::pair<int, Value> found{o.elements(), Value()};
        eachStored(o, [&](int i, const Value& v) {
            if (v.isError())
                found = {i, v};
            return !v.isError();
        });
        return found;
    }

    // FORECAST(x, known_y, known_x): pairs holding a text or an empty cell
    // are left out; ranges of different sizes or no pair left are #N/A; no
    // spread in the x left is #DIV/0!.
    Value forecast(const Operand* args) {
        double at = 0;
        if (args[0].kind != Operand::Kind::Missing) {
            const auto v = single(args[0]);
            if (!v)
                return Value::error(Error::Value);
            if (v->isError())
                return *v;
            if (v->isText())
                return Value::error(Error::Value);
            at = v->isNumber() ? v->asNumber() : 0.0;
        }
        const Operand& ys = args[1];
        const Operand& xs = args[2];
        const int n = ys.elements();
        if (xs.elements() != n || n == 0)
            return Value::error(Error::NA);
        // The first error in pair order decides, a y's before an x's.
        const auto [yAt, yError] = firstError(ys);
        const auto [xAt, xError] = firstError(xs);
        if (yAt < n && yAt <= xAt)
            return yError;
        if (xAt < n)
            return xError;
        const auto line = fitLine(
            n,
            [&](const auto& f) {
                eachStored(ys, [&](int i, const Value& y) {
                    if (y.isNumber()) {
                        const Value& x = elementAt(xs, i);
                        if (x.isNumber())
                            f(x.asNumber(), y.asNumber());
                    }
                    return true;
                });
            },
            true);
        if (line.points == 0)
            return Value::error(Error::NA);
        if (line.collinear)
            return Value::error(Error::Div0);
        return Value::result(line.at(at));
    }

    // AVERAGE(value, ...): numbers in ranges count, texts and empty cells in
    // them are passed over; no number at all is #DIV/0!.
    Value average(const Operand* args, int count) {
        bool anyNumber = false;
        std::optional<Value> fault;
        for (int k = 0; k < count && !fault; ++k) {
            const Operand& o = args[k];
            switch (o.kind) {
                case Operand::Kind::Missing:
                    anyNumber = true;  // reads 0
                    break;
                case Operand::Kind::Scalar:
                    if (o.value.isError())
                        return o.value;
                    if (!o.value.isNumber())
                        return Value::error(Error::Value);
                    anyNumber = true;
                    break;
                case Operand::Kind::Area:
                    eachStored(o, [&](int, const Value& c) {
                        if (c.isError())
                            fault = c;
                        anyNumber = anyNumber || c.isNumber();
                        return !fault;
                    });
                    break;
            }
        }
        if (fault)
            return *fault;
        if (!anyNumber)
            return Value::error(Error::Div0);
        std::int64_t most = 0;
        for (int k = 0; k < count; ++k)
            most += args[k].kind == Operand::Kind::Missing ? 1 : args[k].elements();
        return Value::result(mean(most, [&](const auto& f) {
            for (int k = 0; k < count; ++k) {
                if (args[k].kind == Operand::Kind::Missing)
                    f(0.0);
                eachStored(args[k], [&](int, const Value& c) {
                    if (c.isNumber())
                        f(c.asNumber());
                    return true;
                });
            }
        }));
    }

    const Formula& m_f;
    CellSource& m_cells;
};

Value Formula::evaluate(CellSource& cells) const {
    if (m_root < 0)
        return Value::error(m_failure);
    return Evaluator(*this, cells).run();
}

}  // namespace vs::sheet
