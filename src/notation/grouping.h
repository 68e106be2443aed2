#pragma once

#include <string>
#include <string_view>

namespace vs::notation {

// The "," digit grouping of a number's integer part, one rule for the
// spreadsheet program and the number module: a comma stands only between
// groups of three digits, with one to three digits before the first
// ("1,234", "12,345,678"; never "1,6", "12,34", "1,2345" or ",123").
// part holds only digits and commas. Appends its digits to out and returns
// true, or returns false, leaving out unchanged, when a comma breaks the rule.
bool appendGroupedDigits(std::string_view part, std::string& out);

}  // namespace vs::notation
