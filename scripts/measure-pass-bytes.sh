#!/usr/bin/env bash
# Builds the program and the pass benchmark and runs it: the bytes the
# program sends to a pseudo-terminal over a complete pass of 21 steps, step
# by step, against a lower bound computed from the screen model (see
# scripts/pass_bytes.cpp). Where the ncurses development files are
# installed (Debian's libncurses-dev, needed by this measurement only, never
# by the program), the same screens also go through ncurses's optimiser for
# comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target psychotype pass_bytes -j "$(nproc 2>/dev/null || echo 2)" > /dev/null
if [ -e /usr/include/curses.h ] && pkg-config --exists ncursesw 2>/dev/null; then
    measure="$build/pass_bytes_curses"
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -DPASS_BYTES_NCURSES -Isrc -Itests/support scripts/pass_bytes.cpp \
        -o "$measure" -Wl,--start-group "$build"/libpsychotype_*.a -Wl,--end-group \
        $(pkg-config --libs ncursesw) -lutil
else
    measure="$build/pass_bytes"
fi
"./$measure" "$build/psychotype"
