#!/usr/bin/env bash
# Builds the locales the tests run in (KOI8-R and ISO-8859-5 for Russian,
# ISO-8859-1 and plain ASCII for codesets without Cyrillic letters) into a
# directory of their own (used through LOCPATH), so that the system's
# locales stay as they are and no root rights are needed. Needs Debian's
# `locales` package for the locale sources. Does nothing for a locale that is
# there already.
set -euo pipefail
dir=${1:?usage: build-test-locales.sh DIRECTORY}
mkdir -p "$dir"
# name  source  charmap  (the codeset `locale charmap` then reports)
locales=(
    "ru_RU.KOI8-R ru_RU KOI8-R"
    "ru_RU.ISO-8859-5 ru_RU ISO-8859-5"
    "en_US.ISO-8859-1 en_US ISO-8859-1"
    "en_US.ASCII en_US ANSI_X3.4-1968"
)
for entry in "${locales[@]}"; do
    read -r name source charmap <<<"$entry"
    if [ ! -e "$dir/$name/LC_CTYPE" ]; then
        # -c: the sources draw warnings that do not matter for LC_CTYPE.
        localedef -c -i "$source" -f "$charmap" "$dir/$name" || true
    fi
    if ! LOCPATH=$dir LC_ALL=$name locale charmap 2>/dev/null | grep -qx "$charmap"; then
        echo "could not build the $name locale in $dir (is the locales package installed?)" >&2
        exit 1
    fi
    echo "$name is ready in $dir"
done
