#!/usr/bin/env bash
# Does what a newcomer does, on a fresh machine: a minimal Debian 12 chroot
# made with debootstrap from the mirror this machine uses, with no LANG or
# other locale setting anywhere (a minbase system has none). An ordinary
# user who has sudo and has installed git and make
#   1. clones the repository inside the chroot;
#   2. types `make run` in a terminal (a tmux pane) and takes the test from
#      the first screen to the end, each screen checked, `stty -a` the same
#      before and after;
#   3. runs `make test` (its `make deps` first, on its own);
#   4. runs `make && sudo make install && make` (no file of root's in
#      build/), then `sudo make uninstall`, which must leave /usr/local as it
#      was;
#   5. runs `make package`, `sudo apt install` of the .deb, a pass of the
#      installed program, and `sudo apt remove`;
# and last the check lists what `make test` left outside the source tree
# (in the user's and root's homes, /tmp, /var/tmp, /dev/shm), which must be
# nothing. tmux is installed for the check's own terminal before step 2 (it
# is one of make test's packages anyway).
#
# Needs root, debootstrap and the network to the mirror; downloads and
# builds everything, so it takes a while. Not part of make test.
#
#   sudo tests/fresh-machine/fresh-machine-check.sh [LOG_DIR]   (default build/fresh-machine)
#
# JOBS (default 6) is handed to every make, to share the machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD
log_dir=$(realpath -m "${1:-build/fresh-machine}")
jobs=${JOBS:-6}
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
    # The chroot's own processes first (a tmux server, an sshd left by a
    # failed step): those whose root is the chroot, and no other.
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null
    done
    sleep 1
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
step() { echo "=== $(date -u +%H:%M:%S) $* ===" | tee -a "$log"; }
status=0
pass() { echo "ok: $*" | tee -a "$log"; }
fail() { echo "FAIL: $*" | tee -a "$log"; status=1; }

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

# No locale variable anywhere, as on a minbase system.
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
as_user() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/home/tester \
        USER=tester LOGNAME=tester SHELL=/bin/bash TERM=xterm-256color JOBS="$jobs" \
        /usr/sbin/runuser -u tester -- bash -c "cd ~ && $1"
}
in_tree() { as_user "cd psychotype && $1"; }

# What a fresh machine has before the README: an ordinary user with sudo,
# git and make.
step "a user with sudo; apt-get install git make sudo"
in_root apt-get update >>"$log" 2>&1
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y git make sudo >>"$log" 2>&1
in_root useradd -m -s /bin/bash tester
echo 'tester ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/tester"
chmod 0440 "$root/etc/sudoers.d/tester"
in_root env | grep -E '^(LANG|LC_|LANGUAGE)' && fail "a locale variable is set in the chroot"

commit=$(git rev-parse HEAD)
step "git clone of $commit inside the chroot"
# The repository as a server would offer it: a bare copy the user clones.
git clone --quiet --bare --no-local "$source_dir" "$root/srv/psychotype.git"
in_root chown -R tester:tester /srv/psychotype.git
as_user "git clone --quiet /srv/psychotype.git psychotype && git -C psychotype checkout --quiet $commit" \
    >>"$log" 2>&1 || { fail "git clone"; exit 1; }

# Everything outside the source tree that make test might leave, as paths.
outside_tree() {
    in_root find /home/tester /root /tmp /var/tmp /dev/shm -xdev \
        -path /home/tester/psychotype -prune -o -print 2>/dev/null | sort
}

