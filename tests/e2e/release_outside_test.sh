# A press on an image button whose release happens outside the window still
# reaches the button: Upgrade opens its page once per press, with any mouse
# button, and Quit ends the program with status 0.
# Usage: release_outside_test.sh PATH/TO/northwise (or a command that starts
# it, such as wine PATH/TO/northwise.exe)
source "$(dirname "$0")/e2e_lib.sh"
program=("$@")
upgrade="http://www.northwise.example/demoupgrade.htm"

nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"

calls=0
for button in 1 3 2; do  # left, right, middle
    nw_press_button imgBtnUpgrade "$button"
    nw_move_outside
    # Holding the button, even off the window, must not act yet.
    nw_holds 0.5 "imgBtnUpgrade held with button $button acted before its release" nw_call_count_is "$calls"
    nw_release "$button"
    calls=$((calls + 1))
    nw_expect_call "$calls" "$upgrade" "imgBtnUpgrade released outside with button $button"
done

nw_press_button imgBtnQuit
nw_move_outside
nw_holds 0.5 "imgBtnQuit held outside the window ended the program" nw_running
nw_release
nw_expect_exit 0 "imgBtnQuit released outside the window"
nw_expect_call_count "$calls" "after Quit"
echo "PASS"
