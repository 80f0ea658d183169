#!/usr/bin/env bash
# Runs every fuzz target at once, each for the given number of seconds, and
# prints its executions per second and its total executions. FUZZ_JOBS=N
# runs N processes of every target on its shared corpus (default 1), and
# FUZZ_TARGETS="renderer dialog" only the targets named.
#
#   scripts/run-fuzz.sh BUILD_DIR SECONDS         keeps a growing corpus in
#                                                 BUILD_DIR/corpus/<target>
#   scripts/run-fuzz.sh --smoke BUILD_DIR SECONDS starts from the seeds alone
#                                                 and keeps nothing
#
# The seeds are in fuzz/corpus/<target>; a finding is written to
# BUILD_DIR/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
smoke=false
if [ "${1:-}" = --smoke ]; then
    smoke=true
    shift
fi
build=${1:?build directory}
seconds=${2:?seconds}
[[ $build = /* ]] || build="./$build"
read -r -a targets <<< "${FUZZ_TARGETS:-key_decoder renderer dialog}"

declare -A max_len=([key_decoder]=256 [renderer]=2048 [dialog]=512)
declare -A dict=([key_decoder]=fuzz/key_decoder.dict [dialog]=fuzz/dialog.dict)
for target in "${targets[@]}"; do
    [ -n "${max_len[$target]:-}" ] ||
        { echo "run-fuzz.sh: no fuzz target '$target' (key_decoder, renderer, dialog)" >&2; exit 2; }
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$build/findings"
jobs=${FUZZ_JOBS:-1}
pids=()
for target in "${targets[@]}"; do
    if $smoke; then
        corpus="$logs/corpus-$target"
    else
        corpus="$build/corpus/$target"
    fi
    mkdir -p "$corpus"
    options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
             -max_len="${max_len[$target]}" -artifact_prefix="$build/findings/$target-")
    [ -n "${dict[$target]:-}" ] && options+=(-dict="${dict[$target]}")
    for job in $(seq "$jobs"); do
        "$build/${target}_fuzz" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
            > "$logs/$target.$job.log" 2>&1 &
        pids+=("$target:$!")
    done
done

declare -A status
for entry in "${pids[@]}"; do
    code=0
    wait "${entry#*:}" || code=$?
    [ "$code" -eq 0 ] || status[${entry%%:*}]=$code
done

failed=0
for target in "${targets[@]}"; do
    runs=$(cat "$logs/$target".*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{ total += $1 } END { print total + 0 }')
    rate=$(cat "$logs/$target".*.log | sed -n 's/^stat::average_exec_per_sec: *//p' |
        awk '{ total += $1 } END { print total + 0 }')
    if [ -z "${status[$target]:-}" ]; then
        printf '%-12s %12s executions  %8s per second  (%d process(es))  no finding\n' \
            "$target" "$runs" "$rate" "$jobs"
    else
        printf '%-12s FAILED (status %d):\n' "$target" "${status[$target]}"
        cat "$logs/$target".*.log | grep -v '^#' | tail -40
        failed=1
    fi
done
exit $failed
