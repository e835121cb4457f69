#!/usr/bin/env bash
# Installs what the program needs on Debian 12, builds it and lays the settings file and the
# empty database beside the executable. An existing database or settings file is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh cmake make g++ clang pkgconf qt6-base-dev qt6-translations-l10n \
    libsqlcipher-dev sqlcipher libpq-dev libgtest-dev xvfb xauth fonts-noto-cjk fonts-wqy-microhei \
    poppler-utils zlib1g-dev libquazip1-qt6-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

# A new installation gets a settings file with a database password of its own and an empty
# database keyed with it; files already there are left as they are.
build/bin/tallyport-install build/bin app/tallyport.ini
