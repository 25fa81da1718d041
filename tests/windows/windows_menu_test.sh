# The Windows edition under Wine, end to end (through on_wine_desktop.sh):
# the window's client size, every page reached by real clicks the way the
# program names and drawn as the Linux edition's snapshot tool draws it,
# every page again by Tab and Return and by a screen reader's press, a
# button held down still seen by the screen reader, a web
# and a mail link handed to the desktop's xdg-open and xdg-email, the
# overview window closed by its Return button, Escape and Quit ending with
# status 0, a document opened by its exact path from a folder with an
# awkward name, and at 144 dpi the start-up adaptation keeping the same
# window and pictures.
# Usage: windows_menu_test.sh wine PATH/TO/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
program=("$@")

# Each part says when it starts, so a run cut short by its time limit
# shows how far it came.
step() { echo "$(date +%T) $*"; }

# Root mean square error, 0 to 1, above which a page does not look as drawn
# on Linux: the two editions decode the JPEG pictures with different
# decoders.
max_difference=0.02

# The display's density as Wine reports it to programs; without the value,
# 96 dpi. Set for this test only: the prefix is shared.
log_pixels_key='HKCU\Control Panel\Desktop'
set_log_pixels() {
    wine reg add "$log_pixels_key" /v LogPixels /t REG_DWORD /d "$1" /f >"$NW_TMP/reg.log" 2>&1 ||
        nw_fail "could not set Wine's LogPixels to $1: $(cat "$NW_TMP/reg.log")"
}

nw_at_exit 'wine reg delete "$log_pixels_key" /v LogPixels /f >/dev/null 2>&1 || true'

QT_QPA_PLATFORM=offscreen "$NORTHWISE_SNAPSHOT" "$NW_TMP/linux" >"$NW_TMP/snapshot.log" 2>&1 ||
    nw_fail "the snapshot tool could not draw the Linux pages: $(cat "$NW_TMP/snapshot.log")"

# difference_from PAGE : how far the window's grab in now.png is from what
# the Linux edition draws for PAGE, as a root mean square error from 0 to 1.
difference_from() {
    local d
    d=$(compare -metric RMSE "$NW_TMP/now.png" "$NW_TMP/linux/$1.png" null: 2>&1 || true)
    d=${d#*(}
    echo "${d%)}"
}
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && a < b) }'; }

# looks_like PAGE : the window now looks as the Linux edition draws PAGE;
# the difference found is left in $difference.
difference=
looks_like() {
    nw_grab "$NW_TMP/now.png"
    difference=$(difference_from "$1")
    less_than "$difference" "$max_difference"
}

# With the pointer away, so no tooltip covers the page.
expect_looks_like() {
    local page=$1 tries=100
    nw_move_outside
    until looks_like "$page"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] ||
            nw_fail "the $page page still differs from the Linux edition's by $difference (RMSE) after 10s, more than $max_difference"
        sleep 0.1
    done
}

nw_make_recorder
step "every page by mouse"
# Mail links reach xdg-email; its calls are recorded beside xdg-open's.
ln -s xdg-open "$NW_RECORDER_BIN/xdg-email"
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]}"
expect_looks_like "${NW_TOUR_PAGES[0]}"
for i in "${!NW_TOUR_ELEMENTS[@]}"; do
    [ "$i" -gt 0 ] || continue
    nw_click_page "${NW_TOUR_ELEMENTS[$i]}"
    expect_looks_like "${NW_TOUR_PAGES[$i]}"
done

step "every page by keyboard"
# By keyboard: Tab until the focus ring is on the tour's next element,
# Return, and its page shows as on Linux. The ring's bright inner line lies
# two pixels inside the element's edge, in both editions.
focus_ring_on() {
    local x y w h
    read -r x y w h <<<"${NW_RECT[$1]}"
    nw_grab "$NW_TMP/focus.png"
    [ "$(convert "$NW_TMP/focus.png" -format "%[pixel:p{$((x + 3)),$((y + h / 2))}]" info:)" = "srgb(255,200,0)" ]
}
# The focus ring stays on the page, so the window is matched against every
# page the Linux edition draws: PAGE must be the nearest.
closest_page_is() {
    local page nearest= least=2 d
    nw_grab "$NW_TMP/now.png"
    for page in "${NW_PAGES[@]}"; do
        d=$(difference_from "$page")
        if less_than "$d" "$least"; then least=$d; nearest=$page; fi
    done
    [ "$nearest" = "$1" ]
}
tab_to() {
    local tries=80
    until focus_ring_on "$1"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || nw_fail "Tab did not bring the focus ring to $1 in 80 presses"
        cp "$NW_TMP/focus.png" "$NW_TMP/before-tab.png"
        nw_key Tab
        nw_until_changed "$NW_TMP/before-tab.png" "the focus ring moving on from Tab"
    done
}
for i in "${!NW_TOUR_ELEMENTS[@]}"; do
    [ "$i" -gt 0 ] || continue
    tab_to "${NW_TOUR_ELEMENTS[$i]}"
    nw_key Return
    nw_wait_until 10 "Return on ${NW_TOUR_ELEMENTS[$i]} to show ${NW_TOUR_PAGES[$i]}" closest_page_is "${NW_TOUR_PAGES[$i]}"
done

