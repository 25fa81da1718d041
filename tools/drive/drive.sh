# Sourced by the benchmark and the test that start the menu from the
# simulated drive (simulated_drive.py): mounts a view, makes the next start
# cold and sums the reads the drive logged.
#
#   nw_drive_mount MODEL IMAGE TREE MOUNT_POINT LOG [--exact]   (sets NW_DRIVE_PID)
#   nw_drive_unmount MOUNT_POINT
#   nw_drive_cold             (drops the page cache; root)
#   nw_drive_reads LOG FIRST_LINE   (prints "BYTES ACCESSES" of the reads from that line on)
#   nw_click_targets SNAPSHOT_TOOL  (sets NW_CENTRE and NW_TOUR, for the click probe)
#   nw_recording_xdg_open FOLDER FILE
NW_DRIVE_TOOL="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/simulated_drive.py"

nw_drive_mount() {
    local model=$1 image=$2 tree=$3 mount_point=$4 log=$5
    shift 5
    mkdir -p "$mount_point"
    : >"$log"
    "$NW_DRIVE_TOOL" --model "$model" --log "$log" "$@" "$image" "$tree" "$mount_point" >"$log.out" 2>&1 &
    NW_DRIVE_PID=$!
    for _ in $(seq 100); do
        mountpoint -q "$mount_point" && return 0
        kill -0 "$NW_DRIVE_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "the simulated drive did not mount $mount_point: $(cat "$log.out")" >&2
    return 1
}

nw_drive_unmount() {
    # The programs just ended may hold the view for a moment yet.
    for _ in $(seq 100); do
        umount "$1" 2>/dev/null && break
        mountpoint -q "$1" || break
        sleep 0.1
    done
    [ -z "${NW_DRIVE_PID:-}" ] || wait "$NW_DRIVE_PID" 2>/dev/null || true
    NW_DRIVE_PID=
}

nw_drive_cold() {
    sync
    echo 3 >/proc/sys/vm/drop_caches
    # The drive then forgets the compressed blocks it took as unpacked in memory.
    [ -z "${NW_DRIVE_PID:-}" ] || kill -USR1 "$NW_DRIVE_PID"
}

nw_drive_reads() {
    tail -n +"$2" "$1" | awk '{ bytes += $3; accesses += $4 } END { printf "%d %d\n", bytes, accesses }'
}

# NW_CENTRE[ELEMENT]="X Y": the middle of each of the menu's elements as it
# lays them out (northwise-snapshot --facts); NW_TOUR: the elements its tour
# of the pages clicks, in order.
nw_click_targets() {
    declare -gA NW_CENTRE=()
    NW_TOUR=()
    local kind first element x y width height
    while read -r kind first element x y width height; do
        case $kind in
            rectangle) [ "$first" != frmMain ] || NW_CENTRE[$element]="$((x + width / 2)) $((y + height / 2))" ;;
            tour) [ "$first" = - ] || NW_TOUR+=("$first") ;;
        esac
    done < <(QT_QPA_PLATFORM=offscreen "$1" --facts)
}

# An xdg-open in FOLDER that writes what it is handed to FILE.
nw_recording_xdg_open() {
    mkdir -p "$1"
    printf '#!/bin/sh\necho "$*" >"%s"\n' "$2" >"$1/xdg-open"
    chmod 755 "$1/xdg-open"
}
