#pragma once

#include <functional>

namespace vs::test {

// How long a test waits for what must come before it fails, in
// milliseconds: the test environment's VALSORIN_TEST_PATIENCE seconds
// (cmake/VsTesting.cmake), 60 when it is not set. Every wait returns as soon
// as its condition holds, so only a failing test waits this long. It bounds
// the waits of tests/support/ui.h, the modal watchdog, the spreadsheet
// exchange of every test and each test's own waits for a child process.
int patienceMs();

// How long past its time limit an exchange may take to end its program: the
// same whatever the limit, so that an ending that lingers fails a test of
// the limit at every try, however long the limit has grown.
constexpr int kEndingSlackMs = 5000;

// For a test of a time limit whose program does something before it hangs
// (starts, answers, starts a child of its own): that part has to fit in the
// limit, which the test keeps short so that it ends soon. attempt(limitMs)
// runs the whole test under one limit. It runs under firstMs, and when one
// of its checks fails, again under four times as long, and so on; the try
// under patienceMs() is the last, and only its failures count. A pass is a
// pass whatever limit it took, and on no machine is the limit too short for
// the program's part.
void underGrowingLimits(int firstMs, const std::function<void(int limitMs)>& attempt);

}  // namespace vs::test