step "every page by a screen reader"
# By a screen reader (Active Accessibility, read by a Windows probe under
# Wine): each trigger of the tour is offered where it is seen, shown, with a
# default action, and that action reaches its page.
[ -f "${NORTHWISE_ACCESSIBILITY_PROBE:-}" ] || nw_fail "NORTHWISE_ACCESSIBILITY_PROBE does not name the built probe"
probe() { wine "$NORTHWISE_ACCESSIBILITY_PROBE" "$@"; }
for i in "${!NW_TOUR_ELEMENTS[@]}"; do
    [ "$i" -gt 0 ] || continue
    element=${NW_TOUR_ELEMENTS[$i]}
    offered=$(probe list) || nw_fail "the accessibility probe could not read the menu"
    read -r x y w h <<<"${NW_RECT[$element]}"
    read -r _ _ _ _ role invisible action name <<<"$(grep "^$x $y $w $h " <<<"$offered" | head -n 1)"
    [ -n "$role" ] || nw_fail "$element is not offered to screen readers where it is seen ($x $y $w $h): $offered"
    [ "$invisible" = 0 ] && [ "$action" != - ] && [ -n "$name" ] ||
        nw_fail "$element is offered as invisible=$invisible, action '$action', name '$name'"
    probe press $((x + w / 2)) $((y + h / 2)) || nw_fail "the screen reader's press on $element ($name) failed"
    nw_wait_until 10 "the screen reader's press on $element to show ${NW_TOUR_PAGES[$i]}" closest_page_is "${NW_TOUR_PAGES[$i]}"
done

# A button held down stays seen: its pressed picture takes its place, and a
# reader must not hear the button go. Held by Space, so that no tooltip
# stays behind; its release shows the page the tour ended on again.
held=imgBtnPresentaions
read -r x y w h <<<"${NW_RECT[$held]}"
tab_to "$held"
cp "$NW_TMP/focus.png" "$NW_TMP/unpressed.png"
xdotool keydown space
nw_until_changed "$NW_TMP/unpressed.png" "the pressed picture of $held"
probed=0
offered=$(probe list) || probed=$?
xdotool keyup space
[ "$probed" = 0 ] || nw_fail "the accessibility probe could not read the menu while $held was held: $offered"
read -r _ _ _ _ _ invisible _ <<<"$(grep "^$x $y $w $h " <<<"$offered" | head -n 1)"
[ "$invisible" = 0 ] || nw_fail "$held, held down, is offered as invisible=${invisible:-(not offered)}: $offered"
nw_wait_until 10 "$held's release to show ${NW_TOUR_PAGES[0]}" closest_page_is "${NW_TOUR_PAGES[0]}"

step "the overview and the links"
# The overview opens over the menu (the tour ends where it began) and its
# Return button closes it again.
[ "${NW_TOUR_PAGES[-1]}" = "${NW_TOUR_PAGES[0]}" ] || nw_fail "the tour ends on ${NW_TOUR_PAGES[-1]}, not where the overview is"
nw_click Imagelbloverview
overview_open() { [ "$(nw_visible_windows)" = 2 ]; }
nw_wait_until 30 "the overview window" overview_open
overview=$(nw_windows --all --onlyvisible --pid "$NW_PID" --name '^Northwise$' | grep -vx "$NW_WINDOW" | head -n 1)
[ -n "$overview" ] || nw_fail "the overview window has no window of its own"
# Without Edge the movie's address goes to the desktop's browser first
# (windows_movie_test.sh follows it).
nw_wait_until 30 "the overview's movie address to reach xdg-open" nw_calls_at_least 1
nw_click_in "$overview" cmdReturn
overview_closed() { [ "$(nw_visible_windows)" = 1 ]; }
nw_wait_until 30 "the overview window to close on Return" overview_closed

for element in ${NW_ROUTE[Contact]}; do nw_click_page "$element"; done
nw_click ImgSPCOM
nw_expect_call 2 "http://support.northwise.example/" "ImgSPCOM on the Contact page"
nw_click ImgEmailCom
nw_expect_call 3 "mailto:info@northwise.example" "ImgEmailCom on the Contact page"

nw_key Escape
nw_expect_exit 0 "Escape"

nw_start "${program[@]}"
nw_click imgBtnQuit
nw_expect_exit 0 "Quit"

step "a document from an awkward folder"
# From a folder whose name has spaces, letters outside ASCII and a "#", a
# document beside the program reaches the desktop by its exact path:
# Windows is given it in UTF-16, and winebrowser hands it on as a file URL.
folder="$NW_TMP/Nörth wise ä#1"
mkdir "$folder"
cp "${program[-1]}" "$(dirname "${program[-1]}")/License.txt" "$folder/"
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]:0:${#program[@]}-1}" "$folder/$(basename "${program[-1]}")"
for element in ${NW_ROUTE[ResourceKit]}; do nw_click_page "$element"; done
nw_click ImgEndUser
nw_expect_call 4 "file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$folder/License.txt")" \
    "ImgEndUser from $folder"
nw_key Escape
nw_expect_exit 0 "Escape from $folder"

step "the start at 144 dpi"
# Laid out for 96 dpi, the menu shrinks its twips at start so that each
# picture keeps its size in pixels: the window and its start page as at 96.
set_log_pixels 144
nw_start "${program[@]}"
expect_looks_like "${NW_TOUR_PAGES[0]}"
nw_key Escape
nw_expect_exit 0 "Escape at 144 dpi"
echo "PASS"
