#!/usr/bin/env bash
# Builds the KOI8-R locale the plain-mode tests run in, into a directory of
# its own (used through LOCPATH), so that the system's locales stay as they
# are and no root rights are needed. Needs Debian's `locales` package for the
# locale sources. Does nothing if the locale is there already.
set -euo pipefail
dir=${1:?usage: build-test-locales.sh DIRECTORY}
mkdir -p "$dir"
if [ ! -e "$dir/ru_RU.KOI8-R/LC_CTYPE" ]; then
    # -c: the Russian sources draw warnings that do not matter for LC_CTYPE.
    localedef -c -i ru_RU -f KOI8-R "$dir/ru_RU.KOI8-R" || true
fi
if ! LOCPATH=$dir LC_ALL=ru_RU.KOI8-R locale charmap 2>/dev/null | grep -qx KOI8-R; then
    echo "could not build the ru_RU.KOI8-R locale in $dir (is the locales package installed?)" >&2
    exit 1
fi
echo "ru_RU.KOI8-R is ready in $dir"
