# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/table
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/table
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_table_content]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_table_content")
set_tests_properties([=[tst_table_content]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/table/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/table/CMakeLists.txt;0;")
add_test([=[tst_table_format]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_table_format")
set_tests_properties([=[tst_table_format]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/table/CMakeLists.txt;2;tallyport_add_test;/work/wt-18/tests/table/CMakeLists.txt;0;")
add_test([=[tst_table_plan]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_table_plan")
set_tests_properties([=[tst_table_plan]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/table/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/table/CMakeLists.txt;0;")
add_test([=[tst_table_pdf]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_table_pdf")
set_tests_properties([=[tst_table_pdf]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/table/CMakeLists.txt;4;tallyport_add_test;/work/wt-18/tests/table/CMakeLists.txt;0;")
add_test([=[tst_table_view]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_table_view")
set_tests_properties([=[tst_table_view]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/table/CMakeLists.txt;5;tallyport_add_test;/work/wt-18/tests/table/CMakeLists.txt;0;")
