# Plays a map headless and checks the result and the save files it leaves.
#
# PROGRAM, ARGS (a ;-list, the game folder included), USER_DIR (made empty first; the program keeps its save
# files there), MAP_FILE and COLLECTION (what the save files must name), MIN_SCORE (the least score a won map
# may print). The run must exit 0 and print "Player 1: won, score N" with N >= MIN_SCORE; highscores.json must
# hold N for MAP_FILE and progress.json the index 1 for COLLECTION.
file(REMOVE_RECURSE "${USER_DIR}")
file(MAKE_DIRECTORY "${USER_DIR}")
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments} "-UserDir=${USER_DIR}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "expected exit code 0, got '${result}'")
endif()
if(NOT output MATCHES "Player 1: won, score ([0-9]+)")
  message(FATAL_ERROR "the output has no 'Player 1: won, score N' line")
endif()
set(score "${CMAKE_MATCH_1}")
if(score LESS MIN_SCORE)
  message(FATAL_ERROR "score ${score} is below ${MIN_SCORE}")
endif()

# The entry of ARRAY in FILE whose member KEY_MEMBER is KEY: its member VALUE_MEMBER goes to OUT.
function(read_entry file array key_member key value_member out)
  if(NOT EXISTS "${USER_DIR}/${file}")
    message(FATAL_ERROR "${file} was not written")
  endif()
  file(READ "${USER_DIR}/${file}" text)
  string(JSON count LENGTH "${text}" ${array})
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON entry_key GET "${text}" ${array} ${index} ${key_member})
      if(entry_key STREQUAL key)
        string(JSON value GET "${text}" ${array} ${index} ${value_member})
        set(${out} "${value}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  message(FATAL_ERROR "${file} has no entry for '${key}': ${text}")
endfunction()

read_entry(highscores.json highscores mapfile "${MAP_FILE}" highestscore stored_score)
if(NOT stored_score EQUAL score)
  message(FATAL_ERROR "highscores.json holds ${stored_score} for ${MAP_FILE}, the run printed ${score}")
endif()
read_entry(progress.json highestmapindices mapcollectionname "${COLLECTION}" highestmapindex stored_index)
if(NOT stored_index EQUAL 1)
  message(FATAL_ERROR "progress.json holds ${stored_index} for ${COLLECTION}, expected 1")
endif()
message("won with score ${score}; highscores.json and progress.json agree")
