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
