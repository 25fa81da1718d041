# The Windows edition's overview movie under Wine, end to end (through
# on_wine_desktop.sh). Without Edge: the click hands a loopback address to
# the desktop's browser (a recording xdg-open); that address serves the
# page, the runtime with the types the browser needs and the movie byte for
# byte, refuses everything else, listens on 127.0.0.1 only, outlasts idle,
# huge and many requests, and a real Chromium given it plays the movie by
# itself; after Return it no longer answers. In Chromium a movie's links
# open only on a click, one per click, and only web ones, and links out of
# the movie's folder are refused. With a stand-in msedge.exe where the menu
# looks for Edge: the app-mode command line, the overview staying open until
# that program ends, and Return ending it.
# Usage: windows_movie_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/stand_in_edge.sh"
program=("$@")
player_dir="$(dirname "${program[-1]}")/resources/Overview/player"
[ -f "$player_dir/player.html" ] && [ -f "$player_dir/Overview.swf" ] ||
    nw_fail "the player's files are not beside the program in $player_dir"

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

# fetch PATH [CURL_OPTION...] : fetches the address root plus PATH into
# $NW_TMP/body; prints "STATUS TYPE".
fetch() {
    local path=$1
    shift
    curl -sS --max-time 30 -o "$NW_TMP/body" -w '%{http_code} %{content_type}' "$@" "$root$path"
}
expect_served() {
    local path=$1 type=$2 got
    got=$(fetch "$path") || nw_fail "fetching $root$path failed"
    [ "$got" = "200 $type" ] || nw_fail "$path: got '$got', expected '200 $type'"
}

