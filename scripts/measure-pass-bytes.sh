#!/usr/bin/env bash
# Builds and runs the pass benchmark: the bytes the renderer sends over a
# complete pass of the dialog, the lower bound computed from the screen
# model, and their ratio (see scripts/pass_bytes.cpp). Where the ncurses
# development files are installed (Debian's libncurses-dev, needed by this
# measurement only, never by the program), the same frames also go through
# ncurses's optimiser for comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target pass_bytes -j "$(nproc 2>/dev/null || echo 2)" > /dev/null
if [ -e /usr/include/curses.h ] && pkg-config --exists ncursesw 2>/dev/null; then
    with_curses="$build/pass_bytes_curses"
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -DPASS_BYTES_NCURSES -Isrc scripts/pass_bytes.cpp -o "$with_curses" \
        -Wl,--start-group "$build"/libpsychotype_*.a -Wl,--end-group $(pkg-config --libs ncursesw)
    "./$with_curses"
else
    echo "(ncurses development files not installed: no comparison)"
    "./$build/pass_bytes"
fi
