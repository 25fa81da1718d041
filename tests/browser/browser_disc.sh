#!/usr/bin/env bash
# The browser edition as a customer finds it: makes the disc and extracts
# its page and folder from the image, read-only, under an awkward folder
# name, for the browser tests (their fixture).
# Usage: browser_disc.sh BUILD_DIR OUTPUT_DIR
source "$(dirname "$0")/../support/failures.sh"
build=$(cd "$1" && pwd)
out=$2
cmake --build "$build" --target disc >"$build/browser-disc.log" 2>&1 ||
    nw_fail "making the disc failed: $(tail -20 "$build/browser-disc.log")"
[ ! -d "$out" ] || chmod -R u+w "$out"
rm -rf "$out"
mkdir -p "$out"
xorriso -osirrox on -indev "$build/disc/northwise.iso" -extract /Northwise.html "$out/Northwise.html" \
    -extract /browser "$out/browser" >"$build/browser-disc-extract.log" 2>&1 ||
    nw_fail "cannot extract the browser edition from the image: $(cat "$build/browser-disc-extract.log")"
[ -f "$out/Northwise.html" ] || nw_fail "the disc has no Northwise.html at its root"
chmod -R a-w "$out"
