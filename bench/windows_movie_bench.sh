#!/usr/bin/env bash
# The Windows edition's overview movie in a browser: from the click on the
# overview entry to the movie's first frame in Chromium's window, under
# Wine, as min / median / max. The menu hands the loopback address to the
# desktop's browser as it does without Edge; the browser here is Debian's
# Chromium, started fresh (a profile of its own each round) by a stand-in
# xdg-open, as a default browser that was not yet running. A frame counts
# once the window shows the movie's light stage in place of the player's
# black loading page; the window is grabbed over and over, so the figures
# are as fine as one grab (some tens of milliseconds).
#
#   bench/windows_movie_bench.sh [ROUNDS]
#
# Builds the Windows edition in build/ first; runs on a virtual X server
# and a Wine prefix of its own (windows_bench_setup.sh).
bench_targets=(northwise-snapshot)
source "$(dirname "$0")/windows_bench_setup.sh"
rounds=${1:-10}
command -v chromium >/dev/null || nw_fail "Chromium is not installed (Debian's chromium package; tools/setup.sh)"

# Where the overview entry is, as the menu reports it.
read -r entry_x entry_y entry_w entry_h < <(QT_QPA_PLATFORM=offscreen "$build/northwise-snapshot" --facts |
    awk '$1 == "rectangle" && $3 == "Imagelbloverview" { print $4, $5, $6, $7 }')
[ -n "${entry_h:-}" ] || nw_fail "northwise-snapshot --facts gave no rectangle for Imagelbloverview"

mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF_OPEN
#!/bin/bash
exec chromium --no-sandbox --user-data-dir="$work/profile.\$\$" --no-first-run --no-default-browser-check \\
    --window-position=0,0 --window-size=600,450 --app="\$1" >/dev/null 2>&1
EOF_OPEN
chmod +x "$work/bin/xdg-open"

menu_window=
menu_shown() { menu_window=$(xdotool search --onlyvisible --name '^Northwise$' 2>/dev/null | head -n 1); [ -n "$menu_window" ]; }
menu_painted() {
    nw_capture "$menu_window" "$work/menu.png" &&
        [ "$(convert "$work/menu.png" -format '%[fx:standard_deviation > 0.01]' info:)" = 1 ]
}
movie_window=
movie_shown() { movie_window=$(xdotool search --onlyvisible --name '^Northwise Overview$' 2>/dev/null | head -n 1); [ -n "$movie_window" ]; }
movie_drawn() {
    movie_shown || return 1
    nw_capture "$movie_window" "$work/movie.png" || return 1
    [ "$(convert "$work/movie.png" -colorspace gray -format '%[fx:mean > 0.3]' info:)" = 1 ]
}

figures=()
for round in $(seq 0 "$rounds"); do
    (PATH="$work/bin:$PATH" exec wine "$menu" >"$work/menu.log" 2>&1) &
    menu_pid=$!
    nw_wait_until 60 "the menu's window" menu_shown
    info=$(xwininfo -id "$menu_window")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    nw_wait_until 30 "the menu's first picture" menu_painted
    xdotool mousemove $((x + entry_x + entry_w / 2)) $((y + entry_y + entry_h / 2))
    clicked=$(nw_now)
    xdotool click 1
    nw_wait_until 120 "the movie's first frame in Chromium" movie_drawn
    drawn=$(nw_now)
    # The first round only warms Wine's and Chromium's files up.
    [ "$round" = 0 ] || figures+=($(((drawn - clicked) / 1000)))
    chromium_pid=$(xdotool getwindowpid "$movie_window" 2>/dev/null || true)
    nw_stop "$chromium_pid" "$menu_pid"
    nw_wait_until 30 "the menu's windows to go" bash -c '! xdotool search --onlyvisible --name "^Northwise$"'
done
echo "click on the overview entry to the movie's first frame in a fresh Chromium, under Wine, $rounds rounds:"
printf '%s\n' "${figures[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "min / median / max: %s / %s / %s ms\n", v[1], v[int((NR + 1) / 2)], v[NR] }'
