/*
 * Turns a tagged value into text, a number or a file item according to its kind; fileItem quotes
 * texts itself and leaves the other kinds to toText.
 */
#include "state/taggedvalue.h"

#include "platform/numbers.h"

namespace vs {

QString TaggedValue::toText() const {
    // kind() is the variant's index, so Kind and Storage must list their alternatives in the same
    // order, or std::get throws.
    switch (kind()) {
        case Kind::Empty:
            return QString();
        case Kind::Text:
            return std::get<QString>(m_value);
        case Kind::Int16:
            return num::plainText(std::int64_t(std::get<std::int16_t>(m_value)));
        case Kind::Int32:
            return num::plainText(std::int64_t(std::get<std::int32_t>(m_value)));
        case Kind::Double:
            return num::plainText(std::get<double>(m_value));
    }
    return QString();
}

double TaggedValue::toNumber() const {
    switch (kind()) {
        case Kind::Empty:
            return 0.0;
        case Kind::Text:
            return num::leadingNumber(std::get<QString>(m_value));
        case Kind::Int16:
            return std::get<std::int16_t>(m_value);
        case Kind::Int32:
            return std::get<std::int32_t>(m_value);
        case Kind::Double:
            return std::get<double>(m_value);
    }
    return 0.0;
}

QString TaggedValue::fileItem() const {
    // The quotes keep the text "5" apart from the number 5, and an empty text, written as two
    // quotes, apart from an empty value.
    if (kind() == Kind::Text)
        return u'"' + std::get<QString>(m_value) + u'"';
    return toText();
}

}  // namespace vs
