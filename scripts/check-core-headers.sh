#!/usr/bin/env bash
# Fails if a source of the core (text, content, console, dialog) includes
# anything beyond the C++ standard library and the core's own headers.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
found=$(grep -rnE '^\s*#\s*include\s*<[^>]*(\.h|/)[^>]*>' \
    "$src/text" "$src/content" "$src/console" "$src/dialog" || true)
if [ -n "$found" ]; then
    echo "the core includes headers outside the C++ standard library:"
    echo "$found"
    exit 1
fi
echo "the core includes only standard C++ headers"
