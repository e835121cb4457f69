#!/usr/bin/env bash
# Sets everything up, then runs every test: the fuzz targets for a bounded time, the suite, and
# the package test (the Debian package built, checked, installed and used by two new users).
# The tests of the shared log each start a throwaway PostgreSQL server of their own
# (scripts/with-postgresql.sh, and scripts/with-tls-postgresql.sh with a throwaway certificate
# authority made by openssl), so the server's packages and openssl are installed here; the
# program itself needs only the client library. Each server is removed when its test ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/install-packages.sh postgresql postgresql-common openssl
# The spreadsheet tests read exports back, and make their fixtures, with an independent library.
bash scripts/install-packages.sh python3-openpyxl
if [ -f fuzz/CMakeLists.txt ]; then
    cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build-fuzz -j"$(nproc)"
    ctest --test-dir build-fuzz --output-on-failure
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash tests/package/test-package.sh
