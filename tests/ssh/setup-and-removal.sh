#!/usr/bin/env bash
# psychotype-ssh-setup and psychotype-ssh-remove on a system tree of their
# own (--root), never on this host: what they install, what sshd makes of
# it for the account and for everyone else, the refusals, and a removal
# that leaves the tree as it was.
# Usage: setup-and-removal.sh <program>
source "$(dirname "$0")/common.sh"
cp "$1" "$work/psychotype"
[ -d /run/sshd ] || install -d -m 0755 /run/sshd

# A system tree of its own for psychotype-ssh-setup --root: the account
# files, Debian's stock sshd_config with the run's host key, its PAM file
# for sshd, the program.
make_fake_root() {
    local root=$work/root
    mkdir -p "$root/etc/ssh/sshd_config.d" "$root/etc/pam.d" "$root/etc/security/limits.d" \
        "$root/usr/local/lib" "$root/var/lib"
    echo 'root:x:0:0:root:/root:/bin/bash' >"$root/etc/passwd"
    echo 'root:x:0:' >"$root/etc/group"
    echo 'root:*:19000:0:99999:7:::' >"$root/etc/shadow"
    echo 'root:*::' >"$root/etc/gshadow"
    cp /etc/pam.d/sshd "$root/etc/pam.d/sshd"
    make_host_key
    { echo "HostKey $work/host_key"; cat /usr/share/openssh/sshd_config; } >"$root/etc/ssh/sshd_config"
    # The program where the drop-in and the shell expect it by default.
    install -D -m 0755 "$work/psychotype" "$root/usr/bin/psychotype"
}

make_fake_root
root=$work/root
setup=$recipe_dir/psychotype-ssh-setup
remove=$recipe_dir/psychotype-ssh-remove

# Every file of the tree with its mode, owner and checksum; the account
# files' backups and lock, which useradd leaves, are not part of the state.
tree_state() {
    (cd "$root" && find . \( -name '*-' -o -name '.pwd.lock' \) -prune -o -printf '%p %m %u\n' | sort)
    (cd "$root" && find . -type f ! -name '*-' ! -name '.pwd.lock' -exec md5sum {} + | sort -k2)
}

# sshd's settings for a connection of the given user, from the tree's config.
effective() {
    sed "s|^Include /etc/ssh/|Include $root/etc/ssh/|" "$root/etc/ssh/sshd_config" >"$work/effective_config"
    /usr/sbin/sshd -T -f "$work/effective_config" -C "user=$1,host=client.example,addr=192.0.2.1"
}

# Each "keyword value" of the table must be in the settings.
expect_settings() {
    local who=$1 settings=$2 line
    while read -r line; do
        [ -z "$line" ] || grep -qxF "$line" <<<"$settings" || fail "$who: expected '$line', got '$(grep "^${line%% *} " <<<"$settings")'"
    done
}

before=$(tree_state)
# The forced command ends a run after 10 minutes without a key and an hour
# in all, where the program has those limits.
limits=
! "$work/psychotype" --idle-limit 10 --time-limit 60 --version >/dev/null 2>&1 ||
    limits=" --idle-limit 10 --time-limit 60"
key='ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIBx4Y2N5aGZ0ZXN0a2V5a2V5a2V5a2V5a2V5a2V5 visitor'
echo "$key" >"$work/keys"

# --- --dry-run changes nothing, and says what it would do ---------------------
"$setup" --root "$root" --authorized-keys "$work/keys" --dry-run >"$work/dry.out" 2>&1 ||
    fail "--dry-run failed: $(cat "$work/dry.out")"
[ "$(tree_state)" = "$before" ] || fail "--dry-run changed the tree"
for action in "write $root/etc/ssh/sshd_config.d/10-psychotype.conf" \
    "write $root/usr/local/lib/psychotype/psychotype-ssh-shell" "useradd --root $root" \
    "usermod --root $root --expiredate 1 --password *" "sshd -t"; do
    grep -qF -- "+ $action" "$work/dry.out" || fail "--dry-run does not say '+ $action'"
