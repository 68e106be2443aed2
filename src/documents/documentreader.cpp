#include "documents/documentreader.h"

#include "documents/documentlayout.h"
#include "platform/regularfile.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace vs::doc {

const char* failureName(ReadFailureKind kind) {
    switch (kind) {
        case ReadFailureKind::CannotOpen:
            return "CannotOpen";
        case ReadFailureKind::NotARegularFile:
            return "NotARegularFile";
        case ReadFailureKind::ReadError:
            return "ReadError";
        case ReadFailureKind::TooFewItems:
            return "TooFewItems";
        case ReadFailureKind::ItemTooLong:
            return "ItemTooLong";
        case ReadFailureKind::UnclosedQuote:
            return "UnclosedQuote";
        case ReadFailureKind::NotAWholeNumber:
            return "NotAWholeNumber";
        case ReadFailureKind::OutOfRange:
            return "OutOfRange";
    }
    return "?";
}

QString describe(const ReadFailure& failure) {
    QString text = QString::fromLatin1(failureName(failure.kind));
    if (failure.line > 0)
        text += QStringLiteral(" at line %1 item %2").arg(failure.line).arg(failure.item);
    if (!failure.detail.isEmpty())
        text += QStringLiteral(": ") + failure.detail;
    return text;
}

namespace {

// An item's raw bytes may run to three per character of UTF-8; the decoded
// text is then held to kMaxItemChars.
constexpr std::size_t kMaxItemBytes = 3 * std::size_t(kMaxItemChars);

// Where the bytes come from: all at once, or a file chunk by chunk.
class Source {
public:
    virtual ~Source() = default;
    // The next bytes; false at the end or on a failure (then error is set).
    virtual bool more(const char*& begin, const char*& end) = 0;
    QString error;
};

class MemorySource : public Source {
public:
    explicit MemorySource(QByteArrayView bytes) : m_bytes(bytes) {}
    bool more(const char*& begin, const char*& end) override {
        if (m_given || m_bytes.isEmpty())
            return false;
        m_given = true;
        begin = m_bytes.data();
        end = begin + m_bytes.size();
        return true;
    }

private:
    QByteArrayView m_bytes;
    bool m_given = false;
};

class FileSource : public Source {
public:
    explicit FileSource(RegularFile& file) : m_file(file) {}
    bool more(const char*& begin, const char*& end) override {
        const qint64 n = m_file.read(m_buffer, sizeof m_buffer);
        if (n < 0)
            error = m_file.error().isEmpty() ? QStringLiteral("read failed") : m_file.error();
        if (n <= 0)
            return false;
        begin = m_buffer;
        end = m_buffer + n;
        return true;
    }

private:
    RegularFile& m_file;
    char m_buffer[64 * 1024];
};

struct Token {
    std::uint32_t begin = 0;
    std::uint32_t size = 0;
    bool quoted = false;
};

// The file cut into its items, the raw bytes of all of them in one string.
struct Tokens {
    std::string bytes;
    std::vector<Token> items;
    // Set when the cutting stopped short of item 1,020.
    std::optional<ReadFailureKind> failure;
    QString detail;

    std::string_view raw(const Token& t) const { return {bytes.data() + t.begin, t.size}; }
};

class Scanner {
public:
    explicit Scanner(Source& source) : m_source(source) {}

    int peek() {
        if (m_p == m_end && !refill())
            return -1;
        return static_cast<unsigned char>(*m_p);
    }
    void advance() { ++m_p; }

    // Moves over the bytes before the first that stop takes, appending them
    // to out when given, and takes their number off room. Returns the byte
    // it stopped at (not taken), -1 at the end, or -2 when more than room
    // bytes come first; a chunk at a time, since an item can run to the
    // limit.
    template <class Stop>
    int take(Stop stop, std::string* out, std::size_t& room) {
        for (;;) {
            if (m_p == m_end && !refill())
                return -1;
            const char* q = m_p;
            while (q < m_end && !stop(static_cast<unsigned char>(*q))) ++q;
            const auto n = std::size_t(q - m_p);
            if (n > room)
                return -2;
            if (out)
                out->append(m_p, n);
            room -= n;
            m_p = q;
            if (q < m_end)
                return static_cast<unsigned char>(*q);
        }
    }

private:
    Source& m_source;
    const char* m_p = nullptr;
    const char* m_end = nullptr;
    bool m_done = false;

