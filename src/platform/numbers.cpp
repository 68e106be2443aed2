/*
 * Converts between text and numbers in both directions. Reading comes in two strengths:
 * leadingNumber takes what it can from the start of a text and falls back to 0, while
 * tryStrictNumber wants the whole text to be one number. Both collect an ASCII literal and hand it
 * to parseLiteral. Writing starts from the digits and exponent of a scientific form and places the
 * point by hand, either plainly or under a NumberPattern. The rest narrows doubles to whole
 * numbers and filters price characters.
 */
#include "platform/numbers.h"

#include "notation/grouping.h"
#include "platform/errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace vs::num {
namespace {

// ASCII digits only, unlike QChar::isDigit, because accepted characters are narrowed to char for
// the literal.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
// Also skips line feeds, which the strict reader's isBlank does not.
bool isSkippedBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Converts an ASCII decimal literal without grouping; nullopt when it does not
// fit a double. Underflow reads as 0, as a tiny number is no failure.
std::optional<double> parseLiteral(const std::string& s) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    bool negative = false;
    // std::from_chars takes no leading plus, so the sign is removed here and applied to the
    // result.
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // The same error code reports both directions: 1e-400 becomes 0, while 1e400 gives nullopt.
    if (ec == std::errc::result_out_of_range) {
        // Tell underflow from overflow by the exponent's sign.
        const auto e = s.find_first_of("eE");
        if (e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-')
            return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

}  // namespace

// Blanks are skipped even between digits, and reading stops at the first character that does not
// fit: "1 2.5 kg" gives 12.5, "1.2.3" gives 1.2 and "1,234" gives 1, as a comma is not accepted
// here.
double leadingNumber(const QString& text) {
    std::string lit;
    int i = 0;
    const int n = text.size();
    auto skip = [&] {
        while (i < n && isSkippedBlank(text[i])) ++i;
    };
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        lit.push_back(char(text[i].unicode()));
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (skip(); i < n; ++i, skip()) {
        const QChar c = text[i];
        if (isDigit(c)) {
            lit.push_back(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            lit.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        // An exponent counts only when digits follow it.
        int j = i + 1;
        // The exponent is gathered apart and joined only once a digit is seen, so "5e" and "5
        // eggs" both read as 5 instead of spoiling the literal.
        std::string exp = "e";
        while (j < n && isSkippedBlank(text[j])) ++j;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exp.push_back(char(text[j++].unicode()));
        bool expDigits = false;
        for (; j < n; ++j) {
            if (isDigit(text[j])) {
                exp.push_back(char(text[j].unicode()));
                expDigits = true;
            } else if (!isSkippedBlank(text[j])) {
                break;
            }
        }
        if (expDigits)
            lit += exp;
    }
    return parseLiteral(lit).value_or(0.0);
}

// Blanks are allowed only around the number, not inside it. Failure is a nullopt, so callers can
// tell unreadable text from a real 0.
std::optional<double> tryStrictNumber(const QString& text) {
    int b = 0;
    int e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string lit;
    int i = b;
    if (i < e && (text[i] == u'+' || text[i] == u'-'))
        lit.push_back(char(text[i++].unicode()));
    // Integer part: digits and grouping commas, under the spreadsheet's rule.
    std::string part;
    for (; i < e && (isDigit(text[i]) || text[i] == u','); ++i)
        part.push_back(char(text[i].unicode()));
    // Remembering the length after the sign shows whether the integer part added any digits. One
    // digit on either side of the point is enough: ".5" and "5." pass, a lone "-" or "." does not.
    const std::size_t signSize = lit.size();
    if (!notation::appendGroupedDigits(part, lit))
        return std::nullopt;
    bool digits = lit.size() > signSize;
    if (i < e && text[i] == u'.') {
        lit.push_back('.');
        ++i;
        while (i < e && isDigit(text[i])) {
            lit.push_back(char(text[i++].unicode()));
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < e && (text[i] == u'e' || text[i] == u'E')) {
        lit.push_back('e');
        ++i;
        if (i < e && (text[i] == u'+' || text[i] == u'-'))
            lit.push_back(char(text[i++].unicode()));
        bool expDigits = false;
        while (i < e && isDigit(text[i])) {
            lit.push_back(char(text[i++].unicode()));
            expDigits = true;
        }
        // Stricter than leadingNumber: an exponent mark without digits refuses the whole text.
        if (!expDigits)
            return std::nullopt;
    }
    // Anything left over refuses the text, including a comma after the point, as in "1.2,3".
    if (i != e)
        return std::nullopt;
    return parseLiteral(lit);
}

double strictNumber(const QString& text) {
    if (auto v = tryStrictNumber(text))
        return *v;
    throw ConversionError("Type mismatch: \"" + text.toStdString() + "\" is no number");
}

namespace {
template <class Int>
Int toWhole(double value) {
    if (!std::isfinite(value))
        throw OverflowError("Overflow");
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The range is tested after rounding, so for 16 bits 32767.4 still fits and 32767.5 throws.
    // The test must come before the cast, which is undefined for a value out of range.
    const double r = std::nearbyint(value);
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        throw OverflowError("Overflow");
    return static_cast<Int>(r);
}
}  // namespace

std::int16_t toInt16(double value) {
    return toWhole<std::int16_t>(value);
}
std::int32_t toInt32(double value) {
    return toWhole<std::int32_t>(value);
}

double checkFinite(double value) {
    if (!std::isfinite(value))
        throw NotFiniteError("Overflow");
    return value;
}

QString plainText(std::int64_t value) {
    return QString::number(value);
}

// Never uses an exponent. Limiting the output to 15 digits hides binary noise, so 0.1 + 0.2 is
// written as 0.3.
QString plainText(double value) {
    checkFinite(value);
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // 15 significant digits: one before the point and 14 after.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    const auto epos = s.find('e');
    const int exp = std::stoi(s.substr(epos + 1));
    std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    // The exponent tells where the point goes. 1500 has digits "15" and exponent 3, so two zeros
    // are appended; 1234.5 has "12345" and 3, so the point follows the fourth digit; 0.05 has "5"
    // and -2, so one zero goes between the point and the 5.
    if (exp >= 0) {
        if (int(digits.size()) <= exp + 1) {
            out = digits + std::string(exp + 1 - digits.size(), '0');
        } else {
            out = digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
        }
    } else {
        out = "0." + std::string(-exp - 1, '0') + digits;
    }
    if (negative)
        out.insert(0, 1, '-');
    return QString::fromStdString(out);
}

// Only a comma before the point turns on grouping; its position does not matter. "#" and "0" count
// alike, and decimals is an upper limit, since formatNumber drops trailing zeros. "#,###.##" gives
// grouping and 2 decimals.
NumberPattern NumberPattern::parse(const QString& pattern) {
    NumberPattern p;
    const int point = pattern.indexOf(u'.');
    p.grouping = pattern.left(point < 0 ? pattern.size() : point).contains(u',');
    if (point >= 0) {
        for (int i = point + 1; i < pattern.size(); ++i)
            if (pattern[i] == u'#' || pattern[i] == u'0')
                ++p.decimals;
    }
    return p;
}

QString formatNumber(double value, const QString& pattern) {
    checkFinite(value);
    const NumberPattern p = NumberPattern::parse(pattern);
    // Round on the shortest decimal form, so 2.675 rounds as the 2.675 the
    // user typed and not as the binary value just below it. The digits come
    // from the shortest scientific form: a fixed form of a large number
    // would spell out its exact binary value (9e307 as 90...04979...).
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const auto epos = s.find('e');
    std::string digits = s.substr(0, 1);
    // A single-digit form such as "5e+00" has no point, so there is nothing more to take.
    if (epos > 1)
        digits += s.substr(2, epos - 2);
    const int exp = std::stoi(s.substr(epos + 1));
    std::string ip;
    std::string fp;
    if (exp >= 0) {
        if (int(digits.size()) <= exp + 1) {
            ip = digits + std::string(std::size_t(exp + 1) - digits.size(), '0');
        } else {
            ip = digits.substr(0, std::size_t(exp + 1));
            fp = digits.substr(std::size_t(exp + 1));
        }
    } else {
        ip = "0";
        fp = std::string(std::size_t(-exp - 1), '0') + digits;
    }
    if (int(fp.size()) > p.decimals) {
        // The first dropped digit decides, with halves going away from zero because the sign is
        // set aside. For 2.675 and two decimals, the fraction "675" is cut to "67" and the dropped
        // 5 raises it to "68".
        const bool up = fp[p.decimals] >= '5';
        fp.resize(p.decimals);
        if (up) {
            // Carry through the fraction into the integer part.
            std::string all = ip + fp;
            int k = int(all.size()) - 1;
            while (k >= 0 && all[k] == '9') all[k--] = '0';
            // Every digit was 9, so the number grows by one place. 9.996 with two decimals runs
            // "999" to "000" to "1000"; the integer part takes one digit more, "10", and the
            // fraction is "00".
            if (k < 0) {
                all.insert(0, 1, '1');
                ip = all.substr(0, ip.size() + 1);
            } else {
                ++all[k];
                ip = all.substr(0, ip.size());
            }
            fp = all.substr(ip.size());
        }
    }
    while (!fp.empty() && fp.back() == '0') fp.pop_back();
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    if (ip.empty())
        ip = "0";
    if (p.grouping) {
        // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4,
        // then at 1. Stopping at 0 avoids a leading comma for 123.
        for (int k = int(ip.size()) - 3; k > 0; k -= 3) ip.insert(k, 1, ',');
    }
    std::string out = ip;
    if (!fp.empty())
        out += "." + fp;
    // The sign is tested against the rounded text, so -0.001 with two decimals shows "0" and not
    // "-0".
    if (value < 0 && out != "0")
        out.insert(0, 1, '-');
    return QString::fromStdString(out);
}

// Text that is no strict number is returned unchanged, so a box can show words or half-typed
// entries.
QString formatText(const QString& content, const QString& pattern) {
    if (pattern.isEmpty())
        return content;
    const auto v = tryStrictNumber(content);
    if (!v)
        return content;
    return formatNumber(*v, pattern);
}

// Letters are refused, so an exponent cannot be typed, although tryStrictNumber would read one.
bool isPriceCharacter(QChar c) {
    return isDigit(c) || c == u'+' || c == u'-' || c == u',' || c == u'.' || isBlank(c);
}

// Drops the other characters and joins the rest without checking that a number remains: "12a.5"
// becomes "12.5".
QString priceCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (isPriceCharacter(c))
            out += c;
    return out;
}

// Two digits give "###,###,###.##"; none leaves the point out. Numbers beyond nine digits are
// still grouped throughout, as the pattern's length sets no limit.
QString priceFormatPattern(int digits) {
    VS_REQUIRE(digits >= 0 && digits <= 4, "digits after the point " << digits << " outside 0..4");
    QString p = QStringLiteral("###,###,###");
    if (digits > 0)
        p += u'.' + QString(digits, u'#');
    return p;
}

}  // namespace vs::num
