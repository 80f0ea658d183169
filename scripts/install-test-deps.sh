#!/usr/bin/env bash
# Installs the Debian packages that building psychotype and running its tests
# need, whichever of them are missing, with apt-get (through sudo when not
# run as root). The one list of what the build and the tests use: `make run`
# takes the build part, `make test` and .ci/run all of it.
#
#   scripts/install-test-deps.sh           everything `make check` uses
#   scripts/install-test-deps.sh --build   only what building the program needs
#   scripts/install-test-deps.sh --measure what `make measure` adds to everything
#   scripts/install-test-deps.sh --list    print what the first form would
#                                          install when nothing is there, and
#                                          install nothing
#
# apt-get update runs only when something is missing.
set -euo pipefail

# What building the program needs.
build_packages=(
  g++ make cmake
)
# What the tests add, by the test that needs it.
test_packages=(
  git clang-format          # make lint: the tracked C++ files, as clang-format makes them
  libgtest-dev              # the unit, front-end, plain and terminal tests
  tmux bash                 # the terminal tests: a private tmux server, bash handed the terminal
  locales                   # the sources localedef builds the test locales from
  clang libclang-rt-14-dev  # the fuzz targets and libFuzzer
  emscripten node-acorn     # the web page (emcc's optimizer needs acorn)
  zopfli                    # the web page's program, packed to keep the page small
  chromium firefox-esr      # the web page test, in both browsers
  chromium-sandbox          # Chromium's sandbox where user namespaces are not
                            # allowed (a chroot, some containers)
  ca-certificates           # npm ci over https for the page's widget
  openssh-server openssh-client # the tests over ssh
  procps iproute2           # the ssh tests: ps for their own processes, ss for a free port
  pamtester                 # the ssh guest test: which PAM services let the guest in
  haproxy python3           # the ssh scale-out test: two sshd behind HAProxy, its load of passes
  poppler-utils             # pdftotext, for the printed page
  groff-base man-db bsdextrautils # the manual page checks (groff, man, col)
  dpkg-dev debhelper fakeroot file lintian autopkgtest # make package and its checks
)

# What the measurements run by hand add (make measure), never the tests.
measure_packages=(
  hyperfine time python3    # measure/plain.sh, measure/paste.sh
  strace                    # measure/output.sh, measure/web.sh, measure/paste.sh, measure/ssh-keepalive.sh: system calls
  libncurses-dev pkg-config # measure/pass-bytes.sh: ncurses's optimiser for comparison
)

mode=all
list=false
case "${1:-}" in
  "") ;;
  --build) mode=build ;;
  --measure) mode=measure ;;
  --list) list=true ;;
  *) echo "usage: $0 [--build|--measure|--list]" >&2; exit 2 ;;
esac

wanted=("${build_packages[@]}")
[ "$mode" = build ] || wanted+=("${test_packages[@]}")
[ "$mode" = measure ] && wanted+=("${measure_packages[@]}")
# node and npm often come with the machine's own nodejs build, whose
# package can conflict with Debian's npm: Debian's are wanted only when
# the commands are missing.
node_packages=()
if [ "$mode" != build ]; then
  command -v node >/dev/null || node_packages+=(nodejs)
  command -v npm >/dev/null || node_packages+=(npm)
fi
if $list; then
  printf '%s\n' "${wanted[@]}" "${node_packages[@]}"
  exit 0
fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
missing+=("${node_packages[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "missing: ${missing[*]}; run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "installing the missing packages: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
