/*
 * Turns a failed VS_REQUIRE into a PreconditionError whose what() text joins the message, the
 * condition and the place, while each part can still be read on its own.
 */
#include "platform/errors.h"

namespace vs {
namespace {

std::string describe(const std::string& condition, const std::string& message,
                     const std::string& file, int line, const std::string& function) {
    return message + " (required: " + condition + ") at " + file + ":" + std::to_string(line) +
           " in " + function;
}

}  // namespace

// The base is initialised before the members, so describe reads the strings while they are still
// whole; the moves come after it.
PreconditionError::PreconditionError(std::string condition, std::string message, std::string file,
                                     int line, std::string function)
    : std::logic_error(describe(condition, message, file, line, function)),
      m_condition(std::move(condition)),
      m_message(std::move(message)),
      m_file(file),
      m_line(line),
      m_function(std::move(function)) {}

void detail::failRequire(const char* condition, const std::string& message, const char* file,
                         int line, const char* function) {
    throw PreconditionError(condition, message, file, line, function);
}

}  // namespace vs
