# Failures before the menu's window, as a person who started the disc from
# the desktop meets them: the start file must show each one's sentence in
# the disc's failure window (and on standard error), the window must go
# away by each way of dismissing it, and the start must end with 1. Without
# a display the sentence goes to standard error alone; on Wayland alone to
# a text file the desktop opens. The window must run
# on the oldest C library the disc supports with nothing but libX11, so one
# case runs in a minimal Debian 11 that has only libx11-6.
# Usage: failure_window_test.sh BUILD_DIR
# It needs root to make the systems and enter them; elsewhere it is skipped.
[ "$(id -u)" = 0 ] || { echo "SKIP: the failure window test runs as root only"; exit 77; }
source "$(dirname "$0")/../support/failures.sh"
source "$(dirname "$0")/../support/polling.sh"
source "$(dirname "$0")/../support/x_windows.sh"
source "$(dirname "$0")/../support/debian_system.sh"
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
export DISPLAY=$NORTHWISE_TEST_DISPLAY
build=$(cd "$1" && pwd)
NW_TMP=$(mktemp -d /tmp/northwise-failure-window.XXXXXX)
NW_CHECK_ERR="$NW_TMP/check.err"
start_pid=
nw_at_exit 'nw_stop "$start_pid"; rm -rf "$NW_TMP"'
nw_fail_details() { for log in "$NW_TMP"/*.out; do [ -s "$log" ] && { echo "--- $log:"; cat "$log"; }; done; true; }

cmake --build "$build" --target disc >"$NW_TMP/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$NW_TMP/disc.log")"
read -rd '' -a basic_desktop <"$(dirname "$0")/../../tools/disc/basic_desktop_packages.txt" || true
desktop="$build/debian-systems/bookworm-basic-desktop"
x11_only="$build/debian-systems/bullseye-libx11"
nw_debian_system "$desktop" bookworm "${basic_desktop[@]}"
nw_debian_system "$x11_only" bullseye libx11-6

# The disc, and a copy of it that lacks a library the menu loads at once.
medium="$NW_TMP/medium"
xorriso -osirrox on -indev "$build/disc/northwise.iso" -extract / "$medium" >"$NW_TMP/extract.log" 2>&1 ||
    nw_fail "cannot extract the image: $(cat "$NW_TMP/extract.log")"
missing=northwise/lib/libQt6Core.so.6
damaged="$NW_TMP/damaged"
cp -a "$medium" "$damaged"
rm "$damaged/$missing"
chmod -R a-w "$medium" "$damaged"
# A system that says its C library is older than any the disc supports.
mkdir -p "$NW_TMP/old-system"
printf '#!/bin/sh\necho "glibc 2.17"\n' >"$NW_TMP/old-system/getconf"
chmod a+rx "$NW_TMP" "$NW_TMP/old-system" "$NW_TMP/old-system/getconf"
mkdir -p "$desktop/opt/old-system" "$x11_only/opt/old-system"

# A desktop's window manager, which closes a window by asking it to.
nw_start_window_manager

mount_point="/media/$NW_SYSTEM_USER/NORTHWISE “disc” 'é'"
# start_from_disc NAME SYSTEM MEDIUM [VAR=value...]: the disc's autorun as
# the desktop's user, in the background, its output in NAME.out.
start_from_disc() {
    local name=$1 system=$2 disc=$3
    shift 3
    mkdir -p "$system$mount_point"
    nw_remember_windows
    # It is to fail: its status is for expect_start_failure, not an error.
    { nw_in_debian_system "$system" "$NW_SYSTEM_USER" --bind "$NW_TMP" "$NW_TMP" --ro-bind "$disc" "$mount_point" \
        --ro-bind "$NW_TMP/old-system" /opt/old-system --chdir "$mount_point" -- "$@" ./autorun \
        >"$NW_TMP/$name.out" 2>&1 || exit $?; } &
    start_pid=$!
}
start_ended() { ! kill -0 "$start_pid" 2>/dev/null; }
# expect_start_failure NAME SENTENCE_REGEX: the start ends with 1 and said
# the sentence on standard error.
expect_start_failure() {
    local status=0
    nw_wait_until 20 "the start ($1) to end" start_ended
    wait "$start_pid" || status=$?
    start_pid=
    [ "$status" = 1 ] || nw_fail "$1: the start ended with $status, expected 1"
    grep -qE "$2" "$NW_TMP/$1.out" || nw_fail "$1: the start did not say /$2/ on standard error"
}

failure_window() { nw_new_windows | sed -n 1p; }
failure_window_shown() { [ -n "$(failure_window)" ]; }
# text_lines PICTURE: how many bands of dark pixels run across the picture.
text_lines() {
    convert "$1" -colorspace Gray -threshold 50% -scale "1x$(identify -format %h "$1")!" -threshold 99% txt:- |
        awk -F'[(,)]' 'NR > 1 { dark = $3 < 50 } dark && !before { n++ } { before = dark } END { print n + 0 }'
}

# One row a case: its name; the system; the disc; what the getconf first on
# PATH says (- for the system's own); how the window is dismissed; the
# sentence.
cases=(
    "missing-file|$desktop|$damaged|-|Return|cannot start: the file $missing is missing from the disc in $mount_point\\."
    "missing-file-by-button|$desktop|$damaged|-|button|the file $missing is missing from the disc"
    "too-old-libx11-only|$x11_only|$medium|old|Escape|too old for the Northwise menu: it has version 2\\.17 of the GNU C library"
    "too-old-closed|$x11_only|$medium|old|close|too old for the Northwise menu"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name system disc getconf dismiss sentence <<<"$row"
    path=/usr/bin:/bin
    [ "$getconf" = - ] || path=/opt/old-system:$path
    start_from_disc "$name" "$system" "$disc" PATH="$path"
    nw_wait_until 30 "the failure window ($name)" failure_window_shown
    window=$(failure_window)
    class=$(xprop -id "$window" WM_CLASS)
    [[ $class == *'"northwise-failure", "Northwise"'* ]] || nw_fail "$name: the new window is not the failure window: $class"

    # The sentence is drawn: several lines of text above the OK button.
    eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/WIN_/')"
    nw_capture "$window" "$NW_TMP/$name.png" || nw_fail "$name: cannot capture the failure window $window"
    convert "$NW_TMP/$name.png" -crop "${WIN_WIDTH}x$((WIN_HEIGHT - 60))+0+0" +repage "$NW_TMP/$name-text.png"
    convert "$NW_TMP/$name.png" -crop "${WIN_WIDTH}x60+0+$((WIN_HEIGHT - 60))" +repage "$NW_TMP/$name-button.png"
    lines=$(text_lines "$NW_TMP/$name-text.png")
    [ "$lines" -ge 2 ] || nw_fail "$name: the window ($WIN_WIDTH x $WIN_HEIGHT) shows $lines lines of text, expected the sentence on 2 or more"
    [ "$(text_lines "$NW_TMP/$name-button.png")" -ge 1 ] || nw_fail "$name: the window shows no OK button below the sentence"

    case $dismiss in
        Return|Escape) xdotool windowactivate --sync "$window" key "$dismiss" ;;
        button) xdotool mousemove --window "$window" $((WIN_WIDTH / 2)) $((WIN_HEIGHT - 30)) click 1 ;;
        close) xdotool windowactivate --sync "$window" key alt+F4 ;;
    esac
    expect_start_failure "$name" "$sentence"
    ! failure_window_shown || nw_fail "$name: the failure window is still shown after $dismiss"
done

# Without a display the sentence goes to standard error alone, at once.
start_from_disc no-display "$desktop" "$medium" DISPLAY=
expect_start_failure no-display "needs a desktop to show its window on"
[ -z "$(nw_new_windows || true)" ] || nw_fail "no-display: a window appeared"

# On Wayland alone the X11 window cannot show: the desktop opens the
# sentence as a text file instead (a stand-in xdg-open keeps what it got).
mkdir -p "$NW_TMP/recorder"
opened="$NW_TMP/recorder/opened.txt"
printf '#!/bin/sh\ncat "$1" >"%s"\n' "$opened" >"$NW_TMP/recorder/xdg-open"
chmod -R a+rwx "$NW_TMP/recorder"
start_from_disc wayland-only "$desktop" "$damaged" DISPLAY= WAYLAND_DISPLAY=wayland-0 PATH="$NW_TMP/recorder:/usr/bin:/bin"
expect_start_failure wayland-only "the file $missing is missing from the disc"
[ -z "$(nw_new_windows || true)" ] || nw_fail "wayland-only: an X11 window appeared"
[ "$(cat "$opened" 2>/dev/null)" = "$(cat "$NW_TMP/wayland-only.out")" ] ||
    nw_fail "wayland-only: the desktop was to open a file with the sentence, it got: $(cat "$opened" 2>&1)"
echo "PASS"
