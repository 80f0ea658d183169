#!/usr/bin/env bash
# Runs browser cases again and again on a busy machine, to show a race:
#
#   tests/web/browser-case-under-load.sh chromium|firefox RUNS [NAME-PART]
#
# LOAD busy loops (default 12) are started here and ended by their PIDs on
# exit; each run drives the page in build-web (`make web`) with the
# expected screens from build-test, only the cases whose names contain
# NAME-PART (all if none is given). TEST and PAGE name another test script
# or page to drive. It prints the failures and the count.
set -uo pipefail
engine=${1:?usage: browser-case-under-load.sh chromium|firefox RUNS [NAME-PART]}
runs=${2:?usage: browser-case-under-load.sh chromium|firefox RUNS [NAME-PART]}
case_name=${3:-}
load=${LOAD:-12}
repo=$(cd "$(dirname "$0")/../.." && pwd)
cd "$repo" || exit 2
pids=()
for _ in $(seq "$load"); do
    yes >/dev/null &
    pids+=($!)
done
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
passed=0
failed=0
for i in $(seq "$runs"); do
    out=$(PSYCHOTYPE_BROWSER_CASES="$case_name" node "${TEST:-tests/web/browser_test.mjs}" "$engine" \
        "${PAGE:-build-web/psychotype.html}" build-test/web_expected_screens 2>&1)
    if grep -q "all browser cases passed" <<<"$out"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "run $i:"
        grep -v '^ok' <<<"$out" | head -8
    fi
done
echo "$engine under $load busy loops: $passed passed, $failed failed of $runs"
[ "$failed" -eq 0 ]
