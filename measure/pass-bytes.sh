#!/usr/bin/env bash
# Builds the program and the pass benchmark and runs it: the bytes the
# program sends to a pseudo-terminal over a complete pass of 21 steps, step
# by step, against a lower bound computed from the screen model (see
# measure/pass_bytes.cpp). Where the ncurses development files are
# installed (Debian's libncurses-dev, needed by this measurement only, never
# by the program), the same screens also go through ncurses's optimiser for
# comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
measure=pass_bytes
# CMake defines the ncurses variant only where libncurses-dev is installed.
targets=$(cmake --build "$build" --target help)
if grep -qx '\.\.\. pass_bytes_curses' <<<"$targets"; then
    measure=pass_bytes_curses
fi
cmake --build "$build" --target psychotype "$measure" -j "$(nproc 2>/dev/null || echo 2)" > /dev/null
"./$build/measure/$measure" "$build/psychotype"
