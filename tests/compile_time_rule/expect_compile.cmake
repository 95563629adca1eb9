# Compiles rule_in_program.cpp with one rule text and checks the outcome:
# EXPECT ok, or a failure whose output holds each of the comma-separated
# MESSAGES.
#   cmake -DCXX=... -DSOURCE_DIR=... -DRULE=... -DEXPECT=ok|fail
#         -DMESSAGES=text1,text2 -P expect_compile.cmake
execute_process(
  COMMAND ${CXX} -std=c++17 -fsyntax-only -Wall -Wextra -Wconversion -Werror
          -I${SOURCE_DIR}
          "-DRULE_TEXT=\"${RULE}\""
          ${SOURCE_DIR}/tests/compile_time_rule/rule_in_program.cpp
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(EXPECT STREQUAL "ok")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "\"${RULE}\" did not compile:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "\"${RULE}\" compiled; it should have stopped the build")
endif()
string(REPLACE "," ";" messages "${MESSAGES}")
foreach(text ${messages})
  string(FIND "${output}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the compiler's message has no '${text}':\n${output}")
  endif()
endforeach()
