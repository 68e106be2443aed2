/*
 * Checks the comma grouping in a first pass and copies the digits in a second, so a refusal leaves
 * out untouched.
 */
#include "notation/grouping.h"

namespace vs::notation {

bool appendGroupedDigits(std::string_view part, std::string& out) {
    int run = 0;  // digits since the last comma or the start
    bool digits = false;
    bool grouped = false;
    for (const char c : part) {
        if (c == ',') {
            if (!digits || run > 3 || (grouped && run != 3))
                return false;
            grouped = true;
            run = 0;
        } else {
            digits = true;
            ++run;
        }
    }
    // The last group has no comma after it to test it: "1,2345" ends with run at 4, "1," with 0.
    if (grouped && run != 3)
        return false;
    for (const char c : part)
        if (c != ',')
            out.push_back(c);
    return true;
}

}  // namespace vs::notation
