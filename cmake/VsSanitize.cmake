# VALSORIN_SANITIZE=ON builds the program, the spreadsheet program and the
# suite under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer. Use a build directory of its own: its objects
# cannot be mixed with a normal build's.
option(VALSORIN_SANITIZE "Build everything under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VALSORIN_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "VALSORIN_SANITIZE needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  set(VS_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
  add_compile_options(${VS_SANITIZE_FLAGS})
  add_link_options(${VS_SANITIZE_FLAGS})
  # GCC's uninitialized-use analysis reads the sanitizers' checks as paths
  # that skip a std::variant's initialization, and warns where no value can
  # be read uninitialized; the normal build, which keeps the warning, still
  # sees the real ones.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()

  # What every test runs with (vs_add_test); leaks fail the test.
  #
  # intercept_tls_get_addr=0: the runtimes of GCC 12 and Clang 14 take a
  # thread-local block that a loaded library gets from malloc for a glibc 2.19
  # block whenever it starts 16 bytes into a page, read the allocator's chunk
  # header before it as the block's bounds, and LeakSanitizer's tracer dies
  # scanning them. A PDF print meets it: Qt's JPEG plugin loads libjpeg, whose
  # thread-local SIMD flag is such a block, and which chunk it lands in hangs
  # on the allocations before it (one layout in 128). Without the
  # interception the block is still scanned, reached through the thread's
  # table of blocks.
  set(VS_SANITIZE_ASAN_OPTIONS "detect_leaks=1:intercept_tls_get_addr=0:check_initialization_order=1")
  set(VS_SANITIZE_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  set(VS_SANITIZE_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
  set(VS_SANITIZE_TEST_ENVIRONMENT
      "ASAN_OPTIONS=${VS_SANITIZE_ASAN_OPTIONS}"
      "LSAN_OPTIONS=${VS_SANITIZE_LSAN_OPTIONS}"
      "UBSAN_OPTIONS=${VS_SANITIZE_UBSAN_OPTIONS}")
endif()
