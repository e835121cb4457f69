# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/engine
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/engine
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_number_text]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_number_text")
set_tests_properties([=[tst_number_text]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/engine/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/engine/CMakeLists.txt;0;")
add_test([=[tst_engine_rules]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_engine_rules")
set_tests_properties([=[tst_engine_rules]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/engine/CMakeLists.txt;2;tallyport_add_test;/work/wt-18/tests/engine/CMakeLists.txt;0;")
add_test([=[tst_preview_table]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_preview_table")
set_tests_properties([=[tst_preview_table]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/engine/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/engine/CMakeLists.txt;0;")
add_test([=[tst_preview_engine]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_preview_engine")
set_tests_properties([=[tst_preview_engine]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/engine/CMakeLists.txt;4;tallyport_add_test;/work/wt-18/tests/engine/CMakeLists.txt;0;")
