#!/usr/bin/env bash
# Runs every benchmark against build/ and prints their figures in one run:
# start-up, page switching (with the instruction count of one switch, which
# callgrind keeps stable) and the overview movie. The overview's web engine
# draws nothing the benchmark can see offscreen: that one runs on the X
# server given in DISPLAY, or on a virtual one of its own.
set -euo pipefail
build=$(cd "$(dirname "$0")/../build" && pwd)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$build/bench/northwise-bench-startup" 15
"$build/bench/northwise-bench-page-switch"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='*countedSwitch*' "$build/bench/northwise-bench-page-switch" --once >/dev/null 2>&1
echo "instructions of one page switch and its repaint (callgrind):" \
  "$(grep -m1 '^summary:' "$out/callgrind.out" | awk '{print $2}')"
# The overview's web engine refuses to start as root with its sandbox on.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
if [ -n "${DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=xcb "$build/bench/northwise-bench-overview"
else
  QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' "$build/bench/northwise-bench-overview"
fi
# The browser edition in Chromium: its first frame from file:// against a
# bare page with the same pictures, and its own code's size.
node "$(dirname "$0")/browser_bench.mjs" "$build/web/disc-root" "$build/../node_modules"
