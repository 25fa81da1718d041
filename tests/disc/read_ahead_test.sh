# The disc's read-ahead with a pack in its set, wherever its line stands
# among the parts of the file it holds: given a file to unpack into, it
# unpacks the pack there whole and leaves out those parts; a pack cut short
# or damaged leaves that file empty, every part is read after all, and it
# ends with 3; without a file to unpack into, the pack is left out. Its
# progress reaches the pass's total before the last line. Given two sets,
# it reads them in turn and says when the first is read.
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

# case NAME LAYOUT PACK UNPACK_TO EXPECTED_STATUS EXPECTED_TOTAL EXPECTED_COPY: LAYOUT
# places the pack's line among the library's parts (first, last, between).
case_() {
    local name=$1 layout=$2 pack=$3 unpack=$4 status=$5 total=$6 copy=$7 ended=0 pack_line
    pack_line="$pack 0 $(stat -c %s "$pack") disc/library"
    case $layout in
        first) printf 'disc/other 0 300000\n%s\n%s\n' "$pack_line" "$parts" >set ;;
        last) printf 'disc/other 0 300000\n%s\n%s\n' "$parts" "$pack_line" >set ;;
        between) printf 'disc/other 0 300000\n%s\n%s\n%s\n' "${parts%%$'\n'*}" "$pack_line" "${parts#*$'\n'}" >set ;;
    esac
    echo stale >copy
    if [ "$unpack" = yes ]; then
        "$read_ahead" . set --unpack-to 3 3<>copy >progress || ended=$?
    else
        "$read_ahead" . set >progress || ended=$?
    fi
    [ "$ended" = "$status" ] || nw_fail "$name: the read-ahead ended with $ended, expected $status"
    # Every byte read before the last line, which always tells the total.
    [ "$(tail -n2 progress | sed -n 1p)" = "$total $total" ] ||
        nw_fail "$name: the pass read up to \"$(tail -n2 progress | sed -n 1p)\" before its end, not \"$total $total\""
    case $copy in
        whole) cmp -s copy disc/library || nw_fail "$name: the unpacked copy differs from the library" ;;
        empty) [ ! -s copy ] || nw_fail "$name: the copy holds $(stat -c %s copy) bytes, where it should be empty" ;;
        untouched) [ "$(cat copy)" = stale ] || nw_fail "$name: the copy was written without being asked for" ;;
    esac
    echo "$name: ok"
}
parts_read=$((300000 + 12288))
for layout in first last between; do
    case_ "whole pack, $layout" $layout disc/library.zst yes 0 $((300000 + pack_size)) whole
    case_ "pack cut short, $layout" $layout disc/cut.zst yes 3 $parts_read empty
    case_ "damaged pack, $layout" $layout disc/damaged.zst yes 3 $parts_read empty
    case_ "nowhere to unpack, $layout" $layout disc/library.zst no 0 $parts_read untouched
done
# Two sets: "read 1" once the first set's bytes (and its pack) are read and
# before any of the second's; the progress counts the first, then both.
printf 'disc/other 0 300000\ndisc/library.zst 0 %s disc/library\n' "$pack_size" >set
printf 'disc/library 0 8192\n' >page-set
"$read_ahead" . set page-set --unpack-to 3 3<>copy >progress || nw_fail "two sets: the read-ahead ended with $?"
first=$((300000 + pack_size))
total=$((first + 8192))
awk -v first="$first" -v total="$total" '
    $1 == "read" { if ($2 != 1 || done != first) exit 1; said = 1; next }
    { if ($2 != (said ? total : first)) exit 1; done = $1 }
    END { if (!said || done != total) exit 1 }' progress ||
    nw_fail "two sets: not \"read 1\" after the first set's $first bytes and before the second's, of $total in all: $(paste -sd' ' progress)"
cmp -s copy disc/library || nw_fail "two sets: the copy unpacked from the first set differs from the library"
echo "two sets: ok"
# Not a set: a line without its offset and length.
printf 'disc/other\n' >set
ended=0
"$read_ahead" . set >/dev/null || ended=$?
[ "$ended" = 1 ] || nw_fail "a set with a line of one field: the read-ahead ended with $ended, expected 1"
echo PASS
