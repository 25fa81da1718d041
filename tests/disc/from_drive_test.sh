# The start from the medium and the movie clicked at once, counted: the
# disc's start file run cold from the simulated drive (tools/drive/, with no
# delays), the overview entry clicked as soon as the menu's first frame is
# painted, until the movie's first frame. The drive must have served the
# menu itself, in at most max_accesses accesses and max_start_megabytes of
# the medium before its first frame, and the movie within its own two
# bounds after it: each access costs a DVD drive 0.1 s and each MB as
# much, so the counts hold the start and the movie from a disc where a
# timed test could not (times are in bench/disc_start_bench.sh).
# Usage: from_drive_test.sh BUILD_DIR CLICK_PROBE
# CLICK_PROBE is northwise-click-after-start (tools/drive/). Needs root and FUSE
# (python3-fusepy); elsewhere it is skipped.
source "$(dirname "$0")/../support/disc_on_drive.sh"
nw_skip_without_drive
source "$(dirname "$0")/../support/failures.sh"
source "$(dirname "$0")/../../tools/drive/drive.sh"
source "$(dirname "$0")/../../tools/disc/disc_names.sh"
build=$(cd "$1" && pwd)
probe=$2
snapshot=$build/northwise-snapshot
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
export DISPLAY="$NORTHWISE_TEST_DISPLAY"

# 4 or 5 today: the start file, then the read-ahead's pass over the start set
# with the gaps it does not read through (inside Widgets, the two ICU
# libraries and ICU's 30 MB data), and up to 12 when the menu touches a few
# pages the recording never saw. A start set gone stale, or a first frame
# that loads more, misses at every part again (246 accesses without the
# read-ahead: 25 s from a DVD), and each access costs a DVD drive 0.1 s of
# the 3 s the start may take. Reading the set's 19 MB, stored compressed,
# takes 11 MB of the medium today (1.1 s of a DVD's time); 14 MB leaves room
# for a few more pages, and stored as they are they take 19.
max_accesses=12
max_start_megabytes=14
# About 15 today: the warm-up's pass over the movie set, hurried by the
# click, pays an access at each gap between the parts it reads that the
# drive cannot skip (in ICU's data and Qt's libraries, mostly; the web
# engine's library comes from its pack, in one go), at each sector of a
# compressed file's block table it goes back for, and at the pages the menu
# reads meanwhile; 60 leaves room for the pages a start touches or not.
# Without the set, or with one gone stale, the player's 3000 parts are read
# a page or a few at a time, at well over a thousand accesses. The reads
# take 67 MB of the medium today (the pack's 49 among them); 90 leaves
# room, and stored as they are the same reads take about 140.
max_movie_accesses=60
max_movie_megabytes=90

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
# count NAME LOG MAX_ACCESSES MAX_MEGABYTES: fails when the reads in LOG paid
# more accesses, or took more of the medium, than that.
count() {
    local bytes accesses
    read -r bytes accesses <<<"$(nw_drive_reads "$2" 1)"
    [ "$accesses" -le "$3" ] ||
        nw_fail "$1 read $bytes bytes in $accesses accesses, more than $3 (if the menu now loads other pages, record the sets again: tools/drive/record_sets.sh); the reads that paid an access (position, bytes from the medium, accesses, offset and length in the file, file): $(awk '$4 >= 1 { print $2, $3, $4, $5, $6, $7 }' "$2")"
    [ "$bytes" -le "$(($4 * 1000000))" ] ||
        nw_fail "$1 took $bytes bytes of the medium, more than $4 MB (is the Linux edition's folder still stored compressed?); the largest files it read (bytes from the medium, file): $(awk '{ taken[$7] += $3 } END { for (f in taken) print taken[f], f }' "$2" | sort -rn | head -5 | paste -sd';')"
    echo "$1: $accesses accesses, $bytes bytes"
}
count "the start before its first frame" "$work/start.log" "$max_accesses" "$max_start_megabytes"
count "the movie clicked at once, up to its first frame" "$work/movie.log" "$max_movie_accesses" "$max_movie_megabytes"
# The web engine's library came from its pack, unpacked into memory: the
# menu and the engine's helpers mapped that copy, and not a page of the
# library itself came from the medium. Only where the memory the menu asks
# for is free (else it reads the library's parts, which the counts hold).
read -r pack library < <("$(dirname "$0")/../../tools/disc/disc_set.py" pack "$build/disc/root/$(disc_name kMenuFolder)/$(disc_name kWarmUpSet)")
[ -n "${library:-}" ] || nw_fail "the disc's warm-up set names no pack of the web engine's library"
wanted_kb=$(QT_QPA_PLATFORM=offscreen "$snapshot" --facts | awk '$1 == "warm-up-memory-kb" { print $2 }')
[ -n "$wanted_kb" ] || nw_fail "$snapshot --facts names no warm-up-memory-kb"
if [ "$(awk '$1 == "MemAvailable:" { print $2 }' /proc/meminfo)" -ge "$wanted_kb" ]; then
    grep -q " /$pack\$" "$work/movie.log" || nw_fail "the movie never read the web engine's pack $pack"
    ! grep -q " /$library\$" "$work/movie.log" ||
        nw_fail "the movie read $(awk -v f="/$library" '$7 == f { n++ } END { print n }' "$work/movie.log") parts of $library from the medium, where its copy unpacked into memory should have served them"
else
    echo "less than $wanted_kb kB of memory free: the library's copy is not checked"
fi
echo PASS
