#!/usr/bin/env bash
# psychotype-ssh-setup and psychotype-ssh-remove on a system tree of their
# own (--root), never on this host: what they install, what sshd makes of
# it for the account and for everyone else, the refusals, and a removal
# that leaves the tree as it was.
# Usage: setup-and-removal.sh <program>
source "$(dirname "$0")/common.sh"
cp "$1" "$work/psychotype"
[ -d /run/sshd ] || install -d -m 0755 /run/sshd
make_fake_root
root=$work/root
setup=$recipe_dir/psychotype-ssh-setup
remove=$recipe_dir/psychotype-ssh-remove
# The program where the drop-in and the shell expect it by default.
install -D -m 0755 "$work/psychotype" "$root/usr/bin/psychotype"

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

# --- --dry-run changes nothing, and says what it would do ---------------------
echo 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIBx4Y2N5aGZ0ZXN0a2V5a2V5a2V5a2V5a2V5a2V5 visitor' >"$work/keys"
"$setup" --root "$root" --authorized-keys "$work/keys" --dry-run >"$work/dry.out" 2>&1 ||
    fail "--dry-run failed: $(cat "$work/dry.out")"
[ "$(tree_state)" = "$before" ] || fail "--dry-run changed the tree"
for action in "write $root/etc/ssh/sshd_config.d/10-psychotype.conf" \
    "write $root/usr/local/lib/psychotype/psychotype-ssh-shell" "useradd --root $root" \
    "usermod --root $root --password *" "/usr/sbin/sshd -t"; do
    grep -qF -- "+ $action" "$work/dry.out" || fail "--dry-run does not say '+ $action'"
done

# --- keys only ---------------------------------------------------------------
"$setup" --root "$root" --authorized-keys "$work/keys" >"$work/setup.out" 2>&1 ||
    fail "the set-up failed: $(cat "$work/setup.out")"
shell=/usr/local/lib/psychotype/psychotype-ssh-shell
[ "$(grep '^psychotype:' "$root/etc/passwd" | cut -d: -f6,7)" = "/var/lib/psychotype:$shell" ] ||
    fail "the account: $(grep '^psychotype:' "$root/etc/passwd")"
[ "$(grep '^psychotype:' "$root/etc/shadow" | cut -d: -f2)" = '*' ] || fail "keys only: the password field is not '*'"
[ "$(stat -c '%a %U' "$root$shell")" = "755 root" ] || fail "the login shell: $(stat -c '%a %U' "$root$shell")"
[ "$(grep -v '^#' "$root$shell")" = "exec /usr/bin/psychotype" ] || fail "the login shell runs: $(grep -v '^#' "$root$shell")"
[ "$(stat -c '%a %U' "$root/var/lib/psychotype" "$root/var/lib/psychotype/.ssh")" = $'755 root\n755 root' ] ||
    fail "the home is not root's own"
cmp -s "$work/keys" "$root/var/lib/psychotype/.ssh/authorized_keys" || fail "the keys were not installed"

expect_settings "keys only, the account" "$(effective psychotype)" <<'EOF'
forcecommand exec /usr/bin/psychotype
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
authenticationmethods publickey
passwordauthentication no
kbdinteractiveauthentication no
permitemptypasswords no
EOF
# Everyone else keeps Debian's stock settings.
expect_settings "keys only, another account" "$(effective someone)" <<'EOF'
forcecommand none
x11forwarding yes
allowtcpforwarding yes
maxsessions 10
authenticationmethods any
passwordauthentication yes
permitemptypasswords no
EOF

# --- run again as an open guest -------------------------------------------------
"$setup" --root "$root" --guest >"$work/setup.out" 2>&1 || fail "the guest set-up failed: $(cat "$work/setup.out")"
[ -z "$(grep '^psychotype:' "$root/etc/shadow" | cut -d: -f2)" ] || fail "guest: the password is not empty"
expect_settings "guest, the account" "$(effective psychotype)" <<'EOF'
forcecommand exec /usr/bin/psychotype
disableforwarding yes
maxsessions 1
authenticationmethods any
passwordauthentication yes
permitemptypasswords yes
EOF
expect_settings "guest, another account" "$(effective someone)" <<'EOF'
permitemptypasswords no
EOF

# --- refusals -------------------------------------------------------------------
# A configuration sshd refuses: the drop-in stays as it was before.
installed=$(cat "$root/etc/ssh/sshd_config.d/10-psychotype.conf")
echo "NoSuchKeyword yes" >"$root/etc/ssh/sshd_config.d/20-broken.conf"
if "$setup" --root "$root" >"$work/setup.out" 2>&1; then fail "the set-up accepted a configuration sshd refuses"; fi
[ "$(cat "$root/etc/ssh/sshd_config.d/10-psychotype.conf")" = "$installed" ] ||
    fail "a refused set-up did not put the drop-in back"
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
"$remove" --root "$root" >"$work/remove.out" 2>&1 || fail "the removal failed: $(cat "$work/remove.out")"
if [ "$(tree_state)" != "$before" ]; then
    fail "the removal did not leave the tree as it was:"
    diff <(echo "$before") <(tree_state) || true
fi

[ $status -ne 0 ] || echo "set-up, keys and guest, refusals and removal behaved on a tree of their own"
exit $status
