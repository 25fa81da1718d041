# The Windows edition's overview movie under Wine, end to end (through
# on_wine_desktop.sh); the loopback server's own rules are
# loopback_server_test's. Without Edge: the click hands a loopback address
# to the desktop's browser (a recording xdg-open), and a real Chromium given
# it plays the movie by itself in a window titled as the overview; Return
# closes the overview, the menu takes the keyboard at once (Escape ends it),
# the page notices, stops the movie and says so, and the address no longer
# answers. Chromium's window closed by hand during play, or after the page's
# "cannot be played" notice, or Chromium stopped as by a crash, ends the
# overview by itself, and the menu takes the keyboard. Without the player's
# page the stage says so; without its runtime the page does. In Chromium a
# movie's links open only on a click, one per click, and only web ones.
# With a stand-in msedge.exe where the menu looks for Edge: the app-mode
# command line, the overview staying open while that program and its page
# run, and ending when the program ends, when its page stops asking, and on
# Return.
# Usage: windows_movie_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/stand_in_edge.sh"
program=("$@")
[ -n "${NORTHWISE_OVERVIEW_MOVIE:-}" ] || nw_fail "NORTHWISE_OVERVIEW_MOVIE is not set; run the tests through ./test.sh"
# The player's folder relative to the program's, and the movie's name there.
player=$(dirname "$NORTHWISE_OVERVIEW_MOVIE")
movie=$(basename "$NORTHWISE_OVERVIEW_MOVIE")
player_dir="$(dirname "${program[-1]}")/$player"
[ -f "$player_dir/player.html" ] && [ -f "$player_dir/$movie" ] && [ -d "$player_dir/ruffle" ] ||
    nw_fail "the player's files are not beside the program in $player_dir"
# menu_copy NAME : the program with its folder's files under $NW_TMP/NAME,
# whose path it prints, to be changed before it is started.
menu_copy() {
    mkdir -p "$NW_TMP/$1"
    cp -r "${program[-1]}" "$(dirname "${program[-1]}")/resources" "$NW_TMP/$1/"
    echo "$NW_TMP/$1"
}
# start_copy FOLDER : the menu from a copy, with the recording xdg-open.
start_copy() {
    nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]:0:${#program[@]}-1}" "$1/$(basename "${program[-1]}")"
}
# last_address : the loopback address xdg-open got last.
last_address() { tr -d '\0' <"$(find "$NW_CALLS" -name '*.args' | sort | tail -n 1)"; }

step() { echo "$(date +%T) $*"; }
command -v chromium >/dev/null || nw_fail "Chromium is not installed (Debian's chromium, in tools/setup.sh's test packages)"

