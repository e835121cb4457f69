# CMake generated Testfile for 
# Source directory: /work/wt-18/tests/package
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests/package
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[package_versions_agree]=] "/usr/bin/cmake" "-DVERSION=0.2" "-DSOURCE_DIR=/work/wt-18" "-DAPP_ID=com.example.quillbarn.tallyport" "-P" "/work/wt-18/tests/package/versions-agree.cmake")
set_tests_properties([=[package_versions_agree]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt-18/tests/package/CMakeLists.txt;2;add_test;/work/wt-18/tests/package/CMakeLists.txt;0;")
