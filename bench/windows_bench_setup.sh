# Sourced first by the Windows edition's benchmarks, with bench_targets
# naming what they need built beside the Windows edition: runs the
# benchmark again on a virtual X server of its own (a black root, so a
# window that has not painted yet reads as black), then gives it $build,
# $menu (the Windows edition), a work folder $work removed at the end, the
# benchmarks' own Wine prefix under build/ (made on the first run), a
# window manager (openbox: without one, Wine stalls on each window's
# destruction) and a Wine server that stays up between starts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$here/../build" && pwd)
[ -n "${NORTHWISE_BENCH_X:-}" ] || NORTHWISE_BENCH_X=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -br' "$0" "$@"
menu="$build/windows/northwise.exe"

export NORTHWISE_WINE_PREFIX="$build/wine-bench-prefix"
source "$here/../tests/support/polling.sh"
source "$here/../tests/support/x_windows.sh"
source "$here/../tests/windows/wine_lib.sh"
work=$(mktemp -d /tmp/northwise-windows-bench.XXXXXX)
nw_at_exit 'rm -rf "$work"'
NW_CHECK_ERR="$work/check.err"
cmake --build "$build" --target windows "${bench_targets[@]}" >"$work/build.log" 2>&1 ||
    nw_fail "could not build the Windows edition and ${bench_targets[*]}: $(cat "$work/build.log")"
nw_wine_prefix
nw_start_window_manager
wineserver -p
nw_at_exit 'wineserver -k 2>/dev/null || true'
