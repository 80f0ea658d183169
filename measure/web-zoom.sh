#!/usr/bin/env bash
# The web page under browser zoom, in both browsers: the terminal's
# character cell in device pixels at 100 %, 200 % and 400 % for each window
# size the browser test zooms in, and where the terminal stands and how
# much of the window it takes on large screens (web-zoom.mjs).
#
#   measure/web-zoom.sh [ENGINE...]   (chromium, firefox; both by default)
set -euo pipefail
cd "$(dirname "$0")/.."
make --no-print-directory web >/dev/null
node measure/web-zoom.mjs build-web/psychotype.html "$@"
