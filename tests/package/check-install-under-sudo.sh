#!/usr/bin/env bash
# `make && sudo make install && make`, as a user does it: a copy of the
# tracked files belongs to an ordinary user, who builds it; root installs
# it into a DESTDIR; no file in the build tree may then belong to root, the
# user's next make must work, and the installed program must be stripped.
# Run as root it uses the user nobody; as a user it needs sudo without a
# password, and reports itself skipped without it.
# Usage: check-install-under-sudo.sh <source dir> [JOBS]
set -euo pipefail
source_dir=$1
jobs=${2:-2}
. "$(dirname "$0")/common.sh"
require_tools "file" file

if [ "$(id -u)" -eq 0 ]; then
    user=nobody
    as_user() { runuser -u "$user" -- "$@"; }
    as_root() { "$@"; }
elif sudo -n true 2>/dev/null; then
    user=$(id -un)
    as_user() { "$@"; }
    as_root() { sudo -n "$@"; }
else
    echo "SKIP: needs root or sudo without a password"
    exit 77
fi

work=$(mktemp -d)
trap 'as_root rm -rf "$work"' EXIT
chmod 0755 "$work"
tree=$work/tree
stage=$work/stage
mkdir "$tree"
(cd "$source_dir" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$tree"
[ "$(id -u)" -ne 0 ] || chown -R "$user" "$tree"

run() {
    local who=$1
    shift
    if ! "$who" make -C "$tree" --no-print-directory JOBS="$jobs" "$@" >"$work/log" 2>&1; then
        cat "$work/log"
        echo "FAIL: make $* ($who) failed"
        exit 1
    fi
}
run as_user
run as_root install DESTDIR="$stage" PREFIX=/usr/local
root_owned=$(find "$tree/build" ! -user "$user")
[ -z "$root_owned" ] || fail "make install left files of another user in build/: $root_owned"
run as_user
file -b "$stage/usr/local/bin/psychotype" | grep ', stripped' >/dev/null ||
    fail "the installed program is not stripped"

[ $status -eq 0 ] && echo "make && sudo make install && make: build/ stays $user's, the installed program is stripped"
exit $status
