#!/usr/bin/env bash
# `make install`: copies the program from the user's own Release build into
# PREFIX (inside DESTDIR when it is set), stripped. As root (sudo make
# install) it never builds or configures anything as root: when the source
# tree belongs to another user, the build is brought up to date as that
# user first, and the install manifest it writes into the build tree is
# handed to the build tree's owner, so that the user's next `make` finds no
# file of root's there. It lists the folders it creates in
# BUILD_DIR/install_dirs.txt, for make uninstall.
#
#   scripts/install-from-build.sh BUILD_DIR PREFIX [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: install-from-build.sh BUILD_DIR PREFIX [JOBS]}
prefix=${2:?usage: install-from-build.sh BUILD_DIR PREFIX [JOBS]}
jobs=${3:-2}

owner=$(stat -c %u .)
as_owner=()
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
    as_owner=(runuser -u "$(stat -c %U .)" --)
fi
"${as_owner[@]}" make --no-print-directory BUILD="$build" JOBS="$jobs" all

# The folders this installation creates, so that make uninstall removes
# them again, and only them: a staged copy shows every folder the files go
# into, and those not yet there are new. Folders an earlier installation
# from this tree created and listed stay listed.
dirs_list=$build/install_dirs.txt
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
{
    [ -e "$dirs_list" ] && cat "$dirs_list"
    while IFS= read -r folder; do
        folder=${folder#"$stage"}
        [ -e "${DESTDIR:-}$folder" ] || echo "$folder"
    done < <(find "$stage" -mindepth 1 -type d)
} | sort -u >"$dirs_list.new"
mv "$dirs_list.new" "$dirs_list"

cmake --install "$build" --prefix "$prefix" --strip
manifest=$build/install_manifest.txt
if [ "$(id -u)" -eq 0 ]; then
    for listing in "$manifest" "$dirs_list"; do
        [ -e "$listing" ] && chown --reference="$build" "$listing"
    done
fi
