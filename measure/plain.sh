#!/usr/bin/env bash
# Measures the program as a Unix citizen sees it:
# 1. a complete pass in plain mode through a pipe: wall time (hyperfine) and
#    peak memory (GNU time);
# 2. the start-up in a terminal, from the start of the process to the first
#    prompt being shown, against /bin/true started the same way in the same
#    run (a pseudo-terminal of 80x25 opened by a small Python harness).
# Needs hyperfine, time and python3 (sudo apt-get install -y hyperfine time
# python3) and a built program (make).
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/psychotype}
runs=${RUNS:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '\n1\n4\n5\n8\n\ny\n' > "$work/pass.txt"
printf '\n1\n4\n5\n8\n\ny\n' | "$binary" > "$work/transcript.txt"
echo "== A complete pass in plain mode through a pipe ($(wc -c < "$work/transcript.txt") bytes out)"
# The same pipeline with cat in the program's place, for the cost of the
# shell and the pipe themselves.
hyperfine --style basic --warmup 10 --runs "$runs" \
    "cat < $work/pass.txt | cat > /dev/null" \
    "$binary < $work/pass.txt | cat > /dev/null"
/usr/bin/time -f "peak resident memory: %M KiB, wall %e s" \
    "$binary" < "$work/pass.txt" > /dev/null

echo
echo "== Start-up in a terminal: process start to the first prompt shown"
/usr/bin/python3 - "$binary" "$runs" <<'PY'
import os, pty, select, signal, statistics, struct, sys, time, fcntl, termios

binary, runs = sys.argv[1], int(sys.argv[2])
# The intro prompt drawn, then the cursor shown after it: the program
# waits for keys.
prompt = "Назначения кнопок 'h'?".encode()
show_cursor = b"\x1b[?25h"

def once(argv, until):
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.environ["LC_ALL"] = "C.UTF-8"
        os.execv(argv[0], argv)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen = b""
    while not (until and prompt in seen and seen.endswith(show_cursor)):
        if not select.select([fd], [], [], 5)[0]:
            raise SystemExit(f"{argv[0]}: nothing within 5 s")
        try:
            chunk = os.read(fd, 65536)
        except OSError:  # the other side closed: the process has ended
            break
        if not chunk:
            break
        seen += chunk
    elapsed = time.perf_counter() - start
    if until:
        os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    os.close(fd)
    return elapsed

def report(name, times):
    ms = sorted(t * 1000 for t in times)
    print(f"  {name:<28} median {statistics.median(ms):6.2f} ms, "
          f"mean {statistics.mean(ms):6.2f} ms, min {ms[0]:6.2f} ms, max {ms[-1]:6.2f} ms "
          f"({len(ms)} runs)")

program, true = [], []
for _ in range(5):  # warm-up
    once([binary], True); once(["/bin/true"], False)
for _ in range(runs):  # interleaved, so both see the same machine
    program.append(once([binary], True))
    true.append(once(["/bin/true"], False))
report("/bin/true to its exit", true)
report("psychotype to its prompt", program)
print(f"  difference of the medians: "
      f"{(statistics.median(program) - statistics.median(true)) * 1000:.2f} ms")
PY
