# The menu opens in the middle of the screen it starts on (the tests' one
# screen, no panel taking part of it), in both editions: its client area's
# centre lies within half a frame of the screen's.
# Usage: centred_start_test.sh PATH/TO/northwise (or a command that starts
# it, such as wine PATH/TO/northwise.exe)
source "$(dirname "$0")/e2e_lib.sh"
program=("$@")

nw_start "${program[@]}"
read -r screen_width screen_height <<<"$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')"
[ -n "$screen_height" ] || nw_fail "xdpyinfo gave no screen size"
# A frame's caption shifts the client area down by half its height at most.
off_x=$((NW_WIN_X + NW_WIN_W / 2 - screen_width / 2))
off_y=$((NW_WIN_Y + NW_WIN_H / 2 - screen_height / 2))
((off_x >= -8 && off_x <= 8 && off_y >= -8 && off_y <= 32)) ||
    nw_fail "the menu's client area ${NW_WIN_W}x${NW_WIN_H} at $NW_WIN_X,$NW_WIN_Y is not centred on the" \
        "${screen_width}x${screen_height} screen: its centre is off by $off_x,$off_y"
nw_key Escape
nw_expect_exit 0 "Escape after the centred start"
echo "PASS"
