# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/app
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/app
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_shipmenttexts]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_shipmenttexts")
set_tests_properties([=[tst_shipmenttexts]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_mainwindow]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_mainwindow")
set_tests_properties([=[tst_mainwindow]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;2;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_mainwindow_print]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_mainwindow_print")
set_tests_properties([=[tst_mainwindow_print]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_shipmentlist]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_shipmentlist")
set_tests_properties([=[tst_shipmentlist]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;6;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_print_road]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_print_road")
set_tests_properties([=[tst_print_road]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;7;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_logbackups]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_logbackups")
set_tests_properties([=[tst_logbackups]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;10;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_logcachewarmer]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_logcachewarmer")
set_tests_properties([=[tst_logcachewarmer]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/app/CMakeLists.txt;12;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
add_test([=[tst_sharedlog]=] "/work/wt-18/scripts/with-postgresql.sh" "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_sharedlog")
set_tests_properties([=[tst_sharedlog]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" LABELS "postgresql" RESOURCE_LOCK "postgresql" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;12;add_test;/work/wt-18/tests/app/CMakeLists.txt;13;tallyport_add_test;/work/wt-18/tests/app/CMakeLists.txt;0;")
