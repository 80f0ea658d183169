#!/usr/bin/env bash
# Figures of the test offered over SSH, on this machine, against a private
# sshd on 127.0.0.1 set up as tests/ssh does (run as root; it makes a
# throwaway account and removes it again):
#  - N = 1, 50 and 200 concurrent sessions (ssh -tt), each a whole pass:
#    the time from starting ssh to the first screen's prompt, median and
#    95th percentile, and the server's CPU time per pass, split into the
#    program and sshd (every sshd process of the session);
#  - 50 connections at the same moment with sshd's default MaxStartups:
#    how many are dropped;
#  - with 200 sessions waiting at the first prompt: the proportional memory
#    (PSS) per session, of the program and of sshd, and the CPU time all of
#    them take in 10 s of waiting.
# The account's login shell here is a bash script that runs the program and
# then reports its CPU time (bash's `times`); its own time is left out of
# both figures.
# Usage: measure/ssh.sh [program]   (default: build/psychotype, `make`)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/psychotype}")
[ -x "$program" ] || { echo "no $program: run make first" >&2; exit 1; }
command -v python3 >/dev/null || { echo "needs python3" >&2; exit 1; }
ulimit -n 8192 2>/dev/null || true

# Room for 200 sessions of the account.
max_sessions=300
# Room for 200 connections authenticating at once, as the recipe advises.
extra_sshd_config="MaxStartups 250:30:400"
measure_dir=$(mktemp -d /tmp/psychotype-measure-XXXXXX)
chmod 755 "$measure_dir"
# The account's login shell writes its figures here.
install -d -m 1777 "$measure_dir/shell-times"
cat >"$measure_dir/shell" <<EOF
#!/bin/bash
"$program" --lang ru
code=\$?
times >"$measure_dir/shell-times/\$\$"
exit \$code
EOF
chmod 755 "$measure_dir/shell"
login_shell_override=$measure_dir/shell
# sshd under a bash that reports the CPU time of sshd and of everything it
# started once it has ended.
cat >"$measure_dir/launcher" <<EOF
#!/bin/bash
"\$@"
times >"$measure_dir/server-times"
EOF
chmod 755 "$measure_dir/launcher"
sshd_launcher=$measure_dir/launcher

source tests/ssh/common.sh
# sshd_pid is the launcher here: its sshd's listener goes first, then the
# launcher reports once every process under it has ended.
stop_daemon() {
    [ -n "$sshd_pid" ] || return 0
    [ ! -e "$work/sshd.pid" ] || kill "$(cat "$work/sshd.pid")" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
    daemon_pids=()
    sshd_pid=
}
trap 'cleanup; rm -rf "$measure_dir"' EXIT
start_sshd "$program"
cp "$program" "$work/psychotype"

