#!/usr/bin/env bash
# Checks the layer rule in the sources, as src/layers.txt writes it (the
# build reads the same file): each folder includes only itself, the folders
# that file names for it, and what those build on in turn.
#   - the core (every folder outside frontends/) includes nothing beyond the
#     C++ standard library and its own headers;
#   - a quoted include names a folder the including folder may use, never
#     one above or beside it;
#   - no source, test or tool includes by a relative path ("../").
# Usage: tests/layers/check-layers.sh [REPOSITORY]; prints every offending line.
set -euo pipefail
root=${1:-"$(dirname "$0")/../.."}
src=$root/src

# What each folder builds on directly, from src/layers.txt.
declare -A builds_on=()
while IFS= read -r line; do
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    folder=${line%%:*}
    folder=${folder//[[:space:]]/}
    builds_on[$folder]=${line#*:}
done <"$src/layers.txt"

# The folders each folder may include from: itself and, transitively, what
# it builds on.
declare -A may_use=()
reachable() {
    local folder=$1 seen=" $1 " queue=($1) next used
    while [ ${#queue[@]} -gt 0 ]; do
        next=${queue[0]}
        queue=("${queue[@]:1}")
        for used in ${builds_on[$next]:-}; do
            [ -n "${builds_on[$used]+named}" ] || { echo "src/layers.txt: $next builds on $used, which it does not name" >&2; exit 1; }
            [[ $seen == *" $used "* ]] && continue
            seen+="$used "
            queue+=("$used")
        done
    done
    echo "$seen"
}
core=""
for folder in "${!builds_on[@]}"; do
    may_use[$folder]=$(reachable "$folder")
    [[ $folder == frontends/* ]] || core+=" $folder"
done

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
