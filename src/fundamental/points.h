#pragma once

#include "state/fundamental.h"
#include "state/taggedvalue.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vs::fund {

// Nothing, or an empty text: no percentage given or accepted yet.
bool holdsNothing(const TaggedValue& v);

// A percentage field as the percentage it stands for: the 16-bit 100 when it
// holds nothing, a number as it is, a text as its leading number (a double).
// This is what the prompts put back into PctText from PctValid, and what the
// good, bad and affair lists store into PctValid from PctText.
TaggedValue percentOrDefault(const TaggedValue& v);

// The factor the good, bad and affair lists count from PctText: 100 when it
// holds nothing, else its numeric value.
double listPercent(const TaggedValue& pctText);
// The factor the risk lists count from PctText: its leading number, so 0
// when it holds nothing.
double riskPercent(const TaggedValue& pctText);

// pct times the weight, halves to the even neighbour. OverflowError beyond
// the 32-bit range (only an edited file brings such values).
std::int32_t entryPoints(double pct, const TaggedValue& weight);

// The signed points of a risk entry: negative when declared good, positive
// when bad; nothing for any other caption, whose points stay as they are.
std::optional<std::int32_t> signedRiskPoints(double pct, const TaggedValue& weight,
                                             const QString& caption);

// A list's total: the sum of its points divided by 100, halves to the even
// neighbour. OverflowError when the sum leaves the 32-bit range.
std::int32_t listTotal(ConstFundBank bank);

}  // namespace vs::fund
