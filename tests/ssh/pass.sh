#!/usr/bin/env bash
# A whole pass through a real sshd with the recipe: over `ssh -tt` in a tmux
# pane it shows the same screens, cursor included, as the program run
# directly in another pane, step by step, a window too small and then large
# enough again on the way; over `ssh -T` it is the plain
# transcript of tests/plain/golden.
# Usage: pass.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
program=$1
golden=$2/complete_pass.txt

start_sshd "$program"

choose_pass_input "$program" "$golden"

# --- ssh -T: plain mode ------------------------------------------------------
code=0
printf '%s' "$pass_input" | timeout 30 ssh -F "$work/ssh_config" -T target \
    >"$work/plain.out" 2>"$work/plain.err" || code=$?
[ $code -eq 0 ] || fail "ssh -T ended with status $code: $(cat "$work/plain.err")"
cmp -s "$work/plain.out" "$golden" ||
    { fail "ssh -T does not give the plain transcript"; diff "$golden" "$work/plain.out" | head -20; }
# Before the login the banner says how to choose the edition, on standard
# error; nothing else comes there.
cmp -s "$work/plain.err" "$work/lib/banner" || fail "ssh -T wrote to standard error: $(cat "$work/plain.err")"

# --- the edition is the account's, whatever language the client sends -------
# account|LANG the client sends|answers|transcript
while IFS='|' read -r name lang answers transcript; do
    code=0
    printf "$answers" | timeout 30 ssh -F "$work/ssh_config" -T -o SetEnv="LANG=$lang" -l "$name" target \
        >"$work/edition.out" 2>"$work/edition.err" || code=$?
    [ $code -eq 0 ] && cmp -s "$work/edition.out" "$2/$transcript" ||
        fail "$name with LANG=$lang: not $transcript (status $code): $(head -c 200 "$work/edition.out") $(cat "$work/edition.err")"
done <<EOF
${accounts[0]}|en_GB.UTF-8|\n1\n4\n5\n8\n\ny\n|complete_pass.txt
${accounts[1]}|ru_RU.UTF-8|\n1\n4\n6\n8\n\ny\n|en/hamlet.txt
${accounts[1]}|C.UTF-8|\n1\n4\n6\n8\n\ny\n|en/hamlet.txt
EOF
# The banner names both accounts.
for name in "${accounts[@]}"; do
    grep -qF "ssh $name@" "$work/lib/banner" || fail "the banner does not name $name: $(cat "$work/lib/banner")"
done

# --- ssh -tt: the drawn screen, screen for screen ----------------------------
start_pane direct "'$work/psychotype'"
start_pane remote "ssh -F '$work/ssh_config' -tt -q target"

# The direct pane's screen once it has stopped changing, and is not the
# screen of the step before.
settled_direct_screen() {
    local before=$1 last= now same=0 tries=200
    while [ $tries -gt 0 ]; do
        now=$(pane_screen direct)
        if [ "$now" = "$last" ] && [ "$now" != "$before" ]; then
            same=$((same + 1))
            [ $same -lt 3 ] || { printf '%s' "$now"; return 0; }
        else
            same=0
        fi
        last=$now
        sleep 0.05
        tries=$((tries - 1))
    done
    printf '%s' "$last"
    return 1
}

remote_shows() {
    [ "$(pane_screen remote)" = "$1" ]
}

# Each step: the text typed (may be empty), then Enter, or "@CxR", both
# panes resized to C columns and R rows (over ssh a window change); the
# first step only looks at the first screen.
steps=(start @70x20 @80x25 "" 1 4 5 8 "" y)
screen=
step=0
for keys in "${steps[@]}"; do
    step=$((step + 1))
    if [ $step -gt 1 ]; then
        for name in direct remote; do
            if [[ $keys == @* ]]; then
                size=${keys#@}
                tmux_in "$name" resize-window -t main -x "${size%x*}" -y "${size#*x}"
                continue
            fi
            [ -z "$keys" ] || tmux_in "$name" send-keys -t main -l "$keys"
            tmux_in "$name" send-keys -t main Enter
        done
    fi
    previous=$screen
    if ! screen=$(settled_direct_screen "$previous"); then
        fail "step $step ('$keys'): the direct run showed no new screen"
        break
    fi
    if [ $step -eq 1 ] && ! grep -qF "Назначения кнопок 'h'?" <<<"$screen"; then
        fail "the first screen is not the intro:"$'\n'"$screen"
        break
    fi
    if ! wait_until 10 remote_shows "$screen"; then
        fail "step $step ('$keys'): the screen over ssh differs from the direct run"
        diff <(echo "$screen") <(pane_screen remote) || true
        break
    fi
done

# Both end with status 0 and leave the last screen as it is.
for name in direct remote; do
    if wait_until 10 test -e "$work/$name.status"; then
        [ "$(cat "$work/$name.status")" = 0 ] || fail "the $name run ended with status $(cat "$work/$name.status")"
    else
        fail "the $name run did not end after the last answer"
    fi
done
[ "$(pane_screen remote)" = "$(pane_screen direct)" ] || fail "the last screens differ"
wait_until 5 no_account_process || fail "processes left on the server: $(own_processes)"

# The key login with PAM off, where sshd checks the account itself: the
# account has no password ("*"), which must not count as a locked one.
restart_sshd_with_pam no
code=0
printf '%s' "$pass_input" | timeout 30 ssh -F "$work/ssh_config" -T target \
    >"$work/plain.out" 2>"$work/plain.err" || code=$?
[ $code -eq 0 ] && cmp -s "$work/plain.out" "$golden" ||
    fail "without PAM, ssh -T did not give the plain transcript (status $code): $(cat "$work/plain.err")"

[ $status -ne 0 ] || echo "the pass over ssh -tt showed the direct run's $step screens; ssh -T gave the plain transcript"
exit $status
