# The menu on Wayland, with no X server: Weston's headless backend in a
# runtime folder of the test's own. The real program starts and shows its
# window (Qt's Wayland plugin is there), and the host test drives the menu
# on the same compositor.
# Usage: wayland_test.sh PATH/TO/northwise PATH/TO/wayland_host_test
source "$(dirname "$0")/../support/weston.sh"
program=$1
host_test=$2

runtime=$(mktemp -d /tmp/northwise-wayland.XXXXXX)
NW_CHECK_ERR="$runtime/check.err"
NW_WESTON_PID=
program_pid=
cleanup() {
    nw_stop $program_pid $NW_WESTON_PID
    rm -rf "$runtime"
}
nw_at_exit cleanup
nw_fail_details() {
    for log in "$runtime"/*.log; do echo "--- $log:"; tail -n 30 "$log"; done
}

nw_start_weston "$runtime"
export "${NW_WAYLAND_ENV[@]}"
unset QT_QPA_PLATFORM
unset DISPLAY

# The window is up once the program has titled it and drawn into a buffer.
WAYLAND_DEBUG=client "$program" >"$runtime/program.log" 2>&1 &
program_pid=$!
window_drawn() { grep -q 'set_title("Northwise")' "$runtime/program.log" && grep -q 'attach(wl_buffer' "$runtime/program.log"; }
nw_wait_until 30 "the program's window on Wayland" window_drawn
kill -0 "$program_pid" 2>/dev/null || nw_fail "the program ended on Wayland"
# Ended before the host test, whose menu then has the compositor alone.
nw_stop "$program_pid"
program_pid=

QT_QPA_PLATFORM=wayland nw_finish 120 "the menu's test on Wayland" "$host_test" || nw_fail "the menu on Wayland"
echo "PASS"
