# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/store
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/store
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_shipmentstore]=] "/work/wt-18/scripts/with-postgresql.sh" "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_shipmentstore")
set_tests_properties([=[tst_shipmentstore]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" LABELS "postgresql" RESOURCE_LOCK "postgresql" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;12;add_test;/work/wt-18/tests/store/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/store/CMakeLists.txt;0;")
add_test([=[tst_sqlcipherlog]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_sqlcipherlog")
set_tests_properties([=[tst_sqlcipherlog]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/store/CMakeLists.txt;4;tallyport_add_test;/work/wt-18/tests/store/CMakeLists.txt;0;")
add_test([=[tst_postgresqldriver]=] "/work/wt-18/scripts/with-postgresql.sh" "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_postgresqldriver")
set_tests_properties([=[tst_postgresqldriver]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" LABELS "postgresql" RESOURCE_LOCK "postgresql" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;12;add_test;/work/wt-18/tests/store/CMakeLists.txt;6;tallyport_add_test;/work/wt-18/tests/store/CMakeLists.txt;0;")
add_test([=[tst_logbackup]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_logbackup")
set_tests_properties([=[tst_logbackup]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/store/CMakeLists.txt;18;tallyport_add_test;/work/wt-18/tests/store/CMakeLists.txt;0;")
