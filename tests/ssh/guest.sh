#!/usr/bin/env bash
# The open guest accounts: a client without any key gets in without a
# password (keyboard-interactive through sshd's PAM stack) and takes the
# test in the account's edition, and that gives nobody a shell and nothing
# to any other service: the password stays locked, so su, login and the
# rest refuse the accounts, and with PAM off sshd refuses them too.
# Usage: guest.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
command -v pamtester >/dev/null || skip "pamtester is not installed (apt-get install pamtester)"
program=$1
start_sshd "$program" --guest

# account|a command asked for|answers|transcript
while IFS='|' read -r name command answers transcript; do
    code=0
    # shellcheck disable=SC2086 # the command is ssh's words
    printf "$answers" | timeout 30 ssh -F "$work/ssh_config" -T -l "$name" target $command \
        >"$work/guest.out" 2>"$work/guest.err" || code=$?
    what="guest $name, ${command:-a login}"
    [ $code -eq 0 ] || fail "$what: status $code: $(cat "$work/guest.err")"
    cmp -s "$work/guest.out" "$2/$transcript" ||
        { fail "$what: not $transcript"; diff "$2/$transcript" "$work/guest.out" | head -10 || true; }
done <<EOF2
${accounts[0]}||\n1\n4\n5\n8\n\ny\n|complete_pass.txt
${accounts[0]}|/bin/sh -c 'echo reached'|\n1\n4\n5\n8\n\ny\n|complete_pass.txt
${accounts[1]}||\n1\n4\n6\n8\n\ny\n|en/hamlet.txt
EOF2
[ "$(grep -c "Accepted keyboard-interactive/pam for ${accounts[0]} from" "$work/sshd.log")" -eq 2 ] ||
    fail "the guest did not get in through PAM: $(grep -i "$account" "$work/sshd.log" | tail -3)"

# The password is locked; only this sshd's PAM service lets the accounts
# in. login's stack, which has no exception for root, refuses them
# (pamtester gives an empty password), and so does su for an ordinary user.
for name in "${accounts[@]}"; do
    [ "$(getent shadow "$name" | cut -d: -f2)" = '*' ] || fail "$name has a password: $(getent shadow "$name")"
    for service in "$pam_service" login; do
        code=0
        echo | timeout 10 pamtester "$service" "$name" authenticate >"$work/pam.out" 2>&1 || code=$?
        if [ "$service" = "$pam_service" ]; then
            [ $code -eq 0 ] || fail "PAM service $service refused $name: $(cat "$work/pam.out")"
        else
            [ $code -ne 0 ] || fail "PAM service $service let $name in without a password"
        fi
    done
done
# An ordinary user's su to the guest: refused.
code=0
echo | timeout 10 setpriv --reuid=65534 --regid=65534 --clear-groups su "$account" -c 'echo reached' \
    >"$work/su.out" 2>&1 || code=$?
[ $code -ne 0 ] && ! grep -q '^reached' "$work/su.out" || fail "su from nobody to the guest worked: $(cat "$work/su.out")"
# su from root passes a command to the login shell, which runs the test.
timeout 20 su "$account" -c 'echo reached' </dev/null >"$work/su.out" 2>&1 || true
! grep -q '^reached' "$work/su.out" || fail "su to the guest ran a command"
grep -qF "'h'?" "$work/su.out" || fail "su to the guest did not start the test: $(head -c 300 "$work/su.out")"

# Without PAM, sshd itself refuses an account with a locked password.
restart_sshd_with_pam no
code=0
printf '\n' | timeout 20 ssh -F "$work/ssh_config" -T target >"$work/guest.out" 2>&1 || code=$?
[ $code -eq 255 ] || fail "UsePAM no: the guest was not refused (status $code): $(head -c 300 "$work/guest.out")"

[ $status -ne 0 ] || echo "the guests got the test without a password, and nothing else"
exit $status
