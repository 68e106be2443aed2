#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The spreadsheet that answers the estimate exchange. Plain C++ without Qt so
// that the program starts in about a millisecond: it runs once per estimate.
namespace vs::sheet {

// Error values, shown as the spreadsheet shows them ("#DIV/0!", ...).
enum class Error : std::uint8_t { Null, Div0, Value, Ref, Name, Num, NA };

std::string_view errorText(Error e);

// What a cell holds once evaluated: nothing, a number, a text or an error.
class Value {
public:
    enum class Kind : std::uint8_t { Empty, Number, Text, Error };

    Value() = default;
    static Value number(double v) {
        Value r;
        r.m_kind = Kind::Number;
        r.m_number = v;
        return r;
    }
    static Value text(std::string t) {
        Value r;
        r.m_kind = Kind::Text;
        r.m_text = std::move(t);
        return r;
    }
    static Value error(sheet::Error e) {
        Value r;
        r.m_kind = Kind::Error;
        r.m_error = e;
        return r;
    }
    // A computed number: not finite becomes #NUM!, as the spreadsheet shows it.
    static Value result(double v);

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isError() const { return m_kind == Kind::Error; }

    double asNumber() const { return m_number; }
    const std::string& asText() const { return m_text; }
    sheet::Error asError() const { return m_error; }

    // The value as the cell shows it: numbers in the general form, errors as
    // their text, nothing as the empty text.
    std::string display() const;

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Kind m_kind = Kind::Empty;
    sheet::Error m_error = sheet::Error::Value;
    double m_number = 0;
    std::string m_text;
};

// The general number form: at most 15 significant digits, no grouping, no
// trailing zeros, "." as the point; fixed notation from 1E-09 up to below
// 1E+15, beyond that the exponent form "1.5E+20".
std::string generalText(double v);

// A typed entry read as a number: surrounding blanks, a sign, "," grouping in
// threes in the integer part, a point that may lead or trail, an exponent.
// nullopt when the entry is not a number in one of these forms.
std::optional<double> typedNumber(std::string_view entry);

}  // namespace vs::sheet
