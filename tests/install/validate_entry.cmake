# desktop-file-validate with every remark a failure: errors, warnings and
# hints alike.
if(NOT EXISTS "${VALIDATE}")
  message(FATAL_ERROR "desktop-file-validate is missing: install desktop-file-utils")
endif()
execute_process(COMMAND ${VALIDATE} ${ENTRY}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${ENTRY} (${rc}):\n${out}")
endif()
