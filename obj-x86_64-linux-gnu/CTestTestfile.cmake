# CMake generated Testfile for 
# Source directory: /work/wt-18
# Build directory: /work/wt-18/obj-x86_64-linux-gnu
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("store")
subdirs("printing/job")
subdirs("printing/formula")
subdirs("printing/engine/table")
subdirs("printing/engine")
subdirs("printing/settings")
subdirs("app")
subdirs("exchange")
subdirs("tools")
subdirs("data")
subdirs("tests")
