#!/usr/bin/env bash
# The disc's licence gathering on a small disc tree: a Debian library
# (stripped, as the disc carries it) gets its package's copyright file and
# the full texts that refers to, Ruffle's file its npm licences, a script
# carrying a part of Ruffle's WebAssembly as base64 (as the browser
# edition's data scripts do) Ruffle's; a library, a WebAssembly module or a
# script holding one that no package ships stops the gathering with the
# file's name.
# Usage: licences_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
gather=$source_dir/tools/disc/gather_licences.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$work/root
mkdir -p "$root/northwise/lib" "$root/northwise/ruffle" "$root/browser/ruffle" "$root/browser/data" "$work/build"
qt_core=$(/sbin/ldconfig -p | awk '$1 == "libQt6Core.so.6" && /x86-64/ { print $NF; exit }')
[ -n "$qt_core" ] || fail "this machine has no libQt6Core.so.6"
install -m 644 "$(readlink -f "$qt_core")" "$root/northwise/lib/libQt6Core.so.6"
strip --strip-unneeded "$root/northwise/lib/libQt6Core.so.6"
cp "$source_dir/node_modules/@ruffle-rs/ruffle/ruffle.js" "$root/northwise/ruffle/"
echo "the program's own" >"$root/northwise/own.txt"
wasm=$(find "$source_dir/node_modules/@ruffle-rs/ruffle" -name '*.wasm' | head -n1)
cp "$wasm" "$root/browser/ruffle/"
printf 'northwiseDataChunk("ruffle/core.wasm", 1, "%s");\n' "$(tail -c +1048577 "$wasm" | head -c 65536 | base64 -w0)" >"$root/browser/data/core.1.js"

"$gather" "$root" "$work/build" "$source_dir/node_modules" >"$work/log" 2>&1 || fail "gathering failed: $(cat "$work/log")"
licenses=$root/licenses
index_notice() { awk -v file="$1" '$1 == file { print $2 }' "$licenses/Index.txt"; }
for case in "northwise/lib/libQt6Core.so.6 qt6-base.txt Qt" "northwise/ruffle/ruffle.js ruffle-rs-ruffle.txt MIT" \
    "browser/data/core.1.js ruffle-rs-ruffle.txt MIT"; do
    read -r file notice says <<<"$case"
    [ "$(index_notice "$file")" = "$notice" ] || fail "Index.txt gives $file the notice '$(index_notice "$file")', not $notice: $(cat "$licenses/Index.txt")"
    grep -q "$says" "$licenses/$notice" || fail "$notice does not mention $says"
done
[ -z "$(index_notice northwise/own.txt)" ] || fail "the program's own file got a notice of another maker"
grep -q Apache "$licenses/ruffle-rs-ruffle.txt" || fail "Ruffle's notice lacks its Apache licence"
for text in $(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]' "$licenses/qt6-base.txt" | sort -u); do
    [ ! -f "$text" ] || cmp -s "$text" "$licenses/common-licenses/$(basename "$text").txt" ||
        fail "qt6-base.txt refers to $text, which licenses/common-licenses/ does not hold"
done

# A program from nowhere (a library, a WebAssembly module, a script holding
# one as the browser edition's program does): the gathering names it and
# fails.
for case in "northwise/lib/libnowhere.so.1 \x7fELF" "browser/nowhere.wasm \0asm\x01" \
    "browser/nowhere.js var wasm = \"data:application/octet-stream;base64,AGFzbQEAAAA=\";"; do
    read -r file start <<<"$case"
    printf "$start not from any package" >"$root/$file"
    if "$gather" "$root" "$work/build" "$source_dir/node_modules" >"$work/log" 2>&1; then
        fail "$file, from no package, was carried without a notice"
    fi
    grep -q "$file has no notice" "$work/log" || fail "the failure does not name $file: $(cat "$work/log")"
    rm "$root/$file"
done
echo PASS
