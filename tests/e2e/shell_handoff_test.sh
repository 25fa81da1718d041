# The real program hands documents and web pages to xdg-open as exactly one
# argument, byte for byte, from a program folder whose name a shell would
# misread; and with no xdg-open at all, a link click is a silent no-op.
# Usage: shell_handoff_test.sh PATH/TO/northwise
source "$(dirname "$0")/e2e_lib.sh"
built=$1

folder="$NW_TMP/Nörth wisé; \$(touch pwned) 'x\"y"
mkdir -p "$folder"
cp "$built" "$folder/northwise"
cp "$(dirname "$built")/License.txt" "$(dirname "$built")/Readme.txt" "$folder/"
nw_make_recorder

# --- Recorded hand-off from the awkward folder.
nw_start PATH="$NW_RECORDER_BIN:$PATH" "$folder/northwise"

nw_click imgBtnResourceKit
nw_click ImgEndUser
nw_expect_call 1 "$folder/License.txt" "ImgEndUser on ResourceKit"
nw_click ImgREAD
nw_expect_call 2 "$folder/Readme.txt" "ImgREAD on ResourceKit"

nw_click imgBtnContact
nw_click ImgSPCOM
nw_expect_call 3 "http://support.northwise.example/" "ImgSPCOM on Contact"

nw_click imgBtnUpgrade
nw_expect_call 4 "http://www.northwise.example/demoupgrade.htm" "imgBtnUpgrade"

nw_key Escape
nw_expect_exit 0 "Escape after the links"
nw_expect_call_count 4 "after four link clicks"
# The program runs in NW_TMP, where a shell would have touched the file.
pwned=$(find "$NW_TMP" -name pwned)
[ -z "$pwned" ] || nw_fail "a shell ran part of the folder name: $pwned exists"

# --- No xdg-open anywhere on PATH: the clicks do nothing visible and the
# program carries on.
mkdir -p "$NW_TMP/empty-bin"
nw_start PATH="$NW_TMP/empty-bin" "$folder/northwise"
nw_click imgBtnUpgrade
nw_click imgBtnResourceKit
nw_click ImgEndUser
nw_expect_running "link clicks without xdg-open"
[ "$(nw_visible_windows)" = 1 ] || nw_fail "link clicks without xdg-open opened a window"
nw_key Escape
nw_expect_exit 0 "Escape after link clicks without xdg-open"
echo "PASS"
