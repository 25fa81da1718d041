#!/usr/bin/env bash
# The menu started from its own medium: the disc image served by the
# simulated drive (tools/drive/) at each drive model, and the same files on
# this machine's disk, each start cold (page cache dropped), from the disc's
# start file. Prints for each medium the time from the start to the first
# painted frame and the bytes and accesses the drive served before it, as
# min / median / max.
#
#   bench/disc_start_bench.sh [RUNS [MEDIUM...]]
#
# MEDIUM is a drive model (dvd, cd, usb, none) or local; by default 3 runs
# of dvd usb cd local. Needs root (it mounts the view and drops the page
# cache); the menu runs as root on this machine, so with the web engine's
# sandbox off. Uses DISPLAY, else a virtual X server of its own. Builds the
# disc in build/ first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$here/../build" && pwd)
[ "$(id -u)" = 0 ] || { echo "disc_start_bench: needs root (it mounts the drive and drops the page cache)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
runs=${1:-3}
shift || true
media=("${@:-dvd}")
[ $# -gt 0 ] || media=(dvd usb cd local)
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

# min / median / max of the numbers on stdin.
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

printf '%-6s %-28s %-30s %s\n' medium 'first frame (ms)' 'bytes before it' 'accesses before it'
for medium in "${media[@]}"; do
    root=$mount_point
    if [ "$medium" = local ]; then root="$work/tree"; else nw_drive_mount "$medium" "$image" "$work/tree" "$mount_point" "$work/$medium.log"; fi
    : >"$work/times"; : >"$work/bytes"; : >"$work/accesses"
    for _ in $(seq "$runs"); do
        nw_drive_cold
        [ "$medium" = local ] || first_line=$(($(wc -l <"$work/$medium.log") + 1))
        "$build/bench/northwise-bench-first-frame" 1 "$root/start-northwise" | sed -n 's/.*frame: \([0-9.]*\) .*/\1/p' >>"$work/times"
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