done
grep -qE -- "^\+ install .* $root/usr/local/lib/psychotype/psychotype-ssh-remove\$" "$work/dry.out" ||
    fail "--dry-run does not say it installs the removal beside the shell"

# --- keys only ---------------------------------------------------------------
"$setup" --root "$root" --authorized-keys "$work/keys" >"$work/setup.out" 2>&1 ||
    fail "the set-up failed: $(cat "$work/setup.out")"
shell=/usr/local/lib/psychotype/psychotype-ssh-shell
for name in psychotype psychotype-en; do
    [ "$(grep "^$name:" "$root/etc/passwd" | cut -d: -f6,7)" = "/var/lib/psychotype:$shell" ] ||
        fail "the account $name: $(grep "^$name:" "$root/etc/passwd")"
    # No password, and not expired.
    [ "$(grep "^$name:" "$root/etc/shadow" | cut -d: -f2,8)" = '*:' ] ||
        fail "keys only: $name's shadow entry: $(grep "^$name:" "$root/etc/shadow")"
done
[ "$(stat -c '%a %U' "$root$shell")" = "755 root" ] || fail "the login shell: $(stat -c '%a %U' "$root$shell")"
[ "$(grep -cxF -e "psychotype-en) /usr/bin/psychotype --lang en$limits ;;" \
    -e "*) /usr/bin/psychotype --lang ru$limits ;;" "$root$shell")" = 2 ] ||
    fail "the login shell runs: $(grep -v '^#' "$root$shell")"
grep -qx 'program=/usr/bin/psychotype' "$root$shell" || fail "the login shell checks for no program"
# The way back, beside the shell, for when the package and its copy are gone.
lib=$root/usr/local/lib/psychotype
[ "$(stat -c '%a %U' "$lib/psychotype-ssh-remove" "$lib/psychotype-ssh-common")" = $'755 root\n644 root' ] &&
    cmp -s "$lib/psychotype-ssh-remove" "$remove" && cmp -s "$lib/psychotype-ssh-common" "$recipe_dir/psychotype-ssh-common" ||
    fail "the removal was not installed beside the shell: $(ls -l "$lib")"
[ "$(stat -c '%a %U' "$root/var/lib/psychotype" "$root/var/lib/psychotype/.ssh")" = $'755 root\n755 root' ] ||
    fail "the home is not root's own"
[ "$(cat "$root/var/lib/psychotype/.ssh/authorized_keys")" = "restrict,pty $key" ] ||
    fail "the keys were not installed restricted: $(cat "$root/var/lib/psychotype/.ssh/authorized_keys")"
printf '%s\n' "# psychotype-ssh-setup: what the test's accounts may hold." \
    "psychotype hard nproc 300" "psychotype hard cpu 5" "psychotype hard as 524288" \
    "psychotype-en hard nproc 300" "psychotype-en hard cpu 5" "psychotype-en hard as 524288" >"$work/expected-limits"
cmp -s "$work/expected-limits" "$root/etc/security/limits.d/psychotype.conf" ||
    fail "the limits: $(cat "$root/etc/security/limits.d/psychotype.conf")"

account_settings="forcecommand exec /usr/bin/psychotype --lang ru$limits"
account_settings+='
banner /usr/local/lib/psychotype/banner
permittty yes
disableforwarding yes
allowtcpforwarding no
allowstreamlocalforwarding no
x11forwarding no
allowagentforwarding no
permittunnel no
permituserenvironment no
permituserrc no
maxsessions 1
unusedconnectiontimeout 60
clientaliveinterval 10
clientalivecountmax 2
loglevel VERBOSE'
keys_settings='authenticationmethods publickey
pubkeyauthentication yes
passwordauthentication no
kbdinteractiveauthentication no
permitemptypasswords no'
expect_settings "keys only, the Russian account" "$(effective psychotype)" <<<"$account_settings"$'\n'"$keys_settings"
expect_settings "keys only, the English account" "$(effective psychotype-en)" \
    <<<"${account_settings/--lang ru/--lang en}"$'\n'"$keys_settings"
