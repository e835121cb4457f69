# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/settings
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/settings
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_print_settings_pages]=] "/usr/bin/xvfb-run" "-a" "-s" "-screen 0 1280x1024x24" "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_print_settings_pages")
set_tests_properties([=[tst_print_settings_pages]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=xcb;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/settings/CMakeLists.txt;8;add_test;/work/wt-18/tests/settings/CMakeLists.txt;0;")
add_test([=[tst_print_settings_dialog]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_print_settings_dialog")
set_tests_properties([=[tst_print_settings_dialog]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/settings/CMakeLists.txt;19;tallyport_add_test;/work/wt-18/tests/settings/CMakeLists.txt;0;")
add_test([=[tst_preview_command]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_preview_command")
set_tests_properties([=[tst_preview_command]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/settings/CMakeLists.txt;22;tallyport_add_test;/work/wt-18/tests/settings/CMakeLists.txt;0;")
add_test([=[tst_formula_columns]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_formula_columns")
set_tests_properties([=[tst_formula_columns]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/settings/CMakeLists.txt;25;tallyport_add_test;/work/wt-18/tests/settings/CMakeLists.txt;0;")
add_test([=[tst_report_list]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_report_list")
set_tests_properties([=[tst_report_list]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/settings/CMakeLists.txt;28;tallyport_add_test;/work/wt-18/tests/settings/CMakeLists.txt;0;")
