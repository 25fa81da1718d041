# The Windows edition as the disc carries it: autorun.inf at the root names
# the program in its own folder, which Windows' AutoPlay starts; the
# Joliet tree Windows reads holds only what is Windows': the program there
# is the one built, and the documents at the root and beside it have
# Windows' line ends, while the Linux view (Rock Ridge) keeps the Linux
# edition's files and bare line feeds.
# Run under Wine from the Joliet tree, extracted read-only under an awkward
# folder name, it shows its window, hands the licence on the disc to the
# desktop by its exact path, and Escape ends it with 0.
# Usage (through on_wine_desktop.sh): windows_disc_test.sh wine BUILD/windows/northwise.exe
source "$(dirname "$0")/../e2e/e2e_lib.sh"
program=("$@")
built=${program[-1]}
build=$(cd "$(dirname "$built")/.." && pwd)

cmake --build "$build" --target disc >"$NW_TMP/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$NW_TMP/disc.log")"
image="$build/disc/northwise.iso"
medium="$NW_TMP/NORTHWISE “disc” é"
xorriso -read_fs norock -osirrox on -indev "$image" -extract / "$medium" >"$NW_TMP/extract.log" 2>&1 ||
    nw_fail "cannot extract the image's Joliet tree: $(cat "$NW_TMP/extract.log")"

# What each view shows at the root: Windows' the Joliet tree, Linux's the
# Rock Ridge tree.
joliet_root=$(cd "$medium" && ls -A | LC_ALL=C sort | paste -sd' ')
expected="License.txt Northwise.html Readme.txt autorun.inf browser licenses windows"
[ "$joliet_root" = "$expected" ] || nw_fail "Windows sees at the disc's root '$joliet_root', not only $expected"
xorriso -indev "$image" -lsd '/*' >"$NW_TMP/linux-root.txt" 2>"$NW_TMP/linux-root.err" ||
    nw_fail "cannot list the image's Rock Ridge tree: $(cat "$NW_TMP/linux-root.err")"
for entry in autorun start-northwise northwise License.txt Readme.txt autorun.inf licenses windows Northwise.html browser; do
    grep -q "'/$entry'\$" "$NW_TMP/linux-root.txt" || nw_fail "the Linux view of the disc has no /$entry: $(cat "$NW_TMP/linux-root.txt")"
done

# A system that reads neither tree still finds the browser edition's page,
# by its plain ISO 9660 name.
xorriso -read_fs ecma119 -indev "$image" -lsd '/*' >"$NW_TMP/plain-root.txt" 2>"$NW_TMP/plain-root.err" ||
    nw_fail "cannot list the image's plain ISO 9660 tree: $(cat "$NW_TMP/plain-root.err")"
grep -q "'/NORTHWIS.HTM'\$" "$NW_TMP/plain-root.txt" ||
    nw_fail "the plain ISO 9660 view has no page of the browser edition: $(cat "$NW_TMP/plain-root.txt")"

# autorun.inf's values, as Windows reads them: keys without regard to case,
# paths with backslashes relative to the root.
[ -f "$medium/autorun.inf" ] || nw_fail "the disc has no autorun.inf at its root"
autorun_value() { tr -d '\r' <"$medium/autorun.inf" | sed -n "s/^$1=//Ip" | head -n 1; }
open=$(autorun_value open)
icon=$(autorun_value icon)
label=$(autorun_value label)
[ "$label" = Northwise ] || nw_fail "autorun.inf labels the disc '$label', not Northwise"
# The line AutoPlay offers for the program.
[ -n "$(autorun_value action)" ] || nw_fail "autorun.inf names no action for AutoPlay to offer"
exe="$medium/${open//\\//}"
[ -f "$exe" ] || nw_fail "autorun.inf opens '$open', which is not on the disc"
cmp -s "$exe" "$built" || nw_fail "the disc's $open is not the Windows edition this build made"
[ -f "$medium/${icon%,*}" ] || [ -f "$medium/$(tr '\\' / <<<"${icon%,*}")" ] || nw_fail "autorun.inf's icon '$icon' is not on the disc"
# The documents in Windows' view, at the root and beside the program: the
# Linux view's text, every line ended as Windows ends it; the Linux view's
# keep bare line feeds.
for document in License.txt Readme.txt; do
    xorriso -osirrox on -indev "$image" -extract "/$document" "$NW_TMP/linux-$document" >/dev/null 2>"$NW_TMP/linux-doc.err" ||
        nw_fail "cannot extract the Linux view's $document: $(cat "$NW_TMP/linux-doc.err")"
    ! grep -q $'\r' "$NW_TMP/linux-$document" || nw_fail "the Linux view's $document has Windows' line ends"
    for copy in "$medium/$document" "$(dirname "$exe")/$document"; do
        where=${copy#"$medium/"}
        [ -f "$copy" ] || nw_fail "Windows' view of the disc has no $where"
        ! grep -qv $'\r$' "$copy" || nw_fail "Windows' view's $where has lines without Windows' line end: $(grep -nv $'\r$' "$copy" | head -n 3)"
        cmp -s <(tr -d '\r' <"$copy") "$NW_TMP/linux-$document" ||
            nw_fail "Windows' view's $where does not say what the Linux view's $document says"
    done
done

# The overview's player files beside the program: the Linux edition's (and
# its own page icon).
mapfile -t player_files < <(cd "$build/disc/root/northwise" && find resources -type f)
for file in "${player_files[@]}"; do
    cmp -s "$build/disc/root/northwise/$file" "$(dirname "$exe")/$file" ||
        nw_fail "the disc's Windows folder does not carry the Linux edition's $file"
done

chmod -R a-w "$medium"
nw_at_exit 'chmod -R u+w "$medium" 2>/dev/null || true'
nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" "${program[@]:0:${#program[@]}-1}" "$exe"
for element in ${NW_ROUTE[ResourceKit]}; do nw_click_page "$element"; done
nw_click ImgEndUser
nw_expect_call 1 "file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$(dirname "$exe")/License.txt")" \
    "ImgEndUser from the disc"
nw_key Escape
nw_expect_exit 0 "Escape from the disc"
echo "PASS"
