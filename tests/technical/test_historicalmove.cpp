// The "Historical Move to" hint from the last close and the turning prices.
#include "technical/historicalmove.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::tech;

namespace {

// Feeds historicalMove() a table of turning prices and closes, and checks the text and visibility
// it returns. The pivot is the middle of the two prices; a close above it points to the bottom,
// one below to the top.
const QString kPattern4 = QStringLiteral("###,###,###.####");

struct HintCase {
    const char* name;
    const char* top;
    const char* bottom;
    TaggedValue close;
    // No value means that no price was chosen; an empty string means that the chosen price was
    // itself empty.
    std::optional<QString> klp;
    bool visible;
};

// GoogleTest finds this through the type's namespace and prints the case name instead of raw
// bytes.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class Hint : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hint, PointsToTheTurningPriceAcrossThePivot) {
    const HintCase& c = GetParam();
    const HistoricalMove h = historicalMove(QString::fromLatin1(c.top),
                                            QString::fromLatin1(c.bottom), c.close, kPattern4);
    EXPECT_EQ(h.klp, c.klp);
    EXPECT_EQ(h.visible, c.visible);
}

// For 1.25 and 1.10 the pivot is 1.175, so a close of 1.2 gives the bottom. An empty bottom counts
// as 0: the pivot is 0.65 and the empty text is chosen, but stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hint,
    ::testing::Values(
        HintCase{"above the pivot: the last bottom", "1.2500", "1.1000",
                 TaggedValue::text("1.2000"), QStringLiteral("1.1"), true},
        HintCase{"below the pivot: the last top", "1.3000", "1.1500", TaggedValue::text("1.2000"),
                 QStringLiteral("1.3"), true},
        HintCase{"on the pivot", "130", "110", TaggedValue::text("120"), std::nullopt, false},
        HintCase{"before any confirmation", "", "", TaggedValue(), std::nullopt, false},
        HintCase{"an empty chosen price", "1.3", "", TaggedValue::text("1.2"), QString(), false},
        HintCase{"a number as the close", "1.3", "1.1", TaggedValue::real(1.25),
                 QStringLiteral("1.1"), true},
        HintCase{"a new analysis' close", "1.3", "1.1", TaggedValue::int16(0),
                 QStringLiteral("1.3"), true},
        HintCase{"a chosen text that is no number", "1.3x", "1.1", TaggedValue::text("1.1"),
                 QStringLiteral("1.3x"), true},
        // A close that is no number: no pivot, the hint hides.
        HintCase{"a close that is no number", "1.3", "1.1", TaggedValue::text("1.2x"), std::nullopt,
                 false},
        HintCase{"an empty close text", "1.3", "1.1", TaggedValue::text(""), std::nullopt, false}));

}  // namespace
