# A program started once per estimate spends most of its life in the dynamic
# loader, binding the C++ and C libraries it needs. vs_link_statically(target)
# links such a program fully static where the system has static C and C++
# libraries, else with the C++ runtime alone static, else as usual. The
# sanitizers need the shared runtime: under them the program stays dynamic.
option(VALSORIN_STATIC_SHEET "Link the spreadsheet program statically where the system allows it" ON)

include(CheckCXXSourceCompiles)

function(vs_static_link_check result options)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${options})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
#include <string>
#include <unistd.h>
int main() {
    std::string s = "x";
    return int(::write(1, s.data(), s.size())) == 1 ? 0 : 1;
}
]] ${result})
endfunction()

set(VS_STATIC_LINK_OPTIONS "")
if(VALSORIN_STATIC_SHEET AND NOT VALSORIN_SANITIZE AND NOT VALSORIN_FUZZ)
  vs_static_link_check(VS_HAVE_STATIC_LIBC "-static")
  if(VS_HAVE_STATIC_LIBC)
    set(VS_STATIC_LINK_OPTIONS -static)
  else()
    vs_static_link_check(VS_HAVE_STATIC_LIBSTDCXX "-static-libstdc++;-static-libgcc")
    if(VS_HAVE_STATIC_LIBSTDCXX)
      set(VS_STATIC_LINK_OPTIONS -static-libstdc++ -static-libgcc)
    endif()
  endif()
endif()
if(VS_STATIC_LINK_OPTIONS)
  list(JOIN VS_STATIC_LINK_OPTIONS " " VS_STATIC_LINK_SHOWN)
  message(STATUS "The spreadsheet program links with ${VS_STATIC_LINK_SHOWN}")
else()
  message(STATUS "The spreadsheet program links dynamically")
endif()

function(vs_link_statically target)
  if(VS_STATIC_LINK_OPTIONS)
    target_link_options(${target} PRIVATE ${VS_STATIC_LINK_OPTIONS})
  endif()
endfunction()
