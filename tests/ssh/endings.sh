#!/usr/bin/env bash
# The endings over ssh -tt: the break key (Ctrl+\, and SIGINT to the
# terminal's group) and a client killed outright end the program on the
# server within a bound and leave no process of the account behind
# (neither the program nor sshd's session).
# Each runs with the recipe's login shell and with /bin/sh as the account's
# shell, where only the `exec` of ForceCommand keeps the shell from staying
# as the program's parent. All along a process of the account's user ID
# that the test's sshd did not start runs beside them, and must survive.
# Usage: endings.sh <program>
source "$(dirname "$0")/common.sh"
program=$1
start_sshd "$program"

bound_seconds=5
# "the program in N ms, the session in M ms": the times from now until the
# program has ended and until no process of the account is left, or nothing
# if they are not gone within the bound.
ms_until_no_process() {
    local start program_ms
    start=$(date +%s%N)
    wait_until "$bound_seconds" no_program_process || return 1
    program_ms=$((($(date +%s%N) - start) / 1000000))
    wait_until "$bound_seconds" no_account_process || return 1
    echo "the program in $program_ms ms, the session in $((($(date +%s%N) - start) / 1000000)) ms"
}

# A process of the account's user ID that this run's sshd did not start
# (as another user of a reused ID, or one in a container sharing the
# process table, would have): it is neither counted nor ended.
setpriv --reuid="${account_uids[0]}" --regid="${account_uids[0]}" --clear-groups sleep 600 &
foreign_pid=$!
trap 'kill "$foreign_pid" 2>/dev/null || true; cleanup' EXIT

for login_shell in "$shell" /bin/sh; do
    [ "$(getent passwd "$account" | cut -d: -f7)" = "$login_shell" ] ||
        retry_account_change usermod --shell "$login_shell" "$account"

    # The break key, and SIGINT to the terminal's foreground group (as the
    # terminal sends it for Ctrl+C while its modes are the usual ones),
    # which the program takes as the same: the recipe's login shell is in
    # that group too and must wait for the program, not die before it.
    for way in 'C-\' SIGINT; do
        if start_session; then
            if [ "$way" = SIGINT ]; then
                group=$(ps -o pgid= -p "$(program_processes | head -n 1)" | tr -d ' ')
                kill -INT -- "-$group"
            else
                tmux_in "s$pane" send-keys -t main "$way"
            fi
            if ms=$(ms_until_no_process); then
                echo "shell $login_shell: $way ended $ms"
                wait_until 5 test -e "$work/s$pane.status" && [ "$(cat "$work/s$pane.status")" = 0 ] ||
                    fail "shell $login_shell: ssh did not end with status 0 after $way"
            else
                report_leftovers "shell $login_shell, $way"
            fi
        else
            fail "shell $login_shell: the session did not start"
        fi
    done

    # The client killed without a word: sshd sees the connection close and
    # hangs up the program's terminal.
    if start_session; then
        pane_pid=$(tmux_in "s$pane" display-message -p -t main '#{pane_pid}')
        client=$(pgrep -P "$pane_pid" -x ssh || true)
        if [ -n "$client" ]; then
            kill -KILL "$client"
            if ms=$(ms_until_no_process); then
                echo "shell $login_shell: a killed client ended $ms"
            else
                report_leftovers "shell $login_shell, a killed client"
            fi
        else
            fail "shell $login_shell: no ssh client found in the pane"
        fi
    else
        fail "shell $login_shell: the session did not start"
    fi
done

# With a session open, the run ends what its sshd started and no more.
if start_session; then
    end_own_processes
    wait_until 5 no_account_process || fail "a session outlived the end of the run's processes"
else
    fail "the last session did not start"
fi
kill -0 "$foreign_pid" 2>/dev/null || fail "a process of the account's ID that the run did not start was ended"
exit $status
