#include "support/patience.h"

#include <QtGlobal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vs::test {

int patienceMs() {
    static const int ms = [] {
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("VALSORIN_TEST_PATIENCE", &ok);
        return ok && seconds > 0 ? std::min(seconds, 1000000) * 1000 : 60000;
    }();
    return ms;
}

void underGrowingLimits(int firstMs, const std::function<void(int limitMs)>& attempt) {
    for (int limit = std::max(firstMs, 1); limit < patienceMs(); limit *= 4) {
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            attempt(limit);
        }
        if (failures.size() == 0)
            return;
    }
    attempt(patienceMs());
}

}  // namespace vs::test
