# Runs an end-to-end script on the Windows edition: the script gets the
# command "wine PROGRAM.exe" in place of a program, on test.sh's X server
# with a window manager of its own for as long as the script runs (without
# one each window's destruction stalls Wine for seconds).
# Usage: on_wine_desktop.sh SCRIPT PROGRAM.exe
set -euo pipefail
source "$(dirname "$0")/wine_lib.sh"
script=$1
program=$(realpath "$2")
[ -f "$program" ] || { echo "FAIL: no Windows program at $2; build it with cmake --build build --target windows" >&2; exit 1; }
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || { echo "FAIL: NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh" >&2; exit 1; }
export DISPLAY=$NORTHWISE_TEST_DISPLAY
nw_wine_prefix

openbox >/dev/null 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; wait "$openbox_pid" 2>/dev/null || true' EXIT
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 100); do window_manager_running && break; sleep 0.1; done
window_manager_running || { echo "FAIL: the window manager (openbox) did not start within 10s" >&2; exit 1; }

bash "$script" wine "$program"
