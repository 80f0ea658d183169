#!/usr/bin/env bash
# Figures of the way past one host: tests/ssh/scale-out.sh (two sshd on
# 127.0.0.2 and 127.0.0.3 behind HAProxy on 127.0.0.1, with the recipe's
# haproxy.cfg) with all of its 200 passes started at once: the passes that
# were right, the time from starting ssh to the first screen (median, 95th
# percentile), each host's share, and how soon the balancer took a stopped
# host out. Needs root or sudo, as the SSH tests do.
# Usage: measure/ssh-scale-out.sh [program]   (default: build/psychotype, `make`)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/psychotype}")
[ -x "$program" ] || { echo "no $program: run make first" >&2; exit 1; }
ulimit -n 8192 2>/dev/null || true
SCALE_OUT_AT_ONCE=200 tests/ssh/scale-out.sh "$program" tests/plain/golden | sed 's/^/  /'
