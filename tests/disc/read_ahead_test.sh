# The disc's read-ahead with a pack in its set: given a file to unpack into,
# it unpacks the pack there whole and leaves out the parts of the file the
# pack holds; a pack cut short or damaged leaves that file empty, and the
# parts are read after all; without a file to unpack into, the pack is left
# out. The last progress line tells what the pass read in all.
# Usage: read_ahead_test.sh READ_AHEAD
source "$(dirname "$0")/../support/failures.sh"
read_ahead=$(readlink -f "$1")
command -v zstd >/dev/null || nw_fail "zstd is missing (./test.sh installs it)"
work=$(mktemp -d /tmp/northwise-read-ahead-test.XXXXXX)
nw_at_exit "rm -rf '$work'"
cd "$work"
mkdir disc
head -c 300000 /dev/urandom >disc/other
# A library-like file: compressible, larger than a read of the read-ahead.
seq 1 400000 >disc/library
zstd -q -19 --long=27 disc/library -o disc/library.zst
pack_size=$(stat -c %s disc/library.zst)
head -c $((pack_size / 2)) disc/library.zst >disc/cut.zst
# A flipped byte in the middle: the frame's checksum catches it.
cp disc/library.zst disc/damaged.zst
printf '\377' | dd of=disc/damaged.zst bs=1 seek=$((pack_size / 2)) conv=notrunc status=none
parts='disc/library 0 8192
disc/library 65536 4096'

# case NAME PACK UNPACK_TO EXPECTED_TOTAL EXPECTED_COPY
case_() {
    local name=$1 pack=$2 unpack=$3 total=$4 copy=$5 last
    printf 'disc/other 0 300000\n%s 0 %s disc/library\n%s\n' "$pack" "$(stat -c %s "$pack")" "$parts" >set
    echo stale >copy
    if [ "$unpack" = yes ]; then
        last=$("$read_ahead" . set --unpack-to 3 3<>copy | tail -n1) || nw_fail "$name: the read-ahead failed"
    else
        last=$("$read_ahead" . set | tail -n1) || nw_fail "$name: the read-ahead failed"
    fi
    [ "$last" = "$total $total" ] || nw_fail "$name: the pass ended at \"$last\", not \"$total $total\""
    case $copy in
        whole) cmp -s copy disc/library || nw_fail "$name: the unpacked copy differs from the library" ;;
        empty) [ ! -s copy ] || nw_fail "$name: the copy holds $(stat -c %s copy) bytes, where it should be empty" ;;
        untouched) [ "$(cat copy)" = stale ] || nw_fail "$name: the copy was written without being asked for" ;;
    esac
    echo "$name: ok"
}
case_ "whole pack" disc/library.zst yes $((300000 + pack_size)) whole
case_ "pack cut short" disc/cut.zst yes $((300000 + 12288)) empty
case_ "damaged pack" disc/damaged.zst yes $((300000 + 12288)) empty
case_ "nowhere to unpack" disc/library.zst no $((300000 + 12288)) untouched
echo PASS
