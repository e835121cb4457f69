# CMake generated Testfile for 
# Source directory: /work/wt-18/tests
# Build directory: /work/wt-18/obj-x86_64-linux-gnu/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("store")
subdirs("app")
subdirs("exchange")
subdirs("formula")
subdirs("engine")
subdirs("table")
subdirs("settings")
subdirs("tools")
subdirs("package")
