#!/usr/bin/env bash
# The run's limits over ssh -tt, given by the set-up's own --idle-limit and
# --time-limit (run again, as an administrator changes them): a visitor
# idle at the first prompt, a client that sent keys and then never read the
# output (so that the program waits for room to write), and a visitor who
# types all the time under a limit on the time in all. Each time the
# program ends within a bound of its limit, with status 0 where the client
# still reads; the session ends too, the one of a client that never reads
# after the login shell's grace time, and leaves no process of the account
# behind.
# Usage: limits.sh <program>
source "$(dirname "$0")/common.sh"
program=$1
start_sshd "$program"

bound_seconds=10
# The login shell's wait for a client to take the last bytes, after which
# it ends the session of a client that does not.
grace_seconds=10

# The limits as an administrator gives them: the set-up run again.
set_limits() {
    set_up_again --idle-limit "$1" --time-limit "$2"
    local given=
    [ "$1" = 0 ] || given+=" --idle-limit $1"
    [ "$2" = 0 ] || given+=" --time-limit $2"
    [ "$(grep -c -- "--lang [a-z]*$given ;;\$" "$shell")" = 2 ] ||
        { echo "FAIL: the login shell does not run the program with$given: $(grep -- --lang "$shell")"; exit 1; }
}

# Seconds (with tenths) from the given start until no program is left,
# or nothing past the bound.
seconds_until_the_program_ends() {
    local start=$1
    wait_until "$bound_seconds" no_program_process || return 1
    local now
    now=$(date +%s%N)
    echo "$(((now - start) / 100000000))" | sed 's/.$/.&/'
}

# 1. Idle at the first prompt: ended as by the break key, the screen left
# as it was, the client's status 0.
set_limits 2s 0
if start_session; then
    start=$(date +%s%N)
    if seconds=$(seconds_until_the_program_ends "$start"); then
        echo "idle at the prompt, --idle-limit 2s: the program ended after $seconds s"
        wait_until 5 test -e "$work/s$pane.status" && [ "$(cat "$work/s$pane.status")" = 0 ] ||
            fail "idle: ssh did not end with status 0"
        pane_shows "s$pane" "Назначения кнопок 'h'?" || fail "idle: the last screen is gone"
        wait_until 5 no_account_process || report_leftovers "idle"
    else
        report_leftovers "idle at the prompt"
    fi
else
    fail "idle: the session did not start"
fi

# 2. A client that types a burst of keys and never reads: the echo fills
# every buffer on the way, the program waits for room to write, and the
# idle limit still ends it once no key has come for its time.
mkfifo "$work/never-read" "$work/keys-in"
exec 3<>"$work/never-read"  # holds the pipe open and reads nothing from it
exec 4<>"$work/keys-in"     # the client's input, open to the end
ssh -F "$work/ssh_config" -tt -q target <"$work/keys-in" >"$work/never-read" 2>/dev/null &
client=$!
python3 -c 'import sys; sys.stdout.buffer.write(b"x\x7f" * 1000000)' >&4 &
typist=$!
if wait_until 10 has_program_process; then
    # The keys are all in once the program has read nothing for a second.
    reading=$(program_processes | head -n 1)
    last_read=
    read_since=$(date +%s%N)
    reads_nothing_for_a_second() {
        local now read
        read=$(awk '/^rchar:/ { print $2 }' "/proc/$reading/io" 2>/dev/null) || return 0
        now=$(date +%s%N)
        if [ "$read" != "$last_read" ]; then
            last_read=$read
            read_since=$now
        fi
        [ $((now - read_since)) -gt 1000000000 ]
    }
    wait_until 60 reads_nothing_for_a_second || fail "never reading: the keys did not stop"
    start=$read_since
    if seconds=$(seconds_until_the_program_ends "$start"); then
        echo "a client that never reads, --idle-limit 2s: the program ended after $seconds s"
        # sshd keeps the session while output waits that the client has
        # not taken: the login shell ends it after its grace time, and with
        # it the connection (sshd's processes for it, the session's and the
        # privileged one).
        ended=$(date +%s%N)
        no_session_process() { ! own_processes | grep -qF "sshd: $account"; }
        if wait_until $((grace_seconds + bound_seconds)) no_session_process && no_account_process; then
            echo "  and the session $(echo "$((($(date +%s%N) - ended) / 100000000))" | sed 's/.$/.&/') s after it"
        else
            fail "a client that never reads: the session is still there $((grace_seconds + bound_seconds)) s after the program:"$'\n'"$(own_processes)"
        fi
        # The client sees the connection closed: its ssh ends.
        client_ended() { [[ $(ps -o stat= -p "$client" 2>/dev/null) != [^Z]* ]]; }
        if wait_until 5 client_ended; then
            code=0
            wait "$client" || code=$?
            echo "  its ssh ended with status $code"
        else
            fail "a client that never reads: its ssh did not end with the connection"
        fi
    else
        report_leftovers "a client that never reads"
    fi
else
    fail "never reading: the session did not start"
fi
# The client, blocked writing to a pipe nobody reads, ends only by SIGKILL.
kill -KILL "$client" "$typist" 2>/dev/null || true
wait "$client" "$typist" 2>/dev/null || true
exec 3>&- 4>&-
wait_until 5 no_account_process || report_leftovers "a client that never reads, after the client ended"

# 3. A visitor typing all the time under a limit in all.
set_limits 0 3s
if start_session; then
    start=$(date +%s%N)
    typing() {
        tmux_in "s$pane" send-keys -t main x BSpace 2>/dev/null || true
        no_program_process
    }
    wait_until "$bound_seconds" typing || true
    if seconds=$(seconds_until_the_program_ends "$start"); then
        echo "typing all the time, --time-limit 3s: the program ended after $seconds s"
        wait_until 5 test -e "$work/s$pane.status" && [ "$(cat "$work/s$pane.status")" = 0 ] ||
            fail "time limit: ssh did not end with status 0"
        wait_until 5 no_account_process || report_leftovers "time limit"
    else
        report_leftovers "typing under a time limit"
    fi
else
    fail "time limit: the session did not start"
fi
exit $status
