# A second start of the menu while one runs, as AutoPlay and a double click
# on the disc make: it brings the running menu's window back and to the
# front (here from the taskbar, where the user had put it) and ends with 0,
# showing no window of its own. The running menu's overview keeps playing
# in Edge: here a stand-in that, as Edge does, hands a second start on its
# profile folder to the copy already running on it and ends, which a second
# menu's overview would have taken for its movie window closing.
# Usage (through on_wine_desktop.sh): windows_second_copy_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/stand_in_edge.sh"
program=("$@")

nw_install_stand_in_edge
nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"

map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }
# second_start WHAT ACTIVE WINDOW... : minimises the menu, starts it again,
# and expects the second copy to end with 0 having shown nothing, the
# running menu's WINDOWs back on screen, and ACTIVE in front.
second_start() {
    local what=$1 active=$2 status=0 deadline window
    shift 2
    local windows
    windows=$(nw_windows --all --onlyvisible --name '^Northwise$' | sort)
    nw_grab "$NW_TMP/before-minimising.png"
    xdotool windowminimize --sync "$NW_WINDOW"
    "${program[@]}" >"$NW_TMP/second.log" 2>&1 &
    local second=$!
    deadline=$(nw_deadline 30)
    while [[ "$(ps -o stat= -p "$second" 2>/dev/null)" =~ ^[^Z] ]]; do
        [ "$(nw_now)" -lt "$deadline" ] || nw_fail "$what: the second copy still runs after 30s: $(cat "$NW_TMP/second.log")"
        [ -z "$(nw_windows --all --onlyvisible --name '^Northwise$' | sort | comm -13 <(echo "$windows") -)" ] ||
            nw_fail "$what: the second copy showed a window of its own"
        sleep 0.1
    done
    wait "$second" || status=$?
    [ "$status" = 0 ] || nw_fail "$what: the second copy ended with $status: $(cat "$NW_TMP/second.log")"
    # Says what is not back yet, so that a deadline missed names it.
    back() {
        local state
        for window in "$@"; do
            state=$(map_state "$window")
            [ "$state" = IsViewable ] || { echo "window $window is $state" >&2; return 1; }
        done
        state=$(xdotool getactivewindow)
        [ "$state" = "$active" ] || { echo "window $state is active" >&2; return 1; }
        menu_as_before
    }
    # Wine restores in steps that take long beside busy processes.
    nw_wait_until 60 "$what: the running menu's windows back, $active in front" back "$@"
}

# Wine restores a window in steps: mapped and active first, its size and
# picture after. Clicked before, a click goes astray.
menu_as_before() {
    local x y width height
    read -r x y width height <<<"$(nw_client_geometry "$NW_WINDOW")"
    [ "$x $y $width $height" = "$NW_WIN_X $NW_WIN_Y $NW_WIN_W $NW_WIN_H" ] ||
        { echo "the menu is at $x $y $width $height, not $NW_WIN_X $NW_WIN_Y $NW_WIN_W $NW_WIN_H" >&2; return 1; }
    nw_grab "$NW_TMP/now.png"
    local differing
    differing=$(nw_pixel_difference "$NW_TMP/before-minimising.png" "$NW_TMP/now.png")
    [ "$differing" = 0 ] || { echo "$differing pixels of the menu differ from before it was minimised" >&2; return 1; }
}

second_start "a second start beside the menu" "$NW_WINDOW" "$NW_WINDOW"

overview=
# When it is not there, it tells what the program's windows are, so that a
# click lost or an overview shown minimised says which.
overview_open() {
    overview=$(nw_windows --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' | grep -vx "$NW_WINDOW" | head -n 1)
    [ -n "$overview" ] && return
    local window
    for window in $(nw_windows --all --pid "$NW_PID" --name '^Northwise$'); do
        echo "window $window: $(map_state "$window")$([ "$window" = "$NW_WINDOW" ] && echo ' (the menu)')" >&2
    done
    echo "active: $(xdotool getactivewindow 2>&1)" >&2
    return 1
}
nw_click Imagelbloverview
nw_wait_until 30 "the overview window" overview_open
nw_wait_until 30 "the menu to start msedge.exe" nw_stand_in_edge_started
second_start "a second start while the overview plays" "$overview" "$NW_WINDOW" "$overview"
[ ! -e "$NW_EDGE.handed-over" ] || nw_fail "the second start started Edge on the running overview's profile: $(cat "$NW_EDGE.handed-over")"
nw_holds 3 "the running menu's overview closed after the second start" overview_open
nw_stand_in_edge_started || nw_fail "the running overview's msedge.exe ended after the second start"

touch "$NW_EDGE.end"
nw_wait_until 10 "the stand-in msedge.exe to end" nw_stand_in_edge_ended
overview_closed() { [ "$(nw_visible_windows)" = 1 ]; }
nw_wait_until 30 "the overview to close once msedge.exe ended" overview_closed
nw_key Escape
nw_expect_exit 0 "Escape after the second starts"
echo "PASS"
