#!/usr/bin/env bash
# Builds the Debian package twice with `make package`, in two build
# directories at different paths, with a different umask, time zone and
# locale, and fails unless the two .deb files are the same byte for byte.
# Prints both checksums. Exits 77 (skipped) without the packaging tools.
# Usage: check-reproducible.sh <source dir> [JOBS]
set -euo pipefail
source_dir=$1
jobs=${2:-2}
. "$(dirname "$0")/common.sh"
require_tools "dpkg-dev debhelper" dpkg-buildpackage dh

first=$(mktemp -d)
second=$(mktemp -d /tmp/psychotype-second-build.XXXXXXXXXX)
trap 'rm -rf "$first" "$second"' EXIT

build() {
    local directory=$1
    shift
    if ! env "$@" make -C "$source_dir" --no-print-directory BUILD="$directory/out" JOBS="$jobs" \
        package >"$directory/log" 2>&1; then
        cat "$directory/log"
        echo "FAIL: make package failed"
        exit 1
    fi
}
build "$first" TZ=UTC LC_ALL=C.UTF-8
(umask 002 && build "$second" TZ=Asia/Vladivostok LC_ALL=C)

sums=$(cd / && sha256sum "$first"/out/psychotype_*.deb "$second"/out/psychotype_*.deb)
echo "$sums"
[ "$(awk '{ print $1 }' <<<"$sums" | sort -u | wc -l)" -eq 1 ] ||
    fail "the two builds of one source give different packages"
[ $status -eq 0 ] && echo "two builds gave the same package byte for byte"
exit $status