# Everyone else keeps Debian's stock settings.
other_settings='forcecommand none
banner none
x11forwarding yes
allowtcpforwarding yes
maxsessions 10
loglevel INFO
authenticationmethods any
passwordauthentication yes
permitemptypasswords no'
expect_settings "keys only, another account" "$(effective someone)" <<<"$other_settings"
expect_settings "keys only, a name that begins like the accounts'" "$(effective psychotype-de)" <<<"$other_settings"

# A key line that brings options of its own is refused, and nothing changes.
installed=$(tree_state)
for line in "command=\"/bin/sh\" $key" "port-forwarding $key" "restrict,pty,port-forwarding $key"; do
    echo "$line" >"$work/bad-keys"
    if "$setup" --root "$root" --authorized-keys "$work/bad-keys" >"$work/setup.out" 2>&1; then
        fail "the set-up took the key line: $line"
    fi
    [ "$(tree_state)" = "$installed" ] || fail "a refused key line changed the tree: $line"
done

# --- run again as an open guest -------------------------------------------------
"$setup" --root "$root" --guest >"$work/setup.out" 2>&1 || fail "the guest set-up failed: $(cat "$work/setup.out")"
[ "$(grep '^psychotype:' "$root/etc/shadow" | cut -d: -f2)" = '*' ] || fail "guest: the password is not locked"
[ ! -s "$root/var/lib/psychotype/.ssh/authorized_keys" ] || fail "guest: the keys stayed"
guest_settings='authenticationmethods keyboard-interactive
kbdinteractiveauthentication yes
pubkeyauthentication no
passwordauthentication no
permitemptypasswords no'
guest_account_settings=${account_settings/loglevel VERBOSE/loglevel INFO}
expect_settings "guest, the Russian account" "$(effective psychotype)" <<<"$guest_account_settings"$'\n'"$guest_settings"
expect_settings "guest, the English account" "$(effective psychotype-en)" \
    <<<"${guest_account_settings/--lang ru/--lang en}"$'\n'"$guest_settings"
expect_settings "guest, another account" "$(effective someone)" <<<"$other_settings"
# sshd's PAM stack begins with the rule for the two accounts, the rest as it was.
guest_rule="auth sufficient pam_succeed_if.so quiet user in psychotype:psychotype-en"
[ "$(sed -n 2p "$root/etc/pam.d/sshd")" = "$guest_rule" ] &&
    [ "$(sed 1,2d "$root/etc/pam.d/sshd")" = "$(cat /etc/pam.d/sshd)" ] ||
    fail "guest: sshd's PAM file: $(head -3 "$root/etc/pam.d/sshd")"

# --- refusals -------------------------------------------------------------------
# A configuration sshd refuses on a second run: the drop-in stays as it
# was, and the accounts that were there stay, locked, until a set-up works.
installed=$(cat "$root/etc/ssh/sshd_config.d/10-psychotype.conf")
echo "NoSuchKeyword yes" >"$root/etc/ssh/sshd_config.d/20-broken.conf"
if "$setup" --root "$root" >"$work/setup.out" 2>&1; then fail "the set-up accepted a configuration sshd refuses"; fi
[ "$(cat "$root/etc/ssh/sshd_config.d/10-psychotype.conf")" = "$installed" ] ||
    fail "a refused set-up did not put the drop-in back"
[ "$(grep '^psychotype:' "$root/etc/shadow" | cut -d: -f8)" = 1 ] || fail "a refused second set-up left the account open"
! grep -qxF "$guest_rule" "$root/etc/pam.d/sshd" || fail "a refused second set-up left the guest rule"
rm "$root/etc/ssh/sshd_config.d/20-broken.conf"

# An account of that name that the set-up did not make is never taken over.
echo 'someone:x:1000:1000::/home/someone:/bin/bash' >>"$root/etc/passwd"
for script in "$setup" "$remove"; do
    if "$script" --root "$root" --user someone >"$work/refused.out" 2>&1; then
        fail "${script##*/} took over an account it did not make"
    fi
    grep -q 'someone:x:1000:1000::/home/someone:/bin/bash' "$root/etc/passwd" || fail "${script##*/} changed someone's account"
