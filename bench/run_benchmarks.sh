#!/usr/bin/env bash
# Runs every benchmark against build/ and prints their figures, including the
# instruction count of one page switch, which callgrind keeps stable.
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
for bench in "$build"/bench/northwise-bench-overview; do
  [ -x "$bench" ] && "$bench"
done
