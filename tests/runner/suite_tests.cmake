# One ctest test per GoogleTest suite, for a program whose cases share what
# their suite makes (a window): a suite's cases run in one process, and
# GoogleTest still reports each. Discovered when ctest starts, as
# gtest_discover_tests(... DISCOVERY_MODE PRE_TEST) discovers, and again
# whenever the program is newer than the list.
#
#   tensilo_discover_suites(target [PROPERTIES name value ...])
set(TENSILO_SUITE_TESTS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(tensilo_discover_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  set(properties)
  foreach(item IN LISTS arg_PROPERTIES)
    string(APPEND properties " [==[${item}]==]")
  endforeach()
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"set(TENSILO_SUITES_EXE [==[$<TARGET_FILE:${target}>]==])
set(TENSILO_SUITES_FILE [==[${base}_tests.cmake]==])
if(NOT EXISTS \"\${TENSILO_SUITES_EXE}\")
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
else()
  if(NOT EXISTS \"\${TENSILO_SUITES_FILE}\" OR
     NOT \"\${TENSILO_SUITES_FILE}\" IS_NEWER_THAN \"\${TENSILO_SUITES_EXE}\" OR
     NOT \"\${TENSILO_SUITES_FILE}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    set(TENSILO_SUITES_EMULATOR [==[${emulator}]==])
    set(TENSILO_SUITES_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(TENSILO_SUITES_PROPERTIES [===[${properties}]===])
    include([==[${TENSILO_SUITE_TESTS_SCRIPT}]==])
    tensilo_write_suite_tests()
  endif()
  include(\"\${TENSILO_SUITES_FILE}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# At ctest time: the suites the program lists, one test each.
function(tensilo_write_suite_tests)
  execute_process(COMMAND ${TENSILO_SUITES_EMULATOR} ${TENSILO_SUITES_EXE} --gtest_list_tests
                  WORKING_DIRECTORY ${TENSILO_SUITES_DIR} TIMEOUT 120
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TENSILO_SUITES_EXE} did not list its tests (${result}):\n${listing}")
  endif()
  string(REPLACE "\r" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(command)
  foreach(item IN LISTS TENSILO_SUITES_EMULATOR ITEMS ${TENSILO_SUITES_EXE})
    string(APPEND command " [==[${item}]==]")
  endforeach()
  set(script)
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column and ends its name with a dot.
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
      set(suite ${CMAKE_MATCH_1})
      string(APPEND script
        "add_test([==[${suite}]==]${command} [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY"
        " [==[${TENSILO_SUITES_DIR}]==]${TENSILO_SUITES_PROPERTIES})\n")
    endif()
  endforeach()
  file(WRITE ${TENSILO_SUITES_FILE} "${script}")
endfunction()
