#pragma once

namespace vs {

// The longest text one item of the analysis file holds, in UTF-16 units. A
// text the windows compose for the file is held to it where it is composed,
// so that what the windows show can always be saved.
constexpr int kMaxFileTextChars = 4096;

}  // namespace vs