overview=
overview_open() {
    overview=$(nw_windows --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' | grep -vx "$NW_WINDOW" | head -n 1)
    [ -n "$overview" ]
}
overview_closed() { [ "$(nw_visible_windows)" = 1 ]; }
open_overview() {
    nw_click Imagelbloverview
    nw_wait_until 30 "the overview window" overview_open
}

# expect_served PATH TYPE : the address root plus PATH answers 200 with TYPE.
expect_served() {
    local path=$1 type=$2 got
    got=$(curl -sS --max-time 30 -o /dev/null -w '%{http_code} %{content_type}' "$root$path") ||
        nw_fail "fetching $root$path failed"
    [ "$got" = "200 $type" ] || nw_fail "$path: got '$got', expected '200 $type'"
}

step "the address handed to the browser"
nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"
open_overview
nw_wait_until 30 "the overview's address to reach xdg-open" nw_calls_at_least 1
address=$(last_address)
[[ $address =~ ^http://127\.0\.0\.1:[0-9]+/[0-9a-f]{32}/player\.html$ ]] ||
    nw_fail "xdg-open got '$address', not http://127.0.0.1:PORT/<128-bit prefix>/player.html"
# The overview's stage says in one line where the movie plays: light text on
# the black stage, across its middle.
note_shown() {
    nw_capture "$overview" "$NW_TMP/overview.png" &&
        [ "$(convert "$NW_TMP/overview.png" -gravity center -crop 100%x20%+0+0 +repage -format '%[fx:maxima > 0.4]' info:)" = 1 ]
}
nw_wait_until 10 "the overview's line saying the movie plays in the browser" note_shown

step "a real Chromium plays the movie by itself"
root=${address%player.html}
# Without Edge's autoplay switch, as a default browser: the movie must move
# with no click, so a standing "click to play" button fails here.
chromium_pid=
nw_at_exit 'nw_stop "$chromium_pid"'
chromium_window=
# The page's own title names the app window.
chromium_shown() { chromium_window=$(nw_windows --onlyvisible --name '^Northwise Overview$' | head -n 1); [ -n "$chromium_window" ]; }
# open_in_chromium NAME ADDRESS : a fresh Chromium's app window on ADDRESS.
open_in_chromium() {
    chromium --no-sandbox --user-data-dir="$NW_TMP/chromium-$1" --no-first-run --no-default-browser-check \
        --window-position=0,0 --window-size=600,450 --app="$2" >"$NW_TMP/chromium-$1.log" 2>&1 &
    chromium_pid=$!
    nw_wait_until 60 "Chromium's window titled Northwise Overview ($1)" chromium_shown
}
shot() { nw_capture "$chromium_window" "$NW_TMP/chromium-$1.png"; }
# The movie is drawn once the loading line has given way to pictures that
# change.
movie_moving() {
    shot now
    [ "$(nw_pixel_difference "$NW_TMP/chromium-first.png" "$NW_TMP/chromium-now.png")" != 0 ] || return 1
    cp "$NW_TMP/chromium-now.png" "$NW_TMP/chromium-first.png"
    shot next
    [ "$(nw_pixel_difference "$NW_TMP/chromium-first.png" "$NW_TMP/chromium-next.png")" != 0 ]
}
# shots_a_second_apart NAME... : one grab each, a second apart counted from
# the start of the last.
shots_a_second_apart() {
    local name started
    for name in "$@"; do
        started=$(nw_now)
        shot "$name"
        while [ $(($(nw_now) - started)) -lt 1000000 ]; do sleep 0.05; done
    done
}
open_in_chromium plays "$address"
# The page names its icon, served beside it. Asked only once a browser is
# there: from the first request on, the server's silence ends the overview.
expect_served northwise.ico image/x-icon
shot first
nw_wait_until 60 "the movie to move in Chromium" movie_moving
# Then three grabs a second apart must all differ.
shots_a_second_apart 1 2 3
for pair in "1 2" "2 3" "1 3"; do
    read -r a b <<<"$pair"
    [ "$(nw_pixel_difference "$NW_TMP/chromium-$a.png" "$NW_TMP/chromium-$b.png")" != 0 ] ||
        nw_fail "Chromium's grabs $a and $b, a second or two apart, are identical: the movie does not play by itself"
done

step "Return closes the overview, its address, and the movie in the browser"
# Chromium's window lies over the overview: the overview comes to the front
# for the click on Return, Chromium's window after it for the grabs.
to_front() { timeout -s KILL 10 xdotool windowactivate --sync "$1" || nw_fail "could not bring window $1 ($2) to the front"; }
# What the customer sees, the whole screen.
customer_shot() { timeout -s KILL 10 import -window root "$NW_TMP/customer-$1.png"; }
customer_shot playing
to_front "$overview" "the overview"
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the overview window to close on Return" overview_closed
no_answer() { ! curl -sS --max-time 5 -o /dev/null "$address"; }
nw_wait_until 10 "$address to stop answering after Return" no_answer
active_window() { xdotool getactivewindow 2>/dev/null || echo none; }
menu_active() { [ "$(active_window)" = "$NW_WINDOW" ]; }
# menu_takes_escape WHAT : the menu is the active window, and Escape, sent
# to whichever window has the keyboard, ends it.
menu_takes_escape() {
    nw_wait_until 10 "the menu to be the active window $1 (the active one: $(active_window))" menu_active
    customer_shot "$2"
    xdotool key Escape
    nw_expect_exit 0 "Escape, to the window with the keyboard, $1"
}
customer_shot after-return
to_front "$chromium_window" "Chromium's"
# The page asks its server once a second: soon the movie stands still, and
# one line across the middle of the black stage says the overview was
# closed. Chromium's bar about its switches takes the window's top.
stopped_with_a_line() {
    shots_a_second_apart still-a still-b
    [ "$(nw_pixel_difference "$NW_TMP/chromium-still-a.png" "$NW_TMP/chromium-still-b.png")" = 0 ] &&
        [ "$(convert "$NW_TMP/chromium-still-b.png" -threshold 10% -format '%[fx:mean < 0.25]' info:)" = 1 ] &&
        [ "$(convert "$NW_TMP/chromium-still-b.png" -gravity center -crop 100%x20%+0+0 +repage -format '%[fx:maxima > 0.4]' info:)" = 1 ]
}
nw_wait_until 20 "the movie in Chromium to stop with a line on the black stage after Return" stopped_with_a_line
customer_shot stopped
nw_stop "$chromium_pid"
# Under Wine 8 the keyboard stays with the window manager's choice, the
# browser's window last used: Wine asks it for no activation (Windows gives
# the menu the keyboard as the overview goes, as it does a dialog's owner).
nw_key Escape
nw_expect_exit 0 "Escape after the overview"

# ends_by_itself WHAT : the overview closes with no Return, and how long it
# took from now is said.
ends_by_itself() {
    local since
    since=$(nw_now)
    nw_wait_until 30 "the overview to end by itself $1" overview_closed
    echo "the overview ended $((($(nw_now) - since) / 1000)) ms after $1"
}
# close_by_hand : Chromium's window closed as its user would, by the window
# manager's Alt+F4.
close_by_hand() {
    timeout -s KILL 10 xdotool windowactivate --sync "$chromium_window" key alt+F4 ||
        nw_fail "could not close Chromium's window $chromium_window"
}

step "Chromium's window closed during play ends the overview"
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"
calls_before=$(nw_call_count)
open_overview
nw_wait_until 30 "the overview's address to reach xdg-open" nw_calls_at_least $((calls_before + 1))
open_in_chromium closed "$(last_address)"
shot first
nw_wait_until 60 "the movie to move in Chromium before its window is closed" movie_moving
close_by_hand
ends_by_itself "Chromium's window was closed during play"
menu_takes_escape "once the overview ended after Chromium's window was closed" after-closed
nw_stop "$chromium_pid"

step "without the player's page the stage says so"
copy=$(menu_copy no-page)
rm "$copy/$player/player.html"
calls_before=$(nw_call_count)
start_copy "$copy"
open_overview
nw_wait_until 10 "the overview's line saying the movie player is missing" note_shown
[ "$(nw_call_count)" = "$calls_before" ] || nw_fail "without the player's page the menu still handed an address to the desktop"
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the overview without a player page to close on Return" overview_closed
nw_key Escape
nw_expect_exit 0 "Escape after the overview without a player page"

step "without the player's runtime the page says so"
copy=$(menu_copy no-runtime)
rm -r "$copy/$player/ruffle"
calls_before=$(nw_call_count)
start_copy "$copy"
open_overview
nw_wait_until 30 "the address without a runtime to reach xdg-open" nw_calls_at_least $((calls_before + 1))
address=$(last_address)
open_in_chromium no-runtime "$address"
# The notice on the black stage, one line across its middle.
notice_shown() {
    shot now
    [ "$(convert "$NW_TMP/chromium-now.png" -gravity center -crop 100%x20%+0+0 +repage -format '%[fx:maxima > 0.4]' info:)" = 1 ]
}
nw_wait_until 30 "the notice on the stage in Chromium without a runtime" notice_shown
customer_shot notice
# The page as a browser has run it.
timeout -s KILL 60 chromium --headless --no-sandbox --user-data-dir="$NW_TMP/chromium-headless" --dump-dom "$address" \
    >"$NW_TMP/no-runtime.html" 2>"$NW_TMP/no-runtime.err" ||
    nw_fail "headless Chromium could not show $address: $(cat "$NW_TMP/no-runtime.err")"
grep -q 'id="loading">This movie cannot be played' "$NW_TMP/no-runtime.html" ||
    nw_fail "without its runtime the page shows no notice: $(grep -o 'id="loading">[^<]*' "$NW_TMP/no-runtime.html" || cat "$NW_TMP/no-runtime.html")"
# In the desktop's browser the page names the program's icon.
grep -q '<link rel="icon" href="northwise.ico">' "$NW_TMP/no-runtime.html" ||
    nw_fail "the page in the browser names no icon: $(head -c 2000 "$NW_TMP/no-runtime.html")"
nw_holds 3 "the overview ended while Chromium still showed the notice" overview_open
close_by_hand
ends_by_itself "Chromium's window showing the notice was closed"
menu_takes_escape "once the overview ended after the notice's window was closed" after-notice

step "links from the movie: one per click, only the web's"
# A movie that asks on every frame for a file, a script and a web page in
# new windows, played by the same menu from a folder of its own.
[ -x "${NORTHWISE_MAKE_MOVIE:-}" ] || nw_fail "NORTHWISE_MAKE_MOVIE does not name the built northwise-make-movie"
links="$NW_TMP/links"
mkdir -p "$links/target"
echo '<title>northwise link target</title>' >"$links/target/index.html"
python3 -u -m http.server --bind 127.0.0.1 --directory "$links/target" 0 >"$links/target.log" 2>&1 &
target_pid=$!
nw_at_exit 'nw_stop "$target_pid"'
target_serving() { grep -q 'port [0-9]' "$links/target.log"; }
nw_wait_until 10 "the link target's web server" target_serving
target_port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$links/target.log" | head -n 1)
copy=$(menu_copy links-menu)
"$NORTHWISE_MAKE_MOVIE" flood "$copy/$player/$movie" "file:///etc/hostname" \
    "javascript:document.title='northwise script'" "http://127.0.0.1:$target_port/" >"$links/movie.log" 2>&1 ||
    nw_fail "could not make the link movie: $(cat "$links/movie.log")"
calls_before=$(nw_call_count)
start_copy "$copy"
open_overview
nw_wait_until 30 "the link movie's address to reach xdg-open" nw_calls_at_least $((calls_before + 1))
open_in_chromium links "$(last_address)"
shot first
nw_wait_until 60 "the link movie to move in Chromium" movie_moving
chromium_windows() { nw_windows --all --onlyvisible --pid "$chromium_pid" --name '' | wc -l; }
link_windows() { nw_windows --all --onlyvisible --name 'northwise link target' | wc -l; }
only_the_movie() { [ "$(chromium_windows)" = 1 ] && [ "$(link_windows)" = 0 ]; }
nw_holds 3 "a window opened from the movie with no click" only_the_movie
read -r chromium_x chromium_y chromium_w chromium_h <<<"$(nw_client_geometry "$chromium_window")"
xdotool mousemove $((chromium_x + chromium_w / 2)) $((chromium_y + chromium_h / 2)) click 1
one_link() { [ "$(link_windows)" = 1 ]; }
nw_wait_until 30 "the web link to open in a window of its own after a click" one_link
one_link_only() { [ "$(chromium_windows)" = 2 ] && one_link && [ -z "$(nw_windows --all --name 'northwise script' || true)" ]; }
nw_holds 3 "more than the one web link's window came from one click" one_link_only
# As if it crashed: its windows go without closing.
kill -9 "$chromium_pid"
ends_by_itself "Chromium was killed"
nw_key Escape
nw_expect_exit 0 "Escape after the link movie"

step "Edge in app mode, while it runs"
nw_install_stand_in_edge
edge=$NW_EDGE
calls_before=$(nw_call_count)
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"
open_overview
nw_wait_until 30 "the menu to start msedge.exe" nw_stand_in_edge_started
command_line=$(cat "$edge.command-line")
read -r movie_x movie_y movie_w movie_h <<<"${NW_RECT[flaOverview]}"
read -r overview_x overview_y _ <<<"$(nw_client_geometry "$overview")"
[[ $command_line =~ \"--app=(http://127\.0\.0\.1:[0-9]+/[0-9a-f]{32}/player\.html)\" ]] ||
    nw_fail "msedge.exe got no --app with a loopback address: $command_line"
address=${BASH_REMATCH[1]}
for expected in '"--user-data-dir=C:\users\' '\Temp\Northwise overview"' \
    "--window-position=$((overview_x + movie_x)),$((overview_y + movie_y))" --autoplay-policy=no-user-gesture-required; do
    [[ $command_line == *"$expected"* ]] || nw_fail "msedge.exe's command line has no $expected: $command_line"
done
# The movie's size follows the window's outer size, whose frame Wine draws
# a little larger than the Linux edition's: a few pixels either way.
[[ $command_line =~ --window-size=([0-9]+),([0-9]+) ]] && ((${BASH_REMATCH[1]} - movie_w <= 8 &&
    movie_w - ${BASH_REMATCH[1]} <= 8 && ${BASH_REMATCH[2]} - movie_h <= 30 && movie_h - ${BASH_REMATCH[2]} <= 30)) ||
    nw_fail "msedge.exe's window is not the movie's ${movie_w}x${movie_h} give or take the frame: $command_line"
root=${address%player.html}
expect_served player.html "text/html; charset=utf-8"
[ "$(nw_call_count)" = "$calls_before" ] || nw_fail "with Edge installed the address also went to xdg-open"
# The overview stays for as long as Edge runs, its page asking.
nw_holds 3 "the overview closed while msedge.exe still ran" overview_open
expect_served "$movie" application/x-shockwave-flash

step "Edge's end closes the overview"
touch "$edge.end"
nw_wait_until 10 "the stand-in msedge.exe to end" nw_stand_in_edge_ended
nw_wait_until 30 "the overview to close once msedge.exe ended" overview_closed
nw_wait_until 10 "$address to stop answering after Edge ended" no_answer

# open_in_edge : the overview again, in a new msedge.exe whose address is
# then in $address.
open_in_edge() {
    nw_click Imagelbloverview
    nw_wait_until 30 "the overview window" overview_open
    nw_wait_until 30 "the menu to start msedge.exe again" nw_stand_in_edge_started
    [[ $(cat "$edge.command-line") =~ --app=(http://[^\"]*) ]] || nw_fail "msedge.exe got no --app: $(cat "$edge.command-line")"
    address=${BASH_REMATCH[1]}
}

step "Return ends Edge"
open_in_edge
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the overview window to close on Return" overview_closed
# Its address is this opening's alone.
edge_gone() { ! pgrep -f -- "--app=$address" >/dev/null; }
nw_wait_until 10 "msedge.exe to end with the overview" edge_gone
nw_wait_until 10 "$address to stop answering after Return" no_answer
rm -f "$edge.command-line"
menu_takes_escape "right after Return" after-edge-return
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"

step "Edge's page stopping to ask ends the overview, Edge still running"
open_in_edge
nw_holds 3 "the overview closed while msedge.exe's page still asked" overview_open
touch "$edge.hung"
ends_by_itself "the page in msedge.exe stopped asking"
nw_wait_until 10 "msedge.exe to end with the overview" edge_gone
rm -f "$edge.command-line" "$edge.hung"
menu_takes_escape "once the overview ended after Edge's page stopped asking" after-edge
echo "PASS"
