#!/usr/bin/env bash
# Records the disc's two sets of the parts of files read from the medium,
# and in what order: the start set, what the menu reads before its first
# frame and for its pages after it (every page of its tour, a link handed
# to the desktop, the overview window painted); the movie set, what the
# overview reads from a click made as soon as the menu shows to the movie's
# first frame, and what the warm-up and a click after it read (the player
# started hidden, then shown: code the click at once never runs, which
# the warm-up must have read before that click). Only the pages used (the drive reads no more than asked
# while recording). Starts the menu cold from the simulated drive (no
# delays) with a disc made without sets (its warm-up reads the web engine's
# pack alone instead, so that a click made at once waits for that reading,
# with the loading bar, as from the disc), clicks through it, and writes
# BUILD_DIR/recorded-sets/start_set.txt and movie_set.txt with the
# checksums of the files they give parts of (start_set.sha256,
# movie_set.sha256), which make_disc.sh lays on the disc in that order and
# checks: the disc made in BUILD_DIR uses them from then on. Says what
# changed against the committed sets (tools/disc/), which
# tools/drive/keep_recorded_sets.sh replaces with them.
#
#   tools/drive/record_sets.sh [BUILD_DIR]
#
# Needs root, FUSE (python3-fusepy), xdotool and a built tree (build/ by
# default, with the tests or the benchmarks: it uses the click probe);
# uses DISPLAY, else a virtual X server of its own.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
probe="$build/tools/drive/northwise-click-after-start"
[ -x "$probe" ] || { echo "record_sets: no click probe in $build (configure it with -DBUILD_TESTING=ON and build it)" >&2; exit 1; }
[ "$(id -u)" = 0 ] || { echo "record_sets: needs root (it mounts the drive and drops the page cache)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build"
source "$top/tools/drive/drive.sh"
disc_set() { "$top/tools/disc/disc_set.py" "$@"; }
source "$top/tools/disc/disc_names.sh"
warm_up_set="$(disc_name kMenuFolder)/$(disc_name kWarmUpSet)"

work=$(mktemp -d /tmp/northwise-sets.XXXXXX)
mount_point="$work/medium"
cleanup() { nw_drive_unmount "$mount_point"; rm -rf "$work"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The start as the program does it alone: a disc without sets.
NORTHWISE_DISC_WITHOUT_SETS=1 bash "$top/tools/disc/make_disc.sh" "$build" "$work/disc" >/dev/null

# The clicks, each aimed at the middle of its element as the menu lays it
# out: for the start set the menu's tour of its pages, then the offers
# button (a web page handed to a recording xdg-open) and the overview entry,
# where the tour ends; for the movie set the overview entry at once.
nw_click_targets "$build/northwise-snapshot"
handed_over="$work/handed-over"
tour=()
for element in "${NW_TOUR[@]}"; do tour+=(${NW_CENTRE[$element]} change); done
tour+=(${NW_CENTRE[imgBtnSpOffer]} file "$handed_over" ${NW_CENTRE[Imagelbloverview]} window)
movie=(${NW_CENTRE[Imagelbloverview]} movie)
warm=(--after-quiet "$work/drive.log" 3 "${movie[@]}")
nw_recording_xdg_open "$work/bin" "$handed_over"

# record MODEL SET FROM UNTIL STEP...: one cold start from the drive with
# these clicks, adding to $work/SET.log the reads after the probe's line
# FROM (- for the start itself) up to its line UNTIL.
record() {
    local model=$1 set=$2 from=$3 until=$4
    shift 4
    rm -f "$handed_over"
    nw_drive_mount "$model" "$work/disc/northwise.iso" "$work/disc/root" "$mount_point" "$work/drive.log" --exact
    nw_drive_cold
    PATH="$work/bin:$PATH" "$probe" "$@" -- "$mount_point/start-northwise" >"$work/clicks.log"
    nw_drive_unmount "$mount_point"
    # Not the warm-up's reading of the engine's pack, which stands in for
    # the sets' passes (the pack is never mapped).
    awk -v from="$(awk -v line="$from" '$1 == line { print $3 }' "$work/clicks.log")" \
        -v until="$(awk -v line="$until" '$1 == line { print $3 }' "$work/clicks.log")" \
        -v pack="/$(disc_set paths "$work/disc/root/$warm_up_set")" \
        '$1 > from + 0 && $1 <= until + 0 && $7 != pack' "$work/drive.log" >>"$work/$set.log"
}

# A start does not always touch the same pages (what runs at once differs
# from run to run, and with the drive's speed): each set is what any of a
# few starts used, with no delays and at a USB stick's. The start set runs
# as root with the web engine's sandbox on, so the engine never starts and
# no player's reads mix with the menu's; the movie needs the engine.
for model in none none usb usb; do
    (unset QTWEBENGINE_DISABLE_SANDBOX; record "$model" start - window "${tour[@]}")
    QTWEBENGINE_DISABLE_SANDBOX=1 record "$model" movie first-frame movie "${movie[@]}"
    QTWEBENGINE_DISABLE_SANDBOX=1 record "$model" movie first-frame movie "${warm[@]}"
done

# write KIND READS: the set and the checksums of the files it gives parts
# of, and what changed against the committed set.
recorded="$build/recorded-sets"
mkdir -p "$recorded"
write() {
    local set="$recorded/$1_set"
    "$top/tools/drive/start_set.py" "$1" "$2" "$work/disc/root" "$work/disc/own-files" "$work/disc/laid-first" >"$set.txt"
    (cd "$work/disc/root" && disc_set parted "$set.txt" | xargs -r -d '\n' sha256sum) >"$set.sha256"
    echo "$1 set: $(disc_set summary "$set.txt")"
}
write start "$work/start.log"
write movie "$work/movie.log"
for kind in start movie; do
    echo "$kind set against the committed one: $(disc_set changed "$top/tools/disc/${kind}_set.txt" "$recorded/${kind}_set.txt")"
done
echo "The disc made in $build uses these sets; tools/drive/keep_recorded_sets.sh $build commits them to tools/disc/."