done
sed -i '/^someone:/d' "$root/etc/passwd"

# --- removal ----------------------------------------------------------------------
"$remove" --root "$root" --dry-run >"$work/remove.out" 2>&1 || fail "remove --dry-run failed: $(cat "$work/remove.out")"
[ -e "$root/etc/ssh/sshd_config.d/10-psychotype.conf" ] || fail "remove --dry-run removed the drop-in"
# By the copy the set-up left beside the shell, as after the package's
# removal: it takes itself away with the rest.
"$lib/psychotype-ssh-remove" --root "$root" >"$work/remove.out" 2>&1 || fail "the removal failed: $(cat "$work/remove.out")"
if [ "$(tree_state)" != "$before" ]; then
    fail "the removal did not leave the tree as it was:"
    diff <(echo "$before") <(tree_state) || true
fi

# --- a first set-up that sshd -t refuses leaves nothing ----------------------------
echo "NoSuchKeyword yes" >"$root/etc/ssh/sshd_config.d/20-broken.conf"
broken=$(tree_state)
if "$setup" --root "$root" --guest >"$work/setup.out" 2>&1; then fail "the first set-up accepted a configuration sshd refuses"; fi
if [ "$(tree_state)" != "$broken" ]; then
    fail "a first set-up that sshd refused left something behind:"
    diff <(echo "$broken") <(tree_state) || true
fi
rm "$root/etc/ssh/sshd_config.d/20-broken.conf"

# --- a set-up that fails or is interrupted at any step leaves nothing --------------
# Each command that changes the tree or checks it fails in turn (the Nth
# call of any of them), or is interrupted there, until the set-up gets
# through with no failure.
mkdir -p "$work/shims"
for tool in install useradd usermod sshd mv; do
    real=$(PATH=/usr/sbin:/usr/bin:/sbin:/bin command -v "$tool")
    {
        echo '#!/bin/bash'
        echo "calls=\$((\$(cat '$work/calls') + 1))"
        echo "echo \$calls >'$work/calls'"
        echo "if [ \$calls -eq \$(cat '$work/fail-at') ]; then"
        echo "    echo '$tool: failing as the test asks' >&2"
        # Interrupted: a TERM (a shutdown, a kill) reaches the set-up's whole
        # process group.
        echo "    [ ! -e '$work/interrupt' ] || kill -TERM 0"
        echo "    exit 1"
        echo "fi"
        echo "exec '$real' \"\$@\""
    } >"$work/shims/$tool"
    chmod 755 "$work/shims/$tool"
done
for mode in --guest --authorized-keys interrupted; do
    mode_args=("$mode")
    [ "$mode" = --authorized-keys ] && mode_args+=("$work/keys")
    rm -f "$work/interrupt"
    [ "$mode" != interrupted ] || { touch "$work/interrupt"; mode_args=(--guest); }
    fail_at=1
    while [ $fail_at -lt 100 ]; do
        echo 0 >"$work/calls"
        echo $fail_at >"$work/fail-at"
        if PATH=$work/shims:$PATH setsid --wait "$setup" --root "$root" "${mode_args[@]}" >"$work/setup.out" 2>&1; then
            [ "$(cat "$work/calls")" -lt $fail_at ] || fail "$mode: the set-up went on through its failed step $fail_at"
            break
        fi
        if [ "$(tree_state)" != "$before" ]; then
            fail "$mode: a set-up failing at step $fail_at left something behind:"
            diff <(echo "$before") <(tree_state) || true
            break
        fi
        fail_at=$((fail_at + 1))
    done
    [ $fail_at -gt 5 ] && [ $fail_at -lt 100 ] || fail "$mode: the set-up failed at every step or at none ($fail_at)"
    echo "$mode: the set-up stopped at each of its $((fail_at - 1)) steps left the tree as it was"
    "$remove" --root "$root" >"$work/remove.out" 2>&1 || fail "the removal failed: $(cat "$work/remove.out")"
done

[ $status -ne 0 ] || echo "set-up, keys and guest, refusals and removal behaved on a tree of their own"
exit $status
