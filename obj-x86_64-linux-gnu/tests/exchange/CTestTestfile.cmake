# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/exchange
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/exchange
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_exchange_readers]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_exchange_readers")
set_tests_properties([=[tst_exchange_readers]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/exchange/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/exchange/CMakeLists.txt;7;tallyport_add_exchange_test;/work/wt-18/tests/exchange/CMakeLists.txt;0;")
add_test([=[tst_exchange_export]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_exchange_export")
set_tests_properties([=[tst_exchange_export]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/exchange/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/exchange/CMakeLists.txt;9;tallyport_add_exchange_test;/work/wt-18/tests/exchange/CMakeLists.txt;0;")
add_test([=[tst_exchange_import]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_exchange_import")
set_tests_properties([=[tst_exchange_import]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/exchange/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/exchange/CMakeLists.txt;11;tallyport_add_exchange_test;/work/wt-18/tests/exchange/CMakeLists.txt;0;")
add_test([=[tst_exchange_window]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_exchange_window")
set_tests_properties([=[tst_exchange_window]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/exchange/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/exchange/CMakeLists.txt;12;tallyport_add_exchange_test;/work/wt-18/tests/exchange/CMakeLists.txt;0;")
