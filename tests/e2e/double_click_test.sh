# A double click is two clicks. The menu's events are press, release and
# click (a press and its release over one element) and nothing else, so the
# second press of a double click, with its release, is a click like the
# first: a link opens twice, and an image button acts twice, as two single
# clicks do. Both editions alike.
# Usage: double_click_test.sh PATH/TO/northwise (or a command that starts
# it, such as wine PATH/TO/northwise.exe)
source "$(dirname "$0")/e2e_lib.sh"
program=("$@")
upgrade="http://www.northwise.example/demoupgrade.htm"
support="http://support.northwise.example/"

nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"

# ELEMENT TARGET CALLS_BEFORE
double_click() {
    local element=$1 target=$2 before=$3
    nw_move_to "$element"
    # Well within any desktop's double-click time.
    xdotool click --repeat 2 --delay 80 1
    nw_expect_call $((before + 1)) "$target" "the first click of a double click on $element"
    nw_expect_call $((before + 2)) "$target" "the second click of a double click on $element"
    nw_holds 1 "a double click on $element acted more than twice" nw_call_count_is $((before + 2))
}

double_click imgBtnUpgrade "$upgrade" 0
for element in ${NW_ROUTE[Contact]}; do nw_click_page "$element"; done
double_click ImgSPCOM "$support" 2

nw_key Escape
nw_expect_exit 0 "Escape after the double clicks"
echo "PASS"
