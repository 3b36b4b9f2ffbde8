# Runs HeaderTool on one malformed header and checks that it fails with the error the header's
# first line announces ("// expect: <line>: <message>"), written as "<header>:<line>: error: ...".
#
#   cmake -DHEADER_TOOL=<exe> -DHEADER=<file> -DOUTPUT_DIR=<dir> -P CheckMalformedHeader.cmake

file(STRINGS ${HEADER} expectation LIMIT_COUNT 1 REGEX "^// expect: ")
if(NOT expectation MATCHES "^// expect: ([0-9]+): (.+)$")
  message(FATAL_ERROR "${HEADER} does not start with '// expect: <line>: <message>'")
endif()
set(expected_error "${HEADER}:${CMAKE_MATCH_1}: error: ${CMAKE_MATCH_2}")

file(REMOVE_RECURSE ${OUTPUT_DIR})
get_filename_component(module_dir ${HEADER} DIRECTORY)
execute_process(
  COMMAND ${HEADER_TOOL} --module Malformed --module-dir ${module_dir} --package /Script/Malformed
          --output ${OUTPUT_DIR} ${HEADER}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)

if(result EQUAL 0)
  message(FATAL_ERROR "HeaderTool accepted ${HEADER}:\n${output}${errors}")
endif()
string(FIND "${errors}" "${expected_error}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "HeaderTool failed without the expected error\n  ${expected_error}\nIt wrote:\n${errors}")
endif()
if(EXISTS ${OUTPUT_DIR})
  file(GLOB written ${OUTPUT_DIR}/*)
  if(written)
    message(FATAL_ERROR "HeaderTool wrote glue for a malformed header: ${written}")
  endif()
endif()
