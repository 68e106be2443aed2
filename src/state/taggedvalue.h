#pragma once

#include <QString>

#include <cstdint>
#include <variant>

namespace vs {

// A shared value that is empty, a text, a 16-bit or 32-bit integer or a
// double, and keeps its kind through copies, the analysis file and resets.
class TaggedValue {
public:
    enum class Kind { Empty, Text, Int16, Int32, Double };

    TaggedValue() = default;
    static TaggedValue text(const QString& t) { return TaggedValue(Storage(t)); }
    static TaggedValue int16(std::int16_t v) { return TaggedValue(Storage(v)); }
    static TaggedValue int32(std::int32_t v) { return TaggedValue(Storage(v)); }
    static TaggedValue real(double v) { return TaggedValue(Storage(v)); }

    Kind kind() const { return Kind(m_value.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumber() const {
        return kind() == Kind::Int16 || kind() == Kind::Int32 || kind() == Kind::Double;
    }

    // The value as a text, as the original's string conversion gives it:
    // empty for empty, the text itself, or the number's plain text.
    QString toText() const;
    // The value as a number: a text is read by the leading-number rule,
    // empty reads 0.
    double toNumber() const;

    // The value as one item of the analysis file: texts quoted, numbers
    // bare, empty writes nothing.
    QString fileItem() const;

    bool operator==(const TaggedValue& o) const { return m_value == o.m_value; }
    bool operator!=(const TaggedValue& o) const { return !(*this == o); }

private:
    using Storage = std::variant<std::monostate, QString, std::int16_t, std::int32_t, double>;
    explicit TaggedValue(Storage s) : m_value(std::move(s)) {}
    Storage m_value;
};

}  // namespace vs
