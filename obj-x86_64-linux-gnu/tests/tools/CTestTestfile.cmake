# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/tools
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/tools
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_installation]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_installation")
set_tests_properties([=[tst_installation]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/tools/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/tools/CMakeLists.txt;0;")
add_test([=[tst_migrate]=] "/work/wt-18/scripts/with-postgresql.sh" "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_migrate")
set_tests_properties([=[tst_migrate]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" LABELS "postgresql" RESOURCE_LOCK "postgresql" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;12;add_test;/work/wt-18/tests/tools/CMakeLists.txt;5;tallyport_add_test;/work/wt-18/tests/tools/CMakeLists.txt;0;")
add_test([=[tst_logsafety]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_logsafety")
set_tests_properties([=[tst_logsafety]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/tools/CMakeLists.txt;9;tallyport_add_test;/work/wt-18/tests/tools/CMakeLists.txt;0;")
add_test([=[tst_sharedlogdump]=] "/work/wt-18/scripts/with-postgresql.sh" "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_sharedlogdump")
set_tests_properties([=[tst_sharedlogdump]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" LABELS "postgresql" RESOURCE_LOCK "postgresql" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;12;add_test;/work/wt-18/tests/tools/CMakeLists.txt;12;tallyport_add_test;/work/wt-18/tests/tools/CMakeLists.txt;0;")
