# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/formula
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/formula
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_arithmetic_evaluator]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_arithmetic_evaluator")
set_tests_properties([=[tst_arithmetic_evaluator]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/formula/CMakeLists.txt;1;tallyport_add_test;/work/wt-18/tests/formula/CMakeLists.txt;0;")
add_test([=[tst_formula_language]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_formula_language")
set_tests_properties([=[tst_formula_language]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/formula/CMakeLists.txt;2;tallyport_add_test;/work/wt-18/tests/formula/CMakeLists.txt;0;")
add_test([=[tst_formula_cells]=] "/work/wt-18/obj-x86_64-linux-gnu/tests-bin/tst_formula_cells")
set_tests_properties([=[tst_formula_cells]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYPORT_BUILD_DIR=/work/wt-18/obj-x86_64-linux-gnu" TIMEOUT "600" _BACKTRACE_TRIPLES "/work/wt-18/tests/CMakeLists.txt;15;add_test;/work/wt-18/tests/formula/CMakeLists.txt;3;tallyport_add_test;/work/wt-18/tests/formula/CMakeLists.txt;0;")
