/*
 * Turns percentages and weights into whole points and adds a bank's points up to its total. An
 * entry's points stay percent times weight, so the division by 100 happens once, on the sum in
 * listTotal.
 */
#include "fundamental/points.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <limits>

namespace vs::fund {

bool holdsNothing(const TaggedValue& v) {
    return v.isEmpty() || (v.kind() == TaggedValue::Kind::Text && v.toText().isEmpty());
}

TaggedValue percentOrDefault(const TaggedValue& v) {
    if (holdsNothing(v))
        return TaggedValue::int16(100);
    // A number goes back unconverted, so a 16-bit 100 keeps its kind.
    if (v.isNumber())
        return v;
    return TaggedValue::real(v.toNumber());
}

double listPercent(const TaggedValue& pctText) {
    return holdsNothing(pctText) ? 100.0 : pctText.toNumber();
}

double riskPercent(const TaggedValue& pctText) {
    return pctText.toNumber();
}

std::int32_t entryPoints(double pct, const TaggedValue& weight) {
    return num::toInt32(pct * weight.toNumber());
}

std::optional<std::int32_t> signedRiskPoints(double pct, const TaggedValue& weight,
                                             const QString& caption) {
    switch (declarationOf(caption)) {
        case Declaration::Good:
            // Weight 3 at 50 percent gives -150 here and 150 under Bad.
            return num::toInt32(pct * -weight.toNumber());
        case Declaration::Bad:
            return num::toInt32(pct * weight.toNumber());
        case Declaration::Undeclared:
        case Declaration::Unknown:
            break;
    }
    return std::nullopt;
}

std::int32_t listTotal(ConstFundBank bank) {
    // Summed in 64 bits, so a sum beyond 32 bits is seen and reported instead of wrapping.
    std::int64_t sum = 0;
    for (const FundItem& item : bank) sum += item.Points;
    if (sum < std::numeric_limits<std::int32_t>::min() ||
        sum > std::numeric_limits<std::int32_t>::max())
        throw OverflowError("Overflow: the points of " + std::string(bank.name()) + " add up to " +
                            std::to_string(sum));
    // Points of 150 and 100 add up to 250, and 2.5 becomes 2, the even neighbour.
    return num::toInt32(double(sum) / 100.0);
}

}  // namespace vs::fund
