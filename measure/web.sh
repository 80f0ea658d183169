#!/usr/bin/env bash
# Figures of the web page: its size, the time to the first screen visible
# against the same rows as a plain <pre> (the ratio, from loads of the two
# taking turns), the time to the widget's first screen, and the
# frames from a key to its echo and from Enter to the next screen, in
# headless Chromium and Firefox, and whether the renderer's bytes for a
# complete pass are the same in the browser as on a real terminal (the
# program in a tmux pane, its writes to the terminal taken by strace).
#
#   measure/web.sh [ENGINE...]   (chromium, firefox; both by default)
#   (needs what `make web`, `make` and the browser tests need, and tmux and strace)
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web/measure
mkdir -p "$out"

make --no-print-directory web >/dev/null
make --no-print-directory all >/dev/null
page=build-web/psychotype.html

bytes=$(stat -c %s "$page")
gzipped=$(gzip -9 -c "$page" | wc -c)
echo "psychotype.html: $bytes bytes ($((bytes / 1024)) KiB), gzip -9: $gzipped bytes ($((gzipped / 1024)) KiB)"

node measure/web.mjs "$page" "$out/browser.bin" "$@"

# The same keys on a real terminal: typed once the intro is shown, all at
# once (the keys typed ahead are read in order, as in the browser).
# The tmux server's socket in a folder of its own, which goes with it.
socket_dir=$(mktemp -d)
tmux_() { tmux -S "$socket_dir/tmux" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$socket_dir"' EXIT
rm -f "$out/strace.log"
tmux_ new-session -d -s measure -x 80 -y 25 \
    "strace -o $out/strace.log -e trace=write -e signal=none -xx -s 1000000 ./build/psychotype; sleep 30"
tmux_ set-option -g status off >/dev/null
for _ in $(seq 100); do
    tmux_ capture-pane -p -t measure | grep -q "Назначения кнопок 'h'?" && break
    sleep 0.05
done
tmux_ send-keys -t measure h Enter Enter 2 Enter 3 Enter 6 Enter 8 Enter Enter y Enter
for _ in $(seq 100); do
    grep -q '^+++ exited' "$out/strace.log" 2>/dev/null && break
    sleep 0.05
done
# The writes to the terminal, as it received them: to standard output or
# to the program's own descriptor of the terminal; none to standard error.
node -e '
const fs = require("fs");
const log = fs.readFileSync(process.argv[1], "utf8");
const parts = [];
for (const m of log.matchAll(/^write\((\d+), "((?:\\x[0-9a-f]{2})*)"/gm)) {
  if (m[1] === "2") continue;
  parts.push(Buffer.from(m[2].replace(/\\x/g, ""), "hex"));
}
fs.writeFileSync(process.argv[2], Buffer.concat(parts));
' "$out/strace.log" "$out/terminal.bin"

echo "renderer bytes, complete pass on a terminal:   $(stat -c %s "$out/terminal.bin")"
if cmp -s "$out/browser.bin" "$out/terminal.bin"; then
    echo "the browser and the terminal were sent the same bytes (sha256 $(sha256sum <"$out/browser.bin" | cut -c1-16))"
else
    echo "the browser and the terminal were sent DIFFERENT bytes:"
    cmp "$out/browser.bin" "$out/terminal.bin" || true
    exit 1
fi
