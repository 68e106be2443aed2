#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// One number convention for the whole program, whatever the user's locale:
// "." is the decimal point and "," the digit grouping.
namespace vs::num {

// The leading-number rule: blanks, tabs and line feeds are skipped wherever
// they stand, then an optional sign, digits with at most one ".", an optional
// exponent. Reading stops at the first character that cannot continue the
// number; no number, or one too large for a double, reads 0. Never fails.
double leadingNumber(const QString& text);

// A text used as a whole number: surrounding blanks, "," grouping in the
// integer part only between groups of three digits (the spreadsheet's rule,
// notation/grouping.h), "." point, optional exponent. Anything else fails.
std::optional<double> tryStrictNumber(const QString& text);
// The same, throwing ConversionError for the handler's trap.
double strictNumber(const QString& text);

// Whole-number stores: halves go to the even neighbour, then the range is
// checked. Throws OverflowError outside the range or for a non-finite value.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// Throws NotFiniteError unless value is finite; returns it otherwise.
double checkFinite(double value);

// A number as text without a pattern: at most 15 significant digits, fixed
// notation, no grouping, no trailing zeros.
QString plainText(double value);
QString plainText(std::int64_t value);

// A number format pattern such as "###,###,###.##", "##.##" or "0".
struct NumberPattern {
    bool grouping = false;
    int decimals = 0;

    static NumberPattern parse(const QString& pattern);
};

// Renders value under the pattern: rounded to the pattern's decimals, half
// away from zero on the shortest decimal form of the value; grouped in threes
// when the pattern groups; no trailing zeros; "0" before the point below 1.
QString formatNumber(double value, const QString& pattern);

// Renders a box's content under its pattern. A content that is no number is
// shown unchanged, and so is any content under an empty pattern.
QString formatText(const QString& content, const QString& pattern);

// The characters a typed price can hold: digits, a sign, the grouping comma,
// the point and blanks.
bool isPriceCharacter(QChar c);
// text without any character a price cannot hold.
QString priceCharacters(const QString& text);

// The price format for n digits after the point (0 to 4): "###,###,###" and,
// for n > 0, "." and n "#".
QString priceFormatPattern(int digits);

}  // namespace vs::num