step "make run in a terminal: a whole pass"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y tmux >>"$log" 2>&1
pane_dir=/home/tester/pane
as_user "mkdir -p $pane_dir"
# The pane runs make run as the user types it, between two records of the
# terminal's settings.
cat >"$root$pane_dir/run.sh" <<'RUN'
cd ~/psychotype
stty -a >~/pane/stty-before
make run
echo $? >~/pane/status
stty -a >~/pane/stty-after
exec sleep 600
RUN
tmux_() { as_user "tmux -S $pane_dir/tmux -f /dev/null $*"; }
tmux_ "new-session -d -x 80 -y 25 'bash $pane_dir/run.sh'"
screen_no=0
# Waits, up to the given seconds, for the pane to show the text; saves the
# screen to the log either way.
wait_for() {
    local text=$1 bound=$2 started=$SECONDS shown
    screen_no=$((screen_no + 1))
    while :; do
        shown=$(tmux_ "capture-pane -p" 2>/dev/null || true)
        if grep -qF -- "$text" <<<"$shown"; then break; fi
        if [ $((SECONDS - started)) -ge "$bound" ]; then
            printf '%s\n' "$shown" >"$log_dir/screen-$screen_no.txt"
            fail "make run: no '$text' within $bound s (screen in $log_dir/screen-$screen_no.txt)"
            return 1
        fi
        sleep 0.2
    done
    printf '%s\n' "$shown" >"$log_dir/screen-$screen_no.txt"
}
keys() { tmux_ "send-keys $*"; }
started=$SECONDS
# Each answer, then a text that only the next screen shows, as the
# plain-mode transcript tests/plain/golden/complete_pass.txt has them.
if wait_for "Назначения кнопок 'h'?" 1800; then
    echo "make run: the first screen after $((SECONDS - started)) s" | tee -a "$log"
    ok=true
    for step_keys in "Enter:1. Ваша работоспособность" "1 Enter:3. Вы не придаете" \
        "4 Enter:5. Вы реалистичны" "5 Enter:7. Вам обычно" "8 Enter:Гюго" \
        "Enter:Выйти y/n?" "y Enter:"; do
        keys "${step_keys%%:*}"
        [ -n "${step_keys#*:}" ] || break
        wait_for "${step_keys#*:}" 20 || { ok=false; break; }
    done
    if $ok; then
        for _ in $(seq 100); do [ -e "$root$pane_dir/status" ] && break; sleep 0.1; done
        if [ "$(cat "$root$pane_dir/status" 2>/dev/null)" = 0 ]; then
            pass "make run: a whole pass to the result page of Гюго, every screen shown, status 0"
        else
            fail "make run: the program did not end with status 0"
        fi
        if cmp -s "$root$pane_dir/stty-before" "$root$pane_dir/stty-after"; then
            pass "make run: stty -a is the same before and after"
        else
            fail "make run: stty -a differs after the program:"
            diff "$root$pane_dir/stty-before" "$root$pane_dir/stty-after" | tee -a "$log" || true
        fi
    fi
fi
tmux_ kill-server || true
in_root rm -rf "$pane_dir"
in_root apt-get purge -y tmux >>"$log" 2>&1

# make test is make deps (the packages, npm ci) and then make check. Its
# make deps runs first on its own, so that what installing the packages
# makes (a maintainer script makes root's ~/.ssh, for one) is told apart
# from what the tests leave; make test then finds nothing more to install.
step "make deps, then make test"
if in_tree "make deps" >"$log_dir/make-deps.log" 2>&1; then
    pass "make deps"
else
    fail "make deps (see $log_dir/make-deps.log)"
fi
before_test=$(outside_tree)
if in_tree "make test" >"$log_dir/make-test.log" 2>&1; then
    pass "make test"
else
    fail "make test (see $log_dir/make-test.log)"
fi
# ctest's summary, any test skipped or not run, and the fuzz smoke run.
grep -E 'tests passed, |\*\*\*Skipped|Not Run|no finding|FAILED \(status|smoke run skipped' \
    "$log_dir/make-test.log" | tee -a "$log" || true
left=$(comm -13 <(echo "$before_test") <(outside_tree))
if [ -z "$left" ]; then
    pass "make test left nothing outside the source tree"
else
    fail "make test left these outside the source tree:"
    echo "$left" | tee -a "$log"
fi

step "make && sudo make install && make; sudo make uninstall"
usr_local_before=$(in_root find /usr/local | sort)
if in_tree "make && sudo make install && make && test -z \"\$(find build ! -user tester)\"" \
    >"$log_dir/make-install.log" 2>&1; then
    pass "make install: no file of root's in build/, the next make works"
else
    fail "make && sudo make install && make (see $log_dir/make-install.log)"
fi
in_root file -b /usr/local/bin/psychotype | tee -a "$log"
if in_tree "sudo make uninstall" >>"$log_dir/make-install.log" 2>&1 &&
    [ "$(in_root find /usr/local | sort)" = "$usr_local_before" ]; then
    pass "sudo make uninstall: /usr/local is as it was"
else
    fail "sudo make uninstall left in /usr/local:"
    comm -13 <(echo "$usr_local_before") <(in_root find /usr/local | sort) | tee -a "$log"
fi

step "make package; apt install and apt remove of the package"
if in_tree "make package && sudo apt-get install -y ./build/psychotype_*.deb" \
    >"$log_dir/package.log" 2>&1 &&
    in_tree "printf '\\n1\\n4\\n5\\n8\\n\\ny\\n' | /usr/bin/psychotype | diff - tests/plain/golden/complete_pass.txt" \
        >>"$log_dir/package.log" 2>&1; then
    pass "apt install: the installed program's pass is the golden transcript"
else
    fail "make package, apt install or the installed program (see $log_dir/package.log)"
fi
if in_tree "sudo apt-get remove -y psychotype" >>"$log_dir/package.log" 2>&1 &&
    [ ! -e "$root/usr/bin/psychotype" ] &&
    ! in_root dpkg-query -W -f='${Status}' psychotype 2>/dev/null | grep -q 'installed'; then
    pass "apt remove: the package and its program are gone"
else
    fail "apt remove (see $log_dir/package.log)"
fi

if [ $status -eq 0 ]; then step "the fresh machine passed"; else step "the fresh machine FAILED"; fi
exit $status
