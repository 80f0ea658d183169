#!/usr/bin/env bash
# Measures what the program writes to its terminal, write by write, in an
# 80x25 tmux pane: the bytes from the start to the intro prompt, and the
# writes that move rows of the window, the second half of a result page last.
# Needs tmux and strace (sudo apt-get install -y tmux strace) and a built
# program (make).
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/psychotype}
work=$(mktemp -d)
# The tmux server's socket in the work folder, which goes with it.
server="$work/tmux"
trap 'tmux -S "$server" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tmux -S "$server" -f /dev/null new-session -d -x 80 -y 25 \
    "strace -e trace=write -e signal=none -xx -s 1000000 -o $work/trace $binary; touch $work/done; sleep 60"

wait_for() {  # text on the pane, for at most 10 s
    for _ in $(seq 200); do
        tmux -S "$server" capture-pane -p | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echo "timed out waiting for: $1" >&2
    exit 1
}

wait_for "Назначения кнопок 'h'?"
tmux -S "$server" send-keys Enter; wait_for "описание?"
# Each digit, then what it shows: the next question's first statement, and
# after the fourth the result page's continue prompt.
for step in "1:3. Вы не придаете" "4:5. Вы реалистичны" "5:7. Вам обычно" "8:Далее 'Enter'?"; do
    tmux -S "$server" send-keys "${step%%:*}" Enter; wait_for "${step#*:}"
done
tmux -S "$server" send-keys Enter; wait_for "Выйти y/n?"
tmux -S "$server" send-keys 'C-\'
for _ in $(seq 200); do [ -e "$work/done" ] && break; sleep 0.05; done

python3 - "$work/trace" <<'PY'
import re, sys
writes = []
# Every write to the terminal: to standard output or to the program's own
# descriptor of the terminal, never standard error.
for line in open(sys.argv[1], encoding="ascii", errors="replace"):
    m = re.match(r'write\((\d+), "((?:\\x[0-9a-f]{2})*)"', line)
    if m and m.group(1) != "2":
        writes.append(bytes.fromhex(m.group(2).replace("\\x", "")))
shown = next(i for i, w in enumerate(writes) if w.endswith(b"\x1b[?25h"))
print(f"start to the intro prompt: {sum(map(len, writes[:shown + 1]))} bytes in {shown + 1} writes")
# The renderer moves rows by deleting them at the top of the window
# (ESC [ n M), then writes only what is new.
scrolls = [w for w in writes if re.search(rb"\x1b\[\d*M", w)]
print(f"writes that move rows of the window: {len(scrolls)}")
for w in scrolls:
    text = w.decode("utf-8", "replace")
    print(f"  {len(w)} bytes, {len(text)} characters: {text[:48]!r}...")
print(f"the second half of the result page: {len(writes[-2])} bytes in one write")
PY
