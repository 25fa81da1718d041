# The start from the medium, counted: the disc's start file run cold from
# the simulated drive (tools/drive/, with no delays) until the menu's first
# painted frame. The drive must have served the menu itself, in at most
# max_accesses accesses: each costs a DVD drive 0.1 s, so the count holds
# the start from a disc where a timed test could not (times are in
# bench/disc_start_bench.sh).
# Usage: start_from_drive_test.sh BUILD_DIR FIRST_FRAME_PROBE
# FIRST_FRAME_PROBE is northwise-bench-first-frame. Needs root and FUSE
# (python3-fusepy); elsewhere it is skipped.
[ "$(id -u)" = 0 ] || { echo "SKIP: the start from the drive runs as root only (it mounts the drive and drops the page cache)"; exit 77; }
[ -c /dev/fuse ] || { echo "SKIP: no /dev/fuse"; exit 77; }
/usr/bin/python3 -c 'import fusepy' 2>/dev/null || { echo "SKIP: no python3-fusepy"; exit 77; }
source "$(dirname "$0")/../support/failures.sh"
source "$(dirname "$0")/../../tools/drive/drive.sh"
build=$(cd "$1" && pwd)
probe=$2
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
export DISPLAY="$NORTHWISE_TEST_DISPLAY"

# 5 today: the start file, then the read-ahead's pass over the start set
# with the gaps it does not read through (inside Widgets, the two ICU
# libraries and ICU's 30 MB data), and up to 12 when the menu touches a few
# pages the recording never saw. A start set gone stale, or a first frame
# that loads more, misses at every part again (246 accesses without the
# read-ahead: 25 s from a DVD), and each access costs a DVD drive 0.1 s of
# the 3 s the start may take, of which reading the set's 19 MB takes 1.9.
max_accesses=12

work=$(mktemp -d /tmp/northwise-drive-test.XXXXXX)
mount_point="$work/medium"
cleanup() { nw_drive_unmount "$mount_point"; rm -rf "$work"; }
nw_at_exit cleanup

cmake --build "$build" --target disc >"$work/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$work/disc.log")"
image="$build/disc/northwise.iso"
xorriso -osirrox on -indev "$image" -extract / "$work/tree" >"$work/extract.log" 2>&1 ||
    nw_fail "cannot extract the image: $(cat "$work/extract.log")"
nw_drive_mount none "$image" "$work/tree" "$mount_point" "$work/reads.log" || nw_fail "the simulated drive did not mount"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

nw_drive_cold
"$probe" 1 "$mount_point/start-northwise" >"$work/probe.log" 2>&1 ||
    nw_fail "the menu from the drive showed no painted window: $(cat "$work/probe.log")"
read -r bytes accesses <<<"$(nw_drive_reads "$work/reads.log" 1)"
grep -q ' /northwise/northwise$' "$work/reads.log" ||
    nw_fail "the drive never served the menu's program: the start ran something else ($(cut -d' ' -f6 "$work/reads.log" | sort -u | head))"
[ "$accesses" -le "$max_accesses" ] ||
    nw_fail "the start read $bytes bytes in $accesses accesses before the first frame, more than $max_accesses (if the menu now loads other pages first, record the start set again: tools/drive/record_start_set.sh); the reads that paid an access (position, bytes, offset, file): $(awk '$4 == 1 { print $2, $3, $5, $6 }' "$work/reads.log")"
echo "PASS: $accesses accesses, $bytes bytes before the first frame"
