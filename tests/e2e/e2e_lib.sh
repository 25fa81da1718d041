# Shared by the end-to-end scripts: starts the real program on the test X
# server, finds its window, presses elements by the rectangles the program
# lays out, records what it hands to xdg-open and polls for every effect
# with a generous deadline.
source "$(dirname "${BASH_SOURCE[0]}")/../support/failures.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/polling.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_windows.sh"

[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
export DISPLAY="$NORTHWISE_TEST_DISPLAY"

NW_TMP=$(mktemp -d /tmp/northwise-e2e.XXXXXX)
NW_PID=
NW_WINDOW=
NW_CALLS="$NW_TMP/calls"
NW_RECORDER_BIN="$NW_TMP/recorder-bin"
NW_CHECK_ERR="$NW_TMP/check.err"

nw_cleanup() {
    nw_stop "$NW_PID"
    # A step that failed half-way may leave a button or key held on the
    # shared X server.
    for button in 1 2 3; do xdotool mouseup "$button" 2>/dev/null || true; done
    xdotool keyup Escape 2>/dev/null || true
    rm -rf "$NW_TMP"
}
nw_at_exit nw_cleanup

nw_fail_details() {
    if [ -s "$NW_TMP/program.log" ]; then echo "--- program output:"; cat "$NW_TMP/program.log"; fi
}

# What the program itself says the scripts may expect (northwise-snapshot
# --facts): each window's client size and its elements' pixel rectangles
# (x y width height) at 96 ppi, the clicks that reach each page from the
# start, the tour through every page, and the memory the player's warm-up
# needs.
[ -x "${NORTHWISE_SNAPSHOT:-}" ] || nw_fail "NORTHWISE_SNAPSHOT does not name the built northwise-snapshot; run the tests through ./test.sh"
declare -A NW_RECT=() NW_CLIENT_SIZE=() NW_ROUTE=()
NW_PAGES=() NW_TOUR_ELEMENTS=() NW_TOUR_PAGES=() NW_WARM_UP_MEMORY_KB=
nw_facts=$(QT_QPA_PLATFORM=offscreen "$NORTHWISE_SNAPSHOT" --facts 2>"$NW_TMP/facts.err") ||
    nw_fail "$NORTHWISE_SNAPSHOT --facts failed: $(cat "$NW_TMP/facts.err")"
while read -r kind first rest; do
    case $kind in
        window) NW_CLIENT_SIZE[$first]=$rest ;;
        rectangle) read -r name rectangle <<<"$rest"; NW_RECT[$name]=$rectangle ;;
        route) NW_PAGES+=("$first"); NW_ROUTE[$first]=$rest ;;
        tour) NW_TOUR_ELEMENTS+=("$first"); NW_TOUR_PAGES+=("$rest") ;;
        warm-up-memory-kb) NW_WARM_UP_MEMORY_KB=$first ;;
    esac
done <<<"$nw_facts"
[ "${#NW_RECT[@]}" -gt 60 ] && [ -n "${NW_CLIENT_SIZE[frmMain]:-}" ] && [ "${#NW_TOUR_PAGES[@]}" -gt 1 ] && [ -n "$NW_WARM_UP_MEMORY_KB" ] ||
    nw_fail "$NORTHWISE_SNAPSHOT --facts printed too little: $nw_facts"
read -r NW_MENU_WIDTH NW_MENU_HEIGHT <<<"${NW_CLIENT_SIZE[frmMain]}"
# Well outside the menu's window on the 1280 x 1024 screen.
NW_OUTSIDE_X=1200
NW_OUTSIDE_Y=950

