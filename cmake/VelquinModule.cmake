# velquin_add_module(<Name> [DEPENDS <modules...>] [EXTERNAL <libs...>] [REFLECTED] [SUBSYSTEM_LAYOUT])
#
# One module is one library: Public/ holds its headers, Private/ its sources,
# Tests/ its GoogleTest suites (built into <Name>Tests and registered with ctest).
#
# SUBSYSTEM_LAYOUT: the game's layout instead: headers and sources side by side in subsystem folders
# (Foundation/, Maps/, ...) below the module folder, which is the public include root
# ("Foundation/VQGameInstance.h"); Tests/ as above.
#
# REFLECTED: the module declares reflected types (UCLASS, USTRUCT, UENUM, UINTERFACE, dynamic
# delegates). HeaderTool then writes the glue of every header in Public/ and Private/ that includes
# its own "<Header>.generated.h" into ${CMAKE_CURRENT_BINARY_DIR}/Generated (on the module's public
# include path) and the glue is compiled into the library; the reflected headers of Tests/ (not
# Tests/Malformed/, which holds HeaderTool's error fixtures) get their own glue in Generated/Tests,
# compiled into <Name>Tests under the script package "/Script/<Name>Tests". HeaderTool reruns when a
# header or HeaderTool itself changes, and rewrites only the files whose text changed.
function(velquin_add_module name)
  cmake_parse_arguments(ARG "REFLECTED;SUBSYSTEM_LAYOUT" "" "DEPENDS;EXTERNAL" ${ARGN})
  if(ARG_SUBSYSTEM_LAYOUT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/Tests/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/Tests/")
    set(public_include_dir ${CMAKE_CURRENT_SOURCE_DIR})
    set(private_include_dir ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/Public/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.h)
    set(public_include_dir ${CMAKE_CURRENT_SOURCE_DIR}/Public)
    set(private_include_dir ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name}
    PUBLIC ${public_include_dir}
    PRIVATE ${private_include_dir})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_EXTERNAL})

  # The type manifests of the reflected modules below this one, for HeaderTool to know their types.
  set(dependency_manifests "")
  foreach(dependency IN LISTS ARG_DEPENDS)
    get_property(manifests GLOBAL PROPERTY VELQUIN_REFLECTION_MANIFESTS_${dependency})
    list(APPEND dependency_manifests ${manifests})
  endforeach()
  list(REMOVE_DUPLICATES dependency_manifests)
  set(own_manifests ${dependency_manifests})

  if(ARG_REFLECTED)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/Generated/${name}.reflection)
    velquin_generate_reflection(${name}
      MODULE ${name}
      PACKAGE /Script/${name}
      OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/Generated
      HEADERS ${headers}
      MANIFESTS_IN ${dependency_manifests}
      MANIFEST_OUT ${manifest}
      INCLUDE_SCOPE PUBLIC
      STEMS_VARIABLE module_stems)
    list(APPEND own_manifests ${manifest})
  endif()
  set_property(GLOBAL PROPERTY VELQUIN_REFLECTION_MANIFESTS_${name} ${own_manifests})

  if(VELQUIN_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp)
    if(tests)
      add_executable(${name}Tests ${tests})
      target_include_directories(${name}Tests PRIVATE
        ${private_include_dir} ${CMAKE_CURRENT_SOURCE_DIR}/Tests)
      target_link_libraries(${name}Tests PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
      if(ARG_REFLECTED)
        file(GLOB_RECURSE test_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.h)
        list(FILTER test_headers EXCLUDE REGEX "/Tests/Malformed/")
        velquin_generate_reflection(${name}Tests
          MODULE ${name}
          PACKAGE /Script/${name}Tests
          OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/Generated/Tests
          HEADERS ${test_headers}
          MANIFESTS_IN ${own_manifests}
          INCLUDE_SCOPE PRIVATE
          STEMS_VARIABLE test_stems)
        # Both glue folders are on the test executable's include path: one "<Header>.generated.h" each.
        foreach(stem IN LISTS test_stems)
          if(stem IN_LIST module_stems)
            message(FATAL_ERROR "${name}: Tests/ and the module both have a reflected header named ${stem}.h")
          endif()
        endforeach()
      endif()
      gtest_discover_tests(${name}Tests DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "VELQUIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
  endif()
endfunction()

# velquin_generate_reflection(<Target> MODULE <Name> PACKAGE <Path> OUTPUT_DIR <Dir>
#                             HEADERS <headers...> [MANIFESTS_IN <files...>] [MANIFEST_OUT <file>]
#                             INCLUDE_SCOPE PUBLIC|PRIVATE [STEMS_VARIABLE <var>])
#
# Runs HeaderTool over HEADERS at build time and compiles the glue into Target. A header is reflected
# when it includes its own "<Header>.generated.h". The reflected set is found here, at configure
# time; HeaderTool checks it against the headers on every run, and when a header starts or stops
# including its glue it rewrites the list below (a configure input), so the next build reconfigures.
# STEMS_VARIABLE receives the names (without ".h") of the reflected headers.
function(velquin_generate_reflection target)
  cmake_parse_arguments(ARG "" "MODULE;PACKAGE;OUTPUT_DIR;MANIFEST_OUT;INCLUDE_SCOPE;STEMS_VARIABLE"
                        "HEADERS;MANIFESTS_IN" ${ARGN})
  set(reflected "")
  set(stems "")
  set(glue_sources "")
  set(glue_files "")
  foreach(header IN LISTS ARG_HEADERS)
    get_filename_component(stem ${header} NAME_WE)
    string(REGEX REPLACE "([][+.*()^$])" "\\\\\\1" stem_pattern "${stem}")
    file(STRINGS ${header} own_include
         REGEX "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*/)?${stem_pattern}\\.generated\\.h\"")
    if(own_include)
      list(APPEND reflected ${header})
      list(APPEND stems ${stem})
      list(APPEND glue_sources ${ARG_OUTPUT_DIR}/${stem}.gen.cpp)
      list(APPEND glue_files ${ARG_OUTPUT_DIR}/${stem}.generated.h ${ARG_OUTPUT_DIR}/${stem}.gen.cpp)
    endif()
  endforeach()
  list(SORT reflected)

  # The reflected headers as configured, one per line; written only when it changed.
  set(expected_list ${ARG_OUTPUT_DIR}/ReflectedHeaders.txt)
  set(expected_text "")
  foreach(header IN LISTS reflected)
    string(APPEND expected_text "${header}\n")
  endforeach()
  set(previous_text "")
  if(EXISTS ${expected_list})
    file(READ ${expected_list} previous_text)
  endif()
  if(NOT EXISTS ${expected_list} OR NOT previous_text STREQUAL expected_text)
    file(WRITE ${expected_list} "${expected_text}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${expected_list})

  set(manifest_arguments "")
  set(manifest_output "")
  if(ARG_MANIFEST_OUT)
    set(manifest_arguments --manifest-out ${ARG_MANIFEST_OUT})
    set(manifest_output ${ARG_MANIFEST_OUT})
  endif()
  foreach(manifest IN LISTS ARG_MANIFESTS_IN)
    list(APPEND manifest_arguments --manifest-in ${manifest})
  endforeach()

  # The stamp is the one output that every run touches; the glue files change only with their text.
  set(stamp ${ARG_OUTPUT_DIR}/HeaderTool.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${glue_files} ${manifest_output}
    COMMAND HeaderTool
            --module ${ARG_MODULE}
            --module-dir ${CMAKE_CURRENT_SOURCE_DIR}
            --package ${ARG_PACKAGE}
            --output ${ARG_OUTPUT_DIR}
            --expected ${expected_list}
            --stamp ${stamp}
            ${manifest_arguments}
            ${ARG_HEADERS}
    DEPENDS HeaderTool ${ARG_HEADERS} ${ARG_MANIFESTS_IN} ${expected_list}
    COMMENT "HeaderTool: reflection glue of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp} ${glue_sources})
  target_include_directories(${target} ${ARG_INCLUDE_SCOPE} ${ARG_OUTPUT_DIR})

  # Nothing refers to the glue's static registration, so the linker would drop the glue of a
  # static library: everything that links the target asks for each glue file's anchor symbol.
  # (A whole-archive link would keep it too, but CMake refuses a library linked both whole and
  # plain in one program.)
  get_target_property(target_type ${target} TYPE)
  if(target_type STREQUAL "STATIC_LIBRARY")
    foreach(header IN LISTS reflected)
      file(RELATIVE_PATH relative_path ${CMAKE_CURRENT_SOURCE_DIR} ${header})
      string(REGEX REPLACE "[^A-Za-z0-9]" "_" file_id "FID_${ARG_MODULE}_${relative_path}")
      target_link_options(${target} INTERFACE "LINKER:--undefined=VQ_LinkGlue_${file_id}")
    endforeach()
  endif()
  if(ARG_STEMS_VARIABLE)
    set(${ARG_STEMS_VARIABLE} ${stems} PARENT_SCOPE)
  endif()
endfunction()
