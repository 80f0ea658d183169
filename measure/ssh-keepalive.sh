#!/usr/bin/env bash
# How long sshd keeps the session of a client that stopped answering: a
# private sshd on 127.0.0.1 set up as tests/ssh does (run as root; it makes
# a throwaway account and removes it again), one session waiting at the
# first prompt, then its ssh stopped with SIGSTOP (as a laptop lid or a lost
# network leaves it: the connection open, nothing answered). It prints the
# seconds from the stop until sshd logs "Timeout, client not responding",
# and the times at which sshd's session process sent its keepalives
# (strace on its writes to the connection).
# Usage: measure/ssh-keepalive.sh [program] [interval count] ...
#   each pair is a ClientAliveInterval and a ClientAliveCountMax to try in
#   place of the drop-in's own (default: the drop-in's own only);
#   STOP_AFTER=N stops the client N seconds after its login (default 1), a
#   point in the cycle of keepalives that sshd keeps while the client answers
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/psychotype}")
[ -x "$program" ] || { echo "no $program: run make first" >&2; exit 1; }
shift || true
command -v strace >/dev/null || { echo "needs strace (apt-get install strace)" >&2; exit 1; }
pairs=("$@")

source tests/ssh/common.sh
start_sshd "$program"
dropin=$work/sshd_config.d/10-psychotype.conf
drop_in_value() {
    sed -n "s/^\t$1 //p" "$dropin"
}
[ ${#pairs[@]} -gt 0 ] || pairs=("$(drop_in_value ClientAliveInterval)" "$(drop_in_value ClientAliveCountMax)")

# The session process of this run that holds the connection: sshd's child
# that runs as the account ("NAME@notty" at the end of its title).
session_process() {
    own_processes | awk -v uid="${account_uids[0]}" '$2 == uid && / [^ ]*sshd: [^ ]*@notty$/ { print $1; exit }'
}

measure_once() {
    local interval=$1 count=$2 client tracer session stopped_at ended_at
    sed -i -e "s/^\tClientAliveInterval .*/\tClientAliveInterval $interval/" \
        -e "s/^\tClientAliveCountMax .*/\tClientAliveCountMax $count/" "$dropin"
    reload_private_sshd
    local log_lines
    log_lines=$(wc -l <"$work/sshd.log")
    rm -f "$work/answers"
    mkfifo "$work/answers"
    # ssh itself, not a subshell around it: the stop must reach the client.
    ssh -F "$work/ssh_config" -T target <"$work/answers" >"$work/open.out" 2>"$work/open.err" &
    client=$!
    exec 3>"$work/answers"
    wait_until 10 grep -qF "'h'?" "$work/open.out" || { echo "the session did not start: $(cat "$work/open.err")"; exit 1; }
    wait_until 5 session_process >/dev/null
    session=$(session_process)
    [ -n "$session" ] || { echo "no session process found:"; own_processes; exit 1; }
    # Its writes to the connection, timed from the stop: the keepalives
    # (nothing else is written while the program waits for a key).
    strace -qq -p "$session" -e trace=write,sendmsg -e signal=none -ttt -o "$work/trace" &
    tracer=$!
    sleep "${STOP_AFTER:-1}"
    stopped_at=$(date +%s.%N)
    kill -STOP "$client"
    timed_out() { tail -n +"$((log_lines + 1))" "$work/sshd.log" | grep -q 'Timeout, client not responding'; }
    wait_until $((2 * interval * (count + 2) + 30)) timed_out || echo "no timeout logged"
    ended_at=$(date +%s.%N)
    kill "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    kill -KILL "$client" 2>/dev/null || true
    wait "$client" 2>/dev/null || true
    exec 3>&-
    local writes
    writes=$(awk -v t0="$stopped_at" '/^[0-9.]+ (write|sendmsg)\(/ && $1 > t0 {
        fd = $2; sub(/^[a-z]+\(/, "", fd); sub(/,.*/, "", fd); if (fd != 2) printf " %.1f", $1 - t0 }' "$work/trace")
    printf 'ClientAliveInterval %s, ClientAliveCountMax %s: dropped %.1f s after the stop; keepalives at%s s\n' \
        "$interval" "$count" "$(awk -v a="$stopped_at" -v b="$ended_at" 'BEGIN { print b - a }')" "$writes"
    wait_until 10 no_account_process || true
}

echo "OpenSSH: $(/usr/sbin/sshd -V 2>&1 | head -n 1)"
set -- "${pairs[@]}"
while [ $# -ge 2 ]; do
    measure_once "$1" "$2"
    shift 2
done
