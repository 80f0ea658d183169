#!/usr/bin/env bash
# Tries the README's two commands on a fresh machine: a minimal Debian 12
# chroot made with debootstrap, from the mirror this machine uses. A clone
# of the current commit is copied in for an ordinary user who has sudo, who
# then runs `make run` (fed a whole pass through a pipe), `make test`,
# `sudo make install` followed by `make`, and the package's autopkgtest on
# the .deb that make test built. Needs root, debootstrap and the network to
# the mirror; takes a long while (everything is downloaded and built).
# Not part of make test.
#
#   sudo tests/fresh-machine/fresh-machine-check.sh [LOG_DIR]   (default build/fresh-machine)
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD
log_dir=$(realpath -m "${1:-build/fresh-machine}")
[ "$(id -u)" -eq 0 ] || { echo "run as root: it builds and enters a chroot" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }

# The Debian mirror this machine's apt uses, deb.debian.org when none is found.
mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\)\/\?$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 ~ /\/debian\/?$/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}

root=$(mktemp -d /var/tmp/psychotype-fresh.XXXXXX)
chmod 0755 "$root"
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    # Nothing may still be mounted under the chroot when it is removed.
    if ! findmnt -rn -o TARGET | grep -q "^$root/"; then
        rm -rf --one-file-system "$root"
    else
        echo "left $root in place: something is still mounted in it" >&2
    fi
}
trap cleanup EXIT
mount_in() {
    mount "$@"
    mounted+=("${!#}")
}

mkdir -p "$log_dir"
log=$log_dir/fresh-machine.log
: >"$log"
step() { echo "=== $* ===" | tee -a "$log"; }

step "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >>"$log" 2>&1
# The same suites as this machine: the release, its updates and security.
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities this machine's network adds (a proxy on the
# way to the npm registry, for one): a machine on this network has them too.
# ca-certificates takes them in when make test installs it.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
cp /etc/hosts "$root/etc/hosts"

mount_in -t proc proc "$root/proc"
mount_in -t sysfs sysfs "$root/sys"
mount_in -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
ln -sf pts/ptmx "$root/dev/ptmx"
mount_in -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
as_user() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/home/tester \
        USER=tester LOGNAME=tester LANG=C.UTF-8 \
        /usr/sbin/runuser -u tester -- bash -c "cd ~/psychotype && $1"
}

# What a fresh machine has before the README: an ordinary user with sudo,
# and make (the README's one line before make run and make test).
step "a user with sudo; apt-get install make"
in_root apt-get update >>"$log" 2>&1
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y sudo make >>"$log" 2>&1
in_root useradd -m -s /bin/bash tester
echo 'tester ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/tester"
chmod 0440 "$root/etc/sudoers.d/tester"

commit=$(git rev-parse HEAD)
step "a fresh clone of $commit"
git clone --quiet --no-local "$source_dir" "$root/home/tester/psychotype"
git -C "$root/home/tester/psychotype" checkout --quiet "$commit"
in_root chown -R tester:tester /home/tester/psychotype

status=0
step "printf '\\n1\\n4\\n5\\n8\\n\\ny\\n' | make run"
if as_user "printf '\\n1\\n4\\n5\\n8\\n\\ny\\n' | make run" >"$log_dir/make-run.log" 2>&1 &&
    grep -q 'Гюго' "$log_dir/make-run.log" && grep -q 'Здравствуйте' "$log_dir/make-run.log"; then
    echo "make run: built, started, and a whole pass ended at the result page of Гюго" | tee -a "$log"
else
    echo "FAIL: make run (see $log_dir/make-run.log)" | tee -a "$log"
    status=1
fi

step "make test"
if as_user "make test" >"$log_dir/make-test.log" 2>&1; then
    echo "make test: passed" | tee -a "$log"
else
    echo "FAIL: make test (see $log_dir/make-test.log)" | tee -a "$log"
    status=1
fi
# ctest's summary, any test skipped or not run, and the fuzz smoke run.
grep -E 'tests passed, |\*\*\*Skipped|Not Run|no finding|FAILED \(status|smoke run skipped' \
    "$log_dir/make-test.log" | tee -a "$log" || true

step "make && sudo make install && make"
if as_user "make && sudo make install && make && test -z \"\$(find build ! -user tester)\"" \
    >"$log_dir/make-install.log" 2>&1; then
    echo "make install: no file of root's in build/, the next make works" | tee -a "$log"
else
    echo "FAIL: make && sudo make install && make (see $log_dir/make-install.log)" | tee -a "$log"
    status=1
fi
as_user 'file -b /usr/local/bin/psychotype' | tee -a "$log"

step "autopkgtest (null runner) on the package make test built"
if as_user 'make package && sudo autopkgtest build/psychotype_*.deb . -- null' \
    >"$log_dir/autopkgtest.log" 2>&1; then
    echo "autopkgtest: passed" | tee -a "$log"
else
    echo "FAIL: autopkgtest (see $log_dir/autopkgtest.log)" | tee -a "$log"
    status=1
fi
tail -n 5 "$log_dir/autopkgtest.log" | tee -a "$log"

[ $status -eq 0 ] && step "the fresh machine passed"
exit $status
