# The real program and the overview movie: the program does not link the
# web engine and does not load the player before the overview opens; the
# overview entry opens a second window in which the movie plays; Return
# closes it and the menu still answers (Escape ends it).
# Usage: overview_movie_test.sh PATH/TO/northwise
source "$(dirname "$0")/e2e_lib.sh"
program=$1

if ldd "$program" | grep -qi webengine; then nw_fail "the program links the web engine: $(ldd "$program" | grep -i webengine)"; fi

maps_have() { grep -q "$1" "/proc/$NW_PID/maps"; }
maps_lack() { ! maps_have "$1"; }

nw_start "$program"
nw_holds 0.5 "the player module is loaded before the overview was opened" maps_lack libnorthwise-player
maps_lack libQt6WebEngineCore || nw_fail "the web engine is loaded before the overview was opened"

nw_click Imagelbloverview
overview_window() { xdotool search --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' 2>/dev/null | grep -vx "$NW_WINDOW" | head -n 1; }
overview_open() { [ -n "$(overview_window)" ]; }
nw_wait_until 20 "the overview window" overview_open
overview=$(overview_window)
maps_have libnorthwise-player || nw_fail "the overview opened without the player module"

# The slides' light-blue ground (#e3eff9) covers much of the stage once
# the movie plays.
ground_share() {
    import -window "$overview" "$NW_TMP/$1.png"
    convert "$NW_TMP/$1.png" -fuzz 8% -fill white -opaque '#e3eff9' -fill black +opaque white -format '%[fx:mean]' info:
}
movie_started() { [ "$(ground_share first | awk '{print ($1 > 0.2)}')" = 1 ]; }
nw_wait_until 30 "the movie's first slide" movie_started
# Plays: more than 500 pixels change while the slides' ground stays.
movie_moved() {
    [ "$(ground_share second | awk '{print ($1 > 0.2)}')" = 1 ] &&
        awk -v d="$(nw_pixel_difference "$NW_TMP/first.png" "$NW_TMP/second.png")" 'BEGIN { exit !(d + 0 > 500) }'
}
nw_wait_until 10 "the movie to move on its slides' ground" movie_moved

# Return sits at the top, right of the centre: Left (W - 1600) / 2 twips.
eval "$(xdotool getwindowgeometry --shell "$overview")"
xdotool mousemove $((X + WIDTH / 2 + 23)) $((Y + 12)) click 1
nw_wait_until 10 "the overview to close after Return" bash -c "! xdotool search --onlyvisible --pid $NW_PID --name '^Northwise\$' | grep -vxq '$NW_WINDOW'"
nw_expect_running "after Return"
nw_key Escape
nw_expect_exit 0 "Escape after the overview"
echo "PASS"
