#!/usr/bin/env bash
# The menu started from its own medium: the disc image served by the
# simulated drive (tools/drive/) at each drive model, and the same files on
# this machine's disk, each start cold (page cache dropped), from the disc's
# start file. Prints for each medium the time from the start to the first
# painted frame and the bytes and accesses the drive served before it, as
# min / median / max. Then, for the DVD and USB models among them, what the
# user meets right after the first frame, each from a cold start of its
# own: a page switch, a link handed to the desktop and the overview window
# painted with its loading state, clicked at once; the movie's first frame
# after a click at once and after the warm-up has finished (the drive at
# rest for 3 s); and how long the warm-up kept the drive busy. What the
# menu and its engine write to standard error stays out of the tables; a
# failed click shows its last lines.
#
#   bench/disc_start_bench.sh [RUNS [MEDIUM...]]
#
# MEDIUM is a drive model (dvd, cd, usb, none), the same with -carried
# (dvd-carried: the start as on Debian 11 and its kin, whose C library is
# older than the disc's, so that the start file runs the menu with the one
# the disc carries; only the first table), or local; by default 3 runs of
# dvd dvd-carried usb cd local. Needs root (it mounts the view and drops the page
# cache) and xdotool; the menu runs as root on this machine, so with the web
# engine's sandbox off. Uses DISPLAY, else a virtual X server of its own.
# Builds the disc in build/ first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$here/../build" && pwd)
[ "$(id -u)" = 0 ] || { echo "disc_start_bench: needs root (it mounts the drive and drops the page cache)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
runs=${1:-3}
shift || true
media=("${@:-dvd}")
[ $# -gt 0 ] || media=(dvd dvd-carried usb cd local)
source "$here/../tools/drive/drive.sh"
export QTWEBENGINE_DISABLE_SANDBOX=1

work=$(mktemp -d /tmp/northwise-disc-bench.XXXXXX)
cmake --build "$build" --target disc >"$work/disc.log" 2>&1 || { cat "$work/disc.log" >&2; exit 1; }
mount_point="$work/medium"
cleanup() { nw_drive_unmount "$mount_point"; rm -rf "$work"; }
trap cleanup EXIT
# A copy, so a disc made meanwhile does not move the files under the drive.
image="$work/northwise.iso"
cp "$build/disc/northwise.iso" "$image"
xorriso -osirrox on -indev "$image" -extract / "$work/tree" >/dev/null 2>&1
chmod -R a-w "$work/tree"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A system that says its C library is the oldest the disc supports.
mkdir -p "$work/older-system"
printf '#!/bin/sh\necho "glibc %s"\n' "$(grep -v '^#' "$here/../tools/disc/oldest_c_library.txt")" >"$work/older-system/getconf"
chmod 755 "$work/older-system/getconf"

# min / median / max of the numbers on stdin.
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

printf '%-6s %-28s %-30s %s\n' medium 'first frame (ms)' 'bytes before it' 'accesses before it'
for medium in "${media[@]}"; do
    root=$mount_point
    older=()
    case $medium in *-carried) older=(env PATH="$work/older-system:$PATH") ;; esac
    if [ "$medium" = local ]; then root="$work/tree"; else nw_drive_mount "${medium%-carried}" "$image" "$work/tree" "$mount_point" "$work/$medium.log"; fi
    : >"$work/times"; : >"$work/bytes"; : >"$work/accesses"
    for _ in $(seq "$runs"); do
        nw_drive_cold
        [ "$medium" = local ] || first_line=$(($(wc -l <"$work/$medium.log") + 1))
        "${older[@]}" "$build/bench/northwise-bench-first-frame" 1 "$root/start-northwise" 2>>"$work/menu.log" |
            sed -n 's/.*frame: \([0-9.]*\) .*/\1/p' >>"$work/times"
        if [ "$medium" != local ]; then
            read -r bytes accesses <<<"$(nw_drive_reads "$work/$medium.log" "$first_line")"
            echo "$bytes" >>"$work/bytes"
            echo "$accesses" >>"$work/accesses"
        fi
    done
    if [ "$medium" = local ]; then
        printf '%-6s %-28s %-30s %s\n' "$medium" "$(spread <"$work/times")" - -
    else
        printf '%-6s %-28s %-30s %s\n' "$medium" "$(spread <"$work/times")" "$(spread <"$work/bytes")" "$(spread <"$work/accesses")"
        nw_drive_unmount "$mount_point"
    fi
done

# Where to click, and a recording xdg-open for the link.
nw_click_targets "$build/northwise-snapshot"
handed_over="$work/handed-over"
nw_recording_xdg_open "$work/bin" "$handed_over"
# figure NAME LINE PROBE_ARGUMENT...: the probe's figure on lines LINE, one
# cold start per run, added to $work/NAME.
figure() {
    local name=$1 line=$2
    shift 2
    rm -f "$handed_over"
    nw_drive_cold
    PATH="$work/bin:$PATH" "$build/tools/drive/northwise-click-after-start" "$@" -- "$mount_point/start-northwise" \
        >"$work/clicks" 2>"$work/menu.log" ||
        { echo "disc_start_bench: the click probe failed ($*): $(tail -n 5 "$work/menu.log")" >&2; exit 1; }
    awk -v line="$line" '$1 == line { print $2 }' "$work/clicks" >>"$work/$name"
}

printf '\n%-6s %-22s %-22s %-22s %-22s %-22s %s\n' medium 'page switch (ms)' 'link (ms)' 'overview painted (ms)' \
    'movie, at once (ms)' 'movie, warm (ms)' 'warm-up reading (s)'
for medium in "${media[@]}"; do
    [ "$medium" = dvd ] || [ "$medium" = usb ] || continue
    nw_drive_mount "$medium" "$image" "$work/tree" "$mount_point" "$work/$medium-after.log"
    for name in page link painted movie warm reading; do : >"$work/$name"; done
    for _ in $(seq "$runs"); do
        figure page change ${NW_CENTRE[imgBtnResourceKit]} change
        figure link file ${NW_CENTRE[imgBtnSpOffer]} file "$handed_over"
        figure painted window ${NW_CENTRE[Imagelbloverview]} movie
        awk '$1 == "movie" { print $2 }' "$work/clicks" >>"$work/movie"
        first_line=$(($(wc -l <"$work/$medium-after.log") + 1))
        figure warm movie --after-quiet "$work/$medium-after.log" 3 ${NW_CENTRE[Imagelbloverview]} movie
        # From the first read after the first frame to the last before the click.
        tail -n +"$first_line" "$work/$medium-after.log" | awk -v frame="$(awk '$1 == "first-frame" { print $3 }' "$work/clicks")" \
            -v click="$(awk '$1 == "window" { print $3 }' "$work/clicks")" \
            '$1 > frame && $1 < click { if (!first) first = $1; last = $1 } END { printf "%.1f\n", last - first }' >>"$work/reading"
    done
    printf '%-6s %-22s %-22s %-22s %-22s %-22s %s\n' "$medium" "$(spread <"$work/page")" "$(spread <"$work/link")" \
        "$(spread <"$work/painted")" "$(spread <"$work/movie")" "$(spread <"$work/warm")" "$(spread <"$work/reading")"
    nw_drive_unmount "$mount_point"
done
