# A private sshd on loopback with the recipe in contrib/ssh, the throwaway
# accounts to log in as (the two editions') and a client set up for them
# (sourced by the SSH tests).
#
# The sshd is /usr/sbin/sshd from openssh-server, run by a name of its own
# (which is its PAM service: /etc/pam.d/<account>-sshd, Debian's sshd stack
# with the run's limits file), with a configuration of its own (Debian's
# stock sshd_config including a drop-in directory of the run's), a host key
# made for the run and a free port; the system's sshd, /etc/ssh and
# /etc/pam.d/sshd are never touched (only sshd's empty /run/sshd is made
# when missing, as its service would). The accounts, their shell, banner,
# limits and drop-in are made by the recipe's own psychotype-ssh-setup with
# the options for a second sshd, and removed by psychotype-ssh-remove.
# Everything is undone on exit by the trap, on every path.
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
for tool in /usr/sbin/sshd ssh ssh-keygen useradd userdel ps ss timeout tmux python3; do
    command -v "$tool" >/dev/null ||
        skip "$tool is not installed (apt-get install openssh-server openssh-client procps iproute2 passwd tmux python3)"
done
[ -r /usr/share/openssh/sshd_config ] || skip "openssh-server's stock sshd_config is missing"

work=$(mktemp -d /tmp/psychotype-ssh-XXXXXX)
# The accounts read their authorized_keys and run the program from here.
chmod 755 "$work"
accounts=()
account_uids=()
account=
# What start_sshd gave the set-up.
setup_args=()
sshd_pid=
# The run's own daemons: its sshd reapers (and a balancer a test starts).
daemon_pids=()
tmux_servers=()
pam_service_file=
# Every process sshd starts for the run carries this in its environment
# (sshd sets it for the sessions): what ties a program to this run even
# where its parents have gone. sshd's own processes rewrite theirs, so they
# are found as the descendants of the sshd the run started.
run_token=psychotype-ssh-test-$$-$RANDOM$RANDOM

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

