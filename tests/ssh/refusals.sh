#!/usr/bin/env bash
# What the recipe refuses, against a real sshd: whatever the client asks
# for, it gets the test or nothing. A requested command, a subsystem and
# scp get only the test; TCP forwarding both ways and SOCKS are refused;
# the agent, X11 and an LD_PRELOAD sent with SetEnv never reach the
# program's environment; a second session on one connection is refused.
# Usage: refusals.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
program=$1
golden=$2/complete_pass.txt
start_sshd "$program"
choose_pass_input "$program" "$golden"
client_pids=()
agent_pid=
cleanup_clients() {
    local pid
    for pid in "${client_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -z "$agent_pid" ] || kill "$agent_pid" 2>/dev/null || true
}
trap 'cleanup_clients; cleanup' EXIT

# --- a command, a subsystem: only the test -----------------------------------
# Each gets the whole pass and must answer with the plain transcript.
only_the_test() {
    local what=$1
    shift
    local code=0
    printf '%s' "$pass_input" | timeout 30 ssh -F "$work/ssh_config" -T "$@" \
        >"$work/only.out" 2>"$work/only.err" || code=$?
    if ! cmp -s "$work/only.out" "$golden" || [ $code -ne 0 ]; then
        fail "$what: not the test (status $code): $(head -c 300 "$work/only.out") $(cat "$work/only.err")"
    fi
}
only_the_test "a requested command /bin/sh" target /bin/sh -c 'echo reached'
only_the_test "a requested shell command over -tt's request without a terminal" target 'id; cat /etc/passwd'
only_the_test "the sftp subsystem" -s target sftp

# scp in both protocols and the sftp client copy nothing.
copied=$work/copied
for what in "scp" "scp -O" "sftp"; do
    rm -f "$copied"
    code=0
    case $what in
    scp) timeout 20 scp -F "$work/ssh_config" target:/etc/hostname "$copied" >"$work/scp.log" 2>&1 || code=$? ;;
    "scp -O") timeout 20 scp -O -F "$work/ssh_config" target:/etc/hostname "$copied" >"$work/scp.log" 2>&1 || code=$? ;;
    sftp) echo "get /etc/hostname $copied" | timeout 20 sftp -F "$work/ssh_config" -b - target >"$work/scp.log" 2>&1 || code=$? ;;
    esac
    [ $code -ne 0 ] || fail "$what succeeded: $(cat "$work/scp.log")"
    [ $code -ne 124 ] || fail "$what did not end within 20 s"
    [ ! -s "$copied" ] || fail "$what copied a file from the server"
done

# --- forwarding ----------------------------------------------------------------
# -L and -D: the client listens, but sshd refuses to open the channel, so
# nothing of the server's own port (its greeting) comes through.
for forward in L D; do
    try_tunnel "$forward"
    [ "$tunnel_result" = refused ] || fail "-$forward: $tunnel_result: $(cat "$work/forward-$forward.log")"
done

# -R: sshd refuses to listen, and the client gives up.
rport=$(free_port)
code=0
timeout 20 ssh -F "$work/ssh_config" -N -o ExitOnForwardFailure=yes -R "$rport:127.0.0.1:$port" target \
    >"$work/forward-R.log" 2>&1 || code=$?
[ $code -ne 0 ] && [ $code -ne 124 ] || fail "-R: the client was not refused (status $code)"
grep -q 'remote port forwarding failed' "$work/forward-R.log" || fail "-R: $(cat "$work/forward-R.log")"
! listening "$rport" || fail "-R: something listens on $rport"

# --- the agent, X11, SetEnv: nothing reaches the program's environment ---------
eval "$(ssh-agent -s -a "$work/agent.sock")" >/dev/null
agent_pid=$SSH_AGENT_PID
program_environment() {
    local pid
    pid=$(program_processes | head -n 1)
    [ -n "$pid" ] && tr '\0' '\n' <"/proc/$pid/environ"
}
while IFS='|' read -r what variable options; do
    # shellcheck disable=SC2086 # the options are separate words
    sleep 20 | DISPLAY=:42 SSH_AUTH_SOCK=$work/agent.sock \
        ssh -F "$work/ssh_config" -T $options target >"$work/env.out" 2>"$work/env.err" &
    session=$!
    client_pids+=($session)
    if wait_until 10 has_program_process && wait_until 5 grep -qF "'h'?" "$work/env.out"; then
        environment=$(program_environment)
        [ -n "$environment" ] || fail "$what: could not read the program's environment"
        ! grep -q "^$variable=" <<<"$environment" ||
            fail "$what: the program has $(grep "^$variable=" <<<"$environment")"
    else
        fail "$what: the session did not start: $(cat "$work/env.err")"
    fi
    kill "$session" 2>/dev/null || true
    wait_until 10 no_account_process || fail "$what: processes left after the client went"
done <<'EOF'
-A, the agent|SSH_AUTH_SOCK|-A
-X, X11|DISPLAY|-X
SetEnv LD_PRELOAD|LD_PRELOAD|-o SetEnv=LD_PRELOAD=/nonexistent/preload.so
EOF
grep -c 'refused local port forward' "$work/sshd.log" | grep -qx 2 ||
    fail "sshd did not log both refused forwards (-L, -D): $(grep -i forward "$work/sshd.log")"

# --- a second session on one connection ----------------------------------------
start_pane master "ssh -F '$work/ssh_config' -o ControlMaster=yes -o ControlPath='$work/control' -tt -q target"
if wait_until 10 pane_shows master "Назначения кнопок 'h'?" && wait_until 5 test -S "$work/control"; then
    # Port 1 on loopback refuses: a client that fell back to a connection
    # of its own fails instead of opening a session there.
    code=0
    printf '%s' "$pass_input" | timeout 20 ssh -F "$work/ssh_config" -o ControlMaster=no \
        -o ControlPath="$work/control" -o Port=1 -T target >"$work/second.out" 2>"$work/second.err" || code=$?
    [ $code -ne 0 ] && [ $code -ne 124 ] || fail "a second session on one connection: status $code"
    grep -q 'Session open refused by peer' "$work/second.err" ||
        fail "a second session on one connection was not refused: $(cat "$work/second.err")"
    ! grep -qF "'h'?" "$work/second.out" || fail "a second session on one connection started the test"
    [ "$(program_processes | wc -l)" -eq 1 ] || fail "more than one program runs for one connection"
else
    fail "the master connection did not start"
fi

[ $status -ne 0 ] || echo "every request was refused or got the test"
exit $status
