# Escape ends the real program with status 0 on each of the five pages,
# reached by real clicks the way the program names (the snapshot tool's
# routes); Enter, Space, a letter and F1 do nothing.
# Usage: escape_key_test.sh PATH/TO/northwise
source "$(dirname "$0")/e2e_lib.sh"
program=$1

folder=$(dirname "$(realpath "$program")")

# A link of some pages, clicked after the other keys to show the page is
# still there, and its target.
declare -A links=(
    [ResourceKit]="ImgEndUser|$folder/License.txt"
    [ProductionCredits]="ImgLumina|http://www.northwise.example/redir-lumina.htm"
    [Contact]="ImgSPCOM|http://support.northwise.example/"
)

for page in "${!links[@]}"; do [ -n "${NW_ROUTE[$page]+known}" ] || nw_fail "the program has no page $page"; done

nw_make_recorder
for page in "${NW_PAGES[@]}"; do
    IFS='|' read -r link target <<<"${links[$page]:--|-}"
    nw_start PATH="$NW_RECORDER_BIN:$PATH" "$program"
    for element in ${NW_ROUTE[$page]}; do nw_click_page "$element"; done
    for key in Return space a F1; do
        nw_key "$key"
        nw_expect_running "$key on $page"
    done
    if [ "$link" != - ]; then
        calls=$(nw_call_count)
        nw_click "$link"
        nw_expect_call $((calls + 1)) "$target" "$link on $page after Enter, Space, a and F1"
    fi
    nw_key Escape
    nw_expect_exit 0 "Escape on $page"
done
echo "PASS"
