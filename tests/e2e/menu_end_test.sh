# The menu ended many times in a row, by Escape and by Quit, on a Wayland
# compositor and on an X server, each of the test's own, on two processors
# shared with eight busy processes, as on a small CI machine: a menu whose
# window is gone but whose process lives on keeps its disc busy. Each end
# passes once the menu and every process it started (the web engine's
# helpers too) are gone; every second run opens and closes the overview
# first, every fifth ends once the warm-up runs the engine. The Wayland host
# test, whose end once waited for good there, ends as many times. Prints
# the runs and the slowest end on each display.
# Usage: menu_end_test.sh PATH/TO/northwise PATH/TO/libnorthwise_end_driver.so PATH/TO/wayland_host_test
source "$(dirname "$0")/../support/weston.sh"
program=$1
driver=$2
host_test=$3
runs=20  # of each way to end, on each display

NW_TMP=$(mktemp -d /tmp/northwise-menu-end.XXXXXX)
NW_CHECK_ERR="$NW_TMP/check.err"
NW_WESTON_PID=
x_server_pid=
menu_pid=
busy=()
cleanup() {
    [ "${#busy[@]}" = 0 ] || kill "${busy[@]}" 2>/dev/null || true
    nw_stop $menu_pid $NW_WESTON_PID $x_server_pid
    rm -rf "$NW_TMP"
}
nw_at_exit cleanup
nw_fail_details() {
    for log in "$NW_TMP"/*.log; do echo "--- $log:"; tail -n 30 "$log"; done
}

# Where Quit and the overview's entry are and how much memory the warm-up
# needs, as the program says.
[ -x "${NORTHWISE_SNAPSHOT:-}" ] || nw_fail "NORTHWISE_SNAPSHOT does not name the built northwise-snapshot; run the tests through ./test.sh"
facts=$(QT_QPA_PLATFORM=offscreen "$NORTHWISE_SNAPSHOT" --facts 2>"$NW_TMP/facts.log") ||
    nw_fail "$NORTHWISE_SNAPSHOT --facts failed"
# centre_of ELEMENT : the middle of the menu's element, "X Y".
centre_of() {
    local x y width height
    read -r x y width height < <(sed -n "s/^rectangle frmMain $1 //p" <<<"$facts")
    [ -n "${height:-}" ] || nw_fail "the program names no rectangle for $1"
    echo "$((x + width / 2)) $((y + height / 2))"
}
quit_press=$(centre_of imgBtnQuit)
overview_press=$(centre_of Imagelbloverview)
warm_up_memory_kb=$(sed -n 's/^warm-up-memory-kb //p' <<<"$facts")
available_kb=$(sed -n 's/^MemAvailable: *\([0-9]*\) kB/\1/p' /proc/meminfo)
engine_every=5
if [ "$available_kb" -lt "$warm_up_memory_kb" ]; then
    echo "only ${available_kb} kB of memory available, the warm-up needs ${warm_up_memory_kb}: no run waits for the engine"
    engine_every=0
fi

# The menu runs in a session of its own, which its helpers keep; what is
# left of it is any process of that session that is not a zombie.
session_left() { ps -s "$menu_pid" -o pid=,stat=,args= | awk '$2 !~ /^Z/'; }
session_gone() {
    local left
    left=$(session_left) || true
    [ -z "$left" ] || { echo "still running: $left" >&2; return 1; }
}
engine_runs() { session_left | grep -q QtWebEngineProcess; }

# end_menu WHAT PRESS WAIT_FOR_ENGINE OVERVIEW ENV... : starts the menu
# with the driver, presses once its window shows (after opening and closing
# the overview if OVERVIEW is yes), and waits for it and its helpers to be
# gone. Adds the end's milliseconds to ends.
end_menu() {
    local what=$1 press=$2 engine=$3 overview=$4 status=0 pressed
    shift 4
    local folder="$NW_TMP/driver"
    rm -rf "$folder"
    mkdir "$folder"
    [ "$overview" = no ] || set -- "$@" NORTHWISE_END_OVERVIEW="$overview_press"
    env "$@" NORTHWISE_END_DRIVER="$folder" NORTHWISE_END_PRESS="$press" \
        setsid env LD_PRELOAD="$driver" "$program" >"$NW_TMP/menu.log" 2>&1 &
    menu_pid=$!
    # Most runs end the moment the window shows, its first frames still
    # on their way.
    [ "$engine" = yes ] || touch "$folder/go"
    nw_wait_until 60 "$what: the menu's window" test -e "$folder/shown"
    if [ "$engine" = yes ]; then
        nw_wait_until 60 "$what: the warm-up's web engine" engine_runs
        touch "$folder/go"
    fi
    nw_wait_until 20 "$what: the driver's press" test -e "$folder/pressed"
    [ "$overview" = no ] || [ -e "$folder/overview" ] || nw_fail "$what: the overview's entry opened no window"
    pressed=$(nw_now)
    nw_wait_until 10 "$what: the menu and every process it started to end" session_gone
    ends+=($((($(nw_now) - pressed) / 1000)))
    wait "$menu_pid" || status=$?
    menu_pid=
    [ "$status" = 0 ] || nw_fail "$what: the menu ended with status $status"
}

# end_many DISPLAY ENV... : every way to end, runs times each.
end_many() {
    local display=$1 run way press engine overview
    shift
    ends=()
    for way in Escape Quit; do
        press=Escape
        [ "$way" = Escape ] || press=$quit_press
        for ((run = 1; run <= runs; run++)); do
            engine=no
            [ "$engine_every" = 0 ] || [ $((run % engine_every)) != 0 ] || engine=yes
            overview=no
            [ $((run % 2)) = 1 ] || overview=yes
            end_menu "$way, run $run of $runs on $display$([ "$engine" = no ] || echo ', the engine running')$(
                [ "$overview" = no ] || echo ', after the overview')" "$press" "$engine" "$overview" "$@"
        done
    done
    echo "$display: ${#ends[@]} ends passed; the slowest took $(printf '%s\n' "${ends[@]}" | sort -n | tail -n 1) ms"
}

# This shell and all it starts share the two processors.
processors=$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')
taskset -p -c "$processors" $$ >/dev/null
for ((i = 0; i < 8; i++)); do
    yes >/dev/null &
    busy+=($!)
done
echo "on processors $processors beside ${#busy[@]} busy processes; $(uptime)"

mkdir "$NW_TMP/runtime"
nw_start_weston "$NW_TMP/runtime"
end_many Wayland -u DISPLAY -u QT_QPA_PLATFORM "${NW_WAYLAND_ENV[@]}"

for ((run = 1; run <= runs; run++)); do
    nw_finish 60 "the Wayland host test, run $run of $runs," env -u DISPLAY QT_QPA_PLATFORM=wayland "${NW_WAYLAND_ENV[@]}" \
        "$host_test" >"$NW_TMP/host-test.log" 2>&1 || nw_fail "the Wayland host test, run $run of $runs, failed"
done
echo "the Wayland host test: $runs ends passed"

# The X server picks a free display and names it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$NW_TMP/x-display" >"$NW_TMP/xvfb.log" 2>&1 &
x_server_pid=$!
nw_wait_until 20 "the X server to name its display" test -s "$NW_TMP/x-display"
end_many X11 -u WAYLAND_DISPLAY DISPLAY=":$(cat "$NW_TMP/x-display")" QT_QPA_PLATFORM=xcb
echo "PASS"