    bool refill() {
        if (m_done)
            return false;
        if (!m_source.more(m_p, m_end)) {
            m_done = true;
            m_p = m_end = nullptr;
            return false;
        }
        return true;
    }
};

bool isBlank(int c) {
    return c == ' ' || c == '\t';
}
// A lambda, so that the scanner's loops inline it.
constexpr auto isSeparator = [](int c) { return c == ',' || c == '\r' || c == '\n'; };

void cutItems(Source& source, Tokens& t) {
    Scanner s(source);

    // A byte-order mark is skipped. Whatever else starts the file is the
    // start of the first item, which can only be a bare one.
    std::string start;
    static constexpr char kBom[] = "\xEF\xBB\xBF";
    while (start.size() < 3 && s.peek() == static_cast<unsigned char>(kBom[start.size()])) {
        start += kBom[start.size()];
        s.advance();
    }
    if (start.size() == 3)
        start.clear();

    auto stop = [&](ReadFailureKind kind, const char* detail) {
        t.failure = kind;
        t.detail = QString::fromLatin1(detail);
    };
    enum class Before { Start, Comma, LineEnd, End } before = Before::Start;
    while (int(t.items.size()) < kDocumentItems) {
        Token item;
        item.begin = std::uint32_t(t.bytes.size());
        // Everything of an item up to its separator counts toward its
        // length, the blanks skipped before it and after its quote too, so
        // that no run of bytes, however long, is read to its end.
        std::size_t room = kMaxItemBytes;
        if (start.empty() && s.take([](int b) { return !isBlank(b); }, nullptr, room) == -2) {
            stop(ReadFailureKind::ItemTooLong, "blanks without end");
            return;
        }
        int c = s.peek();
        if (c < 0 && start.empty()) {
            // Only a comma promises one more item, the empty one after it.
            if (before == Before::Comma)
                t.items.push_back(item);
            break;
        }
        if (c == '"' && start.empty()) {
            s.advance();
            item.quoted = true;
            c = s.take([](int b) { return b == '"'; }, &t.bytes, room);
            if (c == -1) {
                stop(ReadFailureKind::UnclosedQuote, "the file ends inside a quoted item");
                return;
            }
            if (c == -2) {
                stop(ReadFailureKind::ItemTooLong, "a quoted item without end");
                return;
            }
            s.advance();
            // Whatever stands between the closing quote and the separator.
            if (s.take(isSeparator, nullptr, room) == -2) {
                stop(ReadFailureKind::ItemTooLong, "no separator after a quoted item");
                return;
            }
        } else {
            t.bytes += start;
            room -= start.size();
            if (s.take(isSeparator, &t.bytes, room) == -2) {
                stop(ReadFailureKind::ItemTooLong, "an item without end");
                return;
            }
            start.clear();
            while (t.bytes.size() > item.begin && isBlank(t.bytes.back())) t.bytes.pop_back();
        }
        item.size = std::uint32_t(t.bytes.size() - item.begin);
        t.items.push_back(item);

        c = s.peek();
        if (c >= 0)
            s.advance();
        if (c == ',') {
            before = Before::Comma;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && s.peek() == '\n')
                s.advance();
            before = Before::LineEnd;
        } else {
            before = Before::End;
            break;
        }
    }
    if (int(t.items.size()) < kDocumentItems)
        stop(ReadFailureKind::TooFewItems, "the file ends");
}

Tokens cut(Source& source) {
    Tokens t;
    t.items.reserve(kDocumentItems);
    cutItems(source, t);
    // A file that fails while being read ends early; that is not its fault.
    if (!source.error.isEmpty()) {
        t.failure = ReadFailureKind::ReadError;
        t.detail = source.error;
    }
    return t;
}

bool validUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    auto cont = [&](const unsigned char* q, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return q < end && *q >= lo && *q <= hi;
    };
    while (p < end) {
        const unsigned c = *p;
        int follow = 0;
        if (c < 0x80) {
            ++p;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // No overlong forms (E0) and no surrogates (ED).
            if (!cont(p + 1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF))
                return false;
            follow = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // Nothing overlong (F0) and nothing past U+10FFFF (F4).
            if (!cont(p + 1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF))
                return false;
            follow = 3;
        } else {
            return false;
        }
        for (int i = 1; i <= follow; ++i)
            if (!cont(p + i))
                return false;
        p += follow + 1;
    }
    return true;
}

QString fromWindows1252(std::string_view s) {
    // 0x80 to 0x9F; the five bytes the code page leaves open keep their C1
    // code points, as the system's conversion gives them.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    out.resize(qsizetype(s.size()));
    QChar* q = out.data();
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        *q++ = QChar(c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : char16_t(c));
    }
    return out;
}

// A number as the file writes one: a sign, digits with at most one point,
// an exponent; nothing else, not even a blank.
struct FileNumber {
    double value = 0;
    bool integral = false;  // digits only, no point and no exponent
};

std::optional<FileNumber> parseNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    bool digits = false;
    bool integral = true;
    auto isDigit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    while (isDigit(i)) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        integral = false;
        ++i;
        while (isDigit(i)) ++i, digits = true;
    }
    if (!digits)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        integral = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i)) ++i;
    }
    if (i != s.size())
        return std::nullopt;
    // from_chars takes no "+", and the mantissa alone carries the sign.
    const bool negative = mantissa > 0 && s[0] == '-';
    const std::string_view body = s.substr(mantissa);
    double v = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), v);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(v))
        return std::nullopt;
    return FileNumber{negative ? -v : v, integral};
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The second visitor of the layout: takes the items in order and puts each
// into its place, or stops at the first that does not fit.
class Reader {
public:
    Reader(const Tokens& tokens, bool utf8) : m_tokens(tokens), m_utf8(utf8) {}

    std::optional<ReadFailure> failure;

