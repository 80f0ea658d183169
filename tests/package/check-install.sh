#!/usr/bin/env bash
# Installs a Release build tree through `make install` with a PREFIX into a
# DESTDIR, checks the exact list of installed files, then removes them
# again with `make uninstall`.
# Usage: check-install.sh <source dir> <release build dir> <version>
set -euo pipefail
source_dir=$1
build=$2
version=$3
prefix=/opt/psychotype
root=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$root" "$log"' EXIT
. "$(dirname "$0")/common.sh"

run_make() {
    if ! make -C "$source_dir" --no-print-directory BUILD="$build" "$@" >"$log" 2>&1; then
        cat "$log"
        echo "FAIL: make $* failed"
        exit 1
    fi
}

installed_files() {
    (cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}

run_make install PREFIX="$prefix" DESTDIR="$root"

# The program, its documents and its manual pages, English and Russian,
# written out here so that a page lost from the source fails the check.
pages="share/man/man1/psychotype.1.gz
share/man/ru/man1/psychotype.1.gz"
expected=$({
    echo "opt/psychotype/bin/psychotype
opt/psychotype/share/doc/psychotype/changelog.gz
opt/psychotype/share/doc/psychotype/copyright
opt/psychotype/share/doc/psychotype/ssh/haproxy.cfg
opt/psychotype/share/doc/psychotype/ssh/psychotype-ssh-common
opt/psychotype/share/doc/psychotype/ssh/psychotype-ssh-remove
opt/psychotype/share/doc/psychotype/ssh/psychotype-ssh-setup
opt/psychotype/share/doc/psychotype/ssh/psychotype-ssh-shell
opt/psychotype/share/doc/psychotype/ssh/psychotype.conf"
    sed 's|^|opt/psychotype/|' <<<"$pages"
} | LC_ALL=C sort)
if [ "$(installed_files)" != "$expected" ]; then
    echo "FAIL: installed files differ from the expected list"
    diff <(echo "$expected") <(installed_files) || true
    exit 1
fi

[ -x "$root$prefix/bin/psychotype" ] || { echo "FAIL: the binary is not executable"; exit 1; }
for page in $pages; do
    gzip -t "$root$prefix/$page"
    zcat "$root$prefix/$page" | grep -q "^\.TH PSYCHOTYPE 1 .*\"psychotype $version\"" ||
        { echo "FAIL: $page has no title line for version $version"; exit 1; }
done

# man finds each page where it was put: a translation for its language.
if command -v man >/dev/null; then
    manpath=$root$prefix/share/man
    translations=$(translated_manual_languages "$source_dir")
    for language in en $translations; do
        expected_page=$manpath/man1/psychotype.1.gz
        [ "$language" = en ] || expected_page=$manpath/$language/man1/psychotype.1.gz
        found=$(MANPATH=$manpath man -L $language -w psychotype)
        [ "$found" = "$expected_page" ] ||
            { echo "FAIL: man -L $language finds '$found', not $expected_page"; exit 1; }
    done
    # apropos finds the page by what it is, from its NAME line.
    mandb -q "$manpath" >/dev/null 2>&1 || true
    apropos -M "$manpath" personality | grep -q '^psychotype (1) ' ||
        { echo "FAIL: apropos personality does not find psychotype(1)"; exit 1; }
    rm -rf "$manpath/index.db" "$manpath"/cat*
    for language in $translations; do
        rm -rf "$manpath/$language"/cat* "$manpath/$language/index.db"
    done
fi

run_make uninstall DESTDIR="$root"
if [ -n "$(installed_files)" ]; then
    echo "FAIL: make uninstall left files behind:"
    installed_files
    exit 1
fi
# Every folder under the empty DESTDIR was made by make install, and
# make uninstall takes each away again.
if [ -n "$(find "$root" -mindepth 1)" ]; then
    echo "FAIL: make uninstall left folders it made:"
    (cd "$root" && find . -mindepth 1 | sort)
    exit 1
fi

# A folder that was there before, with another program's file in it, stays
# as it was, even when the installation is repeated before the uninstall.
mkdir -p "$root$prefix/share/man/man1"
touch "$root$prefix/share/man/man1/other.1.gz"
run_make install PREFIX="$prefix" DESTDIR="$root"
run_make install PREFIX="$prefix" DESTDIR="$root"
run_make uninstall DESTDIR="$root"
left=$(cd "$root" && find . -mindepth 1 | sed 's|^\./||' | sort)
if [ "$left" != "opt
opt/psychotype
opt/psychotype/share
opt/psychotype/share/man
opt/psychotype/share/man/man1
opt/psychotype/share/man/man1/other.1.gz" ]; then
    echo "FAIL: make uninstall around another program's folder left:"
    echo "$left"
    exit 1
fi
echo "make install put the $(wc -l <<<"$expected") files in place under $prefix; make uninstall removed them and the folders it made"
