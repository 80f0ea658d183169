#!/usr/bin/env bash
# Builds the Debian package of a Release build tree with `make package`,
# checks its files and control fields with dpkg-deb, and runs lintian on
# it: any error or warning fails. Exits 77 (skipped) without the tools.
# Usage: check-package.sh <source dir> <release build dir> <version>
set -euo pipefail
source_dir=$1
build=$2
version=$3

. "$(dirname "$0")/common.sh"
require_tools "dpkg-dev lintian file" dpkg-deb dpkg lintian file

log=$(mktemp)
unpacked=$(mktemp -d)
trap 'rm -rf "$log" "$unpacked"' EXIT
architecture=$(dpkg --print-architecture)
deb=$build/psychotype_${version}_${architecture}.deb
rm -f "$deb"
if ! make -C "$source_dir" --no-print-directory BUILD="$build" package >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: make package failed"
    exit 1
fi
[ -f "$deb" ] || { echo "FAIL: make package made no $deb"; exit 1; }

# Files: exactly these, owned by root, with the usual modes.
expected="-rwxr-xr-x root/root ./usr/bin/psychotype
-rw-r--r-- root/root ./usr/share/doc/psychotype/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/psychotype/copyright
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-remove
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-setup
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-shell
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype.conf
-rw-r--r-- root/root ./usr/share/man/man1/psychotype.1.gz
-rw-r--r-- root/root ./usr/share/man/ru/man1/psychotype.1.gz"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3)
[ "$files" = "$expected" ] || { fail "the package's files differ:"; diff <(echo "$expected") <(echo "$files") || true; }
directories=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
[ -z "$directories" ] || fail "directories with other modes or owners: $directories"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local actual
    actual=$(field "$1")
    [ "$actual" = "$2" ] || fail "$1 is '$actual', not '$2'"
}
expect_field Package psychotype
expect_field Version "$version"
expect_field Architecture "$architecture"
expect_field Maintainer "Psychotype Developers <psychotype@example.org>"
expect_field Section misc
expect_field Priority optional
depends=$(field Depends)
for library in libc6 libstdc++6; do
    grep -q "\b$library (>= " <<<"$depends" ||
        fail "Depends '$depends' lacks $library with a version (dpkg-shlibdeps)"
done
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "personality-type test for the text terminal" ] ||
    fail "the synopsis is '$(head -n 1 <<<"$description")'"
grep -q '^ Psychotype greets you' <<<"$description" || fail "no English extended description"
grep -q '^ Психотип — тест на тип личности' <<<"$description" || fail "no Russian extended description"

# The contents: a stripped binary, the change log of this version.
dpkg-deb -x "$deb" "$unpacked"
file -b "$unpacked/usr/bin/psychotype" | grep -q ', stripped' || fail "the binary is not stripped"
zcat "$unpacked/usr/share/doc/psychotype/changelog.gz" | head -n 1 | grep -q "^psychotype ($version) " ||
    fail "the change log does not start with version $version"

# lintian: errors and warnings fail; the notes below them are shown.
lintian_output=$(lintian --display-info --pedantic "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$lintian_output" ] || echo "$lintian_output"
if grep -qE '^[EW]: ' <<<"$lintian_output"; then
    fail "lintian reports errors or warnings"
fi

[ $status -eq 0 ] && echo "$(basename "$deb"): files, control fields and lintian are clean"
exit $status
