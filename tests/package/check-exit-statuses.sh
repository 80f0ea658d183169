#!/usr/bin/env bash
# The exit statuses that the two manual pages and `psychotype --help`
# document are the ones the program returns: each document lists 0, 1 and
# 2, each with what it stands for, and the program gives 0 after the answer
# y, the end of input and a signal, 2 for an unknown argument and 1 when
# the help cannot be written.
# Usage: check-exit-statuses.sh <psychotype binary> <English page> <Russian page>
set -euo pipefail
binary=$1
english=$2
russian=$3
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
page_statuses "$english" 'EXIT STATUS' >"$work/en"
page_statuses "$russian" '"КОДЫ ЗАВЕРШЕНИЯ"' >"$work/ru"
help_statuses >"$work/help-statuses"

# What each status stands for, in the words each document must use for it.
declare -A english_words=([0]='ended normally' [1]='writing the' [2]='unknown argument')
declare -A russian_words=([0]='завершилась обычным' [1]='записи' [2]='неизвестный')
declare -A help_words=([0]='завершён' [1]='записи' [2]='неизвестный')
for document in en ru help-statuses; do
    listed=$(awk '{ print $1 }' "$work/$document" | tr '\n' ' ')
    [ "$listed" = "0 1 2 " ] || fail "$document lists the statuses '$listed', not '0 1 2'"
    for code in 0 1 2; do
        case $document in
            en) words=${english_words[$code]} ;;
            ru) words=${russian_words[$code]} ;;
            *) words=${help_words[$code]} ;;
        esac
        grep -q "^$code .*$words" "$work/$document" ||
            fail "$document: status $code does not say '$words'"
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
