# The real program and the overview movie: as root without the sandbox
# opt-out, the web engine is never loaded and the overview shows a notice
# instead of the engine ending the program; the program does not link the
# web engine, and loads the player on idle once the menu is on screen;
# Escape or Quit while the player warms up ends the program at once, engine
# and all; the overview entry opens a second window, centred over the menu,
# in which the movie plays; Return closes it and the menu still answers
# (Escape ends it).
# Usage: overview_movie_test.sh PATH/TO/northwise
source "$(dirname "$0")/e2e_lib.sh"
program=$1

[ -n "${NORTHWISE_SLIDE_GROUND:-}" ] && [ -n "${NORTHWISE_PLAYER_MODULE:-}" ] ||
    nw_fail "NORTHWISE_SLIDE_GROUND or NORTHWISE_PLAYER_MODULE is not set; run the tests through ./test.sh"
if ldd "$program" | grep -qi webengine; then nw_fail "the program links the web engine: $(ldd "$program" | grep -i webengine)"; fi

maps_have() { grep -q "$1" "/proc/$NW_PID/maps"; }
maps_lack() { ! maps_have "$1"; }

overview_window() { nw_windows --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' | grep -vx "$NW_WINDOW" | sed -n 1p; }
overview_open() { [ -n "$(overview_window)" ]; }
overview_closed() { ! overview_open; }
click_return() {
    nw_click_in_shown overview_window cmdReturn
    nw_wait_until 10 "the overview to close after Return" overview_closed
}

if [ "$(id -u)" -eq 0 ]; then
    nw_start -u QTWEBENGINE_DISABLE_SANDBOX "$program"
    nw_holds 1.5 "the web engine was loaded on idle as root with its sandbox on" maps_lack libQt6WebEngineCore
    nw_click Imagelbloverview
    nw_wait_until 20 "the overview window as root without the opt-out" overview_open
    nw_holds 1 "the program ended on opening the overview as root without the sandbox opt-out" nw_running
    maps_have libQt6WebEngineCore && nw_fail "the web engine was loaded as root with its sandbox on"
    # The notice's light letters on the black stage.
    notice=$(overview_window)
    nw_capture "$notice" "$NW_TMP/notice.png"
    lit=$(convert "$NW_TMP/notice.png" -threshold 60% -format '%[fx:mean]' info:)
    [ "$(awk -v s="$lit" 'BEGIN{print (s > 0.001)}')" = 1 ] || nw_fail "no notice on the stage ($lit lit)"
    click_return
    nw_expect_running "after Return from the notice"
    nw_key Escape
    nw_expect_exit 0 "Escape after the notice"
fi

engine_processes() { pgrep -P "$NW_PID" -f QtWebEngineProcess || true; }
engine_started() { [ -n "$(engine_processes)" ]; }
gone() { for pid in "$@"; do ! kill -0 "$pid" 2>/dev/null || return 1; done; }
# The engine warms up only on a machine with memory to spare.
rows=("Escape|$NORTHWISE_PLAYER_MODULE")
if awk -v needed="$NW_WARM_UP_MEMORY_KB" '/^MemAvailable:/ { exit !($2 >= needed) }' /proc/meminfo; then
    warms_up=1
    rows+=("Escape|engine" "imgBtnQuit|engine")
fi
# The end while the module loads, or while the engine starts and compiles
# the runtime.
for row in "${rows[@]}"; do
    IFS='|' read -r ending moment <<<"$row"
    nw_start "$program"
    if [ "$moment" = engine ]; then
        nw_wait_until 30 "the engine to start on idle" engine_started
    else
        nw_wait_until 30 "the player module, loaded on idle" maps_have "$moment"
    fi
    helpers=$(engine_processes)
    started=$(date +%s%N)
    if [ "$ending" = Escape ]; then nw_key Escape; else nw_click "$ending"; fi
    nw_expect_exit 0 "$ending while the player warms up ($moment)"
    echo "$ending while warming up ($moment): ended after $(( ($(date +%s%N) - started) / 1000000 )) ms"
    # shellcheck disable=SC2086
    nw_wait_until 10 "the engine's processes to end with the program" gone $helpers
done

nw_start "$program"
nw_wait_until 30 "the player module, loaded on idle" maps_have "$NORTHWISE_PLAYER_MODULE"
[ -z "${warms_up:-}" ] || nw_wait_until 30 "the engine to start on idle" engine_started

nw_click Imagelbloverview
nw_wait_until 20 "the overview window" overview_open
overview=$(overview_window)
eval "$(xdotool getwindowgeometry --shell "$overview")"
off_x=$(( (X + WIDTH / 2) - (NW_WIN_X + NW_WIN_W / 2) )) off_y=$(( (Y + HEIGHT / 2) - (NW_WIN_Y + NW_WIN_H / 2) ))
[ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ] || nw_fail "the overview's centre is off the menu's by $off_x, $off_y"

# The slides' light-blue ground covers much of the stage once the movie
# plays.
ground_share() {
    overview=$(overview_window)
    [ -n "$overview" ] && nw_capture "$overview" "$NW_TMP/$1.png" || return 1
    convert "$NW_TMP/$1.png" -fuzz 8% -fill white -opaque "$NORTHWISE_SLIDE_GROUND" -fill black +opaque white -format '%[fx:mean]' info:
}
# Until then the stage shows the loading line on black, never the web
# engine's own white.
movie_started() {
    local share white
    share=$(ground_share first)
    white=$(convert "$NW_TMP/first.png" -fill black +opaque white -format '%[fx:mean]' info:)
    [ "$(awk -v w="$white" 'BEGIN { print (w > 0.5) }')" = 0 ] || nw_fail "the stage showed plain white before the movie"
    [ "$(awk -v s="$share" 'BEGIN { print (s > 0.2) }')" = 1 ]
}
# A loaded machine needs a minute and more to compile the player's runtime.
nw_wait_until 150 "the movie's first slide" movie_started
# Plays: more than 500 pixels change while the slides' ground stays.
movie_moved() {
    [ "$(ground_share second | awk '{print ($1 > 0.2)}')" = 1 ] &&
        awk -v d="$(nw_pixel_difference "$NW_TMP/first.png" "$NW_TMP/second.png")" 'BEGIN { exit !(d + 0 > 500) }'
}
nw_wait_until 60 "the movie to move on its slides' ground" movie_moved

click_return
nw_expect_running "after Return"
nw_key Escape
nw_expect_exit 0 "Escape after the overview"
echo "PASS"