step "the address handed to the browser"
nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"
open_overview
nw_wait_until 30 "the overview's address to reach xdg-open" nw_calls_at_least 1
call=$(find "$NW_CALLS" -name '*.args' | sort | head -n 1)
address=$(tr -d '\0' <"$call")
[[ $address =~ ^http://127\.0\.0\.1:([0-9]+)/([0-9a-f]{32})/player\.html$ ]] ||
    nw_fail "xdg-open got '$address', not http://127.0.0.1:PORT/<128-bit prefix>/player.html"
port=${BASH_REMATCH[1]}
prefix=${BASH_REMATCH[2]}
root=${address%player.html}
# The overview's stage says in one line where the movie plays: light text on
# the black stage, across its middle.
note_shown() {
    import -window "$overview" "$NW_TMP/overview.png" &&
        [ "$(convert "$NW_TMP/overview.png" -gravity center -crop 100%x20%+0+0 +repage -format '%[fx:maxima > 0.4]' info:)" = 1 ]
}
nw_wait_until 10 "the overview's line saying the movie plays in the browser" note_shown

step "what the address serves"
expect_served player.html "text/html; charset=utf-8"
grep -q 'src="ruffle/ruffle.js"' "$NW_TMP/body" && grep -q '"autoplay":"on"' "$NW_TMP/body" &&
    grep -q "window.northwiseMovie = \"${root//\//\\\\/}Overview.swf\"" "$NW_TMP/body" ||
    nw_fail "the page is not the player page with its settings and the movie's address: $(head -c 3000 "$NW_TMP/body")"
expect_served ruffle/ruffle.js "text/javascript; charset=utf-8"
cmp -s "$NW_TMP/body" "$player_dir/ruffle/ruffle.js" || nw_fail "ruffle/ruffle.js differs from the file beside the program"
for wasm in "$player_dir"/ruffle/*.wasm; do
    expect_served "ruffle/$(basename "$wasm")" application/wasm
    cmp -s "$NW_TMP/body" "$wasm" || nw_fail "ruffle/$(basename "$wasm") differs from the file beside the program"
done
expect_served Overview.swf application/x-shockwave-flash
cmp -s "$NW_TMP/body" "$player_dir/Overview.swf" || nw_fail "the movie served differs from Overview.swf byte for byte"
# HEAD: the same head, and nothing after it before the server closes.
head_answer=$(python3 - "$port" "/$prefix/Overview.swf" <<'EOF_HEAD'
import socket, sys
with socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=30) as s:
    s.sendall(f"HEAD {sys.argv[2]} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
    answer = b""
    while chunk := s.recv(65536):
        answer += chunk
head, _, body = answer.partition(b"\r\n\r\n")
print(head.split(b"\r\n")[0].decode(), len(body))
EOF_HEAD
) || nw_fail "HEAD of the movie failed: $head_answer"
[ "$head_answer" = "HTTP/1.1 200 OK 0" ] || nw_fail "HEAD of the movie gave '$head_answer', expected 'HTTP/1.1 200 OK' and no body"

step "what the address refuses"
# PATH CURL_OPTIONS | STATUS; License.txt lies in the program's folder, three
# folders above the movie's.
while IFS='|' read -r path options expected; do
    # shellcheck disable=SC2086
    got=$(fetch "$path" --path-as-is $options) || nw_fail "fetching $path failed"
    [ "${got%% *}" = "$expected" ] || nw_fail "$path ($options): got '$got', expected $expected"
    [ ! -s "$NW_TMP/body" ] || nw_fail "$path ($options) answered with a body: $(head -c 300 "$NW_TMP/body")"
done <<EOF_CASES
../$prefix/player.html||404
../0123456789abcdef0123456789abcdef/player.html||404
../../player.html||404
../../../../License.txt||404
%2e%2e/%2e%2e/%2e%2e/License.txt||404
%2e%2e%2f%2e%2e%2f%2e%2e%2fLicense.txt||404
..%5c..%5c..%5cLicense.txt||404
ruffle/||404
ruffle||404
missing.swf||404
NUL||404
player.html|-X POST|405
Overview.swf|-X DELETE|405
EOF_CASES
[ -f "$(dirname "${program[-1]}")/License.txt" ] || nw_fail "License.txt is not beside the program to be refused"

step "listening on 127.0.0.1 only"
# Under Wine the server's sockets are held by the Wine server of the
# tests' prefix: none of them, nor anything on the port, listens on any
# other address.
listening=$(ss -ltnpH | grep -E '"(northwise\.exe|wineserver(64)?)"' || true)
on_port=$(ss -ltnH "sport = :$port")
grep -q " 127\.0\.0\.1:$port " <<<"$listening" || nw_fail "no listening socket of Wine's on 127.0.0.1:$port: $(ss -ltnpH)"
while read -r _ _ _ local _; do
    [[ $local == 127.0.0.1:* ]] || nw_fail "the menu's Wine listens on $local: $listening"
done <<<"$listening"$'\n'"$on_port"
step "an idle client, a 10 MB head and a thousand requests"
exec 3<>"/dev/tcp/127.0.0.1/$port"
python3 - "$port" "$prefix" >"$NW_TMP/huge.log" 2>&1 <<'EOF_HUGE' || nw_fail "the 10 MB head: $(cat "$NW_TMP/huge.log")"
import socket, sys
port, prefix = int(sys.argv[1]), sys.argv[2]
with socket.create_connection(("127.0.0.1", port), timeout=30) as s:
    s.sendall(f"GET /{prefix}/player.html HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: ".encode())
    try:
        s.sendall(b"a" * (10 * 1024 * 1024) + b"\r\n\r\n")
        answer = s.recv(200)
    except (ConnectionResetError, BrokenPipeError):
        answer = b"(reset)"
    if answer.startswith(b"HTTP/1.1 200"):
        sys.exit("a 10 MB head was answered as a request: %r" % answer)
    print("answered", answer[:40])
EOF_HUGE
for _ in $(seq 1000); do echo "url = \"${root}Overview.swf\""; echo "output = /dev/null"; done >"$NW_TMP/thousand.conf"
statuses=$(curl -sS --max-time 300 -K "$NW_TMP/thousand.conf" -w '%{http_code}\n' --head) ||
    nw_fail "a thousand requests in a row failed"
[ "$(grep -c '^200$' <<<"$statuses")" = 1000 ] ||
    nw_fail "of a thousand requests in a row only $(grep -c '^200$' <<<"$statuses") were answered 200: $(sort <<<"$statuses" | uniq -c)"
expect_served player.html "text/html; charset=utf-8"
exec 3>&-

step "a real Chromium plays the movie by itself"
# Without Edge's autoplay switch, as a default browser: the movie must move
# with no click, so a standing "click to play" button fails here.
chromium --no-sandbox --user-data-dir="$NW_TMP/chromium" --no-first-run --no-default-browser-check \
    --window-position=0,0 --window-size=600,450 --app="$address" >"$NW_TMP/chromium.log" 2>&1 &
chromium_pid=$!
nw_at_exit 'nw_stop "$chromium_pid"'
chromium_window=
# Its app window is titled by the address, the page having no title.
chromium_shown() { chromium_window=$(nw_windows --onlyvisible --name "$prefix/player\.html" | head -n 1); [ -n "$chromium_window" ]; }
nw_wait_until 60 "Chromium's window" chromium_shown
shot() { import -window "$chromium_window" "$NW_TMP/chromium-$1.png"; }
# The movie is drawn once the loading line has given way to pictures that
# change; then three grabs a second apart must all differ.
shot first
movie_moving() {
    shot now
    [ "$(nw_pixel_difference "$NW_TMP/chromium-first.png" "$NW_TMP/chromium-now.png")" != 0 ] || return 1
    cp "$NW_TMP/chromium-now.png" "$NW_TMP/chromium-first.png"
    shot next
    [ "$(nw_pixel_difference "$NW_TMP/chromium-first.png" "$NW_TMP/chromium-next.png")" != 0 ]
}
nw_wait_until 60 "the movie to move in Chromium" movie_moving
for i in 1 2 3; do
    started=$(nw_now)
    shot "$i"
    # A second between grabs, counted from the start of the last.
    while [ $(($(nw_now) - started)) -lt 1000000 ]; do sleep 0.05; done
done
for pair in "1 2" "2 3" "1 3"; do
    read -r a b <<<"$pair"
    [ "$(nw_pixel_difference "$NW_TMP/chromium-$a.png" "$NW_TMP/chromium-$b.png")" != 0 ] ||
        nw_fail "Chromium's grabs $a and $b, a second or two apart, are identical: the movie does not play by itself"
done
nw_stop "$chromium_pid"

step "Return stops the address"
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the overview window to close on Return" overview_closed
no_answer() { ! curl -sS --max-time 5 -o /dev/null "$address"; }
nw_wait_until 10 "$address to stop answering after Return" no_answer
nw_key Escape
nw_expect_exit 0 "Escape after the overview"

step "without the player's page the stage says so"
no_page="$NW_TMP/no-page"
mkdir -p "$no_page"
cp -r "${program[-1]}" "$(dirname "${program[-1]}")/resources" "$no_page/"
rm "$no_page/resources/Overview/player/player.html"
calls_before=$(nw_call_count)
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]:0:${#program[@]}-1}" "$no_page/$(basename "${program[-1]}")"
open_overview
nw_wait_until 10 "the overview's line saying the movie player is missing" note_shown
[ "$(nw_call_count)" = "$calls_before" ] || nw_fail "without the player's page the menu still handed an address to the desktop"
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the overview without a player page to close on Return" overview_closed
nw_key Escape
nw_expect_exit 0 "Escape after the overview without a player page"

step "links from the movie: one per click, only the web's"
# A movie that asks on every frame for a file, a script and a web page in
# new windows, played by the same menu from a folder of its own.
[ -x "${NORTHWISE_MAKE_MOVIE:-}" ] || nw_fail "NORTHWISE_MAKE_MOVIE does not name the built northwise-make-movie"
links="$NW_TMP/links"
mkdir -p "$links/target" "$links/menu"
echo '<title>northwise link target</title>' >"$links/target/index.html"
python3 -u -m http.server --bind 127.0.0.1 --directory "$links/target" 0 >"$links/target.log" 2>&1 &
target_pid=$!
nw_at_exit 'nw_stop "$target_pid"'
target_serving() { grep -q 'port [0-9]' "$links/target.log"; }
nw_wait_until 10 "the link target's web server" target_serving
target_port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$links/target.log" | head -n 1)
cp -r "${program[-1]}" "$(dirname "${program[-1]}")/resources" "$links/menu/"
"$NORTHWISE_MAKE_MOVIE" flood "$links/menu/resources/Overview/player/Overview.swf" "file:///etc/hostname" \
    "javascript:document.title='northwise script'" "http://127.0.0.1:$target_port/" >"$links/movie.log" 2>&1 ||
    nw_fail "could not make the link movie: $(cat "$links/movie.log")"
# Links in the movie's folder that lead out of it, to a file and to a
# folder, are refused like the paths themselves.
echo secret >"$links/secret.txt"
ln -s "$links/secret.txt" "$links/menu/resources/Overview/player/leak.txt"
ln -s "$links" "$links/menu/resources/Overview/player/outside"
calls_before=$(nw_call_count)
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]:0:${#program[@]}-1}" "$links/menu/$(basename "${program[-1]}")"
open_overview
nw_wait_until 30 "the link movie's address to reach xdg-open" nw_calls_at_least $((calls_before + 1))
address=$(tr -d '\0' <"$(find "$NW_CALLS" -name '*.args' | sort | sed -n "$((calls_before + 1))p")")
prefix=$(cut -d/ -f4 <<<"$address")
root=${address%player.html}
for path in leak.txt outside/secret.txt; do
    got=$(fetch "$path") || nw_fail "fetching $path failed"
    [ "${got%% *}" = 404 ] || nw_fail "$path, a link out of the movie's folder, got '$got', expected 404"
done
chromium --no-sandbox --user-data-dir="$NW_TMP/chromium-links" --no-first-run --no-default-browser-check \
    --window-position=0,0 --window-size=600,450 --app="$address" >"$NW_TMP/chromium-links.log" 2>&1 &
chromium_pid=$!
nw_wait_until 60 "Chromium's window for the link movie" chromium_shown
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
nw_stop "$chromium_pid"
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the link movie's overview to close on Return" overview_closed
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
# The overview stays for as long as Edge runs.
nw_holds 3 "the overview closed while msedge.exe still ran" overview_open
expect_served Overview.swf application/x-shockwave-flash

step "Edge's end closes the overview"
touch "$edge.end"
nw_wait_until 10 "the stand-in msedge.exe to end" nw_stand_in_edge_ended
nw_wait_until 30 "the overview to close once msedge.exe ended" overview_closed
nw_wait_until 10 "$address to stop answering after Edge ended" no_answer

step "Return ends Edge"
nw_click Imagelbloverview
nw_wait_until 30 "the overview window" overview_open
nw_wait_until 30 "the menu to start msedge.exe again" nw_stand_in_edge_started
[[ $(cat "$edge.command-line") =~ --app=(http://[^\"]*) ]] || nw_fail "msedge.exe got no --app: $(cat "$edge.command-line")"
address=${BASH_REMATCH[1]}
nw_click_in "$overview" cmdReturn
nw_wait_until 30 "the overview window to close on Return" overview_closed
# Its address is this opening's alone.
edge_gone() { ! pgrep -f -- "--app=$address" >/dev/null; }
nw_wait_until 10 "msedge.exe to end with the overview" edge_gone
nw_wait_until 10 "$address to stop answering after Return" no_answer
rm -f "$edge.command-line"
nw_key Escape
nw_expect_exit 0 "Escape after Edge's overview"
echo "PASS"
