#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace vs {

// Refusals that a handler's trap catches: each handler that can fail catches
// vs::Error, restores the pointer and shows its own warning. Only what the
// user's input or the outside world can cause is a vs::Error; a fault of our
// own code is a PreconditionError, which no trap takes.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text used as a whole number that is no number ("1.2x", "", "50%").
class ConversionError : public Error {
public:
    using Error::Error;
};

// A value outside the range of the whole-number type it is stored in.
class OverflowError : public Error {
public:
    using Error::Error;
};

// A computed value that is not finite (division by zero, overflow).
class NotFiniteError : public Error {
public:
    using Error::Error;
};

// A chart property given a value outside its range ("Invalid property
// value"): the chart refuses it and keeps the value it had.
class ChartPropertyError : public Error {
public:
    using Error::Error;
};

// A broken precondition of our own code: a bug, never a refusal to show the
// user. Deliberately no vs::Error, so that no handler's trap reports it as a
// warning. Raised by VS_REQUIRE, with the failed condition, the message
// (which names the offending values) and the place.
class PreconditionError : public std::logic_error {
public:
    PreconditionError(std::string condition, std::string message, std::string file, int line,
                      std::string function);

    const std::string& condition() const { return m_condition; }
    const std::string& message() const { return m_message; }
    const std::string& file() const { return m_file; }
    int line() const { return m_line; }
    const std::string& function() const { return m_function; }

private:
    std::string m_condition;
    std::string m_message;
    std::string m_file;
    int m_line;
    std::string m_function;
};

namespace detail {

// Collects a VS_REQUIRE message; Qt's strings stream as their UTF-8 text.
class RequireMessage {
public:
    template <class T>
    RequireMessage& operator<<(const T& value) {
        if constexpr (hasStdString<T>(0))
            m_out << value.toStdString();
        else
            m_out << value;
        return *this;
    }
    std::string str() const { return m_out.str(); }

private:
    template <class T>
    static constexpr auto hasStdString(int)
        -> decltype(std::declval<const T&>().toStdString(), bool()) {
        return true;
    }
    template <class T>
    static constexpr bool hasStdString(...) {
        return false;
    }
    std::ostringstream m_out;
};

[[noreturn]] void failRequire(const char* condition, const std::string& message, const char* file,
                              int line, const char* function);

}  // namespace detail
}  // namespace vs

// VS_REQUIRE(index < n, "index " << index << " outside 0.." << n - 1): throws
// vs::PreconditionError when the condition fails. The message is streamed,
// so it can carry the offending values.
#define VS_REQUIRE(cond, msg)                                                             \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            ::vs::detail::RequireMessage vsRequireMessage_;                               \
            vsRequireMessage_ << msg;                                                     \
            ::vs::detail::failRequire(#cond, vsRequireMessage_.str(), __FILE__, __LINE__, \
                                      static_cast<const char*>(__PRETTY_FUNCTION__));     \
        }                                                                                 \
    } while (0)