# "pid uid args" of every process this run's daemons started: their
# descendants, and every process with the run's mark and their
# descendants. Nothing else on the machine, whatever its user ID.
own_processes() {
    local marked
    marked=$(grep -lzx "PSYCHOTYPE_SSH_TEST_RUN=$run_token" /proc/[0-9]*/environ 2>/dev/null |
        cut -d/ -f3 | tr '\n' ' ' || true)
    [ ${#daemon_pids[@]} -gt 0 ] || [ -n "$marked" ] || return 0
    ps -e -o pid=,ppid=,ruid=,args= | awk -v daemons=" ${daemon_pids[*]} " -v marked="$marked" '
        { pid[NR] = $1; parent[$1] = $2; uid[$1] = $3; line[$1] = $0 }
        END {
            split(marked, m, " ")
            for (i in m) own[m[i]] = 1
            do {
                added = 0
                for (n = 1; n <= NR; n++) {
                    p = pid[n]
                    if (!(p in own) && (index(daemons, " " parent[p] " ") || parent[p] in own)) { own[p] = 1; added = 1 }
                }
            } while (added)
            for (p in own) if ((p in uid) && !index(daemons, " " p " ")) {
                rest = line[p]
                sub(/^ *[0-9]+ +[0-9]+ +[0-9]+ */, "", rest)
                print p, uid[p], rest
            }
        }'
}

# The pids of this run's processes that run as one of its accounts.
account_processes() {
    [ ${#account_uids[@]} -gt 0 ] || return 0
    own_processes | awk -v uids=" ${account_uids[*]} " 'index(uids, " " $2 " ") { print $1 }'
}

no_account_process() {
    [ -z "$(account_processes)" ]
}

# Ends every process this run's daemons started, then the daemons, and
# nothing else.
end_own_processes() {
    local pid pids rounds=40
    while [ $rounds -gt 0 ]; do
        pids=$(own_processes | cut -d' ' -f1)
        [ -n "$pids" ] || break
        for pid in $pids; do kill -KILL "$pid" 2>/dev/null || true; done
        sleep 0.05
        rounds=$((rounds - 1))
    done
    # A reaper left without children has ended by itself.
    for pid in "${daemon_pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    daemon_pids=()
    sshd_pid=
}

# The instance options the recipe's scripts get for this run's sshd.
recipe_options() {
    echo --user "${accounts[0]}" --sshd-config "$work/sshd_config" --sshd-pid "$work/sshd.pid" \
        --pam-service "$pam_service" --lib-dir "$work/lib" --home "$work/home" \
        --limits-file "$work/limits.conf"
}

cleanup() {
    local server name
    for server in "${tmux_servers[@]}"; do
        env -u TMUX timeout 10 tmux -S "$server" kill-server 2>/dev/null || true
    done
    end_own_processes
    if [ ${#accounts[@]} -gt 0 ]; then
        # shellcheck disable=SC2046 # the options are separate words
        "$recipe_dir/psychotype-ssh-remove" $(recipe_options) >"$work/remove.log" 2>&1 || true
        for name in "${accounts[@]}"; do
            # A process of the same user ID that this run did not start
            # keeps the script from removing the account: it goes anyway.
            ! getent passwd "$name" >/dev/null || retry_account_change userdel --force "$name" ||
                echo "WARNING: could not remove the account $name"
            ! getent group "$name" >/dev/null || retry_account_change groupdel "$name" || true
        done
    fi
    [ -z "$pam_service_file" ] || rm -f "$pam_service_file"
    release_id_claims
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

# Whether a user or group ID is free: no account, no group, no process.
id_is_free() {
    local id=$1
    ! getent passwd "$id" >/dev/null && ! getent group "$id" >/dev/null &&
        ! ps -e -o ruid=,euid=,suid=,fsuid=,rgid=,egid= | tr -s ' ' '\n' | grep -qx "$id"
}

# Tests run in parallel, and two of them may find the same IDs free before
# either has made its accounts: an ID is this run's only once it holds the
# ID's claim, a folder that mkdir makes for one caller alone. The claims go
# with the run.
id_claims=()
claim_id() {
    local claim=${TMPDIR:-/tmp}/psychotype-ssh-test-id-$1
    mkdir "$claim" 2>/dev/null || return 1
    id_claims+=("$claim")
}
release_id_claims() {
    local claim
    for claim in "${id_claims[@]}"; do rmdir "$claim" 2>/dev/null || true; done
    id_claims=()
}

# Chooses the two accounts' names and IDs (N and N+1), all checked free
# and claimed.
choose_accounts() {
    local tries=50 base
    while [ $tries -gt 0 ]; do
        base=$((40000 + RANDOM % 20000))
        if claim_id "$base"; then
            if claim_id $((base + 1)); then
                if id_is_free "$base" && id_is_free $((base + 1)); then
                    account_uids=("$base" $((base + 1)))
                    break
                fi
            fi
            release_id_claims
        fi
        tries=$((tries - 1))
    done
    [ ${#account_uids[@]} -eq 2 ] || skip "found no free user IDs"
    local name=psyt$$
    for candidate in "$name" "$name-en"; do
        ! getent passwd "$candidate" >/dev/null && ! getent group "$candidate" >/dev/null ||
            skip "the account name $candidate is taken"
    done
    accounts=("$name" "$name-en")
}

# The run's host key, made once.
make_host_key() {
    [ -e "$work/host_key" ] || ssh-keygen -q -t ed25519 -N '' -C psychotype-test-host -f "$work/host_key"
}

# Makes the accounts with the recipe's set-up (keys only, or --guest) for
# this run's own sshd, which it then starts.
start_sshd() {
    local program=$1 guest=false
    [ "${2:-}" = --guest ] && guest=true
    cp "$program" "$work/psychotype"
    chmod 755 "$work/psychotype"
    mkdir -p "$work/sshd_config.d" "$work/bin"
    # sshd's privilege separation needs its empty directory, which the
    # service would make; it is left in place for that service.
    [ -d /run/sshd ] || install -d -m 0755 /run/sshd
    make_host_key
    for type in ${extra_host_key_types:-}; do
        ssh-keygen -q -t "$type" -N '' -C psychotype-test-host -f "$work/host_key_$type"
    done
    ssh-keygen -q -t ed25519 -N '' -C psychotype-test-client -f "$work/client_key"
    choose_accounts
    account=${accounts[0]}

    # sshd's PAM service is the name it is run by: a service file of the
    # run's own, Debian's sshd stack with the run's limits file.
    pam_service=${accounts[0]}-sshd
    pam_service_file=/etc/pam.d/$pam_service
    [ ! -e "$pam_service_file" ] || skip "$pam_service_file exists"
    sed "s|^\(session[[:space:]]\{1,\}required[[:space:]]\{1,\}pam_limits\.so\)\$|\1 conf=$work/limits.conf|" \
        /etc/pam.d/sshd >"$pam_service_file"
    ln -s /usr/sbin/sshd "$work/bin/$pam_service"

    local tries=10
    while [ $tries -gt 0 ]; do
        if port=$(free_port); then
            write_sshd_config
            launch_sshd
            if wait_until 10 server_greets; then break; fi
            end_own_processes
        fi
        tries=$((tries - 1))
    done
    [ -n "$sshd_pid" ] || { cat "$work/sshd.log"; skip "sshd did not start on a free port"; }

    setup_args=(--program "$work/psychotype" --uid "${account_uids[0]}" --host 127.0.0.1
        --max-sessions "${max_sessions:-20}" --max-memory 0)
    if $guest; then
        setup_args+=(--guest)
    else
        cp "$work/client_key.pub" "$work/keys.pub"
        setup_args+=(--authorized-keys "$work/keys.pub")
    fi
    local starts
    starts=$(sshd_starts)
    # shellcheck disable=SC2046 # the options are separate words
    "$recipe_dir/psychotype-ssh-setup" $(recipe_options) "${setup_args[@]}" >"$work/setup.log" 2>&1 ||
        { cat "$work/setup.log"; echo "FAIL: psychotype-ssh-setup failed"; exit 1; }
    shell=$work/lib/psychotype-ssh-shell
    # A caller may give the accounts another login shell (a measurement's,
    # which runs the program under a tool of its own).
    if [ -n "${login_shell_override:-}" ]; then
        for name in "${accounts[@]}"; do retry_account_change usermod --shell "$login_shell_override" "$name"; done
        shell=$login_shell_override
    fi
    wait_for_reload "$starts"
    write_client_config "$guest"
}

# Runs the recipe's set-up again with the run's arguments and the given
# ones after them (which win), as an administrator changes a setting, and
# waits until sshd has the new configuration.
set_up_again() {
    local starts
    starts=$(sshd_starts)
    # shellcheck disable=SC2046 # the options are separate words
    "$recipe_dir/psychotype-ssh-setup" $(recipe_options) "${setup_args[@]}" "$@" >"$work/setup.log" 2>&1 ||
        { cat "$work/setup.log"; echo "FAIL: psychotype-ssh-setup $* failed"; exit 1; }
    wait_for_reload "$starts"
}

# How often sshd has started listening: a reload (SIGHUP) starts it anew.
sshd_starts() {
    grep -c '^Server listening on ' "$work/sshd.log" || true
}

# Waits until sshd has restarted after the given count and greets: only
# then does a new connection get the configuration on disk.
wait_for_reload() {
    local before=$1
    reloaded_since() { [ "$(sshd_starts)" -gt "$before" ] && server_greets; }
    wait_until 10 reloaded_since || { cat "$work/sshd.log"; echo "FAIL: sshd did not come back after a reload"; exit 1; }
}

# Reloads this run's sshd, as the recipe's scripts do, and waits for it.
reload_private_sshd() {
    local starts
    starts=$(sshd_starts)
    kill -HUP "$(cat "$work/sshd.pid")"
    wait_for_reload "$starts"
}

# This run's sshd, by the name of its PAM service, marked as the run's,
# under a small reaper of its own: the processes its sessions leave behind
# (even when its listener is stopped) stay the reaper's descendants and are
# reaped at once, where the machine's first process might only reap them
# later (a container's) and an ended session would count against the
# account's limits until then. Sets sshd_pid (the reaper's); a config file
# and a log other than the run's first may be given.
launch_sshd() {
    local config=${1:-$work/sshd_config} log=${2:-$work/sshd.log}
    env PSYCHOTYPE_SSH_TEST_RUN="$run_token" ${sshd_launcher:-} python3 -c '
import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
if os.fork() == 0:
    os.execv(sys.argv[1], sys.argv[1:])
while True:
    try:
        os.wait()
    except ChildProcessError:
        break' "$work/bin/$pam_service" -D -e -f "$config" 2>>"$log" &
    sshd_pid=$!
    daemon_pids+=("$sshd_pid")
}

# Debian's stock sshd_config, its drop-ins from the test's directory, on
# loopback only, with PAM as Debian has it.
write_sshd_config() {
    {
        # Settings of a caller's own (the figures script raises MaxStartups).
        [ -z "${extra_sshd_config:-}" ] || echo "$extra_sshd_config"
        echo "Port $port"
        echo "ListenAddress ${listen_address:-127.0.0.1}"
        echo "HostKey $work/host_key"
        for type in ${extra_host_key_types:-}; do echo "HostKey $work/host_key_$type"; done
        echo "PidFile $work/sshd.pid"
        # sshd takes the first SetEnv only: a caller's own variables for the
        # sessions go on the same line.
        echo "SetEnv PSYCHOTYPE_SSH_TEST_RUN=$run_token${extra_session_env:+ $extra_session_env}"
        sed -e "s|^Include /etc/ssh/sshd_config.d/|Include $work/sshd_config.d/|" /usr/share/openssh/sshd_config
    } >"$work/sshd_config"
    grep -q "^Include $work/sshd_config.d/" "$work/sshd_config" ||
        { echo "FAIL: the stock sshd_config has no Include line to point at the drop-in"; exit 1; }
}

# Starts sshd again, its configuration edited by sed with the arguments
# given. Usage: restart_sshd <what it now has> <sed argument>...
restart_sshd() {
    local what=$1
    shift
    end_own_processes
    sed -i "$@" "$work/sshd_config"
    launch_sshd
    wait_until 10 server_greets || { cat "$work/sshd.log"; echo "FAIL: sshd with $what did not start"; exit 1; }
}

# Starts sshd again with UsePAM yes or no.
restart_sshd_with_pam() {
    restart_sshd "UsePAM $1" "s/^UsePAM .*\$/UsePAM $1/"
}

server_greets() {
    timeout 2 bash -c "exec 3<>/dev/tcp/${listen_address:-127.0.0.1}/$port && head -c 8 <&3" 2>/dev/null |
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
        $guest || echo "  BatchMode yes"
        echo "  ConnectTimeout 5"
        echo "  ControlMaster no"
        echo "  ControlPath none"
        echo "  IdentitiesOnly yes"
        if $guest; then
            # Batch mode would not try keyboard-interactive; a question
            # asked would fail all the same, as no terminal is there.
            echo "  BatchMode no"
            echo "  PreferredAuthentications keyboard-interactive"
            echo "  NumberOfPasswordPrompts 1"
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

# The pids of the program's processes of this run (the program itself, not
# the login shell that has its path among its arguments).
program_processes() {
    own_processes | awk -v program="$work/psychotype" '$3 == program { print $1 }'
}

has_program_process() {
    [ -n "$(program_processes)" ]
}

no_program_process() {
    [ -z "$(program_processes)" ]
}

# Starts a session in a new pane (s1, s2, ...) and waits for its first
# prompt and for the program on the server.
pane=0
start_session() {
    pane=$((pane + 1))
    start_pane "s$pane" "ssh -F '$work/ssh_config' -tt -q target"
    wait_until 10 pane_shows "s$pane" "Назначения кнопок 'h'?" &&
        wait_until 5 has_program_process
}

# Fails naming this run's processes still there after the test's
# bound_seconds, then ends those of the account.
report_leftovers() {
    fail "$1: processes left after ${bound_seconds} s:"$'\n'"$(own_processes)"
    for pid in $(account_processes); do kill -KILL "$pid" 2>/dev/null || true; done
    wait_until 5 no_account_process || true
}

free_port() {
    local candidate tries=20
    while [ $tries -gt 0 ]; do
        candidate=$((20000 + RANDOM % 40000))
        ss -ltnH "sport = :$candidate" | grep -q . || { echo "$candidate"; return 0; }
        tries=$((tries - 1))
    done
    return 1
}

listening() {
    ss -ltnH "sport = :$1" | grep -q .
}

# The first bytes (the count given, 8 unless told) a connection to the
# port reads within a few seconds, after sending what the command sends.
read_from_port() {
    timeout 3 bash -c "exec 3<>/dev/tcp/127.0.0.1/$1 || exit 0; ${2:-:}; head -c ${3:-8} <&3" 2>/dev/null || true
}

# Opens an -L or a -D (SOCKS) tunnel to sshd's own port with the test's
# client and connects through it. Sets tunnel_result: "reached" (sshd's
# greeting came through), "refused" (the client listened and the server
# refused the channel), "no login" (the client ended without listening) or
# "unclear"; the client's messages are in $work/forward-<L|D>.log.
try_tunnel() {
    local forward=$1 lport client socks= got
    lport=$(free_port)
    ssh -F "$work/ssh_config" -N -"$forward" \
        "$([ "$forward" = L ] && echo "$lport:127.0.0.1:$port" || echo "$lport")" \
        target 2>"$work/forward-$forward.log" &
    client=$!
    tunnel_open_or_client_gone() { listening "$lport" || ! kill -0 "$client" 2>/dev/null; }
    wait_until 10 tunnel_open_or_client_gone || true
    if ! listening "$lport"; then
        tunnel_result="no login"
    else
        # SOCKS5: no authentication, then CONNECT 127.0.0.1:<sshd's port>.
        [ "$forward" = L ] ||
            socks="printf '\\x05\\x01\\x00\\x05\\x01\\x00\\x01\\x7f\\x00\\x00\\x01\\x$(printf %02x $((port / 256)))\\x$(printf %02x $((port % 256)))' >&3"
        # sshd's greeting begins with 8 bytes; SOCKS answers with 12 first.
        got=$(read_from_port "$lport" "$socks" $([ "$forward" = L ] && echo 8 || echo 20) | tr -d '\0')
        if grep -q 'SSH-2.0-' <<<"$got"; then
            tunnel_result=reached
        elif wait_until 5 grep -q 'administratively prohibited' "$work/forward-$forward.log"; then
            tunnel_result=refused
        else
            tunnel_result=unclear
        fi
    fi
    kill "$client" 2>/dev/null || true
    wait "$client" 2>/dev/null || true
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
