# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/platform
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/platform
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_platform]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_platform")
set_tests_properties([=[tst_platform]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/platform/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/platform/CMakeLists.txt;0;")
add_test([=[tst_settings_key]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_settings_key")
set_tests_properties([=[tst_settings_key]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/platform/CMakeLists.txt;2;tallyport_add_test;/work/wt-18/tests/platform/CMakeLists.txt;0;")
add_test([=[tst_data_locations]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_data_locations")
set_tests_properties([=[tst_data_locations]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/platform/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/platform/CMakeLists.txt;0;")
