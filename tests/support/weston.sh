# Sourced by the Wayland tests: Weston's headless backend on a socket in a
# runtime folder of the test's own, so that no other compositor or X server
# is in reach.
source "$(dirname "${BASH_SOURCE[0]}")/polling.sh"

# nw_start_weston RUNTIME : starts it (NW_WESTON_PID, its log in
# RUNTIME/weston.log) and waits for its socket. NW_WAYLAND_ENV holds the
# variables that lead a program to it.
nw_start_weston() {
    local runtime=$1
    chmod 700 "$runtime"
    NW_WAYLAND_ENV=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=northwise-test XDG_SESSION_TYPE=wayland)
    env "${NW_WAYLAND_ENV[@]}" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
        --socket=northwise-test --no-config --idle-time=0 >"$runtime/weston.log" 2>&1 &
    NW_WESTON_PID=$!
    nw_wait_until 20 "Weston's socket" test -S "$runtime/northwise-test"
}
