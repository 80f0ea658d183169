#!/usr/bin/env bash
# Builds the Debian source and binary package with `make package` into a
# build directory of its own, checks the .deb's files and control fields
# with dpkg-deb, runs lintian (-EvIL +pedantic) on the .deb and on the
# source package, where any tag at all fails, and runs the package's
# autopkgtest script against the files of the .deb unpacked into a
# directory. Exits 77 (skipped) without the tools.
# Usage: check-package.sh <source dir> [JOBS]
set -euo pipefail
source_dir=$1
jobs=${2:-2}

. "$(dirname "$0")/common.sh"
require_tools "dpkg-dev debhelper lintian file" dpkg-buildpackage dh dpkg-deb lintian file

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
log=$build/log
unpacked=$build/unpacked
architecture=$(dpkg --print-architecture)
version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
deb=$build/psychotype_${version}_${architecture}.deb
dsc=$build/deb/psychotype_${version}.dsc
if ! make -C "$source_dir" --no-print-directory BUILD="$build" JOBS="$jobs" package >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: make package failed"
    exit 1
fi
[ -f "$deb" ] || { echo "FAIL: make package made no $deb"; exit 1; }
[ -f "$dsc" ] || { echo "FAIL: make package made no $dsc"; exit 1; }

# Files: exactly these, owned by root, with the usual modes.
# The manual pages, English and Russian, written out here so that a page
# lost from the source fails the check.
pages="-rw-r--r-- root/root ./usr/share/man/man1/psychotype.1.gz
-rw-r--r-- root/root ./usr/share/man/ru/man1/psychotype.1.gz"
expected=$({
    echo "-rwxr-xr-x root/root ./usr/bin/psychotype
-rw-r--r-- root/root ./usr/share/doc/psychotype/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/psychotype/copyright
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/haproxy.cfg
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-common
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-remove
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-setup
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype-ssh-shell
-rw-r--r-- root/root ./usr/share/doc/psychotype/ssh/psychotype.conf
-rw-r--r-- root/root ./usr/share/lintian/overrides/psychotype"
    echo "$pages"
} | LC_ALL=C sort -k3)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort -k3)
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
expect_field Multi-Arch foreign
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
# Cyrillic letters in UTF-8 begin with the byte 0xD0 or 0xD1.
LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$description" && fail "the description holds Cyrillic text"

# The contents: a stripped binary built with the hardening flags, the
# licence in machine-readable form, the change log of this version.
dpkg-deb -x "$deb" "$unpacked"
binary=$unpacked/usr/bin/psychotype
kind=$(file -b "$binary")
dynamic=$(readelf -d "$binary")
headers=$(readelf -lW "$binary")
symbols=$(readelf -W --dyn-syms "$binary")
grep -q ', stripped' <<<"$kind" || fail "the binary is not stripped"
grep -q 'pie executable' <<<"$kind" || fail "the binary is not position-independent"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the binary is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$headers" || fail "the binary has no RELRO segment"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the binary has no stack protector"
copyright=$unpacked/usr/share/doc/psychotype/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file names no Expat (MIT) licence"
zcat "$unpacked/usr/share/doc/psychotype/changelog.gz" | head -n 1 | grep -q "^psychotype ($version) " ||
    fail "the change log does not start with version $version"

# The prerm on a removal: a word where the SSH set-up stays behind, and
# never a failed removal. Run with the set-up's folder moved to one of the
# test's own; each row: the argument, the folder's files, what it prints.
dpkg-deb -e "$deb" "$build/control"
if [ -x "$build/control/prerm" ]; then
    setup_dir=$build/usr-local-lib-psychotype
    sed "s|/usr/local/lib/psychotype|$setup_dir|g" "$build/control/prerm" >"$build/prerm"
    while IFS='|' read -r argument files expected; do
        rm -rf "$setup_dir"
        mkdir -p "$setup_dir"
        for name in $files; do touch "$setup_dir/$name"; done
        expected=${expected//SETUP/$setup_dir}
        code=0
        said=$(sh "$build/prerm" "$argument" 2>&1 >/dev/null) || code=$?
        [ $code -eq 0 ] && [ "$said" = "$(printf '%b' "$expected")" ] ||
            fail "prerm $argument with '$files' (status $code) said: $said"
        code=0
        sh "$build/prerm" "$argument" 2>&- >/dev/null || code=$?
        [ $code -eq 0 ] || fail "prerm $argument with '$files' and no stderr failed (status $code)"
    done <<'TABLE'
remove||
remove|psychotype-ssh-shell psychotype-ssh-remove psychotype-ssh-common|psychotype: the test is still offered over SSH (its accounts, the sshd drop-in, SETUP/)\npsychotype: undo that with: SETUP/psychotype-ssh-remove
remove|psychotype-ssh-shell|psychotype: the test is still offered over SSH (its accounts, the sshd drop-in, SETUP/)\npsychotype: undo that with the package installed: bash /usr/share/doc/psychotype/ssh/psychotype-ssh-remove
upgrade|psychotype-ssh-shell psychotype-ssh-remove psychotype-ssh-common|
deconfigure|psychotype-ssh-shell psychotype-ssh-remove psychotype-ssh-common|
TABLE
else
    fail "the package has no prerm"
fi

# lintian: every tag fails, from errors down to pedantic and experimental
# ones; the few overrides in debian/ say why each is there.
for target in "$deb" "$dsc"; do
    # lintian leaves temporary files (mldbm-elf-*) in its TMPDIR: here
    # that is the test's own folder, which goes at the end.
    mkdir -p "$build/lintian-tmp"
    tags=$(TMPDIR=$build/lintian-tmp lintian -EvIL +pedantic "$target" 2>&1 | grep -v '^running with root privileges' |
        grep -E '^[EWIPXCO]: ' || true)
    if [ -n "$tags" ]; then
        echo "$tags"
        fail "lintian tags $(basename "$target")"
    fi
done

# The autopkgtest, as it runs on an installed package, against the .deb's
# own files.
if ! (cd "$source_dir" && PSYCHOTYPE_BINARY=$binary AUTOPKGTEST_TMP=$build debian/tests/plain-pass); then
    fail "the autopkgtest plain-pass fails against the package's files"
fi

[ $status -eq 0 ] &&
    echo "$(basename "$deb") and $(basename "$dsc"): files, control fields, lintian and the autopkgtest are clean"
exit $status