# Alive and not a zombie waiting to be reaped.
nw_running() {
    local state
    state=$(ps -o stat= -p "${NW_PID:-0}" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# nw_client_geometry WINDOW : "x y width height" of the window's client
# area on the screen. Under a window manager's frame xdotool's own geometry
# counts the frame's offset twice.
nw_client_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    sed -n 's/^ *Absolute upper-left [XY]: *//p; s/^ *Width: *//p; s/^ *Height: *//p' <<<"$info" | tr '\n' ' '
}

# nw_start [VAR=value...] PROGRAM : starts the program from the work folder
# and waits for its main window.
nw_start() {
    (cd "$NW_TMP" && exec env "$@" >"$NW_TMP/program.log" 2>&1) &
    NW_PID=$!
    nw_wait_until 20 "the window titled Northwise" nw_main_window_shown
    read -r NW_WIN_X NW_WIN_Y NW_WIN_W NW_WIN_H <<<"$(nw_client_geometry "$NW_WINDOW")"
    [ "$NW_WIN_W" = "$NW_MENU_WIDTH" ] && [ "$NW_WIN_H" = "$NW_MENU_HEIGHT" ] ||
        nw_fail "window is ${NW_WIN_W}x${NW_WIN_H}, expected ${NW_MENU_WIDTH}x${NW_MENU_HEIGHT} at 96 ppi"
    nw_wait_until 20 "the window's first picture" nw_painted
}

nw_main_window_shown() { NW_WINDOW=$(nw_windows --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' | sed -n 1p); }

# The window shows pictures, not the blank of a window not yet painted.
nw_painted() {
    nw_grab "$NW_TMP/painted.png"
    [ "$(convert "$NW_TMP/painted.png" -format '%[fx:standard_deviation > 0.01]' info:)" = 1 ]
}

# Input reaches the program in the order it is sent, so a check that waits
# for the effect of the last input knows all before it have been handled.
# nw_until_changed BEFORE.png WHAT : waits until the window no longer looks
# as in BEFORE.png.
nw_until_changed() {
    local before=$1 what=$2
    nw_wait_until 10 "$what to show" nw_differs_from "$before"
}
nw_differs_from() {
    nw_grab "$NW_TMP/now.png"
    [ "$(nw_pixel_difference "$1" "$NW_TMP/now.png")" != 0 ]
}

nw_move_to() {
    local name=$1
    [ -n "${NW_RECT[$name]:-}" ] || nw_fail "no rectangle known for element $name"
    local x y w h
    read -r x y w h <<<"${NW_RECT[$name]}"
    xdotool mousemove $((NW_WIN_X + x + w / 2)) $((NW_WIN_Y + y + h / 2))
}

# nw_click_in WINDOW ELEMENT : a click in the middle of an element of
# another of the program's windows, such as the overview's Return.
nw_click_in() {
    local window=$1 name=$2 geometry window_x window_y x y w h
    [ -n "${NW_RECT[$name]:-}" ] || nw_fail "no rectangle known for element $name"
    read -r x y w h <<<"${NW_RECT[$name]}"
    geometry=$(nw_client_geometry "$window") || nw_fail "window $window is gone before $name could be clicked"
    read -r window_x window_y _ <<<"$geometry"
    xdotool mousemove $((window_x + x + w / 2)) $((window_y + y + h / 2)) click 1
}

# nw_click_in_shown FINDER ELEMENT : the same in the window that the command
# FINDER names, asked afresh until that window's place can be read: Qt makes
# a window anew when the web engine's view moves in, so a window found a
# moment ago may be gone.
nw_click_in_shown() {
    local finder=$1 name=$2
    shown_window_placed() { NW_SHOWN_WINDOW=$("$finder") && [ -n "$NW_SHOWN_WINDOW" ] && nw_client_geometry "$NW_SHOWN_WINDOW" >/dev/null; }
    nw_wait_until 20 "a window of $finder's to click $name in" shown_window_placed
    nw_click_in "$NW_SHOWN_WINDOW" "$name"
}

nw_move_outside() { xdotool mousemove "$NW_OUTSIDE_X" "$NW_OUTSIDE_Y"; }

# nw_press ELEMENT [BUTTON] ; nw_release [BUTTON] ; nw_click ELEMENT [BUTTON]
nw_press() { nw_move_to "$1"; xdotool mousedown "${2:-1}"; }
nw_release() { xdotool mouseup "${1:-1}"; }
nw_click() { nw_press "$1" "${2:-1}"; xdotool mouseup "${2:-1}"; }

# An image button pressed and held until its pressed picture shows.
nw_press_button() {
    nw_grab "$NW_TMP/unpressed.png"
    nw_press "$@"
    nw_until_changed "$NW_TMP/unpressed.png" "the pressed picture of $1"
}

# A click that switches the page, waiting until the new page shows.
nw_click_page() {
    nw_grab "$NW_TMP/page-before.png"
    nw_click "$@"
    nw_until_changed "$NW_TMP/page-before.png" "the page that $1 leads to"
}

# Types like a real keyboard (XTEST) into the focused window; no window
# manager runs, so the test gives the focus itself.
nw_key() {
    xdotool windowfocus --sync "$NW_WINDOW" 2>/dev/null || true
    xdotool key "$1"
}

# nw_expect_exit STATUS WHAT : waits (20s, to catch a hang) for the program
# to end and checks its exit status.
nw_expect_exit() {
    local expected=$1 what=$2 status=0 deadline
    deadline=$(nw_deadline 20)
    while nw_running && [ "$(nw_now)" -lt "$deadline" ]; do sleep 0.1; done
    ! nw_running || nw_fail "$what: the program is still running after 20s"
    wait "$NW_PID" || status=$?
    NW_PID=
    [ "$status" = "$expected" ] || nw_fail "$what: program ended with status $status, expected $expected"
}

nw_expect_running() { nw_running || nw_fail "$1: the program is no longer running"; }

# A stand-in xdg-open, first on PATH: each call leaves its arguments
# NUL-separated in calls/<n>.args, the LD_LIBRARY_PATH it was given in
# calls/<n>.library-path and their count (written last) in calls/<n>.argc.
nw_make_recorder() {
    mkdir -p "$NW_CALLS" "$NW_RECORDER_BIN"
    cat >"$NW_RECORDER_BIN/xdg-open" <<EOF
#!/bin/bash
call="$NW_CALLS/\$(date +%s%N).\$\$"
printf '%s\\0' "\$@" >"\$call.args"
printf '%s' "\${LD_LIBRARY_PATH-}" >"\$call.library-path"
echo \$# >"\$call.argc"
EOF
    chmod +x "$NW_RECORDER_BIN/xdg-open"
}

nw_call_count() { find "$NW_CALLS" -name '*.argc' | wc -l; }
nw_calls_at_least() { [ "$(nw_call_count)" -ge "$1" ]; }

# nw_expect_call N TARGET WHAT : waits for the N-th call of the recorder and
# checks it got TARGET, byte for byte, as its one argument.
nw_expect_call() {
    local n=$1 target=$2 what=$3
    nw_wait_until 10 "call $n of xdg-open ($what)" nw_calls_at_least "$n"
    local call
    call=$(find "$NW_CALLS" -name '*.argc' | sort | sed -n "${n}p")
    call=${call%.argc}
    [ "$(cat "$call.argc")" = 1 ] || nw_fail "$what: xdg-open got $(cat "$call.argc") arguments, expected 1: $(od -c "$call.args")"
    cmp -s <(printf '%s\0' "$target") "$call.args" ||
        nw_fail "$what: xdg-open got $(od -c "$call.args" | head -20), expected $(printf '%s\0' "$target" | od -c | head -20)"
}

nw_call_count_is() { [ "$(nw_call_count)" = "$1" ]; }

nw_expect_call_count() {
    [ "$(nw_call_count)" = "$1" ] || nw_fail "$2: xdg-open was called $(nw_call_count) times, expected $1"
}

# nw_grab FILE : the window's current image.
nw_grab() { nw_capture "$NW_WINDOW" "$1"; }

# Number of differing pixels between two grabs.
nw_pixel_difference() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

nw_visible_windows() { { nw_windows --all --onlyvisible --pid "$NW_PID" --name '' || true; } | wc -l; }

# nw_other_window_in_front : another program's window, made the active one;
# it stays until nw_stop "$NW_OTHER_PID" or the script's end.
nw_other_window_in_front() {
    xmessage -geometry 400x200+0+0 -title 'northwise other' 'another program' >/dev/null 2>&1 &
    NW_OTHER_PID=$!
    nw_at_exit 'nw_stop "$NW_OTHER_PID"'
    nw_other_shown() { NW_OTHER_WINDOW=$(nw_windows --onlyvisible --name '^northwise other$' | head -n 1); [ -n "$NW_OTHER_WINDOW" ]; }
    nw_wait_until 10 "another program's window" nw_other_shown
    xdotool windowactivate --sync "$NW_OTHER_WINDOW"
}
