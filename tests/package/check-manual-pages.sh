#!/usr/bin/env bash
# Renders the English manual page and each translation (every
# man/<language>/psychotype.1) as they are installed (the version filled
# in) with groff and with man, and fails on any warning, on a missing
# section, or when a translation differs from the English page in shape.
# Usage: check-manual-pages.sh <build dir> <version>
set -euo pipefail
build=$1
version=$2
english=$build/man/psychotype.1
. "$(dirname "$0")/common.sh"
# Every tool here reads the pages and writes its text in UTF-8, whatever
# locale the caller has (none, C, or one that was never generated): col
# would otherwise turn the Cyrillic headings into escapes.
export LC_ALL=C.UTF-8
require_tools "groff-base man-db bsdextrautils" groff man col

# Runs a renderer; any output on standard error (groff's -ww warnings,
# man's --warnings) or a non-zero status fails the page. Standard output,
# the rendered page, goes to the file named by $rendered.
render() {
    local page=$1
    shift
    local errors
    if ! errors=$("$@" 2>&1 >"$rendered"); then
        fail "$page: '$*' failed"
    fi
    if [ -n "$errors" ]; then
        fail "$page: '$*' warned:"
        echo "$errors"
    fi
}

rendered=$(mktemp)
trap 'rm -f "$rendered"' EXIT

check_page() {
    local page=$1
    shift
    # -k runs preconv, which reads the page's coding line (UTF-8).
    render "$page" groff -k -man -Tutf8 -ww -z "$page"
    render "$page" env MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page"
    local plain
    plain=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
    for heading in "$@"; do
        grep -qx "$heading" <<<"$plain" || fail "$page: no section '$heading'"
    done
    grep -q "psychotype $version" <<<"$plain" || fail "$page: no version $version in the footer"
    grep -q '@[A-Z_]*@' "$page" && fail "$page: a placeholder was left unfilled"
    return 0
}

check_page "$english" NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" \
    ENVIRONMENT EXAMPLES COPYRIGHT "SEE ALSO"
# The section headings of each translation, in the English page's order;
# a translation without its line here fails, so that it is checked too.
declare -A headings=(
    [ru]='ИМЯ|СИНТАКСИС|ОПИСАНИЕ|ПАРАМЕТРЫ|КЛАВИШИ|КОДЫ ЗАВЕРШЕНИЯ|ПЕРЕМЕННЫЕ ОКРУЖЕНИЯ|ПРИМЕРЫ|АВТОРСКИЕ ПРАВА|СМОТРИТЕ ТАКЖЕ'
)
languages=$(translated_manual_languages "$build")
[ -n "$languages" ] || fail "no translated manual page in $build/man/"
for language in $languages; do
    if [ -z "${headings[$language]:-}" ]; then
        fail "man/$language/psychotype.1: no section headings listed for it in $0"
        continue
    fi
    IFS='|' read -r -a names <<<"${headings[$language]}"
    check_page "$build/man/$language/psychotype.1" "${names[@]}"
done

# In the C locale man renders to plain ASCII: the English page must still
# render without a warning.
render "$english" env LC_ALL=C MANWIDTH=80 man --warnings -l "$english"

# The English page quotes the English edition only: not one Cyrillic letter
# (U+0400 to U+04FF), in its source or as man renders it in UTF-8.
cyrillic='[\x{0400}-\x{04FF}]'
if LC_ALL=C.UTF-8 grep -nP "$cyrillic" "$english"; then
    fail "$english: a Cyrillic letter in the English page's source"
fi
if LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$english" 2>/dev/null |
    LC_ALL=C.UTF-8 grep -nP "$cyrillic"; then
    fail "$english: a Cyrillic letter in the rendered English page"
fi

# Each translation has the same sections, the same entries and the same
# examples as the English page, apart from the --lang that names an
# edition in a pipe example.
examples() {
    sed -n '/^\.EX/,/^\.EE/p' "$1" | sed 's/ \\-\\-lang [a-z]* / /'
}
for language in $languages; do
    translation=$build/man/$language/psychotype.1
    for macro in SH TP EX; do
        en_count=$(grep -c "^\.$macro\b" "$english")
        count=$(grep -c "^\.$macro\b" "$translation")
        [ "$en_count" = "$count" ] ||
            fail "the pages differ in .$macro lines: English $en_count, $language $count"
    done
    diff <(examples "$english") <(examples "$translation") >/dev/null ||
        fail "the English and the $language page differ in their examples"
done

[ $status -eq 0 ] && echo "every manual page renders without a warning"
exit $status
