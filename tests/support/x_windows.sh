# Sourced by the test scripts: finds windows on the tests' X server.
# xdotool search walks every window there and gives up with an X error
# (BadWindow) when one vanishes under it, as the web engine's windows do
# while it starts; on a loaded machine the walk is slow enough to meet one.
# Such a walk is simply made again.
source "$(dirname "${BASH_SOURCE[0]}")/failures.sh"
source "$(dirname "${BASH_SOURCE[0]}")/polling.sh"

# nw_windows XDOTOOL_SEARCH_OPTION... : the matching windows, one a line;
# fails when there are none.
nw_windows() {
    local said tries=50
    while said=$(xdotool search "$@" 2>&1); [[ $said == *"X Error"* ]]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || nw_fail "xdotool search $* kept failing: $said"
    done
    grep -x '[0-9]\+' <<<"$said"
}

# A program in a process namespace of its own has a process id X does not
# know, so its window is told from the others by being new:
# nw_remember_windows before it starts, nw_new_windows after.
nw_remember_windows() { NW_WINDOWS_BEFORE=$(nw_windows --all --name '^Northwise$' || true); }
nw_new_windows() { nw_windows --all --onlyvisible --name '^Northwise$' | grep -vxF "${NW_WINDOWS_BEFORE:-none}"; }
# nw_capture WINDOW FILE: a screenshot of WINDOW, bounded: import given a
# window that has just gone (Qt makes the overview's window anew when the
# web engine's view moves in) waits for a person to pick one, and may not
# heed a plain TERM then.
nw_capture() { timeout -s KILL 10 import -window "$1" "$2"; }

# nw_start_window_manager: openbox on the display, stopped when the script
# ends; returns once it manages windows. Wine stalls on each window's
# destruction without one, and a desktop closes a window by asking it to.
nw_start_window_manager() {
    openbox >/dev/null 2>&1 &
    NW_WINDOW_MANAGER_PID=$!
    nw_at_exit 'nw_stop "$NW_WINDOW_MANAGER_PID"'
    nw_wait_until 10 "the window manager (openbox)" nw_window_manager_running
}
nw_window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
