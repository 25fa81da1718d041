# The Windows edition under Wine (through on_wine_desktop.sh): the pointer
# resting on an element with a tooltip shows it, though the tooltips are
# made only after the first frame; resting on one without, nothing shows.
# Usage: windows_tooltip_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
program=("$@")

nw_start "${program[@]}"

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
