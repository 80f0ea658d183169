#!/usr/bin/env bash
# Checks the layer rule in the sources: each folder includes only itself and
# the folders below it.
#   - the core (text, content, console, dialog) includes nothing beyond the
#     C++ standard library and its own headers;
#   - a quoted include names a folder the including folder may use (the
#     table below), never one above or beside it;
#   - no source, test or tool includes by a relative path ("../").
# Usage: tests/layers/check-layers.sh [REPOSITORY]; prints every offending line.
set -euo pipefail
root=${1:-"$(dirname "$0")/../.."}
src=$root/src

# The folders each folder may include from, itself included.
declare -A may_use=(
    [text]="text"
    [content]="content text"
    [console]="console text"
    [dialog]="dialog content console text"
)
core="dialog content console text"
may_use[frontends/posix]="frontends/posix $core"
may_use[frontends/locale]="frontends/locale $core"
may_use[frontends/web]="frontends/web $core"
may_use[frontends/terminal]="frontends/terminal frontends/posix $core"
may_use[frontends/plain]="frontends/plain frontends/posix $core"
may_use[frontends/cli]="frontends/cli frontends/terminal frontends/plain frontends/locale \
frontends/posix $core"

failed=0
complain() {
    [ "$failed" -eq 1 ] || echo "the layer rule is broken:"
    failed=1
    echo "$1"
}

# The folder a path under src/ belongs to: frontends/<name> or the floor.
folder_of() {
    local path=${1#"$src"/}
    case $path in
        frontends/*) path=${path#frontends/}; echo "frontends/${path%%/*}" ;;
        *) echo "${path%%/*}" ;;
    esac
}

# A system header in the core.
for floor in $core; do
    while IFS= read -r line; do
        complain "$line: a header outside the C++ standard library in the core"
    done < <(grep -rnE '^\s*#\s*include\s*<[^>]*(\.h|/)[^>]*>' "$src/$floor" || true)
done

# A quoted include of a folder this one may not use.
while IFS= read -r file; do
    folder=$(folder_of "$file")
    allowed=${may_use[$folder]:-}
    if [ -z "$allowed" ]; then
        complain "$file: in a folder the layer table does not name ($folder)"
        continue
    fi
    while IFS=: read -r number included; do
        [[ $included == */* ]] || continue  # a header beside the file, same folder
        case $included in
            ../*) continue ;;                 # reported below
            frontends/*) rest=${included#frontends/}; target="frontends/${rest%%/*}" ;;
            *) target=${included%%/*} ;;
        esac
        if [[ " $allowed " != *" $target "* ]]; then
            complain "$file:$number: #include \"$included\": $folder may not include $target"
        fi
    done < <(grep -nE '^\s*#\s*include\s*"' "$file" |
             sed -E 's/^([0-9]+):\s*#\s*include\s*"([^"]*)".*/\1:\2/' || true)
done < <(find "$src" -name '*.cpp' -o -name '*.hpp' | sort)

# A relative include anywhere.
while IFS= read -r line; do
    complain "$line: an include by a relative path"
done < <(grep -rnE '^\s*#\s*include\s*"(\.\./|[^"]*/\.\./)' \
    --include='*.cpp' --include='*.hpp' "$src" "$root/tests" "$root/fuzz" "$root/measure" || true)

if [ "$failed" -eq 1 ]; then exit 1; fi
echo "every folder includes only itself and the folders below it"
