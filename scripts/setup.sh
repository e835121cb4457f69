#!/usr/bin/env bash
# Installs what the program needs on Debian 12, builds it and lays the shipped database and
# settings file beside the executable. An existing database or settings file is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake make g++ clang pkgconf qt6-base-dev qt6-translations-l10n libsqlcipher-dev sqlcipher
          libgtest-dev xvfb xauth fonts-noto-cjk fonts-wqy-microhei poppler-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

if [ ! -e build/bin/tallyport.ini ]; then
    install -m 600 app/tallyport.ini build/bin/tallyport.ini
fi
if [ ! -e build/bin/server.mdb ]; then
    build/bin/tallyport-makedb build/bin/server.mdb build/bin/tallyport.ini
fi
