# The test cases of a GoogleTest executable as CTest tests, a test per test
# suite (the cases of a long suite split into groups of at most
# ZORVAL_GTEST_GROUP_SIZE cases) instead of a process per case: a process of
# the sanitized build costs half a second of start-up and exit before it runs
# anything. GoogleTest's own output names every case that fails, and each
# process prints how many cases it ran ("[==========] N tests from ..."),
# which ./test.sh adds up for each build.
#
# zorval_gtest_groups(<target> [GROUP_SIZE <n>] [CASE_TIMEOUT <seconds>]
#                     [CASE_COST <n>] [ENVIRONMENT <var=value>...])
#
# Like gtest_discover_tests, the cases are listed by the executable itself
# once it is built. CASE_TIMEOUT is the time a single case may take; a group
# may take that much for each of its cases. CTest starts the tests of the
# highest COST first: a group's is its number of cases times CASE_COST (1 by
# default; the program's script runs have 10). Disabled cases (DISABLED_ names,
# the benchmarks) are not run, as before.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ZORVAL_GTEST_GROUP_SIZE 25 CACHE STRING "Most test cases a CTest test runs in one process")

  function(zorval_gtest_groups target)
    cmake_parse_arguments(arg "" "GROUP_SIZE;CASE_TIMEOUT;CASE_COST" "ENVIRONMENT" ${ARGN})
    if(NOT arg_GROUP_SIZE)
      set(arg_GROUP_SIZE ${ZORVAL_GTEST_GROUP_SIZE})
    endif()
    if(NOT arg_CASE_COST)
      set(arg_CASE_COST 1)
    endif()
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
      BYPRODUCTS ${tests_file}
      COMMAND ${CMAKE_COMMAND}
              -D "TARGET=${target}"
              -D "EXECUTABLE=$<TARGET_FILE:${target}>"
              -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
              -D "GROUP_SIZE=${arg_GROUP_SIZE}"
              -D "CASE_TIMEOUT=${arg_CASE_TIMEOUT}"
              -D "CASE_COST=${arg_CASE_COST}"
              -D "ENVIRONMENT=${arg_ENVIRONMENT}"
              -D "OUTPUT=${tests_file}"
              -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      VERBATIM)
    file(WRITE ${include_file}
      "if(EXISTS \"${tests_file}\")\n"
      "  include(\"${tests_file}\")\n"
      "else()\n"
      "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  endfunction()
  return()
endif()

# Script mode: list the cases of EXECUTABLE and write the tests to OUTPUT.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKING_DIR}
                TIMEOUT 120
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

set(script "")
set(count 0)

# Writes the test of the cases collected for the current suite.
macro(flush_group whole)
  if(cases)
    list(LENGTH cases n)
    if(n EQUAL 1)
      set(name "${TARGET}:${suite}.${cases}")
      set(filter "${suite}.${cases}")
    elseif(part EQUAL 0 AND ${whole})
      set(name "${TARGET}:${suite}")
      set(filter "${suite}.*")
    else()
      math(EXPR part "${part} + 1")
      set(name "${TARGET}:${suite}#${part}")
      list(TRANSFORM cases PREPEND "${suite}.")
      list(JOIN cases ":" filter)
    endif()
    string(APPEND script "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
    math(EXPR cost "${CASE_COST} * ${n}")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] COST ${cost}")
    if(CASE_TIMEOUT)
      math(EXPR timeout "${CASE_TIMEOUT} * ${n}")
      string(APPEND script " TIMEOUT ${timeout}")
    endif()
    if(ENVIRONMENT)
      string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
    endif()
    string(APPEND script ")\n")
    math(EXPR count "${count} + ${n}")
    set(cases "")
  endif()
endmacro()

# The listing: a suite line "Suite." (with "  # TypeParam = ..." for a typed
# suite), then its cases indented by two spaces (with "  # GetParam() = ...").
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(cases "")
set(part 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    flush_group(TRUE)
    set(suite "${CMAKE_MATCH_1}")
    set(part 0)
  elseif(line MATCHES "^  ([^ ]+)( +#.*)?$" AND suite)
    set(test "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
      continue()
    endif()
    list(LENGTH cases n)
    if(n EQUAL GROUP_SIZE)
      flush_group(FALSE)
    endif()
    list(APPEND cases "${test}")
  endif()
endforeach()
flush_group(TRUE)
string(PREPEND script "# ${count} test cases of ${EXECUTABLE}\n")
file(WRITE ${OUTPUT} "${script}")
