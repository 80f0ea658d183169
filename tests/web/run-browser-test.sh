#!/usr/bin/env bash
# The web page's browser test, as ctest runs it: builds the page once with
# `make web` (incremental) and drives it in headless Chromium. Without the
# tools it needs it reports itself skipped (status 77), saying which.
#
#   run-browser-test.sh EXPECTED_SCREENS_BINARY
set -euo pipefail
expected_screens=${1:?usage: run-browser-test.sh EXPECTED_SCREENS_BINARY}
repo=$(cd "$(dirname "$0")/../.." && pwd)

missing=()
for tool in emcc emcmake node npm; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || missing+=(chromium)
[ -f /usr/share/nodejs/acorn/package.json ] || missing+=("node-acorn (/usr/share/nodejs/acorn)")
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: the web page test needs ${missing[*]}; bash .ci/run installs them"
    exit 77
fi

mkdir -p "$repo/build-web"
make -C "$repo" --no-print-directory web >"$repo/build-web/make-web.log" 2>&1 || {
    cat "$repo/build-web/make-web.log"
    echo "make web failed"
    exit 1
}
exec node "$repo/tests/web/browser_test.mjs" "$repo/build-web/psychotype.html" \
    "$expected_screens" "$repo/build-web"
