#!/usr/bin/env bash
# The licences the disc image carries, read back from it: every library,
# plugin and data file of the web engine and Qt in the Linux edition's
# folder, the carried C library's generation, Ruffle's files in all three
# editions (in the browser edition's data scripts too), and what the Windows
# program and the browser edition's script took in when linked (the
# mingw-w64 runtime and threads, GCC's C++ and support libraries, stb;
# Emscripten's musl, libc++, libc++abi, compiler-rt and emmalloc) have a notice
# in licenses/ that is there and says something; License.txt names the
# folder; Windows' view shows the same folder.
# Usage: licences_on_disc_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --build "$build" --target disc >"$work/disc.log" 2>&1 || fail "making the disc failed: $(tail -n 20 "$work/disc.log")"
image=$build/disc/northwise.iso
xorriso -osirrox on -indev "$image" -extract /licenses "$work/licenses" -extract /License.txt "$work/License.txt" >"$work/extract.log" 2>&1 ||
    fail "cannot extract licenses/ from the image: $(cat "$work/extract.log")"
grep -q '"licenses"' "$work/License.txt" || fail "License.txt does not name the folder licenses"
index=$work/licenses/Index.txt
[ -s "$index" ] || fail "the disc has no licenses/Index.txt"

# What the disc carries of other makers, by where it lies.
xorriso -indev "$image" -find / -type f -exec report_lba -- 2>/dev/null |
    sed -n "s/^File data lba:.*, *'\/\(.*\)'$/\1/p" | sort -u >"$work/on-disc"
[ -s "$work/on-disc" ] || fail "cannot list the image's files"
grep -E '^northwise/(lib|older-systems|plugins|qt|packed)/|^northwise/ld-linux|^northwise/libexec/QtWebEngineProcess\.bin$|/ruffle/|^browser/northwise\.js$|^browser/.*/data/ruffle-' "$work/on-disc" |
    grep -v '/start-set$' >"$work/carried"
[ "$(grep -c '^northwise/lib/' "$work/carried")" -gt 50 ] || fail "the disc carries only $(grep -c '^northwise/lib/' "$work/carried") libraries: $(head "$work/carried")"
for edition in windows browser; do
    grep -q "^$edition/.*/ruffle/" "$work/carried" || fail "the $edition edition carries no Ruffle files"
done
grep -q '^browser/.*/data/ruffle-' "$work/carried" || fail "the browser edition carries no data scripts of Ruffle's"
while read -r file; do
    notice=$(awk -v file="$file" '$1 == file { print $2; exit }' "$index")
    [ -n "$notice" ] || fail "$file is carried without a notice in licenses/Index.txt"
    [ -s "$work/licenses/$notice" ] || fail "$file's notice $notice is not in licenses/"
done <"$work/carried"

# The web engine's notice (its own credits: Chromium's components) and what
# the Windows program and the browser edition's script link in statically.
for case in "northwise/lib/libQt6WebEngineCore.so.6 qt6-webengine.txt Chromium" \
    "windows/northwise.exe mingw-w64.txt winpthreads" "windows/northwise.exe gcc-mingw-w64.txt libstdc++" \
    "windows/northwise.exe libstb.txt stb" "browser/northwise.js emscripten.txt musl" \
    "browser/northwise.js emscripten.txt libcxxabi" "browser/northwise.js emscripten.txt compiler-rt"; do
    read -r file notice says <<<"$case"
    awk -v file="$file" -v notice="$notice" '$1 == file && $2 == notice { found = 1 } END { exit !found }' "$index" ||
        fail "licenses/Index.txt does not give $file the notice $notice"
    grep -qi "$says" "$work/licenses/$notice" || fail "$notice does not mention $says"
done

# Windows' view shows the same folder.
xorriso -read_fs norock -osirrox on -indev "$image" -extract /licenses "$work/joliet-licenses" >"$work/extract.log" 2>&1 ||
    fail "cannot extract licenses/ from the Joliet tree: $(cat "$work/extract.log")"
diff -r "$work/licenses" "$work/joliet-licenses" >"$work/diff" || fail "Windows' view of licenses/ differs: $(head "$work/diff")"
echo "PASS: $(wc -l <"$work/carried") carried files, $(find "$work/licenses" -type f | wc -l) files in licenses/"
