# The real program hands documents and web pages to xdg-open as exactly one
# argument, byte for byte, from program folders whose names a shell would
# misread or that are not valid UTF-8; and with no xdg-open at all, a link
# click is a silent no-op.
# Usage: shell_handoff_test.sh PATH/TO/northwise
source "$(dirname "$0")/e2e_lib.sh"
built=$1

# Spaces, ";", "$(...)", quotes, non-ASCII; "%", backticks, a newline; and
# a Latin-1 byte that is no UTF-8 at all.
folders=(
    "$NW_TMP/Nörth wisé; \$(touch pwned) 'x\"y"
    "$NW_TMP/100% \`touch pwned\`"$'\n'"disc"
    "$NW_TMP/lat"$'\xe9'"in"
)
nw_make_recorder

calls=0
expect_next_call() { calls=$((calls + 1)); nw_expect_call "$calls" "$@"; }

for folder in "${folders[@]}"; do
    mkdir -p "$folder"
    cp "$built" "$folder/northwise"
    cp "$(dirname "$built")/License.txt" "$(dirname "$built")/Readme.txt" "$folder/"
    shown=$(printf '%q' "$folder")
    nw_start PATH="$NW_RECORDER_BIN:$PATH" "$folder/northwise"

    nw_click_page imgBtnResourceKit
    nw_click ImgEndUser
    expect_next_call "$folder/License.txt" "ImgEndUser on ResourceKit from $shown"
    nw_click ImgREAD
    expect_next_call "$folder/Readme.txt" "ImgREAD on ResourceKit from $shown"

    nw_key Escape
    nw_expect_exit 0 "Escape after the documents from $shown"
done

# Web pages do not depend on the folder: once is enough.
folder=${folders[0]}
nw_start PATH="$NW_RECORDER_BIN:$PATH" "$folder/northwise"
nw_click_page imgBtnContact
nw_click ImgSPCOM
expect_next_call "http://support.northwise.example/" "ImgSPCOM on Contact"
nw_click imgBtnUpgrade
expect_next_call "http://www.northwise.example/demoupgrade.htm" "imgBtnUpgrade"
# The opener runs on its own: no child of the program is left to be reaped.
zombies=$(ps --ppid "$NW_PID" -o pid=,stat= | awk '$2 ~ /^Z/' || true)
[ -z "$zombies" ] || nw_fail "the program left children to be reaped: $zombies"
nw_key Escape
nw_expect_exit 0 "Escape after the web pages"

nw_expect_call_count "$calls" "after every link click"
# The program runs in NW_TMP, where a shell would have touched the file.
pwned=$(find "$NW_TMP" -name pwned)
[ -z "$pwned" ] || nw_fail "a shell ran part of the folder name: $pwned exists"

# --- No xdg-open anywhere on PATH: the clicks do nothing visible and the
# program carries on. The last page switch shows that every click before it
# has been handled.
mkdir -p "$NW_TMP/empty-bin"
nw_start PATH="$NW_TMP/empty-bin" "$folder/northwise"
nw_click imgBtnUpgrade
nw_click_page imgBtnResourceKit
nw_click ImgEndUser
nw_click_page imgBtnContact
nw_expect_running "link clicks without xdg-open"
nw_move_outside
one_window() { [ "$(nw_visible_windows)" = 1 ]; }
nw_wait_until 5 "no window but the menu after link clicks without xdg-open" one_window
nw_key Escape
nw_expect_exit 0 "Escape after link clicks without xdg-open"
echo "PASS"
