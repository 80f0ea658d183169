# A private sshd on 127.0.0.1 with the recipe in contrib/ssh, a throwaway
# account to log in as and a client set up for it (sourced by the SSH tests).
#
# The sshd is /usr/sbin/sshd from openssh-server with a configuration of its
# own (Debian's stock sshd_config with the recipe's drop-in included, as the
# set-up script installs it), a host key made for the run and a free port on
# loopback; the system's sshd and /etc/ssh are never touched (only sshd's
# empty /run/sshd is made when missing, as its service would). The account
# is a system account made with useradd, its login shell the recipe's
# shell wrapper. Everything is undone on exit by the trap, on every path.
#
# Usage: source common.sh; then start_sshd <program> [--guest]

set -euo pipefail

ssh_tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
recipe_dir=$(cd "$ssh_tests_dir/../../contrib/ssh" && pwd)

# The program run directly and the tools that read its screens speak UTF-8
# and show the Russian edition, whatever locale the caller has.
export LC_ALL=C.UTF-8
unset LANGUAGE

# 77: ctest counts the test as skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# A user who may use sudo without a password (make test on a developer's
# machine) runs the test as root through it.
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n -- "$0" "$@"
    fi
    skip "needs root (or sudo without a password) to create a throwaway account for sshd to log in to"
fi
for tool in /usr/sbin/sshd ssh ssh-keygen useradd userdel pgrep ss timeout tmux; do
    command -v "$tool" >/dev/null ||
        skip "$tool is not installed (apt-get install openssh-server openssh-client procps iproute2 passwd tmux)"
done
[ -r /usr/share/openssh/sshd_config ] || skip "openssh-server's stock sshd_config is missing"

work=$(mktemp -d /tmp/psychotype-ssh-XXXXXX)
# The account reads its authorized_keys and runs the program from here.
chmod 755 "$work"
account=
sshd_pid=
tmux_servers=()

# Polls a command every 50 ms until it succeeds, at most the given seconds.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while [ $tries -gt 0 ]; do
        if "$@"; then return 0; fi
        sleep 0.05
        tries=$((tries - 1))
    done
    return 1
}

account_processes() {
    [ -n "$account" ] && pgrep -u "$account" || true
}

no_account_process() {
    [ -z "$(account_processes)" ]
}

