# Shared by the packaging checks (sourced): the skip for missing tools and
# the failure count.

# Exits with 77, which ctest counts as skipped, unless every tool is found.
# Usage: require_tools "<Debian packages that have them>" tool...
require_tools() {
    local packages=$1
    shift
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (apt-get install $packages)"
            exit 77
        fi
    done
}

# Notes a failure and goes on, so that one run shows every fault; the
# script ends with `exit $status`.
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# The languages of the translated manual pages, one a line: each
# man/<language>/psychotype.1 of the source tree (the English page is
# man/psychotype.1), so that the checks follow a new translation.
# Usage: translated_manual_languages <source dir>
translated_manual_languages() {
    local page
    for page in "$1"/man/*/psychotype.1; do
        [ -f "$page" ] && basename "$(dirname "$page")"
    done
    return 0
}
