# Installs the build into a scratch prefix and checks what a desktop needs to
# start the program: the two programs, the seeds and pictures they read, the
# launcher entry (valid, starting valsorin, showing its icon) and the icon.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

foreach(f
    bin/valsorin
    bin/valsorin-sheet
    share/valsorin/phone.sql
    share/valsorin/History.sql
    share/valsorin/pictures/valsorin.png
    share/applications/valsorin.desktop
    share/icons/hicolor/128x128/apps/valsorin.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install left no ${f}")
  endif()
endforeach()
foreach(program bin/valsorin bin/valsorin-sheet)
  execute_process(COMMAND test -x ${PREFIX}/${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} is not executable")
  endif()
endforeach()

set(entry ${PREFIX}/share/applications/valsorin.desktop)
execute_process(COMMAND ${CMAKE_COMMAND} -DVALIDATE=${VALIDATE} -DENTRY=${entry}
  -P ${CMAKE_CURRENT_LIST_DIR}/validate_entry.cmake RESULT_VARIABLE rc OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${out}")
endif()
file(STRINGS ${entry} lines)
foreach(expected "Exec=valsorin" "Icon=valsorin" "Type=Application")
  list(FIND lines "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${entry} has no line ${expected}")
  endif()
endforeach()
# The icon the entry names is the program's own picture.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
  ${PREFIX}/share/icons/hicolor/128x128/apps/valsorin.png
  ${PREFIX}/share/valsorin/pictures/valsorin.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the installed icon is not the program's picture")
endif()
