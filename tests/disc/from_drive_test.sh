# The start from the medium and the movie clicked at once, counted: the
# disc's start file run cold from the simulated drive (tools/drive/, with no
# delays), the overview entry clicked as soon as the menu's first frame is
# painted, until the movie's first frame. The drive must have served the
# menu itself, in at most max_accesses accesses before its first frame, and
# the movie in at most max_movie_accesses after it: each costs a DVD drive
# 0.1 s, so the counts hold the start and the movie from a disc where a
# timed test could not (times are in bench/disc_start_bench.sh).
# Usage: from_drive_test.sh BUILD_DIR CLICK_PROBE
# CLICK_PROBE is northwise-bench-click-after-start. Needs root and FUSE
# (python3-fusepy); elsewhere it is skipped.
source "$(dirname "$0")/../support/disc_on_drive.sh"
nw_skip_without_drive
source "$(dirname "$0")/../support/failures.sh"
source "$(dirname "$0")/../../tools/drive/drive.sh"
build=$(cd "$1" && pwd)
probe=$2
snapshot=$build/northwise-snapshot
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
# 160 to 190 today: the warm-up's pass over the movie set, hurried by the
# click, pays an access at each gap of over 1 MiB between the parts it reads
# (inside the web engine's library, mostly) and at each stretch of over
# 256 KiB it finds in memory already (inside Qt's libraries, whose pages
# the start read); 250 leaves room for the pages a start touches or not.
# Without the set, or with one gone stale, the player's 3000 parts are read
# a page or a few at a time, at well over a thousand accesses.
max_movie_accesses=250

work=$(mktemp -d /tmp/northwise-drive-test.XXXXXX)
mount_point="$work/medium"

nw_disc_on_drive none "$build" "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

nw_drive_cold
nw_click_targets "$snapshot"
"$probe" ${NW_CENTRE[Imagelbloverview]} movie -- "$mount_point/start-northwise" >"$work/probe.log" 2>&1 ||
    nw_fail "the movie from the drive never showed its first frame: $(cat "$work/probe.log")"
first_frame=$(awk '$1 == "first-frame" { print $3 }' "$work/probe.log")
movie=$(awk '$1 == "movie" { print $3 }' "$work/probe.log")
awk -v until="$first_frame" '$1 <= until' "$work/reads.log" >"$work/start.log"
awk -v from="$first_frame" -v until="$movie" '$1 > from && $1 <= until' "$work/reads.log" >"$work/movie.log"
grep -q ' /northwise/northwise$' "$work/start.log" ||
    nw_fail "the drive never served the menu's program: the start ran something else ($(cut -d' ' -f7 "$work/reads.log" | sort -u | head))"
# count NAME LOG BOUND: fails when the reads in LOG paid more than BOUND accesses.
count() {
    local bytes accesses
    read -r bytes accesses <<<"$(nw_drive_reads "$2" 1)"
    [ "$accesses" -le "$3" ] ||
        nw_fail "$1 read $bytes bytes in $accesses accesses, more than $3 (if the menu now loads other pages, record the sets again: tools/drive/record_sets.sh); the reads that paid an access (position, bytes from the medium, accesses, offset and length in the file, file): $(awk '$4 >= 1 { print $2, $3, $4, $5, $6, $7 }' "$2")"
    echo "$1: $accesses accesses, $bytes bytes"
}
count "the start before its first frame" "$work/start.log" "$max_accesses"
count "the movie clicked at once, up to its first frame" "$work/movie.log" "$max_movie_accesses"
echo PASS
