# The warnings every build compiles with.

# Every warning of -Wall -Wextra -Wshadow holds the tree; CI makes them errors
# (.ci/run). Off by default, so that a newer compiler's new warnings never
# stop a user's build.
option(VALSORIN_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wshadow)
if(VALSORIN_WERROR)
  add_compile_options(-Werror)
endif()
