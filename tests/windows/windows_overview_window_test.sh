# The overview window behaves as a modal dialog does on Windows: it is owned
# by the menu it blocks, so the system keeps it above the menu (under Wine
# its X window is transient for the menu's, and raising the menu leaves it
# on top); and on every activation it gives the keyboard back to the control
# that had it: after another program's window was in front, Return closes
# it. Without Edge, so the movie goes to the browser (a recording xdg-open).
# Usage (through on_wine_desktop.sh): windows_overview_window_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
program=("$@")

nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"
overview=
overview_open() {
    overview=$(nw_windows --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' | grep -vx "$NW_WINDOW" | head -n 1)
    [ -n "$overview" ]
}
overview_closed() { [ "$(nw_visible_windows)" = 1 ]; }
nw_click Imagelbloverview
nw_wait_until 30 "the overview window" overview_open

owner=$(xprop -id "$overview" WM_TRANSIENT_FOR)
[[ $owner == *"window id # $(printf '0x%x' "$NW_WINDOW")" ]] ||
    nw_fail "the overview is not transient for the menu $(printf '0x%x' "$NW_WINDOW"): $owner"
# Stacked bottom to top: the overview must come after the menu.
overview_above() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | xargs printf '%d\n')
    [ "$(grep -nx "$overview" <<<"$stacking" | cut -d: -f1)" -gt "$(grep -nx "$NW_WINDOW" <<<"$stacking" | cut -d: -f1)" ]
}
xdotool windowraise "$NW_WINDOW"
nw_holds 1 "the menu came above its overview once raised" overview_above

# Twice: the keyboard comes back on every activation, not only the first.
for _ in 1 2; do
    nw_other_window_in_front
    xdotool windowactivate --sync "$overview"
    nw_stop "$NW_OTHER_PID"
done
xdotool key Return
nw_wait_until 30 "Return to close the overview after another window was in front" overview_closed
nw_key Escape
nw_expect_exit 0 "Escape after the overview"
echo "PASS"
