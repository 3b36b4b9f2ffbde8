# Runs PROGRAM with ARGS (a ;-list) and checks its exit code (EXPECT_SUCCESS ON: zero, OFF: non-zero and not a
# crash) and that its output matches every pattern of EXPECT_OUTPUT (a ;-list).
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(EXPECT_SUCCESS)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "expected exit code 0, got '${result}'")
  endif()
else()
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "expected a non-zero exit code, got '${result}'")
  endif()
endif()
foreach(pattern IN LISTS EXPECT_OUTPUT)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "the output does not match '${pattern}'")
  endif()
endforeach()
