#!/usr/bin/env bash
# `make package`: builds the Debian source package and the binary package
# from a copy of the tracked files (the working tree's contents), so that
# the source tree stays clean, and puts the .deb into the build directory.
# SOURCE_DATE_EPOCH is the time of the last commit: two builds of one commit
# give the same .deb, byte for byte.
#
#   scripts/build-package.sh BUILD_DIR [JOBS]
# writes BUILD_DIR/psychotype_<version>_<arch>.deb, and the .dsc, the
# source tarball and dpkg-buildpackage's other output under BUILD_DIR/deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: build-package.sh BUILD_DIR [JOBS]}
jobs=${2:-2}
mkdir -p "$build"
build=$(cd "$build" && pwd)

version=$(dpkg-parsechangelog -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
git rev-parse --git-dir >/dev/null 2>&1 ||
    { echo "make package needs the git checkout: it packages the tracked files" >&2; exit 1; }
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

work=$build/deb
tree=$work/psychotype-$version
rm -rf "$work"
mkdir -p "$tree"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$tree"

(cd "$work" && dpkg-source -b "psychotype-$version")
(cd "$tree" && dpkg-buildpackage -us -uc -b -J"$jobs")
cp "$work/psychotype_${version}_${architecture}.deb" "$build/"
echo "built $build/psychotype_${version}_${architecture}.deb (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
