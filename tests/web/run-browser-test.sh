#!/usr/bin/env bash
# The web page's browser test in one engine, as ctest runs it: builds the
# page once with `make web` (incremental; the runs for both engines take
# turns through a lock) and drives it in headless Chromium or Firefox ESR.
# Without the tools it needs it reports itself skipped (status 77), saying
# which.
#
#   run-browser-test.sh chromium|firefox EXPECTED_SCREENS_BINARY
set -euo pipefail
engine=${1:?usage: run-browser-test.sh chromium|firefox EXPECTED_SCREENS_BINARY}
expected_screens=${2:?usage: run-browser-test.sh chromium|firefox EXPECTED_SCREENS_BINARY}
repo=$(cd "$(dirname "$0")/../.." && pwd)

missing=()
for tool in emcc emcmake node npm pdftotext flock; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
case $engine in
    chromium) [ -x "${CHROMIUM:-/usr/bin/chromium}" ] || missing+=(chromium) ;;
    firefox) [ -x "${FIREFOX:-/usr/bin/firefox-esr}" ] || missing+=(firefox-esr) ;;
    *) echo "unknown engine $engine"; exit 2 ;;
esac
[ -f /usr/share/nodejs/acorn/package.json ] || missing+=("node-acorn (/usr/share/nodejs/acorn)")
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: the web page test in $engine needs ${missing[*]}; make deps installs them"
    exit 77
fi

mkdir -p "$repo/build-web"
log="$repo/build-web/make-web-$engine.log"
flock "$repo/build-web/.make-web.lock" make -C "$repo" --no-print-directory web >"$log" 2>&1 || {
    cat "$log"
    echo "make web failed"
    exit 1
}
exec node "$repo/tests/web/browser_test.mjs" "$engine" "$repo/build-web/psychotype.html" \
    "$expected_screens" "$repo/build-web"
