# siven_add_test(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <seconds>] [LABELS <labels...>]
#                [ARGS <arguments...>])
# Builds one QtTest executable and registers it with CTest, run on the offscreen platform and
# without the machine's own serial ports in the port listing (TOOL_SYSTEM_PORTS=0). Every test
# program sets these two itself as well (tests/support/TestEnvironment.cpp), so that it runs alike
# when started by itself.
set(SIVEN_TEST_ENVIRONMENT_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../tests/support/TestEnvironment.cpp)
set(SIVEN_TEST_TIMEOUT_FACTOR 5 CACHE STRING "Factor applied to every test's time-out")
function(siven_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${SIVEN_TEST_ENVIRONMENT_SOURCE})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # The time-out only catches a test that hangs; the value given is for an idle machine, and CTest
  # gets it multiplied for a loaded one or a sanitizer build. QtTest's own watchdog of a test
  # function gets the same.
  math(EXPR _timeout "${T_TIMEOUT} * ${SIVEN_TEST_TIMEOUT_FACTOR}")
  math(EXPR _function_timeout_ms "${_timeout} * 1000")
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${_timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FATAL_WARNINGS=0;TOOL_SYSTEM_PORTS=0;QTEST_FUNCTION_TIMEOUT=${_function_timeout_ms}"
    LABELS "${T_LABELS}")
endfunction()
