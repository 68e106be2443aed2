# Builds a copy of the tree that stands under a folder named "src" and runs
# the tests of the places errors name: a file's name from the project's root
# must not depend on the folders above it.
#   cmake -DSOURCE=<tree> -DWORK=<scratch> -DGENERATOR=<gen> -P build_under_src.cmake
foreach(var SOURCE WORK GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(copy "${WORK}/src/valsorin")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${copy}")
foreach(entry CMakeLists.txt .clang-format cmake data src tests bench fuzz tools)
  if(EXISTS "${SOURCE}/${entry}")
    file(COPY "${SOURCE}/${entry}" DESTINATION "${copy}")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S "${copy}" -B "${copy}/build" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Debug -DVALSORIN_BUILD_BENCHMARKS=OFF)
run(${CMAKE_COMMAND} --build "${copy}/build" --target test_platform --parallel 4)
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    "${copy}/build/bin/test_platform" --gtest_filter=Precondition.*)
file(REMOVE_RECURSE "${WORK}")
