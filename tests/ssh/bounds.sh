#!/usr/bin/env bash
# What one visitor can hold, against a real sshd with the recipe: each
# account holds the sessions the set-up allows and refuses the next one
# with sshd's own message, and takes a new one once one has ended; a flood
# of connections that never authenticate, from one other address, keeps
# every visitor out without a bound per address and none with the advice
# for an open host applied.
# Usage: bounds.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
program=$1
golden=$2/complete_pass.txt
choose_pass_input "$program" "$golden"
max_sessions=3
# A sanitized build's leak check at the program's end starts a task of its
# own, which the account's bound (three processes a session) would refuse.
extra_session_env=ASAN_OPTIONS=detect_leaks=0
start_sshd "$program"

# --- the account's limit -------------------------------------------------------
# Sessions waiting at the first prompt, each fed through its own pipe.
held=()
feeds=()
hold_session() {
    local n=${#held[@]}
    mkfifo "$work/in$n"
    ssh -F "$work/ssh_config" -T target <"$work/in$n" >"$work/out$n" 2>&1 &
    held+=($!)
    exec {fd}>"$work/in$n"
    feeds+=("$fd")
}
trap 'for pid in "${held[@]}"; do kill "$pid" 2>/dev/null || true; done; [ -z "${flood_pid:-}" ] || kill "$flood_pid" 2>/dev/null || true; cleanup' EXIT
for n in 1 2 3; do
    hold_session
    wait_until 10 grep -qF "'h'?" "$work/out$((n - 1))" || fail "session $n of $max_sessions did not start: $(cat "$work/out$((n - 1))")"
done
# One more, with a terminal and without: sshd's refusal, nothing of the test.
for mode in -T -tt; do
    code=0
    printf '%s' "$pass_input" | timeout 20 ssh -F "$work/ssh_config" $mode target >"$work/over.out" 2>&1 || code=$?
    [ $code -eq 255 ] && grep -qx 'shell request failed on channel 0' <(tr -d '\r' <"$work/over.out") ||
        fail "session $((max_sessions + 1)) ($mode) was not refused (status $code): $(cat "$work/over.out")"
    ! grep -qF "'h'?" "$work/over.out" || fail "session $((max_sessions + 1)) ($mode) got the test"
done
# The other edition's account has limits of its own.
code=0
printf '%s' "$pass_input" | timeout 20 ssh -F "$work/ssh_config" -T -l "${accounts[1]}" target \
    >"$work/other.out" 2>/dev/null || code=$?
[ $code -eq 0 ] || fail "the English account was refused while the Russian one was full"
# One session ends: the next visitor gets in.
fd=${feeds[0]}
printf '%s' "$pass_input" >&"$fd"
exec {fd}>&-
wait "${held[0]}" || fail "the first held session did not end well"
try_login() {
    printf '%s' "$pass_input" | timeout 20 ssh -F "$work/ssh_config" -T target >"$work/next.out" 2>"$work/next.err" &&
        cmp -s "$work/next.out" "$golden"
}
wait_until 10 try_login || fail "no new session after one ended: $(cat "$work/next.err")"
for fd in "${feeds[@]:1}"; do exec {fd}>&-; done
for pid in "${held[@]}"; do wait "$pid" 2>/dev/null || true; done
held=()
wait_until 10 no_account_process || fail "processes left: $(own_processes)"
# Room for the visitors below: the limits file is read at every login. (A
# session that has ended counts until it is reaped.)
sed -i "s/ nproc [0-9]*\$/ nproc 200/" "$work/limits.conf"

# --- a flood from one address before authentication -----------------------------
# From 127.0.0.2: holds up to the given number of connections that never
# send a byte, opening new ones as sshd drops them, and stops by itself.
start_flood() {
    python3 - "$port" "$1" 60 <<'PYTHON' &
import socket, sys, time
port, count, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
end = time.monotonic() + seconds
held = []
while time.monotonic() < end:
    held = [s for s in held if s.fileno() >= 0]
    alive = []
    for s in held:
        try:
            s.setblocking(False)
            if s.recv(1, socket.MSG_PEEK) == b"":
                s.close()
                continue
        except BlockingIOError:
            pass
        except OSError:
            s.close()
            continue
        alive.append(s)
    held = alive
    while len(held) < count and time.monotonic() < end:
        s = socket.socket()
        s.bind(("127.0.0.2", 0))
        try:
            s.connect(("127.0.0.1", port))
        except OSError:
            s.close()
            break
        held.append(s)
    time.sleep(0.1)
PYTHON
    flood_pid=$!
}
stop_flood() {
    kill "$flood_pid" 2>/dev/null || true
    wait "$flood_pid" 2>/dev/null || true
    flood_pid=
}
# Connections from 127.0.0.2 that sshd holds before authentication.
flood_held() {
    ss -tnH state established "( dport = :$port and src 127.0.0.2 )" | wc -l
}
flood_holds_at_least() {
    [ "$(flood_held)" -ge "$1" ]
}
# Of ten visitors from 127.0.0.1, one after another, how many get the test.
visitors_in() {
    local n in=0
    for n in 1 2 3 4 5 6 7 8 9 10; do
        echo "visitor $n: $(date +%T.%N)" >>"$work/visitors.log"
        printf '%s' "$pass_input" | timeout 20 ssh -F "$work/ssh_config" -o BindAddress=127.0.0.1 -T target \
            >"$work/visitor.out" 2>/dev/null && cmp -s "$work/visitor.out" "$golden" && in=$((in + 1))
    done
    echo $in
}

# Without a bound per address (here a hard MaxStartups 10, so that the
# outcome is not left to sshd's random early drop) the flood takes every
# slot and keeps every visitor out.
restart_with() {
    # Inserted before line 1 goes through the deletions, which may drop it.
    restart_sshd "'$1'" -e "1i $1" -e '/^PerSourceMaxStartups /d; /^MaxStartups /d; /^LoginGraceTime /d'
}
restart_with 'MaxStartups 10'
start_flood 150
wait_until 20 flood_holds_at_least 10 || fail "the flood held only $(flood_held) connections"
unbounded_in=$(visitors_in)
stop_flood
[ "$unbounded_in" -eq 0 ] || fail "without a bound per address $unbounded_in of 10 visitors got in past the flood: no flood"

# The advice for a host open to the internet.
restart_with 'PerSourceMaxStartups 10\nMaxStartups 100:30:200\nLoginGraceTime 20'
start_flood 150
wait_until 20 flood_holds_at_least 10 || fail "the flood held only $(flood_held) connections"
advised_in=$(visitors_in)
held_then=$(flood_held)
stop_flood
[ "$advised_in" -eq 10 ] || fail "with the advice applied $advised_in of 10 visitors got in past the flood"
echo "past a flood from one address: $unbounded_in of 10 visitors without a bound per address, $advised_in of 10 with the advice ($held_then held from the flood's address)"

exit $status
