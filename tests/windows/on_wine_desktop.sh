# Runs an end-to-end script on the Windows edition: the script gets the
# command "wine PROGRAM.exe" in place of a program, on test.sh's X server
# with a window manager of its own for as long as the script runs (without
# one each window's destruction stalls Wine for seconds).
# Usage: on_wine_desktop.sh SCRIPT PROGRAM.exe
source "$(dirname "$0")/../support/failures.sh"
source "$(dirname "$0")/../support/polling.sh"
source "$(dirname "$0")/../support/x_windows.sh"
source "$(dirname "$0")/wine_lib.sh"
script=$1
program=$(realpath "$2")
[ -f "$program" ] || nw_fail "no Windows program at $2; build it with cmake --build build --target windows"
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
export DISPLAY=$NORTHWISE_TEST_DISPLAY
nw_wine_prefix

NW_CHECK_ERR=$(mktemp /tmp/northwise-wine-desktop.XXXXXX)
nw_at_exit 'rm -f "$NW_CHECK_ERR"'
nw_start_window_manager

bash "$script" wine "$program"
