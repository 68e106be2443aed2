/*
 * Turns a document into the bytes of the analysis file. walkDocument goes through the layout with
 * a Writer, which sets the separators, counts line and item for its error messages and appends to
 * one buffer. Texts pass through fileText, doubles through fileNumber. An error leaves as an
 * exception before the buffer is returned, so a caller never gets part of a file.
 */
#include "documents/documentwriter.h"

#include "documents/documentlayout.h"
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vs::doc {

QString fileText(const QString& text) {
    QString t = text;
    // The pair goes first: replaced singly, CR and LF would leave two blanks for one line break.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    t.replace(u'"', u'\'');
    return t;
}

QString fileNumber(double value) {
    if (!std::isfinite(value))
        throw DocumentWriteError("a number that is not finite cannot be written");
    if (value == 0)
        return QStringLiteral("0");  // -0 too, so that it reads back as it writes
    // The longest fixed form of a double is some 330 characters.
    char buf[400];
    // to_chars ignores the locale, so no decimal comma can split the item in two. Fixed form keeps
    // exponents out: 1e-7 is written as 0.0000001.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    VS_REQUIRE(res.ec == std::errc(), "no fixed form of " << value);
    // to_chars writes no terminating zero, hence the explicit length.
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

namespace {

// Each method for a place must reach next() exactly once, itself or through the method it hands on
// to. A second call would add an empty item and shift the rest of the line.
class Writer {
public:
    QByteArray out;

    void text(const QString& s) {
        next();
        const QString t = fileText(s);
        // Counted in UTF-16 units after the replacements, not in the UTF-8 bytes written.
        if (t.size() > kMaxItemChars)
            fail("a text of " + std::to_string(t.size()) + " characters, more than " +
                 std::to_string(kMaxItemChars));
        out += '"';
        out += t.toUtf8();
        out += '"';
    }
    void box(const QString& s) { text(s); }
    void int16(std::int16_t i) {
        next();
        out += QByteArray::number(i);
    }
    void int32(std::int32_t i) {
        next();
        out += QByteArray::number(i);
    }
    void value(const TaggedValue& v) {
        switch (v.kind()) {
            case TaggedValue::Kind::Empty:
                next();
                return;
            case TaggedValue::Kind::Text:
                text(v.toText());
                return;
            case TaggedValue::Kind::Int16:
            case TaggedValue::Kind::Int32:
                next();
                out += v.toText().toLatin1();
                return;
            case TaggedValue::Kind::Double:
                price(v.toNumber());
                return;
        }
    }
    void wholeValue(const TaggedValue& v) {
        std::int32_t whole = 0;
        try {
            whole = num::toInt32(v.toNumber());
        } catch (const Error&) {
            // On success int32() counts the item; here it has to be counted first, or the message
            // would name the item before.
            next();
            fail("a whole number out of range");
        }
        int32(whole);
    }
    // A whole-number place: whatever the value holds, a number is written.
    void priceValue(const TaggedValue& v) {
        if (v.kind() == TaggedValue::Kind::Int16 || v.kind() == TaggedValue::Kind::Int32)
            value(v);
        else
            price(v.toNumber());
    }
    void price(double d) {
        next();
        try {
            out += fileNumber(d).toLatin1();
        } catch (const DocumentWriteError& e) {
            // Thrown again to add the place, which fileNumber does not know.
            fail(e.what());
        }
    }
    void dropped() { next(); }
    void endLine() {
        out += "\r\n";
        ++m_line;
        m_item = 0;
    }

private:
    int m_line = 1;
    int m_item = 0;

    // The comma goes before an item, from the second on, so three places give two commas even when
    // the last is empty.
    void next() {
        if (m_item > 0)
            out += ',';
        ++m_item;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw DocumentWriteError("line " + std::to_string(m_line) + " item " +
                                 std::to_string(m_item) + ": " + what);
    }
};

}  // namespace

QByteArray writeDocument(const AnalysisDocument& document) {
    Writer w;
    w.out.reserve(16 * 1024);
    walkDocument(document, w);
    return w.out;
}

}  // namespace vs::doc
