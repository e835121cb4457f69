#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage, from a copy of the source tree in
# build-package/ (the build writes beside and inside the tree it builds), installing the build
# dependencies of debian/control first, and leaves it in dist/:
#   bash scripts/package.sh
# Install it with: apt-get install ./dist/tallyport_*.deb
# The build runs the tests that need no server; DEB_BUILD_OPTIONS=nocheck leaves them out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh dpkg-dev debhelper

if ! dpkg-checkbuilddeps debian/control 2>/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update
    apt-get -o DPkg::Lock::Timeout=900 build-dep -y --no-install-recommends ./
fi

version=$(dpkg-parsechangelog --show-field Version)
rm -rf build-package
source="build-package/tallyport-$version"
mkdir -p "$source"
tar --create --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./dist . \
    | tar --extract --directory="$source"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$source" && dpkg-buildpackage -us -uc -b)

mkdir -p dist
rm -f dist/tallyport_*.deb
cp "build-package/tallyport_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb" dist/
echo "dist/tallyport_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
