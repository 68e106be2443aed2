#include "sheet/formula.h"

#include "sheet/stats.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

namespace vs::sheet {

// ---------------------------------------------------------------- parsing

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

bool isAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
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
        col = col * 26 + (std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 1);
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

class FormulaParser {
public:
    FormulaParser(std::string_view s, Formula& f) : m_s(s), m_f(f) {}

    void run() {
        const int root = expr();
        skip();
        if (root < 0 || m_i != m_s.size()) {
            m_f.m_nodes.clear();
            m_f.m_args.clear();
            m_f.m_root = -1;
            m_f.m_failure = Error::Value;
            return;
        }
        m_f.m_root = root;
    }

private:
    using Node = Formula::Node;
    using Op = Formula::Op;

    void skip() {
        while (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
    }
    bool peek(char c) {
        skip();
        return m_i < m_s.size() && m_s[m_i] == c;
    }
    int add(Node n) {
        m_f.m_nodes.push_back(n);
        return int(m_f.m_nodes.size()) - 1;
    }
    int binary(Op op, int a, int b) {
        Node n;
        n.op = op;
        n.a = a;
        n.b = b;
        return add(n);
    }

    int expr() {
        int left = term();
        while (left >= 0) {
            if (peek('+')) {
                ++m_i;
                const int right = term();
                if (right < 0)
                    return -1;
                left = binary(Op::Add, left, right);
            } else if (peek('-')) {
                ++m_i;
                const int right = term();
                if (right < 0)
                    return -1;
                left = binary(Op::Sub, left, right);
            } else {
                break;
            }
        }
        return left;
    }

    int term() {
        int left = unary();
        while (left >= 0) {
            if (peek('*')) {
                ++m_i;
                const int right = unary();
                if (right < 0)
                    return -1;
                left = binary(Op::Mul, left, right);
            } else if (peek('/')) {
                ++m_i;
                const int right = unary();
                if (right < 0)
                    return -1;
                left = binary(Op::Div, left, right);
            } else {
                break;
            }
        }
        return left;
    }

    int unary() {
        if (peek('-')) {
            ++m_i;
            const int a = unary();
            if (a < 0)
                return -1;
            Node n;
            n.op = Op::Neg;
            n.a = a;
            return add(n);
        }
        if (peek('+')) {
            ++m_i;
            return unary();
        }
        return primary();
    }

    int primary() {
        skip();
        if (m_i >= m_s.size())
            return -1;
        const char c = m_s[m_i];
        if (c == '(') {
            ++m_i;
            const int inner = expr();
            if (inner < 0 || !peek(')'))
                return -1;
            ++m_i;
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
        while (m_i < m_s.size() && isDigit(m_s[m_i])) ++m_i;
        if (m_i < m_s.size() && m_s[m_i] == '.') {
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
            }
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
        Node n;
        n.op = Op::Number;
        n.number = v;
        return add(n);
    }

    int name() {
        const std::size_t start = m_i;
        while (m_i < m_s.size() && isNameChar(m_s[m_i])) ++m_i;
        const std::string_view word = m_s.substr(start, m_i - start);
        if (peek('(')) {
            ++m_i;
            return call(word);
        }
        const auto first = cellName(word);
        if (!first)
            return fail(Error::Name);
        if (peek(':')) {
            ++m_i;
            skip();
            const std::size_t s2 = m_i;
            while (m_i < m_s.size() && isNameChar(m_s[m_i])) ++m_i;
            const auto second = cellName(m_s.substr(s2, m_i - s2));
            if (!second)
                return -1;
            Node n;
            n.op = Op::Area;
            n.area.first = {std::min(first->row, second->row), std::min(first->col, second->col)};
            n.area.last = {std::max(first->row, second->row), std::max(first->col, second->col)};
            return add(n);
        }
        Node n;
        n.op = Op::Ref;
        n.area = {*first, *first};
        return add(n);
    }

    int fail(Error e) {
        Node n;
        n.op = Op::Fail;
        n.error = e;
        return add(n);
    }

    int call(std::string_view word) {
        const FunctionInfo* info = nullptr;
        for (const auto& f : kFunctions) {
            if (word.size() != f.name.size())
                continue;
            bool same = true;
            for (std::size_t k = 0; k < word.size() && same; ++k)
                same = std::toupper(static_cast<unsigned char>(word[k])) == f.name[k];
            if (same)
                info = &f;
        }
        std::vector<int> args;
        if (!peek(')')) {
            for (;;) {
                if (peek(',') || peek(')')) {
                    Node n;
                    n.op = Op::Missing;
                    args.push_back(add(n));
                } else {
                    const int a = expr();
                    if (a < 0)
                        return -1;
                    args.push_back(a);
                }
                if (peek(',')) {
                    ++m_i;
                    continue;
                }
                if (peek(')'))
                    break;
                return -1;
            }
        }
        ++m_i;  // ')'
        if (!info)
            return fail(Error::Name);
        if (int(args.size()) < info->minArgs || int(args.size()) > info->maxArgs)
            return -1;
        Node n;
        n.op = Op::Call;
        n.fn = info->fn;
        n.a = int(m_f.m_args.size());
        n.b = int(args.size());
        m_f.m_args.insert(m_f.m_args.end(), args.begin(), args.end());
        return add(n);
    }

    std::string_view m_s;
    Formula& m_f;
    std::size_t m_i = 0;
};

Formula Formula::parse(std::string_view body) {
    Formula f;
    FormulaParser(body, f).run();
    return f;
}

// ------------------------------------------------------------- evaluation

namespace {

// An evaluated argument: a value, a rectangle of cells, or an omitted one.
struct Operand {
    enum class Kind : std::uint8_t { Scalar, Area, Missing };
    Kind kind = Kind::Scalar;
    Value value;
    Range area;

    static Operand scalar(Value v) {
        Operand o;
        o.value = std::move(v);
        return o;
    }
};

// A number or the error that stands in its place.
using Num = std::variant<double, Error>;

// The numbers of an array argument, row by row, with its shape.
struct Numbers {
    int rows = 0;
    int cols = 0;
    std::vector<double> v;
};

}  // namespace

class Evaluator {
public:
    Evaluator(const Formula& f, CellSource& cells) : m_f(f), m_cells(cells) {}

    Value top() {
        Operand o = eval(m_f.m_root);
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

private:
    using Node = Formula::Node;
    using Op = Formula::Op;

    Operand eval(int index) {
        const Node& n = m_f.m_nodes[std::size_t(index)];
        switch (n.op) {
            case Op::Number:
                return Operand::scalar(Value::number(n.number));
            case Op::Ref:
            case Op::Area: {
                Operand o;
                o.kind = Operand::Kind::Area;
                o.area = n.area;
                return o;
            }
            case Op::Missing: {
                Operand o;
                o.kind = Operand::Kind::Missing;
                return o;
            }
            case Op::Neg: {
                const Num a = toNumber(eval(n.a));
                if (auto e = std::get_if<Error>(&a))
                    return Operand::scalar(Value::error(*e));
                return Operand::scalar(Value::number(-std::get<double>(a)));
            }
            case Op::Add:
            case Op::Sub:
            case Op::Mul:
            case Op::Div:
                return Operand::scalar(arithmetic(n));
            case Op::Call:
                return Operand::scalar(call(n));
            case Op::Fail:
                return Operand::scalar(Value::error(n.error));
        }
        return Operand::scalar(Value::error(Error::Value));
    }

    Value arithmetic(const Node& n) {
        const Num a = toNumber(eval(n.a));
        const Num b = toNumber(eval(n.b));
        if (auto e = std::get_if<Error>(&a))
            return Value::error(*e);
        if (auto e = std::get_if<Error>(&b))
            return Value::error(*e);
        const double x = std::get<double>(a);
        const double y = std::get<double>(b);
        switch (n.op) {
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
    static Num valueNumber(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Empty:
                return 0.0;
            case Value::Kind::Number:
                return v.asNumber();
            case Value::Kind::Error:
                return v.asError();
            case Value::Kind::Text: {
                if (auto d = typedNumber(v.asText()))
                    return *d;
                return Error::Value;
            }
        }
        return Error::Value;
    }

    // An operand used as one number. A rectangle of several cells has no
    // single value here.
    Num toNumber(const Operand& o) {
        switch (o.kind) {
            case Operand::Kind::Missing:
                return 0.0;
            case Operand::Kind::Scalar:
                return valueNumber(o.value);
            case Operand::Kind::Area:
                if (o.area.count() != 1)
                    return Error::Value;
                return valueNumber(m_cells.valueAt(o.area.first));
        }
        return Error::Value;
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

    // An array argument of which every element must be a number: a text or
    // an empty cell is #VALUE!, an error value passes on. The first fault in
    // row-by-row order decides.
    std::optional<Error> strictNumbers(const Operand& o, Numbers& out) {
        if (o.kind == Operand::Kind::Scalar) {
            if (o.value.isError())
                return o.value.asError();
            if (!o.value.isNumber())
                return Error::Value;
            out.rows = out.cols = 1;
            out.v.assign(1, o.value.asNumber());
            return std::nullopt;
        }
        if (o.kind != Operand::Kind::Area)
            return Error::Value;
        out.rows = o.area.rows();
        out.cols = o.area.cols();
        out.v.clear();
        out.v.reserve(std::size_t(o.area.count()));
        for (int i = 0, n = o.area.count(); i < n; ++i) {
            const Value& v = m_cells.valueAt(o.area.at(i));
            if (v.isError())
                return v.asError();
            if (!v.isNumber())
                return Error::Value;
            out.v.push_back(v.asNumber());
        }
        return std::nullopt;
    }

    // The cells of an array argument, whatever they hold.
    void cellsOf(const Operand& o, std::vector<Value>& out) {
        out.clear();
        if (o.kind == Operand::Kind::Scalar) {
            out.push_back(o.value);
        } else if (o.kind == Operand::Kind::Area) {
            for (int i = 0, n = o.area.count(); i < n; ++i)
                out.push_back(m_cells.valueAt(o.area.at(i)));
        }
    }

    static Numbers steps(int rows, int cols) {
        Numbers s;
        s.rows = rows;
        s.cols = cols;
        s.v.resize(std::size_t(rows) * std::size_t(cols));
        for (std::size_t i = 0; i < s.v.size(); ++i) s.v[i] = double(i + 1);
        return s;
    }

    // The known y and x of LINEST and TREND, x defaulting to 1, 2, 3, ...
    // One variable only: x must have the shape of y, or the result is #REF!.
    std::optional<Error> knownPoints(const Operand* args, int count, Numbers& y, Numbers& x) {
        if (auto e = strictNumbers(args[0], y))
            return e;
        if (count < 2 || args[1].kind == Operand::Kind::Missing) {
            x = steps(y.rows, y.cols);
        } else if (auto e = strictNumbers(args[1], x)) {
            return e;
        }
        if (x.rows != y.rows || x.cols != y.cols)
            return Error::Ref;
        return std::nullopt;
    }

    Value call(const Node& n) {
        std::vector<Operand> args;
        args.reserve(std::size_t(n.b));
        for (int k = 0; k < n.b; ++k) args.push_back(eval(m_f.m_args[std::size_t(n.a + k)]));
        const int count = n.b;
        switch (n.fn) {
            case Function::Linest:
                return linest(args.data(), count);
            case Function::Forecast:
                return forecast(args.data());
            case Function::Trend:
                return trend(args.data(), count);
            case Function::Average:
                return average(args.data(), count);
        }
        return Value::error(Error::Value);
    }

    // LINEST(known_y, [known_x], [const], [stats]): the slope, the first
    // element of its result.
    Value linest(const Operand* args, int count) {
        Numbers y, x;
        if (auto e = knownPoints(args, count, y, x))
            return Value::error(*e);
        const auto constant = flag(count > 2 ? &args[2] : nullptr, true);
        if (auto e = std::get_if<Error>(&constant))
            return Value::error(*e);
        const auto stats = flag(count > 3 ? &args[3] : nullptr, false);
        if (auto e = std::get_if<Error>(&stats))
            return Value::error(*e);
        const auto line =
            stats::fitLine(x.v.data(), y.v.data(), y.v.size(), std::get<bool>(constant));
        return Value::result(line.slope);
    }

    // TREND(known_y, [known_x], [new_x], [const]): the line's value at the
    // first new x; every new x must be a number.
    Value trend(const Operand* args, int count) {
        Numbers y, x;
        if (auto e = knownPoints(args, count, y, x))
            return Value::error(*e);
        Numbers fresh;
        if (count < 3 || args[2].kind == Operand::Kind::Missing) {
            fresh = x;
        } else if (auto e = strictNumbers(args[2], fresh)) {
            return Value::error(*e);
        }
        const auto constant = flag(count > 3 ? &args[3] : nullptr, true);
        if (auto e = std::get_if<Error>(&constant))
            return Value::error(*e);
        const auto line =
            stats::fitLine(x.v.data(), y.v.data(), y.v.size(), std::get<bool>(constant));
        return Value::result(line.at(fresh.v[0]));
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
        std::vector<Value> ys, xs;
        cellsOf(args[1], ys);
        cellsOf(args[2], xs);
        if (ys.size() != xs.size() || ys.empty())
            return Value::error(Error::NA);
        std::vector<double> px, py;
        px.reserve(xs.size());
        py.reserve(ys.size());
        for (std::size_t i = 0; i < ys.size(); ++i) {
            if (ys[i].isError())
                return ys[i];
            if (xs[i].isError())
                return xs[i];
            if (ys[i].isNumber() && xs[i].isNumber()) {
                py.push_back(ys[i].asNumber());
                px.push_back(xs[i].asNumber());
            }
        }
        if (px.empty())
            return Value::error(Error::NA);
        const auto line = stats::fitLine(px.data(), py.data(), px.size(), true);
        if (line.collinear)
            return Value::error(Error::Div0);
        return Value::result(line.at(at));
    }

    // AVERAGE(value, ...): numbers in ranges count, texts and empty cells in
    // them are passed over; no number at all is #DIV/0!.
    Value average(const Operand* args, int count) {
        std::vector<double> v;
        for (int k = 0; k < count; ++k) {
            const Operand& o = args[k];
            if (o.kind == Operand::Kind::Missing) {
                v.push_back(0);
            } else if (o.kind == Operand::Kind::Scalar) {
                if (o.value.isError())
                    return o.value;
                if (!o.value.isNumber())
                    return Value::error(Error::Value);
                v.push_back(o.value.asNumber());
            } else {
                for (int i = 0, n = o.area.count(); i < n; ++i) {
                    const Value& c = m_cells.valueAt(o.area.at(i));
                    if (c.isError())
                        return c;
                    if (c.isNumber())
                        v.push_back(c.asNumber());
                }
            }
        }
        if (v.empty())
            return Value::error(Error::Div0);
        return Value::result(stats::mean(v.data(), v.size()));
    }

    const Formula& m_f;
    CellSource& m_cells;
};

Value Formula::evaluate(CellSource& cells) const {
    if (m_root < 0)
        return Value::error(m_failure);
    return Evaluator(*this, cells).top();
}

}  // namespace vs::sheet
