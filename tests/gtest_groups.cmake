# The test cases of a GoogleTest executable as CTest tests, a few processes
# per executable instead of a process per case: a process of the sanitized
# build costs a fifth of a second of start-up and exit before it runs anything,
# and several times that when eight of them start side by side, while most
# cases take milliseconds. The suites of an executable, in the order it lists
# them, are packed into tests of at most ZORVAL_GTEST_GROUP_SIZE cases (a
# longer suite is split into parts). GoogleTest's own output names every case
# that fails, and each process prints how many cases it ran ("[==========] N
# tests from ..."), which ./test.sh adds up for each build.
#
# A test is named EXECUTABLE:Suite for a whole suite, EXECUTABLE:First..Last
# for consecutive suites packed together, EXECUTABLE:Suite#N for the parts of
# a long suite and EXECUTABLE:Suite.Case for a case run alone; the file
# <target>_groups.cmake beside the executable lists the suites of each test.
#
# zorval_gtest_groups(<target> [GROUP_SIZE <n>] [CASE_TIMEOUT <seconds>]
#                     [CASE_COST <n>] [ALONE <regex>]
#                     [ENVIRONMENT <var=value>...])
#
# Like gtest_discover_tests, the cases are listed by the executable itself
# once it is built. CASE_TIMEOUT is the time a single case may take; a group
# may take that much for each of its cases. ALONE matches the names
# (Suite.Case) of cases that take seconds each: each runs in a process of its
# own, started first. CTest starts the tests of the highest COST first: a
# group's is its number of cases times CASE_COST (1 by default), a case
# alone's that of two whole groups. Disabled cases (DISABLED_ names, the
# benchmarks) are not run, as before.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ZORVAL_GTEST_GROUP_SIZE 50 CACHE STRING "Most test cases a CTest test runs in one process")

  function(zorval_gtest_groups target)
    cmake_parse_arguments(arg "" "GROUP_SIZE;CASE_TIMEOUT;CASE_COST;ALONE" "ENVIRONMENT" ${ARGN})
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
              -D "ALONE=${arg_ALONE}"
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

# Writes a test that runs FILTER (cases joined by ":") under NAME: N cases
# whose listing holds the suites in SUITES.
function(write_test name filter n cost suites)
  string(APPEND script "# ${suites}\n")
  string(APPEND script "add_test([==[${TARGET}:${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND script "set_tests_properties([==[${TARGET}:${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] COST ${cost}")
  if(CASE_TIMEOUT)
    math(EXPR timeout "${CASE_TIMEOUT} * ${n}")
    string(APPEND script " TIMEOUT ${timeout}")
  endif()
  if(ENVIRONMENT)
    string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
  endif()
  string(APPEND script ")\n")
  math(EXPR total "${count} + ${n}")
  set(count ${total} PARENT_SCOPE)
  set(script "${script}" PARENT_SCOPE)
endfunction()

# The suites packed so far: their names, and how many cases they hold.
set(packed "")
set(packed_cases 0)

macro(flush_pack)
  if(packed)
    list(LENGTH packed suites)
    list(GET packed 0 first)
    list(GET packed -1 last)
    if(suites EQUAL 1)
      set(name "${first}")
    else()
      set(name "${first}..${last}")
    endif()
    list(TRANSFORM packed APPEND ".*" OUTPUT_VARIABLE filters)
    list(JOIN filters ":" filter)
    list(JOIN packed " " listed)
    math(EXPR cost "${CASE_COST} * ${packed_cases}")
    write_test("${name}" "${filter}" ${packed_cases} ${cost} "${listed}")
    set(packed "")
    set(packed_cases 0)
  endif()
endmacro()

# The cases of the suite just listed: packed whole beside the suites before
# it when they fit, else in parts of their own; the ALONE cases each alone.
macro(flush_suite)
  if(suite)
    set(kept "")
    foreach(test IN LISTS cases)
      if(ALONE AND "${suite}.${test}" MATCHES "${ALONE}")
        math(EXPR cost "${CASE_COST} * ${GROUP_SIZE} * 2")
        write_test("${suite}.${test}" "${suite}.${test}" 1 ${cost} "${suite}")
      else()
        list(APPEND kept "${test}")
      endif()
    endforeach()
    list(LENGTH kept n)
    if(n GREATER 0)
      math(EXPR together "${packed_cases} + ${n}")
      if(together GREATER GROUP_SIZE)
        flush_pack()
      endif()
      if(n LESS_EQUAL GROUP_SIZE AND kept STREQUAL cases)
        list(APPEND packed "${suite}")
        math(EXPR packed_cases "${packed_cases} + ${n}")
      else()
        # A long suite, or one some of whose cases run alone: its other
        # cases in parts of at most GROUP_SIZE.
        flush_pack()
        set(part 0)
        while(kept)
          list(LENGTH kept n)
          if(n GREATER GROUP_SIZE)
            set(n ${GROUP_SIZE})
            list(SUBLIST kept 0 ${n} these)
            list(SUBLIST kept ${n} -1 kept)
          else()
            set(these "${kept}")
            set(kept "")
          endif()
          math(EXPR part "${part} + 1")
          set(name "${suite}#${part}")
          if(part EQUAL 1 AND NOT kept)
            set(name "${suite}")
          endif()
          list(TRANSFORM these PREPEND "${suite}.")
          list(JOIN these ":" filter)
          math(EXPR cost "${CASE_COST} * ${n}")
          write_test("${name}" "${filter}" ${n} ${cost} "${suite}")
        endwhile()
      endif()
    endif()
  endif()
  set(cases "")
endmacro()

# The listing: a suite line "Suite." (with "  # TypeParam = ..." for a typed
# suite), then its cases indented by two spaces (with "  # GetParam() = ...").
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(cases "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(next "${CMAKE_MATCH_1}")
    flush_suite()
    set(suite "${next}")
  elseif(line MATCHES "^  ([^ ]+)( +#.*)?$" AND suite)
    set(test "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
      continue()
    endif()
    list(APPEND cases "${test}")
  endif()
endforeach()
flush_suite()
flush_pack()
string(PREPEND script "# ${count} test cases of ${EXECUTABLE}\n")
file(WRITE ${OUTPUT} "${script}")
