#!/usr/bin/env bash
# The open guest account: a client without any key gets in with the empty
# password and takes the test, and the empty password gives nobody a
# shell: neither a requested command over ssh nor su on the host.
# Usage: guest.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
program=$1
golden=$2/complete_pass.txt
start_sshd "$program" --guest
choose_pass_input "$program" "$golden"

# Without PAM sshd checks the empty password itself; with PAM, as on a
# stock Debian host, pam_unix does.
for pam in no yes; do
    [ $pam = no ] || restart_sshd_with_pam
    for command in "" "/bin/sh -c 'echo reached'"; do
        code=0
        # shellcheck disable=SC2086 # the command is ssh's words
        printf '%s' "$pass_input" | timeout 30 ssh -F "$work/ssh_config" -T target $command \
            >"$work/guest.out" 2>"$work/guest.err" || code=$?
        what="UsePAM $pam, guest ${command:-login}"
        [ $code -eq 0 ] || fail "$what: status $code: $(cat "$work/guest.err")"
        cmp -s "$work/guest.out" "$golden" ||
            { fail "$what: not the plain transcript"; diff "$golden" "$work/guest.out" | head -10; }
    done
    [ "$(grep -c "Accepted none for $account" "$work/sshd.log")" -eq $([ $pam = no ] && echo 2 || echo 4) ] ||
        fail "UsePAM $pam: the guest did not get in without a password: $(grep -i "$account" "$work/sshd.log" | tail -3)"
done

# su from root passes a command to the login shell, which runs the test.
code=0
timeout 20 su "$account" -c 'echo reached' </dev/null >"$work/su.out" 2>&1 || code=$?
! grep -q '^reached' "$work/su.out" || fail "su to the guest ran a command"
grep -qF "'h'?" "$work/su.out" || fail "su to the guest did not start the test: $(head -c 300 "$work/su.out")"

[ $status -ne 0 ] || echo "the guest got the test without a password, and nothing else"
exit $status