restart_sshd() {
    stop_daemon
    rm -f "$measure_dir"/shell-times/* "$measure_dir/server-times"
    launch_sshd
    wait_until 10 server_greets
}

stop_sshd() {
    stop_daemon
    wait_until 5 test -s "$measure_dir/server-times"
}

for n in 1 50 200; do
    restart_sshd
    python3 - "$n" "$work" "$account" "$sshd_pid" "${pam_service:0:15}" "$(cat "$work/sshd.pid")" <<'PYTHON'
import asyncio, os, statistics, sys, time

n, work, account, launcher = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
SSHD_NAME, LISTENER = sys.argv[5], int(sys.argv[6])
FIRST_PROMPT = "Назначения кнопок 'h'?".encode()
RESULT_NAME = "Гюго".encode()
ANSWERS = [b"\r", b"1\r", b"4\r", b"5\r", b"8\r", b"\r", b"y\r"]

def descendants(root):
    children = {}
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                with open(f"/proc/{pid}/stat") as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(pid))
            except OSError:
                pass
    found, stack = [], [root]
    while stack:
        for child in children.get(stack.pop(), []):
            found.append(child)
            stack.append(child)
    return found

def name(pid):
    with open(f"/proc/{pid}/comm") as f:
        return f.read().strip()

def pss_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0

def runtime_ns(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0])

class Session:
    def __init__(self):
        self.output = bytearray()
        self.changed = time.monotonic()

    async def read(self, stream):
        while chunk := await stream.read(65536):
            self.output += chunk
            self.changed = time.monotonic()

    async def quiet(self, since, seconds=0.05, bound=20):
        # Output has come after `since` and then stopped for a while.
        deadline = time.monotonic() + bound
        while time.monotonic() < deadline:
            now = time.monotonic()
            if len(self.output) > since and now - self.changed >= seconds:
                return
            await asyncio.sleep(0.01)

async def session(all_started, first_screens, results):
    s = Session()
    start = time.monotonic()
    process = await asyncio.create_subprocess_exec(
        "ssh", "-F", f"{work}/ssh_config", "-o", "ConnectTimeout=60", "-tt", "-q", "target",
        stdin=asyncio.subprocess.PIPE, stdout=asyncio.subprocess.PIPE,
        stderr=asyncio.subprocess.DEVNULL)
    reader = asyncio.create_task(s.read(process.stdout))
    deadline = time.monotonic() + 120
    while FIRST_PROMPT not in s.output and time.monotonic() < deadline:
        await asyncio.sleep(0.002)
    first_screens.append(time.monotonic() - start)
    await s.quiet(0)
    await all_started.wait()
    for answer in ANSWERS:
        size = len(s.output)
        process.stdin.write(answer)
        await process.stdin.drain()
        if answer != ANSWERS[-1]:
            await s.quiet(size)
    code = await asyncio.wait_for(process.wait(), 60)
    await reader
    results.append(code == 0 and RESULT_NAME in s.output)

async def main():
    all_started = asyncio.Event()
    first_screens, results = [], []
    tasks = [asyncio.create_task(session(all_started, first_screens, results)) for _ in range(n)]
    deadline = time.monotonic() + 180
    while len(first_screens) < n and time.monotonic() < deadline:
        await asyncio.sleep(0.05)
    await asyncio.sleep(0.5)
    if n == 200:
        processes = descendants(launcher)
        programs = [p for p in processes if name(p) == "psychotype"]
        daemons = [p for p in processes if name(p) == SSHD_NAME and p != LISTENER]
        before = {p: runtime_ns(p) for p in processes}
        time.sleep(10)
        idle_ms = sum(runtime_ns(p) - before[p] for p in processes) / 1e6
        print(f"  200 sessions waiting at the first prompt: {len(programs)} programs, "
              f"{len(daemons)} sshd processes")
        print(f"    PSS per session: program {sum(map(pss_kb, programs)) / len(programs):.0f} KB, "
              f"sshd {sum(map(pss_kb, daemons)) / len(programs):.0f} KB")
        print(f"    CPU of all of them in 10 s of waiting: {idle_ms:.1f} ms")
    all_started.set()
    await asyncio.gather(*tasks)
    screens = sorted(first_screens)
    p95 = screens[min(len(screens) - 1, int(round(0.95 * len(screens))) - 1)]
    print(f"  N={n}: first screen median {statistics.median(screens) * 1000:.0f} ms, "
          f"p95 {p95 * 1000:.0f} ms; {sum(results)} of {n} passes ended with the result page")

asyncio.run(main())
PYTHON
    stop_sshd
    python3 - "$n" "$measure_dir" <<'PYTHON'
import glob, sys
n, d = int(sys.argv[1]), sys.argv[2]

def seconds(text):
    minutes, rest = text.rstrip("s").split("m")
    return int(minutes) * 60 + float(rest)

def read_times(path):
    own, children = open(path).read().split("\n")[:2]
    return sum(map(seconds, own.split())), sum(map(seconds, children.split()))

shells = [read_times(p) for p in glob.glob(f"{d}/shell-times/*")]
program = sum(c for _, c in shells)
shell_own = sum(o for o, _ in shells)
launcher_own, server_total = read_times(f"{d}/server-times")
sshd = server_total - program - shell_own
print(f"  N={n}: server CPU per pass: program {program / n * 1000:.1f} ms, "
      f"sshd {sshd / n * 1000:.1f} ms ({len(shells)} passes counted)")
PYTHON
done

# 50 connections at once from one address: with sshd's default MaxStartups
# (10:30:100), with the class advice and with the advice for a host open
# to the internet (which bounds one address to 10 authenticating at once).
for settings in "" "MaxStartups 250:30:400" "PerSourceMaxStartups 10
MaxStartups 100:30:200
LoginGraceTime 20"; do
    extra_sshd_config=$settings
    write_sshd_config
    restart_sshd
    pids=()
    for _ in $(seq 50); do
        ssh -F "$work/ssh_config" -o ConnectTimeout=60 -T target </dev/null >/dev/null 2>&1 &
        pids+=($!)
    done
    dropped=0
    for pid in "${pids[@]}"; do wait "$pid" || dropped=$((dropped + 1)); done
    label=${settings:-"the defaults"}
    echo "  50 connections at once from one address, ${label//$'\n'/, }: $dropped dropped"
done
