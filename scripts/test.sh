#!/usr/bin/env bash
# Sets everything up, then runs every test: the fuzz targets for a bounded time, then the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -f fuzz/CMakeLists.txt ]; then
    cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build-fuzz -j"$(nproc)"
    ctest --test-dir build-fuzz --output-on-failure
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
