#!/usr/bin/env bash
# Installs a folder's npm packages exactly as its lock file pins them, unless
# they are already installed from that same lock file.
set -euo pipefail
dir=${1:?usage: npm-ci-if-needed.sh FOLDER}
installed="$dir/node_modules/.package-lock.json"
if [ -f "$installed" ] && [ "$installed" -nt "$dir/package-lock.json" ]; then
    exit 0
fi
# npm's cache and logs stay in the folder too (ignored by git), not in the
# user's home.
(cd "$dir" && npm ci --no-audit --no-fund --cache "$PWD/.npm-cache")
