# Test programs that start the toolkit: one shared GoogleTest main (wx_test_main.cpp)
# and one CTest test per program, run under its own Xvfb server and labelled "gui".
find_program(XVFB_RUN xvfb-run REQUIRED)

# The toolkit's own libraries keep allocations until the process ends; they are not
# our leaks.
set(GUI_TEST_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tools/toolkit_lsan.supp)

function(add_gui_test name)
  add_executable(${name} ${ARGN} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wx_test_main.cpp)
  target_link_libraries(${name} PRIVATE wisp_wx test_support GTest::gtest)
  inflecta_warnings(${name})
  add_test(NAME ${name}
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    LABELS gui
    TIMEOUT 300
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${GUI_TEST_LSAN_SUPPRESSIONS}:print_suppressions=0")
endfunction()
