# A chord keeps the press: with the left button held on an image button,
# a press and release of the right one neither lifts the pressed look nor
# acts; the left button's release then acts once. Both editions alike.
# Usage: chord_test.sh PATH/TO/northwise (or a command that starts it, such
# as wine PATH/TO/northwise.exe)
source "$(dirname "$0")/e2e_lib.sh"
program=("$@")
upgrade="http://www.northwise.example/demoupgrade.htm"

nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"

nw_press_button imgBtnUpgrade 1
nw_grab "$NW_TMP/held.png"
xdotool mousedown 3
xdotool mouseup 3
still_held() { nw_call_count_is 0 && nw_grab "$NW_TMP/chord.png" && [ "$(nw_pixel_difference "$NW_TMP/held.png" "$NW_TMP/chord.png")" = 0 ]; }
nw_holds 3 "a right click while imgBtnUpgrade is held with the left button lifted it or acted" still_held
nw_release 1
nw_expect_call 1 "$upgrade" "imgBtnUpgrade released with the left button after the chord"
nw_until_changed "$NW_TMP/held.png" "imgBtnUpgrade's normal look after its release"
nw_holds 1 "the chord on imgBtnUpgrade acted more than once" nw_call_count_is 1

nw_key Escape
nw_expect_exit 0 "Escape after the chord"
echo "PASS"
