# The Windows edition under Wine (through on_wine_desktop.sh): what a window
# gets only once its first frame is out. Its frame shows the program's own
# icon; the pointer resting on an element with a tooltip shows it, and
# resting on one without, nothing shows.
# Usage: windows_after_first_frame_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
program=("$@")

icons=("$(dirname "$0")"/../../assets/*.ico)
[ "${#icons[@]}" = 1 ] && [ -f "${icons[0]}" ] || nw_fail "expected one icon in assets/, found: ${icons[*]}"
convert "${icons[0]}" -background black -flatten "$NW_TMP/expected-icon.ppm" ||
    nw_fail "could not read ${icons[0]}"

nw_start "${program[@]}"

# The first icon the window hands the window manager (_NET_WM_ICON: width,
# height, then a pixel each as ARGB), over black. Wine hands it a default
# icon of its own until the program sets one.
window_icon() {
    xprop -id "$NW_WINDOW" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr ',' '\n' |
        awk 'NR == 1 { w = $1 } NR == 2 { h = $1; print "P3", w, h, 255 }
             NR > 2 && NR <= 2 + w * h {
                 a = int($1 / 16777216); r = int($1 / 65536) % 256; g = int($1 / 256) % 256; b = $1 % 256
                 print int(r * a / 255), int(g * a / 255), int(b * a / 255)
             }' >"$NW_TMP/icon.ppm"
}
icon_is_ours() {
    window_icon || return 1
    local said difference
    said=$(compare -metric RMSE "$NW_TMP/icon.ppm" "$NW_TMP/expected-icon.ppm" null: 2>&1 || true)
    echo "comparing the window's icon with ${icons[0]}: $said" >&2
    # RMSE from 0 to 1, in brackets.
    difference=$(sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' <<<"$said")
    [ -n "$difference" ] && awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }'
}
nw_wait_until 10 "the program's own icon on the window's frame" icon_is_ours

# The tooltip is a window of the program's own beside the main window.
tooltip_shown() { [ "$(nw_visible_windows)" = 2 ]; }
no_tooltip() { [ "$(nw_visible_windows)" = 1 ]; }

# A tooltip waits for the pointer to rest after moving over its element.
rest_on() {
    nw_move_to "$1"
    xdotool mousemove_relative 1 1
}

# element : whether it has a tooltip
cases=(
    "imgBtnQuit yes"
    "Imagelbloverview yes"
    "Imgpreh no"
)
for case in "${cases[@]}"; do
    read -r element has_tooltip <<<"$case"
    nw_move_outside
    nw_wait_until 10 "the tooltip to go once the pointer left the window (before $element)" no_tooltip
    rest_on "$element"
    if [ "$has_tooltip" = yes ]; then
        nw_wait_until 10 "$element's tooltip, the pointer resting on it" tooltip_shown
    else
        nw_holds 2 "a tooltip showed on $element, which has none" no_tooltip
    fi
done
echo "PASS"
