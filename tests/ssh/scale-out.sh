#!/usr/bin/env bash
# The way past one host, run: two sshd hosts with the recipe on 127.0.0.2
# and 127.0.0.3, one set of host keys (every type), behind HAProxy on
# 127.0.0.1 with the recipe's contrib/ssh/haproxy.cfg. 200 passes through
# the balancer are all right and spread over both hosts, and the client's
# known_hosts holds one entry; once one host stops, new visitors get the
# other at once and the balancer marks it down within its check interval,
# while the sessions that were open go on to their end.
# Usage: scale-out.sh <program> <golden dir>
source "$(dirname "$0")/common.sh"
command -v haproxy >/dev/null || skip "haproxy is not installed (apt-get install haproxy)"
program=$1
golden=$2/complete_pass.txt
choose_pass_input "$program" "$golden"
# The measurement (measure/ssh-scale-out.sh) runs it with every pass at once.
passes=${SCALE_OUT_PASSES:-200}

# --- two hosts, one set of host keys ----------------------------------------------
listen_address=127.0.0.2
extra_host_key_types="rsa ecdsa"
max_sessions=400
# A class behind one balancer: room for many at once, no bound per address.
extra_sshd_config="MaxStartups 250:30:400"
start_sshd "$program"
sed -e "s/^ListenAddress 127.0.0.2\$/ListenAddress 127.0.0.3/" -e "s|^PidFile .*|PidFile $work/sshd2.pid|" \
    "$work/sshd_config" >"$work/sshd2_config"
launch_sshd "$work/sshd2_config" "$work/sshd2.log"
listen_address=127.0.0.3 wait_until 10 server_greets || { cat "$work/sshd2.log"; skip "the second sshd did not start"; }

keys_of() {
    ssh-keyscan -p "$port" -t rsa,ecdsa,ed25519 "$1" 2>/dev/null | cut -d' ' -f2,3 | sort
}
[ "$(keys_of 127.0.0.2 | wc -l)" -eq 3 ] && [ "$(keys_of 127.0.0.2)" = "$(keys_of 127.0.0.3)" ] ||
    fail "the hosts do not offer the same key of every type"

# --- the balancer ---------------------------------------------------------------------
balancer_port=$(free_port)
sed -e "s|^\tbind :22\$|\tbind 127.0.0.1:$balancer_port|" \
    -e "s|^\tserver host1 192.0.2.11:22 check\$|\tserver host1 127.0.0.2:$port check|" \
    -e "s|^\tserver host2 192.0.2.12:22 check\$|\tserver host2 127.0.0.3:$port check|" \
    -e "s|^\tstats socket /run/haproxy/admin.sock |\tstats socket $work/haproxy.sock |" \
    -e '/^\tlog \/dev\/log local0$/d' -e '/^\tlog global$/d' -e '/^\toption tcplog$/d' \
    "$recipe_dir/haproxy.cfg" >"$work/haproxy.cfg"
for line in "bind 127.0.0.1:$balancer_port" "server host1 127.0.0.2:$port check" \
    "server host2 127.0.0.3:$port check" "stats socket $work/haproxy.sock mode 660 level admin"; do
    grep -qxF $'\t'"$line" "$work/haproxy.cfg" || { fail "haproxy.cfg has no line for '$line'"; exit 1; }
done
haproxy -db -f "$work/haproxy.cfg" >"$work/haproxy.log" 2>&1 &
balancer=$!
daemon_pids+=("$balancer")

# A server's state in the balancer: UP, DOWN, or what it is on the way.
server_state() {
    python3 - "$work/haproxy.sock" "$1" <<'PYTHON' 2>/dev/null
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
s.sendall(b"show stat\n")
data = b""
while chunk := s.recv(65536):
    data += chunk
for line in data.decode().splitlines():
    fields = line.split(",")
    if len(fields) > 17 and fields[0] == "psychotype_hosts" and fields[1] == sys.argv[2]:
        print(fields[17])
PYTHON
}
server_is() {
    [ "$(server_state "$1")" = "$2" ]
}
wait_until 10 server_is host1 UP && wait_until 10 server_is host2 UP ||
    { cat "$work/haproxy.log"; fail "the balancer did not see both hosts up"; exit 1; }
# The sample's global section: root only to open the port, then its own user.
[ "$(ps -o user= -p "$balancer")" = haproxy ] || fail "the balancer runs as $(ps -o user= -p "$balancer"), not as haproxy"

