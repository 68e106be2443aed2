# vs_test_code(TARGET): test code compiles at -O0, which halves the time of
# the heaviest test sources; the libraries under test keep the build's own
# flags, so the tests try the code as it ships.
function(vs_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# vs_add_test(NAME SOURCES a.cpp b.cpp LIBS vs_x vs_y)
# One GoogleTest executable per area; each test runs in its own process,
# offscreen, so windows and shared state never leak between tests.
function(vs_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vs_test_code(${name})
  target_link_libraries(${name} PRIVATE vs_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VALSORIN_TEST=1;${VS_SANITIZE_TEST_ENVIRONMENT}"
               TIMEOUT 120)
endfunction()
