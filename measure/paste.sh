#!/usr/bin/env bash
# A paste of 1 MiB into the answer field: how long the program takes to
# take it and answer it, and how many system calls it makes per kilobyte.
# 1. on a local pseudo-terminal of 80x25 (a small Python harness that types
#    the paste as fast as the terminal takes it, while reading the screen);
# 2. over SSH: the same harness types into `ssh -tt` against a private sshd
#    on 127.0.0.1 set up as tests/ssh does (needs root or sudo without a
#    password; skipped otherwise).
# The paste is 1 MiB of "x", then Enter (the intro prompt takes the first
# 255 characters and shows the intro again), then "q" Enter; the time runs
# from the paste's first byte to "Выйти y/n?" on the screen. The system
# calls are counted in a second run under strace -c -f (which slows it).
# Needs python3 and strace (scripts/install-test-deps.sh --measure) and a
# built program (make).
# Usage: measure/paste.sh [program] [bytes]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/psychotype}")
bytes=${2:-1048576}
[ -x "$program" ] || { echo "no $program: run make first" >&2; exit 1; }
for tool in python3 strace; do
    command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-test-deps.sh --measure)" >&2; exit 1; }
done
paste_dir=$(mktemp -d /tmp/psychotype-paste-XXXXXX)
chmod 755 "$paste_dir"

# Runs the command on a pseudo-terminal of its own, waits for the intro
# prompt, pastes and prints the seconds until the exit prompt; then "y"
# Enter ends the run.
cat >"$paste_dir/paste.py" <<'PY'
import os, pty, select, struct, sys, time, fcntl, termios
size = int(sys.argv[1])
command = sys.argv[2:]
pid, fd = pty.fork()
if pid == 0:
    os.environ.update(TERM="xterm", LC_ALL="C.UTF-8")
    os.execvp(command[0], command)
fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
shown = bytearray()

def read_some(timeout):
    if select.select([fd], [], [], timeout)[0]:
        shown.extend(os.read(fd, 65536))

def wait_for(text, bound=60):
    end = time.time() + bound
    while text.encode() not in shown:
        if time.time() > end:
            sys.exit("timed out waiting for " + text)
        read_some(0.5)

wait_for("Назначения кнопок 'h'?")
shown.clear()
paste = b"x" * size + b"\rq\r"
start = time.time()
done = 0
while done < len(paste):
    readable, writable, _ = select.select([fd], [fd], [], 10)
    if readable:
        shown.extend(os.read(fd, 65536))
    if writable:
        done += os.write(fd, paste[done:done + 65536])
wait_for("Выйти y/n?")
print(f"{time.time() - start:.3f}")
os.write(fd, b"y\r")
while True:
    try:
        if not os.read(fd, 65536):
            break
    except OSError:
        break
os.waitpid(pid, 0)
PY

# "N system calls, M per KiB" from strace -c's summary.
calls_per_kib() {
    awk -v kib=$((bytes / 1024)) '$NF == "total" { printf "%d system calls, %.1f per KiB pasted", $4, $4 / kib }' "$1"
}

echo "== $bytes bytes pasted at the intro prompt, on a local pseudo-terminal"
seconds=$(python3 "$paste_dir/paste.py" "$bytes" "$program")
python3 "$paste_dir/paste.py" "$bytes" strace -f -c -o "$paste_dir/local.strace" "$program" >/dev/null
echo "taken and answered in $seconds s; $(calls_per_kib "$paste_dir/local.strace")"

echo
echo "== The same over SSH (ssh -tt to a private sshd on 127.0.0.1)"
if [ "$(id -u)" -ne 0 ] && ! { command -v sudo >/dev/null && sudo -n true 2>/dev/null; }; then
    echo "skipped: needs root or sudo without a password"
    rm -rf "$paste_dir"
    exit 0
fi
# The rest runs as root: the private sshd and its throwaway account, whose
# login shell runs the program (the copy in the test's directory) under
# strace when asked to.
cat >"$paste_dir/over-ssh.sh" <<EOF
#!/usr/bin/env bash
login_shell_override=$paste_dir/shell
source "$PWD/tests/ssh/common.sh"
trap 'cleanup; rm -rf "$paste_dir"' EXIT
touch "$paste_dir/shell"
chmod 755 "$paste_dir/shell"
start_sshd "$program"
cat >"$paste_dir/shell" <<SHELL
#!/bin/sh
[ -e "$paste_dir/count" ] && exec strace -f -c -o "$paste_dir/ssh.strace" "\$work/psychotype"
exec "\$work/psychotype"
SHELL
chmod 1777 "$paste_dir"
seconds=\$(python3 "$paste_dir/paste.py" "$bytes" ssh -F "\$work/ssh_config" -tt -q target)
touch "$paste_dir/count"
python3 "$paste_dir/paste.py" "$bytes" ssh -F "\$work/ssh_config" -tt -q target >/dev/null
wait_until 10 test -s "$paste_dir/ssh.strace"
echo "taken and answered in \$seconds s; \$(awk -v kib=$((bytes / 1024)) '\$NF == "total" { printf "%d system calls of the program, %.1f per KiB pasted", \$4, \$4 / kib }' "$paste_dir/ssh.strace")"
EOF
chmod 755 "$paste_dir/over-ssh.sh"
if [ "$(id -u)" -eq 0 ]; then
    "$paste_dir/over-ssh.sh"
else
    sudo -n "$paste_dir/over-ssh.sh"
fi
