#!/usr/bin/env bash
# The exit statuses that every manual page (man/psychotype.1 and each
# man/<language>/psychotype.1) and `psychotype --help` document are the
# ones the program returns: each document lists 0, 1 and 2, each with what
# it stands for, and the program gives 0 after the answer y, the end of
# input and a signal, 2 for an unknown argument and 1 when the help cannot
# be written.
# Usage: check-exit-statuses.sh <psychotype binary> <source dir>
set -euo pipefail
binary=$1
source_dir=$2
. "$(dirname "$0")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The statuses a manual page documents, one "<status> <text>" line each:
# the .TP entries of the section named, up to the next section.
page_statuses() {
    awk -v section="$2" '
        /^\.SH / { inside = ($0 == ".SH " section); next }
        !inside { next }
        /^\.TP/ { if (status != "") print status, text; status = ""; text = ""; expect = 1; next }
        expect && /^\.B [0-9]+$/ { status = $2; expect = 0; next }
        status != "" { text = text " " $0 }
        END { if (status != "") print status, text }' "$1"
}
# The statuses --help documents: its lines of an indented number and a text.
help_statuses() {
    sed -n 's/^ \{1,\}\([0-9]\{1,\}\) \{2,\}\(.*\)$/\1 \2/p' "$work/help"
}

# The Russian help, whatever language the caller's locale names.
"$binary" --lang ru --help >"$work/help"
help_statuses >"$work/help-statuses"

# Each page's section of exit statuses, and the words it must use for what
# each status stands for; a translation without its lines here fails, so
# that it is checked too.
declare -A section=([en]='EXIT STATUS' [ru]='"КОДЫ ЗАВЕРШЕНИЯ"')
declare -A words=(
    [en:0]='ended normally' [en:1]='writing the' [en:2]='unknown argument'
    [ru:0]='завершилась обычным' [ru:1]='записи' [ru:2]='неизвестный'
    [help-statuses:0]='завершён' [help-statuses:1]='записи' [help-statuses:2]='неизвестный'
)
documents=(help-statuses)
for language in en $(translated_manual_languages "$source_dir"); do
    page=$source_dir/man/$language/psychotype.1
    [ "$language" = en ] && page=$source_dir/man/psychotype.1
    if [ -z "${section[$language]:-}" ]; then
        fail "$page: no section name or words listed for it in $0"
        continue
    fi
    page_statuses "$page" "${section[$language]}" >"$work/$language"
    documents+=("$language")
done
for document in "${documents[@]}"; do
    listed=$(awk '{ print $1 }' "$work/$document" | tr '\n' ' ')
    [ "$listed" = "0 1 2 " ] || fail "$document lists the statuses '$listed', not '0 1 2'"
    for code in 0 1 2; do
        grep -q "^$code .*${words[$document:$code]}" "$work/$document" ||
            fail "$document: status $code does not say '${words[$document:$code]}'"
    done
done

# What the program returns, by a bounded run of each case.
status_of() {
    local code=0
    timeout 20 "$@" >/dev/null 2>&1 || code=$?
    echo "$code"
}
# Plain mode ended by a signal while it waits for an answer.
status_after_signal() {
    local fifo=$work/input code=0
    mkfifo "$fifo"
    "$binary" --plain <"$fifo" >"$work/signal-out" 2>&1 &
    local pid=$!
    exec 3>"$fifo"
    local tries=0
    until grep -q '? $' "$work/signal-out" 2>/dev/null || [ $tries -ge 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -TERM "$pid"
    wait "$pid" || code=$?
    exec 3>&-
    echo "$code"
}
declare -A cases=(
    ["the answer y"]="0:$(printf '\n1\n4\n5\n8\n\ny\n' | status_of "$binary")"
    ["the end of input"]="0:$(status_of "$binary" </dev/null)"
    ["SIGTERM at a prompt"]="0:$(status_after_signal)"
    ["--help"]="0:$(status_of "$binary" --help)"
    ["an unknown argument"]="2:$(status_of "$binary" --no-such-option)"
    ["--help to a full disk"]="1:$(status_of sh -c "exec '$binary' --help >/dev/full")"
)
for name in "${!cases[@]}"; do
    expected=${cases[$name]%%:*}
    actual=${cases[$name]#*:}
    [ "$expected" = "$actual" ] || fail "$name: status $actual, documented $expected"
done

[ $status -eq 0 ] && echo "the manual pages and --help document the statuses 0, 1 and 2 the program returns"
exit $status
