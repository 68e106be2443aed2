#pragma once

#include <stdexcept>
#include <string>

namespace vs {

// Failures that a handler's trap catches: each handler that can fail catches
// vs::Error, restores the pointer and shows its own warning.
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

// A violated precondition of one of our own routines.
class PreconditionError : public Error {
public:
    using Error::Error;
};

}  // namespace vs

#define VS_REQUIRE(cond, msg)                                \
    do {                                                     \
        if (!(cond))                                         \
            throw ::vs::PreconditionError(std::string(msg)); \
    } while (0)