# The visitors' client: the balancer's address, a known_hosts that starts empty.
: >"$work/known_hosts_balancer"
sed -e "s/^  Port $port\$/  Port $balancer_port/" \
    -e "s|^  UserKnownHostsFile .*|  UserKnownHostsFile $work/known_hosts_balancer|" \
    -e "s/^  StrictHostKeyChecking yes\$/  StrictHostKeyChecking accept-new/" \
    "$work/ssh_config" >"$work/ssh_config_balancer"
grep -qx "  Port $balancer_port" "$work/ssh_config_balancer" || { fail "no client configuration for the balancer"; exit 1; }

logins_on() {
    grep -c "Accepted publickey for $account from" "$1" || true
}

# --- many passes through the balancer --------------------------------------------------
result=$(python3 "$ssh_tests_dir/passes.py" "$passes" "${SCALE_OUT_AT_ONCE:-25}" "$golden" "$pass_input" "'h'?" \
    ssh -F "$work/ssh_config_balancer" -T target)
on1=$(logins_on "$work/sshd.log")
on2=$(logins_on "$work/sshd2.log")
echo "$passes passes through the balancer: $result; host1 $on1, host2 $on2"
[[ $result == "right $passes of $passes,"* ]] || fail "not every pass through the balancer was right: $result"
[ $((on1 + on2)) -eq "$passes" ] && [ "$on1" -ge $((passes / 4)) ] && [ "$on2" -ge $((passes / 4)) ] ||
    fail "the passes were not spread over both hosts: $on1 and $on2"
[ "$(wc -l <"$work/known_hosts_balancer")" -eq 1 ] ||
    fail "the client's known_hosts holds more than one entry: $(cat "$work/known_hosts_balancer")"

# --- one host stops ------------------------------------------------------------------------
# Sessions waiting at the first prompt, on both hosts, each fed through a pipe.
held=()
feeds=()
for n in 1 2 3 4; do
    mkfifo "$work/held$n"
    ssh -F "$work/ssh_config_balancer" -T target <"$work/held$n" >"$work/held$n.out" 2>/dev/null &
    held+=($!)
    exec {fd}>"$work/held$n"
    feeds+=("$fd")
    wait_until 10 grep -qF "'h'?" "$work/held$n.out" || fail "held session $n did not start"
done
trap 'for pid in "${held[@]}"; do kill "$pid" 2>/dev/null || true; done; cleanup' EXIT

# host2's listener stops, as `systemctl stop ssh` stops it: its sessions stay.
on1=$(logins_on "$work/sshd.log")
on2=$(logins_on "$work/sshd2.log")
stopped_at=$(date +%s%N)
kill -TERM "$(cat "$work/sshd2.pid")"
# New visitors from that moment on, one after another, while the balancer
# has not yet noticed.
(
    right=0
    for n in 1 2 3 4 5 6 7 8 9 10; do
        printf '%s' "$pass_input" | timeout 20 ssh -F "$work/ssh_config_balancer" -T target \
            >"$work/after.out" 2>/dev/null && cmp -s "$work/after.out" "$golden" && right=$((right + 1))
    done
    echo $right >"$work/after.right"
) &
visitors=$!
# A stopped host is marked down within three seconds (checked every second,
# down after two failed checks), with a second more for this wait's own
# polling.
bound_ms=4000
if wait_until 10 server_is host2 DOWN; then
    down_ms=$((($(date +%s%N) - stopped_at) / 1000000))
    [ "$down_ms" -le "$bound_ms" ] || fail "the balancer marked host2 down after $down_ms ms, not within $bound_ms ms"
else
    fail "the balancer never marked host2 down"
fi
wait "$visitors" || true
right=$(cat "$work/after.right" 2>/dev/null || echo 0)
[ "$right" -eq 10 ] || fail "after host2 stopped, $right of 10 new visitors got the test"
[ "$(logins_on "$work/sshd.log")" -eq $((on1 + 10)) ] && [ "$(logins_on "$work/sshd2.log")" -eq "$on2" ] ||
    fail "after host2 stopped, the new visitors did not all go to host1"
echo "host2 stopped: $right of 10 new visitors got host1, and the balancer marked host2 down after ${down_ms:-?} ms"

# The sessions that were open go on to their end, on both hosts.
for n in 0 1 2 3; do
    printf '%s' "$pass_input" >&"${feeds[$n]}"
    exec {feeds[$n]}>&-
done
for n in 0 1 2 3; do
    code=0
    wait "${held[$n]}" || code=$?
    [ $code -eq 0 ] && cmp -s "$work/held$((n + 1)).out" "$golden" ||
        fail "held session $((n + 1)) did not go on to its end (status $code)"
done
held=()

[ $status -ne 0 ] || echo "two hosts behind the balancer served as one, and one going left the other's visitors alone"
exit $status