cleanup() {
    local server pid
    for server in "${tmux_servers[@]}"; do
        env -u TMUX timeout 10 tmux -S "$server" kill-server 2>/dev/null || true
    done
    if [ -n "$sshd_pid" ]; then
        kill "$sshd_pid" 2>/dev/null || true
        wait "$sshd_pid" 2>/dev/null || true
    fi
    if [ -n "$account" ]; then
        # Only the throwaway account's own processes, one by one.
        for pid in $(account_processes); do kill -KILL "$pid" 2>/dev/null || true; done
        wait_until 5 no_account_process || true
        retry_account_change userdel "$account" || echo "WARNING: could not remove the account $account"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# useradd and userdel refuse while another one holds the lock on
# /etc/passwd (tests run in parallel): a few more tries.
retry_account_change() {
    local tries=40
    while [ $tries -gt 0 ]; do
        if "$@" 2>"$work/account.err"; then return 0; fi
        grep -qi 'lock' "$work/account.err" || { cat "$work/account.err"; return 1; }
        sleep 0.1
        tries=$((tries - 1))
    done
    cat "$work/account.err"
    return 1
}

# A system tree of its own for psychotype-ssh-setup --root: the account
# files, Debian's stock sshd_config with the run's host key, the program.
make_fake_root() {
    local root=$work/root
    mkdir -p "$root/etc/ssh/sshd_config.d" "$root/usr/local/lib" "$root/var/lib"
    echo 'root:x:0:0:root:/root:/bin/bash' >"$root/etc/passwd"
    echo 'root:x:0:' >"$root/etc/group"
    echo 'root:*:19000:0:99999:7:::' >"$root/etc/shadow"
    echo 'root:*::' >"$root/etc/gshadow"
    [ -e "$work/host_key" ] || ssh-keygen -q -t ed25519 -N '' -C psychotype-test-host -f "$work/host_key"
    { echo "HostKey $work/host_key"; cat /usr/share/openssh/sshd_config; } >"$root/etc/ssh/sshd_config"
    install -D -m 0755 "$work/psychotype" "$root$work/psychotype"
}

# Makes the account, the keys, the configuration and starts sshd.
start_sshd() {
    local program=$1 guest=false
    [ "${2:-}" = --guest ] && guest=true
    # A caller may give the account another login shell (the figures
    # script's, which counts the program's CPU time).
    local login_shell=${login_shell_override:-}
    cp "$program" "$work/psychotype"
    chmod 755 "$work/psychotype"
    local name=psyt$$
    mkdir -p "$work/sshd_config.d"
    # sshd's privilege separation needs its empty directory, which the
    # service would make; it is left in place for that service.
    [ -d /run/sshd ] || install -d -m 0755 /run/sshd

    # The login shell and the drop-in exactly as the set-up script
    # installs them, taken from a tree of their own.
    make_fake_root
    local setup_args=(--root "$work/root" --user "$name" --program "$work/psychotype")
    $guest && setup_args+=(--guest)
    "$recipe_dir/psychotype-ssh-setup" "${setup_args[@]}" >"$work/setup.log" 2>&1 ||
        { cat "$work/setup.log"; echo "FAIL: psychotype-ssh-setup failed"; exit 1; }
    cp "$work/root/etc/ssh/sshd_config.d/10-psychotype.conf" "$work/sshd_config.d/"
    shell=${login_shell:-$work/root/usr/local/lib/psychotype/psychotype-ssh-shell}

    mkdir -p "$work/home/.ssh"
    retry_account_change useradd --system --user-group --no-create-home \
        --home-dir "$work/home" --shell "$shell" "$name" || skip "useradd failed"
    account=$name
    if $guest; then
        retry_account_change passwd --quiet --delete "$account"
    else
        retry_account_change usermod --password '*' "$account"
    fi

    ssh-keygen -q -t ed25519 -N '' -C psychotype-test-client -f "$work/client_key"
    $guest || cp "$work/client_key.pub" "$work/home/.ssh/authorized_keys"
    chmod 644 "$work/home/.ssh/authorized_keys" 2>/dev/null || true

    local tries=10
    while [ $tries -gt 0 ]; do
        port=$((20000 + RANDOM % 40000))
        if ! ss -ltnH "sport = :$port" | grep -q .; then
            write_sshd_config
            ${sshd_launcher:-} /usr/sbin/sshd -D -e -f "$work/sshd_config" 2>>"$work/sshd.log" &
            sshd_pid=$!
            if wait_until 10 server_greets; then break; fi
            kill "$sshd_pid" 2>/dev/null || true
            wait "$sshd_pid" 2>/dev/null || true
            sshd_pid=
        fi
        tries=$((tries - 1))
    done
    [ -n "$sshd_pid" ] || { cat "$work/sshd.log"; skip "sshd did not start on a free port"; }
    write_client_config "$guest"
}

# Debian's stock sshd_config, its drop-ins from the test's directory, on
# loopback only. UsePAM is off: the test's account is not in PAM's way, and
# the checks sshd then makes itself (a locked account, an empty password)
# are the stricter ones.
write_sshd_config() {
    {
        # Settings of a caller's own (the figures script raises MaxStartups).
        [ -z "${extra_sshd_config:-}" ] || echo "$extra_sshd_config"
        echo "Port $port"
        echo "ListenAddress 127.0.0.1"
        echo "HostKey $work/host_key"
        echo "PidFile $work/sshd.pid"
        echo "LogLevel VERBOSE"
        sed -e "s|^Include /etc/ssh/sshd_config.d/|Include $work/sshd_config.d/|" \
            -e 's/^UsePAM yes$/UsePAM no/' /usr/share/openssh/sshd_config
    } >"$work/sshd_config"
    grep -q "^Include $work/sshd_config.d/" "$work/sshd_config" ||
        { echo "FAIL: the stock sshd_config has no Include line to point at the drop-in"; exit 1; }
}

# Starts sshd again with PAM on, as Debian's stock configuration has it
# (PAM's configuration is the host's /etc/pam.d/sshd).
restart_sshd_with_pam() {
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
    sshd_pid=
    sed -i 's/^UsePAM no$/UsePAM yes/' "$work/sshd_config"
    /usr/sbin/sshd -D -e -f "$work/sshd_config" 2>>"$work/sshd.log" &
    sshd_pid=$!
    wait_until 10 server_greets || { cat "$work/sshd.log"; echo "FAIL: sshd with PAM did not start"; exit 1; }
}

server_greets() {
    timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port && head -c 8 <&3" 2>/dev/null |
        grep -q '^SSH-2.0-'
}

# The client: this key and this server only, nothing from ~/.ssh or
# /etc/ssh, no agent, no multiplexing unless asked.
write_client_config() {
    local guest=$1
    echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" >"$work/known_hosts"
    {
        echo "Host target"
        echo "  HostName 127.0.0.1"
        echo "  Port $port"
        echo "  User $account"
        echo "  UserKnownHostsFile $work/known_hosts"
        echo "  GlobalKnownHostsFile /dev/null"
        echo "  StrictHostKeyChecking yes"
        echo "  BatchMode yes"
        echo "  ConnectTimeout 5"
        echo "  ControlMaster no"
        echo "  ControlPath none"
        echo "  IdentitiesOnly yes"
        if $guest; then
            echo "  PubkeyAuthentication no"
            echo "  IdentityFile none"
        else
            echo "  IdentityFile $work/client_key"
        fi
    } >"$work/ssh_config"
    unset SSH_AUTH_SOCK DISPLAY
}

# ssh to the private server with the test's client configuration.
ssh_to_target() {
    ssh -F "$work/ssh_config" "$@"
}

# A pane of a private tmux server of the given name, 80x25, running the
# command; when it ends its exit status is written to $work/<name>.status
# and the pane keeps the screen as it was.
start_pane() {
    local name=$1 command=$2
    tmux_servers+=("$work/tmux-$name")
    tmux_in "$name" new-session -d -s main -x 80 -y 25 \
        "$command; echo \$? > $work/$name.status.part; mv $work/$name.status.part $work/$name.status; exec sleep 300"
}

tmux_in() {
    local name=$1
    shift
    # The server's socket in the work folder, which goes at the end.
    env -u TMUX LC_ALL=C.UTF-8 timeout 10 tmux -u -S "$work/tmux-$name" -f /dev/null "$@"
}

# The pane's 25 rows (trailing blanks cut) and its cursor.
pane_screen() {
    tmux_in "$1" capture-pane -p -t main | sed 's/[[:space:]]*$//'
    tmux_in "$1" display-message -p -t main 'cursor #{cursor_x},#{cursor_y} #{cursor_flag}'
}

pane_shows() {
    pane_screen "$1" | grep -qF -- "$2"
}

# The pids of the program's processes running as the account.
program_processes() {
    [ -n "$account" ] && pgrep -u "$account" -f "^$work/psychotype" || true
}

has_program_process() {
    [ -n "$(program_processes)" ]
}

# The answers of a whole pass, as the golden transcript was made with: the
# one Enter on the result page (the documented pass), or one more at the
# last prompt, which only asks again.
# Sets pass_input.
choose_pass_input() {
    local program=$1 golden=$2 candidate
    for candidate in $'\n1\n4\n5\n8\n\ny\n' $'\n1\n4\n5\n8\n\n\ny\n'; do
        if printf '%s' "$candidate" | "$program" | cmp -s - "$golden"; then
            pass_input=$candidate
            return 0
        fi
    done
    echo "FAIL: no documented pass gives $golden when run directly" >&2
    exit 1
}
