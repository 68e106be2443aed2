#include "sheet/value.h"

#include "notation/grouping.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace vs::sheet {

std::string_view errorText(Error e) {
    switch (e) {
        case Error::Null:
            return "#NULL!";
        case Error::Div0:
            return "#DIV/0!";
        case Error::Value:
            return "#VALUE!";
        case Error::Ref:
            return "#REF!";
        case Error::Name:
            return "#NAME?";
        case Error::Num:
            return "#NUM!";
        case Error::NA:
            return "#N/A";
    }
    return "#VALUE!";
}

Value Value::result(double v) {
    return std::isfinite(v) ? number(v) : error(Error::Num);
}

std::string Value::display() const {
    switch (m_kind) {
        case Kind::Empty:
            return {};
        case Kind::Number:
            return generalText(m_number);
        case Kind::Text:
            return m_text;
        case Kind::Error:
            return std::string(errorText(m_error));
    }
    return {};
}

bool Value::operator==(const Value& o) const {
    if (m_kind != o.m_kind)
        return false;
    switch (m_kind) {
        case Kind::Empty:
            return true;
        case Kind::Number:
            return m_number == o.m_number;
        case Kind::Text:
            return m_text == o.m_text;
        case Kind::Error:
            return m_error == o.m_error;
    }
    return false;
}

std::string generalText(double v) {
    if (v == 0 || !std::isfinite(v))
        return "0";
    char buf[40];
    // One digit before the point and 14 after: 15 significant digits.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view s(buf, std::size_t(res.ptr - buf));
    const auto epos = s.find('e');
    int exp = 0;
    std::from_chars(s.data() + epos + (s[epos + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
    std::string digits;
    digits.reserve(15);
    digits.push_back(s[0]);
    digits.append(s.substr(2, epos - 2));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (v < 0)
        out.push_back('-');
    if (exp >= 15 || exp < -9) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(exp < 0 ? '-' : '+');
        const int a = std::abs(exp);
        if (a < 10)
            out.push_back('0');
        out.append(std::to_string(a));
    } else if (exp >= 0) {
        if (int(digits.size()) <= exp + 1) {
            out.append(digits);
            out.append(std::size_t(exp + 1) - digits.size(), '0');
        } else {
            out.append(digits, 0, std::size_t(exp + 1));
            out.push_back('.');
            out.append(digits, std::size_t(exp + 1), std::string::npos);
        }
    } else {
        out.append("0.");
        out.append(std::size_t(-exp - 1), '0');
        out.append(digits);
    }
    return out;
}

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<double> typedNumber(std::string_view entry) {
    std::size_t b = 0;
    std::size_t e = entry.size();
    while (b < e && entry[b] == ' ') ++b;
    while (e > b && entry[e - 1] == ' ') --e;
    std::string lit;
    lit.reserve(e - b);
    std::size_t i = b;
    bool negative = false;
    if (i < e && (entry[i] == '+' || entry[i] == '-'))
        negative = entry[i++] == '-';

    // Integer part: digits and grouping commas.
    const std::size_t intStart = i;
    while (i < e && (isDigit(entry[i]) || entry[i] == ',')) ++i;
    if (!notation::appendGroupedDigits(entry.substr(intStart, i - intStart), lit))
        return std::nullopt;
    bool digits = !lit.empty();
    if (i < e && entry[i] == '.') {
        lit.push_back('.');
        ++i;
        while (i < e && isDigit(entry[i])) {
            lit.push_back(entry[i++]);
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < e && (entry[i] == 'e' || entry[i] == 'E')) {
        lit.push_back('e');
        ++i;
        if (i < e && (entry[i] == '+' || entry[i] == '-'))
            lit.push_back(entry[i++]);
        bool expDigits = false;
        while (i < e && isDigit(entry[i])) {
            lit.push_back(entry[i++]);
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;

    double v = 0;
    const auto res =
        std::from_chars(lit.data(), lit.data() + lit.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // A tiny number reads 0; one too large for a double is no number.
        const auto ep = lit.find('e');
        if (ep != std::string::npos && ep + 1 < lit.size() && lit[ep + 1] == '-')
            v = 0;
        else
            return std::nullopt;
    } else if (res.ec != std::errc() || res.ptr != lit.data() + lit.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return negative ? -v : v;
}

}  // namespace vs::sheet
