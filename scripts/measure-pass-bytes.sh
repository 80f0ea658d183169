#!/usr/bin/env bash
# Builds and runs the pass benchmark: the bytes the renderer sends over a
# complete pass of the dialog, the lower bound computed from the screen
# model, and their ratio (see scripts/pass_bytes.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target pass_bytes -j "$(nproc 2>/dev/null || echo 2)" > /dev/null
"./$build/pass_bytes"