    void text(QString& s) {
        if (const Token* t = next())
            s = decoded(*t);
    }
    void box(QString& s) { text(s); }
    void int16(std::int16_t& i) {
        double n = 0;
        if (whole(n, -32768.0, 32767.0))
            i = std::int16_t(n);
    }
    void int32(std::int32_t& i) {
        double n = 0;
        if (whole(n, -2147483648.0, 2147483647.0))
            i = std::int32_t(n);
    }
    void value(TaggedValue& v) {
        const Token* t = next();
        if (!t)
            return;
        if (t->quoted) {
            v = TaggedValue::text(decoded(*t));
            return;
        }
        if (t->size == 0) {
            v = TaggedValue();
            return;
        }
        if (const auto n = parseNumber(m_tokens.raw(*t))) {
            v = numberValue(*n);
            return;
        }
        v = TaggedValue::text(decoded(*t));
    }
    void wholeValue(TaggedValue& v) {
        std::int32_t i = 0;
        int32(i);
        if (!failure)
            v = TaggedValue::int32(i);
    }
    void priceValue(TaggedValue& v) {
        double n = 0;
        if (!number(n))
            return;
        if (n == std::nearbyint(n) && n >= -2147483648.0 && n <= 2147483647.0)
            v = TaggedValue::int32(std::int32_t(n));
        else
            v = TaggedValue::real(n);
    }
    void price(double& d) {
        double n = 0;
        if (number(n))
            d = n;
    }
    void dropped() { next(); }
    void endLine() {
        ++m_line;
        m_item = 0;
    }

private:
    const Tokens& m_tokens;
    bool m_utf8;
    std::size_t m_next = 0;
    int m_line = 1;
    int m_item = 0;

    const Token* next() {
        ++m_item;
        if (failure)
            return nullptr;
        if (m_next >= m_tokens.items.size()) {
            fail(m_tokens.failure.value_or(ReadFailureKind::TooFewItems), m_tokens.detail);
            return nullptr;
        }
        return &m_tokens.items[m_next++];
    }
    void fail(ReadFailureKind kind, const QString& detail) {
        if (!failure)
            failure = ReadFailure{kind, m_line, m_item, detail};
    }
    QString decoded(const Token& t) {
        const std::string_view raw = m_tokens.raw(t);
        QString s =
            m_utf8 ? QString::fromUtf8(raw.data(), qsizetype(raw.size())) : fromWindows1252(raw);
        if (s.size() > kMaxItemChars) {
            fail(ReadFailureKind::ItemTooLong,
                 QStringLiteral("%1 characters, more than %2").arg(s.size()).arg(kMaxItemChars));
            return QString();
        }
        return s;
    }
    static TaggedValue numberValue(const FileNumber& n) {
        if (n.integral && n.value >= -32768.0 && n.value <= 32767.0)
            return TaggedValue::int16(std::int16_t(n.value));
        if (n.integral && n.value >= -2147483648.0 && n.value <= 2147483647.0)
            return TaggedValue::int32(std::int32_t(n.value));
        return TaggedValue::real(n.value);
    }
    // A whole-number place's number, quoted or bare; empty reads 0.
    bool number(double& n) {
        const Token* t = next();
        if (!t)
            return false;
        const std::string_view raw = trimBlanks(m_tokens.raw(*t));
        if (raw.empty()) {
            n = 0;
            return true;
        }
        const auto parsed = parseNumber(raw);
        if (!parsed) {
            fail(ReadFailureKind::NotAWholeNumber, fromWindows1252(raw.substr(0, 40)));
            return false;
        }
        n = parsed->value;
        return true;
    }
    bool whole(double& n, double lo, double hi) {
        if (!number(n))
            return false;
        n = std::nearbyint(n);
        if (n < lo || n > hi) {
            fail(ReadFailureKind::OutOfRange, QStringLiteral("%1 outside %2..%3")
                                                  .arg(n, 0, 'g', 17)
                                                  .arg(lo, 0, 'f', 0)
                                                  .arg(hi, 0, 'f', 0));
            return false;
        }
        return true;
    }
};

DocumentRead bind(const Tokens& tokens) {
    bool utf8 = true;
    for (const Token& t : tokens.items)
        if (!validUtf8(tokens.raw(t))) {
            utf8 = false;
            break;
        }
    DocumentRead result;
    AnalysisDocument d;
    Reader reader(tokens, utf8);
    walkDocument(d, reader);
    if (reader.failure) {
        result.failure = *reader.failure;
        return result;
    }
    result.document = std::move(d);
    return result;
}

}  // namespace

DocumentRead readDocument(QByteArrayView bytes) {
    MemorySource source(bytes);
    return bind(cut(source));
}

DocumentRead readDocumentFile(const QString& path) {
    RegularFile file(path);
    if (file.status() != RegularFile::Status::Open) {
        DocumentRead result;
        result.failure.kind = file.status() == RegularFile::Status::NotARegularFile
                                  ? ReadFailureKind::NotARegularFile
                                  : ReadFailureKind::CannotOpen;
        result.failure.detail = file.error();
        return result;
    }
    FileSource source(file);
    return bind(cut(source));
}

}  // namespace vs::doc
