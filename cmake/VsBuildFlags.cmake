# Warnings, the linker, and what keeps exceptions working under every linker.

# Every warning of -Wall -Wextra -Wshadow holds the tree; CI makes them errors
# (.ci/run). Off by default, so that a newer compiler's new warnings never
# stop a user's build.
option(VALSORIN_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wshadow)
if(VALSORIN_WERROR)
  add_compile_options(-Werror)
endif()

# GCC moves a function's unlikely paths into a cold part of its own, with
# its own unwind entry. When that part ends up empty, the entry covers no
# bytes and starts where the next function's cold part starts; lld keeps it
# in the table the unwinder searches, the search lands on it, and an
# exception thrown from the next function's cold part (where throws live)
# finds no handler and ends the program. Without the split there is no such
# entry, whichever linker links.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-reorder-blocks-and-partition)
endif()

# gold relinks a test binary after a one-file edit faster than the default
# linker. Empty: the compiler's default linker.
find_program(VS_LD_GOLD ld.gold)
if(VS_LD_GOLD)
  set(vs_default_linker gold)
else()
  set(vs_default_linker "")
endif()
set(VALSORIN_LINKER "${vs_default_linker}" CACHE STRING
    "The linker, as -fuse-ld takes it (gold, lld, bfd); empty for the compiler's default")
if(VALSORIN_LINKER)
  add_link_options(-fuse-ld=${VALSORIN_LINKER})
endif()
