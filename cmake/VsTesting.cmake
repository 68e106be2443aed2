# vs_test_code(TARGET): test code compiles at -O0, which halves the time of
# the heaviest test sources; the libraries under test keep the build's own
# flags, so the tests try the code as it ships.
function(vs_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# vs_add_test(NAME SOURCES a.cpp b.cpp LIBS vs_x vs_y)
# One GoogleTest executable per area; each test runs in its own process,
# offscreen, so windows and shared state never leak between tests.

# What every test runs with. Each test is started with --vs-check-environment,
# on which the test's main refuses to run unless every setting arrived
# (tests/support/qt_test_main.cpp).
#
# VALSORIN_TEST_PATIENCE bounds every wait of a test for what must come (a
# window, a focus, the end of a modal window, the spreadsheet program's
# answers, a child process): a wait returns as soon as its condition holds,
# so the bound costs nothing on a fast machine, and it stands far past any
# machine's slowness, so that a loaded one fails no test. CTest's own limit
# for a test, which only a test that hangs outside every wait meets, is ten
# of them.
set(VALSORIN_TEST_PATIENCE 60 CACHE STRING
    "Seconds a test waits for what must come before it fails")
math(EXPR VS_TEST_TIMEOUT "10 * ${VALSORIN_TEST_PATIENCE}")
set(VS_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen VALSORIN_TEST=1
    VALSORIN_TEST_PATIENCE=${VALSORIN_TEST_PATIENCE} ${VS_SANITIZE_TEST_ENVIRONMENT})

function(vs_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vs_test_code(${name})
  target_link_libraries(${name} PRIVATE vs_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  if("vs_shell" IN_LIST ARG_LIBS)
    target_link_libraries(${name} PRIVATE vs_testsupport_shell)
  endif()
  # The environment is a list, which the discovery would split into one
  # value and bogus property names; it is set whole on the discovered tests
  # by a script CTest reads after the discovery's own.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT ${VALSORIN_TEST_PATIENCE}
    TEST_LIST ${name}_TESTS
    EXTRA_ARGS --vs-check-environment
    # A parameter's value in a test's name ("[x]") can break the list of
    # tests the environment is set on.
    NO_PRETTY_VALUES TRUE
    PROPERTIES TIMEOUT ${VS_TEST_TIMEOUT})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${script}"
       "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${VS_TEST_ENVIRONMENT}]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
