#!/usr/bin/python3 -B
# The start set as the start reads it: the recorded start set and the movie
# set's parts that lie among its own, within what a drive skips without an
# access (256 KiB) of a part of the same file, each file's parts merged in
# order. Those parts (of Qt's libraries, mostly, which the menu and the
# player share) cost the start only their bytes, where a click on the
# overview made at once would have sent the drive back for them, an
# access each. Parts farther off (most of ICU's data) stay in the movie set.
#
#   with_movie_parts.py START_SET MOVIE_SET > START_SET_AS_READ
#
# Both sets as laid out (disc_set.py as_laid_out); the movie set's line of
# the web engine's pack is no part of a file the start maps.
import bisect
import os
import sys

import disc_set

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drive"))
from free_skip import FREE_SKIP as NEAR  # noqa: E402


def parts(listed):
    for line in disc_set.read(listed):
        if not line.pack_of:
            yield line.path, line.offset, line.offset + line.length


def near(sorted_ranges, begin, end):
    """Whether BEGIN..END lies within NEAR of one of the ranges."""
    at = bisect.bisect_left(sorted_ranges, (begin, end))
    for other_begin, other_end in sorted_ranges[max(0, at - 1):at + 1]:
        if other_begin - NEAR <= end and begin <= other_end + NEAR:
            return True
    return False


def as_read(start_parts, movie_parts):
    """(path, begin, end) of each part the start reads, in its order."""
    ranges = {}  # in the order the start first reads each file
    for path, begin, end in start_parts:
        ranges.setdefault(path, []).append((begin, end))
    starts = {path: sorted(file_ranges) for path, file_ranges in ranges.items()}
    for path, begin, end in movie_parts:
        if path in ranges and near(starts[path], begin, end):
            ranges[path].append((begin, end))
    result = []
    for path, file_ranges in ranges.items():
        merged = []
        for begin, end in sorted(file_ranges):
            if merged and begin <= merged[-1][1]:
                merged[-1][1] = max(merged[-1][1], end)
            else:
                merged.append([begin, end])
        result += [(path, begin, end) for begin, end in merged]
    return result


def main():
    start_set, movie_set = sys.argv[1:]
    disc_set.write(disc_set.Line(path, begin, end - begin) for path, begin, end in as_read(parts(start_set), parts(movie_set)))


if __name__ == "__main__":
    main()
