# The print button of ProcessFlowchart prints the window on the default
# printer of a real print server (a PDF printer set up by test.sh): the page
# shows the window and the menu stays as it was. With no print server the
# same release changes nothing, opens nothing and does not hang the menu.
# Usage: print_window_test.sh PATH/TO/northwise (or a command that starts
# it, such as wine PATH/TO/northwise.exe)
source "$(dirname "$0")/e2e_lib.sh"
program=("$@")
[ -n "${NORTHWISE_TEST_PDF_DIR:-}" ] && [ -n "${CUPS_SERVER:-}" ] ||
    nw_fail "needs the print server that ./test.sh starts (CUPS_SERVER, NORTHWISE_TEST_PDF_DIR)"
lpstat -d | grep -q 'system default destination' || nw_fail "the print server at $CUPS_SERVER has no default printer"

pdf_count() { find "$NORTHWISE_TEST_PDF_DIR" -name '*.pdf' | wc -l; }
printed() { [ "$(pdf_count)" -ge "$1" ] && [ -z "$(lpstat -o)" ]; }

# Moves the pointer off the window and waits for any tooltip to go, so a
# grab shows the window alone and a count of windows means something.
leave_window() {
    nw_move_outside
    nw_wait_until 5 "the program to show its main window only" test_one_window
}
test_one_window() { [ "$(nw_visible_windows)" = 1 ]; }

# The window looks exactly as in before.png (polled: the repaint after a
# release may lag behind on a busy machine).
looks_as_before() {
    nw_grab "$NW_TMP/after.png"
    [ "$(nw_pixel_difference "$NW_TMP/before.png" "$NW_TMP/after.png")" = 0 ]
}

# A number from 0 (same) to 1 for two pictures shrunk to 40 x 28 pixels.
coarse_difference() {
    convert "$1" -resize '40x28!' "$NW_TMP/a.png"
    convert "$2" -resize '40x28!' "$NW_TMP/b.png"
    compare -metric RMSE "$NW_TMP/a.png" "$NW_TMP/b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true
}

# Presses the print button until its pressed picture shows, releases it and
# waits for the window to look as before: the release has been handled.
print_once() {
    nw_press_button ImgBtnPrint
    nw_release
    leave_window
    nw_wait_until 5 "the window to look as before printing" looks_as_before
}

# --- A real print server.
nw_start "${program[@]}"
nw_click_page Imgflowchartsmall
leave_window
nw_grab "$NW_TMP/before.png"

before=$(pdf_count)
print_once
nw_wait_until 30 "a PDF from the print button" printed $((before + 1))
pdf=$(ls -t "$NORTHWISE_TEST_PDF_DIR"/*.pdf | head -n 1)
nw_expect_running "after printing"

pdftoppm -r 72 -png -singlefile "$pdf" "$NW_TMP/page"
# The window is the only thing on the page: cut away the white around it.
convert "$NW_TMP/page.png" -fuzz 4% -trim +repage "$NW_TMP/printed.png"
read -r width height < <(identify -format '%w %h\n' "$NW_TMP/printed.png")
# The window's shape, within a pixel or two of rounding.
shape=$((width * NW_MENU_HEIGHT * 100 / (height * NW_MENU_WIDTH)))
[ "$width" -ge 100 ] && [ "$shape" -ge 97 ] && [ "$shape" -le 103 ] ||
    nw_fail "the printed window is ${width}x${height} pixels, not the ${NW_MENU_WIDTH}x${NW_MENU_HEIGHT} window scaled ($pdf)"
difference=$(coarse_difference "$NW_TMP/printed.png" "$NW_TMP/before.png")
echo "printed window: ${width}x${height} pixels at 72 dpi, coarse difference from the window $difference"
# A faithful print measures under 0.01; another page of the menu, sharing
# background and buttons, about 0.07.
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.035) }' ||
    nw_fail "the printed page does not look like the window (difference '${difference}', 0 = same)"

# NORTHWISE_E2E_KEEP=<folder> keeps the page and the window to look at.
[ -z "${NORTHWISE_E2E_KEEP:-}" ] || cp "$NW_TMP/page.png" "$NW_TMP/before.png" "$NORTHWISE_E2E_KEEP/"
# The print button shows on ProcessFlowchart only: a second print proves the
# page is still there.
print_once
nw_wait_until 30 "a second PDF from the print button" printed $((before + 2))
nw_key Escape
nw_expect_exit 0 "Escape after printing"

# --- No print server.
nw_start CUPS_SERVER=/nonexistent.sock "${program[@]}"
nw_click_page Imgflowchartsmall
leave_window
nw_grab "$NW_TMP/before.png"
print_once
nw_expect_running "printing without a print server"
nw_key Escape
nw_expect_exit 0 "Escape after printing without a print server"
echo "PASS"
