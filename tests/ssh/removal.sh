#!/usr/bin/env bash
# The states the recipe passes through on a live sshd grant no more than
# the test: with the drop-in lost the keys' own restriction keeps -L and -D
# shut; without the program the visitor is told so in one line; a removal
# while a session is open stops with the accounts kept, locked and without
# keys, and the drop-in gone, and then a key gets in nowhere while the open
# session goes on to its end; the removal run again afterwards, by the copy
# the set-up left beside the shell, removes the accounts and that copy.
# Usage: removal.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
program=$1
golden=$2/complete_pass.txt
start_sshd "$program"
choose_pass_input "$program" "$golden"
dropin=$work/sshd_config.d/10-psychotype.conf

# A session waiting at the first prompt; its answers come later.
mkfifo "$work/answers"
ssh -F "$work/ssh_config" -T target <"$work/answers" >"$work/open.out" 2>"$work/open.err" &
open_session=$!
exec 3>"$work/answers"
trap 'exec 3>&-; kill "$open_session" 2>/dev/null || true; cleanup' EXIT
wait_until 10 grep -qF "'h'?" "$work/open.out" || fail "the open session did not start: $(cat "$work/open.err")"

# --- the drop-in lost, the accounts as they are ---------------------------------
mv "$dropin" "$work/dropin.saved"
reload_private_sshd
for forward in L D; do
    try_tunnel "$forward"
    [ "$tunnel_result" = refused ] || fail "without the drop-in, -$forward: $tunnel_result: $(cat "$work/forward-$forward.log")"
done
code=0
printf '%s' "$pass_input" | timeout 30 ssh -F "$work/ssh_config" -T target /bin/sh -c 'echo reached' \
    >"$work/command.out" 2>/dev/null || code=$?
cmp -s "$work/command.out" "$golden" || fail "without the drop-in, a command got more than the test (status $code)"
mv "$work/dropin.saved" "$dropin"
reload_private_sshd

# --- the program gone, the set-up in place (the package removed first) -------------
# The visitor gets one line that says so, and a status that is not 0.
mv "$work/psychotype" "$work/psychotype.gone"
code=0
timeout 30 ssh -F "$work/ssh_config" -T target </dev/null >"$work/gone.out" 2>"$work/gone.err" || code=$?
[ $code -eq 1 ] && [ ! -s "$work/gone.out" ] &&
    [ "$(tail -n 1 "$work/gone.err")" = "Тест на этом сервере не установлен. The test is not installed on this host." ] ||
    fail "without the program (status $code): $(cat "$work/gone.out" "$work/gone.err")"
mv "$work/psychotype.gone" "$work/psychotype"

# --- a removal while the session is open ------------------------------------------
starts=$(sshd_starts)
code=0
# shellcheck disable=SC2046 # the options are separate words
"$recipe_dir/psychotype-ssh-remove" $(recipe_options) >"$work/remove.out" 2>&1 || code=$?
[ $code -ne 0 ] && grep -q "still has sessions open" "$work/remove.out" ||
    fail "the removal with a session open did not stop (status $code): $(cat "$work/remove.out")"
wait_for_reload "$starts"
[ ! -e "$dropin" ] || fail "the removal kept the drop-in"
for name in "${accounts[@]}"; do
    [ "$(getent shadow "$name" | cut -d: -f2,8)" = '*:1' ] ||
        fail "$name is not locked: $(getent shadow "$name")"
done
[ ! -s "$work/home/.ssh/authorized_keys" ] || fail "the keys stayed: $(cat "$work/home/.ssh/authorized_keys")"
for forward in L D; do
    try_tunnel "$forward"
    [ "$tunnel_result" = "no login" ] || fail "after the stopped removal, -$forward: $tunnel_result"
done
code=0
printf '%s' "$pass_input" | timeout 30 ssh -F "$work/ssh_config" -T target >"$work/late.out" 2>&1 || code=$?
[ $code -eq 255 ] || fail "after the stopped removal a new login was not refused (status $code)"

# --- the open session goes on to its end ------------------------------------------
printf '%s' "$pass_input" >&3
exec 3>&-
code=0
wait "$open_session" || code=$?
[ $code -eq 0 ] && cmp -s "$work/open.out" "$golden" ||
    fail "the open session did not end with the plain transcript (status $code)"

# --- the removal again, no session left --------------------------------------------
# By the copy the set-up left beside the shell, which outlives the package.
wait_until 5 no_account_process || fail "processes left: $(own_processes)"
[ -x "$work/lib/psychotype-ssh-remove" ] || fail "the set-up left no removal beside the shell: $(ls "$work/lib")"
# shellcheck disable=SC2046 # the options are separate words
"$work/lib/psychotype-ssh-remove" $(recipe_options) >"$work/remove.out" 2>&1 ||
    fail "the removal after the session failed: $(cat "$work/remove.out")"
for name in "${accounts[@]}"; do
    ! getent passwd "$name" >/dev/null || fail "the removal left the account $name"
done
[ ! -e "$work/home" ] && [ ! -e "$work/lib" ] && [ ! -e "$work/limits.conf" ] ||
    fail "the removal left files: $(ls "$work")"

[ $status -ne 0 ] || echo "no state of the set-up on its way out granted a tunnel or a login"
exit $status
