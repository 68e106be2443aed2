/*
 * Turns cell values into the text a cell shows, and typed text into numbers. display() picks the
 * form by kind and hands numbers to generalText(), which builds the general form from rounded
 * digits and a decimal exponent. typedNumber() goes the other way: short plain decimals take a
 * quick exact path, the rest are rebuilt without sign and commas and handed to the standard
 * parser.
 */
#include "sheet/value.h"

#include "notation/grouping.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The kinds must match first, so an empty cell differs from the number 0 and from an empty text;
// then only the member that belongs to the kind counts.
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
    // -0 loses its sign here, and the code below can count on a finite value with a non-zero first
    // digit.
    if (v == 0 || !std::isfinite(v))
        return "0";
    char buf[40];
    // One digit before the point and 14 after: 15 significant digits.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const char* const e =
        static_cast<const char*>(std::memchr(buf, 'e', std::size_t(res.ptr - buf)));
    int exp = 0;
    // The exponent is read after the rounding, so a carry is already in it: 999999999999999.9 is
    // rounded to 1.00000000000000e+15 and shows as 1E+15. from_chars accepts no plus sign, hence
    // the skip.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, exp);
    // The digits without the point and without trailing zeros.
    char digits[16];
    int count = 0;
    digits[count++] = buf[0];
    for (const char* d = buf + 2; d < e; ++d) digits[count++] = *d;  // after the point, if any
    while (count > 1 && digits[count - 1] == '0') --count;

    char out[40];
    char* o = out;
    if (v < 0)
        *o++ = '-';
    // With exp 14 a number has 15 digits before the point, as many as were kept; beyond that fixed
    // notation would fill up with invented zeros. 1.5e20 has the digits "15" and exp 20, giving
    // 1.5E+20.
    if (exp >= 15 || exp < -9) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            o = std::copy(digits + 1, digits + count, o);
        }
        *o++ = 'E';
        *o++ = exp < 0 ? '-' : '+';
        const int a = std::abs(exp);
        if (a < 10)
            *o++ = '0';
        o = std::to_chars(o, out + sizeof out, a).ptr;
    } else if (exp >= 0) {
        // exp + 1 digits belong before the point. 1500 has the digits "15" and exp 3, so two zeros
        // are appended; 123.45 has exp 2, so the point follows the third digit.
        if (count <= exp + 1) {
            o = std::copy(digits, digits + count, o);
            o = std::fill_n(o, exp + 1 - count, '0');
        } else {
            o = std::copy(digits, digits + exp + 1, o);
            *o++ = '.';
            o = std::copy(digits + exp + 1, digits + count, o);
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        // 0.00123 has exp -3: two zeros follow the point, then the digits 123.
        o = std::fill_n(o, -exp - 1, '0');
        o = std::copy(digits, digits + count, o);
    }
    return std::string(out, std::size_t(o - out));
}

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional sign and at most 15 digits with at most one point: the whole
// digits and the power of ten are exact doubles, so that their one division
// rounds as reading the decimal does. nullopt for any other form.
std::optional<double> plainDecimal(std::string_view s) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = -1;  // none without a point
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            // A long run of digits may wrap around, which is well defined for an unsigned type;
            // the digit count refuses it after the loop.
            whole = whole * 10 + std::uint64_t(c - '0');
            ++digits;
            // Stays -1 until a point is met, then counts the digits behind it.
            decimals += decimals >= 0;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    // Up to 15 digits stay below 2^53 and convert exactly; the limit also keeps decimals inside
    // kTens.
    if (digits == 0 || digits > 15)
        return std::nullopt;
    // "-12.50" gives whole 1250 and decimals 2, so 1250 / 100 = 12.5, and then the sign.
    const double v = double(whole) / kTens[decimals < 0 ? 0 : decimals];
    return negative ? -v : v;
}
}  // namespace

std::optional<double> typedNumber(std::string_view entry) {
    std::size_t b = 0;
    std::size_t e = entry.size();
    while (b < e && entry[b] == ' ') ++b;
    while (e > b && entry[e - 1] == ' ') --e;
    if (const auto plain = plainDecimal(entry.substr(b, e - b)))
        return plain;
    std::string lit;
    lit.reserve(e - b);
    std::size_t i = b;
    // The sign stays out of lit, because from_chars accepts no leading plus.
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
    // A lone point, or an entry of blanks, has no digit and is refused.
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
    // Whatever is left over makes the entry no number, such as the blank inside "12 3".
    if (i != e)
        return std::nullopt;

    double v = 0;
    const auto res =
        std::from_chars(lit.data(), lit.data() + lit.size(), v, std::chars_format::general);
    // from_chars reports both ends of the range alike, so the sign of the exponent tells them
    // apart: "1e-400" gives 0, "1e400" is refused.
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
