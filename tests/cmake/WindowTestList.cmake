# Run after test_window links: lists its cases (listing needs no display) and writes one
# CTest entry per case, each under a virtual X server of its own, so a case that crashes
# or hangs is reported alone and the others still give their results.
#
# Inputs: TEST_EXECUTABLE, XVFB_RUN, SCREEN (the Xvfb -screen argument), TIMEOUT (seconds
# per case), CTEST_FILE (written).

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# Suites are flush left and end with a dot; their cases follow, indented by two blanks.
# Typed and value-parameterised names carry a comment after `#`, which is not part of them.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ #]+)" AND NOT suite STREQUAL "")
    set(name "${suite}.${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[window.${name}]==] [==[${XVFB_RUN}]==] -a -s [==[${SCREEN}]==]"
      " [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${name}]==])\n"
      # Alone: the window cases measure real frames and events from a real X server,
      # which a machine busy with the other tests makes late.
      "set_tests_properties([==[window.${name}]==] PROPERTIES TIMEOUT ${TIMEOUT}"
      " RUN_SERIAL TRUE ENVIRONMENT LIBGL_ALWAYS_SOFTWARE=1)\n")
    if(name MATCHES "(^|\\.)DISABLED_")
      string(APPEND script "set_tests_properties([==[window.${name}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test case")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
