# Formats a manual page with every groff warning on; any warning fails the build.
execute_process(COMMAND ${GROFF} -ww -z -man ${PAGE}
  RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "${PAGE}:\n${warnings}")
endif()
