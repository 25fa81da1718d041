#!/usr/bin/env bash
# Records the disc's start set: which parts of which files the menu reads
# from its medium before its first frame and for its pages after it (every
# page of its tour, a link handed to the desktop, the overview window
# painted), and in what order: only the pages it uses (the drive reads no
# more than asked while recording). Starts the menu cold from the simulated
# drive (no delays) with a disc made without read-ahead, clicks through it,
# and writes tools/disc/start_set.txt, which make_disc.sh lays first on the
# disc and the start file reads in one pass. Run it again when the
# libraries or what the menu loads change (the disc test that counts the
# start's accesses says when).
#
#   tools/drive/record_start_set.sh
#
# Needs root, FUSE (python3-fusepy), xdotool and a built tree in build/
# (with the benchmarks: it uses their click probe); uses DISPLAY, else a
# virtual X server of its own.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build"
[ "$(id -u)" = 0 ] || { echo "record_start_set: needs root (it mounts the drive and drops the page cache)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
source "$top/tools/drive/drive.sh"
# As root with the web engine's sandbox on, the menu never starts the
# engine: no warm-up reads among the menu's own.
unset QTWEBENGINE_DISABLE_SANDBOX

work=$(mktemp -d /tmp/northwise-start-set.XXXXXX)
mount_point="$work/medium"
cleanup() { nw_drive_unmount "$mount_point"; rm -rf "$work"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The start as the program does it alone: a disc with an empty start set.
NORTHWISE_START_SET=/dev/null bash "$top/tools/disc/make_disc.sh" "$build" "$work/disc" >/dev/null

# The clicks: the menu's tour of its pages, then the offers button (a web
# page handed to a recording xdg-open) and the overview entry, where the
# tour ends, each aimed at the middle of its element as the menu lays it out.
nw_click_targets "$build/northwise-snapshot"
handed_over="$work/handed-over"
steps=()
for element in "${NW_TOUR[@]}"; do steps+=(${NW_CENTRE[$element]} change); done
steps+=(${NW_CENTRE[imgBtnSpOffer]} file "$handed_over" ${NW_CENTRE[Imagelbloverview]} window)
nw_recording_xdg_open "$work/bin" "$handed_over"

# A start does not always touch the same pages (what runs at once differs
# from run to run, and with the drive's speed): the set is what any of a
# few starts used, with no delays and at a USB stick's, up to the overview
# window painted (the player it then loads is not the menu's).
for model in none none usb usb; do
    rm -f "$handed_over"
    nw_drive_mount "$model" "$work/disc/northwise.iso" "$work/disc/root" "$mount_point" "$work/reads-$model.log" --exact
    nw_drive_cold
    PATH="$work/bin:$PATH" "$build/bench/northwise-bench-click-after-start" "${steps[@]}" -- "$mount_point/start-northwise" >"$work/clicks.log"
    nw_drive_unmount "$mount_point"
    painted=$(awk '$1 == "window" { print $3 }' "$work/clicks.log")
    awk -v until="$painted" '$1 <= until' "$work/reads-$model.log" >>"$work/reads.log"
done

"$top/tools/drive/start_set.py" "$work/reads.log" "$work/disc/root" >"$top/tools/disc/start_set.txt"
echo "start set: $(grep -vc '^#' "$top/tools/disc/start_set.txt") parts of $(grep -v '^#' "$top/tools/disc/start_set.txt" | cut -d' ' -f1 | sort -u | wc -l) files, $(grep -v '^#' "$top/tools/disc/start_set.txt" | awk '{ s += $3 } END { print s }') bytes"
