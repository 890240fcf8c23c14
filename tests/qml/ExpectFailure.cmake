# Runs COMMAND with ARGS and passes only when it fails (non-zero exit) and its
# output matches every regular expression in EXPECT: the failure must be the
# one the test is about.
#   cmake -DCOMMAND=... -DARGS=a;b -DEXPECT=regex1;regex2 -P ExpectFailure.cmake
execute_process(COMMAND ${COMMAND} ${ARGS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "expected a failure, but the run passed")
endif()
foreach(expected IN LISTS EXPECT)
  if(NOT "${out}${err}" MATCHES "${expected}")
    message(FATAL_ERROR "the run failed (${result}), but its output does not match: ${expected}")
  endif()
endforeach()
