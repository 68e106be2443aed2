/*
 * Checks which failures a handler's catch of Error takes and which pass it by. A broken VS_REQUIRE
 * throws PreconditionError, a std::logic_error outside the Error family, carrying its message,
 * condition and place; a value the chart refuses throws ChartPropertyError, which is an Error.
 * requireIndex provokes the first kind and leaves the line of its check in g_requireLine for the
 * test to compare.
 */
#include "platform/chartmodel.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

using namespace vs;

namespace {

// A refusal is what a handler's trap takes; a broken precondition is not.
static_assert(std::is_base_of_v<Error, ChartPropertyError>);
static_assert(!std::is_base_of_v<Error, PreconditionError>);
static_assert(std::is_base_of_v<std::logic_error, PreconditionError>);

int g_requireLine = 0;

int requireIndex(int index, int count, const QString& list) {
    // The + 1 names the line right below, so nothing may be put between this statement and the
    // check.
    g_requireLine = __LINE__ + 1;
    VS_REQUIRE(index >= 0 && index < count,
               "index " << index << " outside 0.." << count - 1 << " of " << list);
    return index;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Precondition, CarriesTheValuesTheConditionAndThePlace) {
    // Index 9 is the last of 10 and comes back unchanged; 11 fails, and the message shows the
    // upper bound as count - 1, hence 0..9.
    EXPECT_EQ(requireIndex(9, 10, "Périodes"), 9);
    try {
        requireIndex(11, 10, "Périodes");
        FAIL() << "no precondition error";
    } catch (const PreconditionError& e) {
        EXPECT_EQ(e.message(), "index 11 outside 0..9 of Périodes");
        EXPECT_EQ(e.condition(), "index >= 0 && index < count");
        EXPECT_EQ(e.file(), "tests/platform/test_errors.cpp");
        // The check spans two source lines, and a compiler may give either one as the line of the
        // macro call, so both are accepted.
        EXPECT_GE(e.line(), g_requireLine);
        EXPECT_LE(e.line(), g_requireLine + 1);
        EXPECT_TRUE(contains(e.function(), "requireIndex")) << e.function();
        const std::string what = e.what();
        for (const std::string& part :
             {e.message(), e.condition(),
              "tests/platform/test_errors.cpp:" + std::to_string(e.line()),
              std::string("requireIndex")})
            EXPECT_TRUE(contains(what, part)) << what;
    }
}

// No trap that reports refusals takes a bug for one.
TEST(Precondition, PassesAHandlersTrapForRefusals) {
    bool trapped = false;
    bool bug = false;
    try {
        try {
            // Five digits is one above the limit of 4. Were PreconditionError an Error, the inner
            // catch would take it and the outer one would never run.
            num::priceFormatPattern(5);
        } catch (const Error&) {
            trapped = true;
        }
    } catch (const PreconditionError& e) {
        bug = true;
        EXPECT_TRUE(contains(e.what(), "digits after the point 5 outside 0..4")) << e.what();
        EXPECT_EQ(e.file(), "src/platform/numbers.cpp");
        EXPECT_TRUE(contains(e.function(), "priceFormatPattern")) << e.function();
    }
    EXPECT_FALSE(trapped);
    EXPECT_TRUE(bug);
}

// The chart's refusal is a refusal: the trap takes it, and it names the
// property and the value refused.
TEST(ChartRefusal, IsTrappedAndNamesThePropertyAndTheValue) {
    ChartModel m;
    const struct {
        std::function<void()> write;
        const char* what;
    } cases[] = {
        {[&] { m.setGraphType(ChartModel::kGraphTypes); }, "Invalid property value (graph type 4)"},
        {[&] { m.setNumPoints(1001); }, "Invalid property value (number of points 1001)"},
        {[&] { m.setDrawMode(0); }, "Invalid property value (draw mode 0)"},
        {[&] { m.setThisPoint(6); }, "Invalid property value (current point 6)"},
    };
    // A write that is not refused is recorded without ending the test, so the remaining cases
    // still run.
    for (const auto& c : cases) {
        try {
            c.write();
            ADD_FAILURE() << "not refused: " << c.what;
        } catch (const Error& e) {
            EXPECT_NE(dynamic_cast<const ChartPropertyError*>(&e), nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.what);
        }
    }
}

}  // namespace
