# velquin_add_module(<Name> [DEPENDS <modules...>])
#
# One module is one library: Public/ holds its headers, Private/ its sources,
# Tests/ its GoogleTest suites (built into <Name>Tests and registered with ctest).
function(velquin_add_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXTERNAL" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/Public/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_EXTERNAL})

  if(VELQUIN_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp)
    if(tests)
      add_executable(${name}Tests ${tests})
      target_include_directories(${name}Tests PRIVATE
        ${CMAKE_CURRENT_SOURCE_DIR}/Private ${CMAKE_CURRENT_SOURCE_DIR}/Tests)
      target_link_libraries(${name}Tests PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${name}Tests DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "VELQUIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
  endif()
endfunction()
