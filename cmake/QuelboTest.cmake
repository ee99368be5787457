# SPDX-License-Identifier: GPL-3.0-or-later
# quelbo_add_test(NAME name SOURCES a.cpp ... LIBS lib ...)
# One QtTest executable, registered with CTest, run offscreen with a UTF-8 locale,
# a fresh private home, settings, data and temporary folder, and the path of the
# shared test data, with the tools' paths and the repository's own test data.
set(QUELBO_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/../shared/testdata/real" CACHE PATH
    "Folder of real files written by other programs")

function(quelbo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} quelbo_testsupport Qt6::Test)
  target_compile_definitions(${T_NAME} PRIVATE
    QUELBO_TESTDATA="${QUELBO_TESTDATA_DIR}"
    QUELBO_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    QUELBO_BATCH_TOOL="$<TARGET_FILE:quelbo-batch>"
    QUELBO_JETCOPY_TOOL="$<TARGET_FILE:quelbo-jetcopy>"
    QUELBO_OWN_TESTDATA="${CMAKE_SOURCE_DIR}/tests/data")
  add_dependencies(${T_NAME} quelbo-batch quelbo-jetcopy)
  add_test(NAME ${T_NAME}
           COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/run-test.sh
                   ${CMAKE_BINARY_DIR}/test-home/${T_NAME} $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 900)
endfunction()
