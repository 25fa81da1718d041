#!/usr/bin/python3
# Turns the simulated drive's log of a start (recorded with --exact, so it
# holds only the pages the start used) into the disc's start set: each
# file's parts, the files in the order the start first read them, each
# file's parts in its own order, as the read-ahead reads them in one pass.
#
#   start_set.py READS_LOG DISC_TREE > tools/disc/start_set.txt
#
# A drive skips up to 256 KiB without an access, so shorter gaps between
# parts are left out; a longer gap costs an access (0.1 s from a DVD, what
# it takes to read 1 MB there), so gaps up to 1 MiB are read through: a USB
# stick at 30 MB/s pays for them less than a DVD drive saves. A file's head and tail
# count as gaps too, since the next file follows it on the disc.
import os
import sys

PAGE = 4096
FREE_SKIP = 256 * 1024
GAP_READ = 1024 * 1024


def laid_first():
    """What the disc lays before the sets, which the start file reads itself."""
    listed = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "disc", "laid_first.txt")
    return {line.strip() for line in open(listed) if line.strip() and not line.startswith("#")}


def parts_by_file(log):
    parts = {}
    for line in open(log):
        _, _, size, _, offset, path = line.rstrip("\n").split(" ", 5)
        parts.setdefault(path.lstrip("/"), []).append((int(offset), int(offset) + int(size)))
    return parts


def merged(ranges, size):
    result = []
    for begin, end in sorted(ranges):
        begin -= begin % PAGE
        if result and (begin <= result[-1][1] or FREE_SKIP < begin - result[-1][1] <= GAP_READ):
            result[-1][1] = max(result[-1][1], end)
        else:
            result.append([begin, end])
    if FREE_SKIP < result[0][0] <= GAP_READ:
        result[0][0] = 0
    if FREE_SKIP < size - result[-1][1] <= GAP_READ:
        result[-1][1] = size
    return result


def main():
    log, tree = sys.argv[1:]
    print("# The parts of the disc's files the menu reads before its first frame, in")
    print("# the order it first reads each file: PATH OFFSET LENGTH. Written by")
    print("# tools/drive/record_start_set.sh; read by tools/disc/make_disc.sh.")
    before_the_set = laid_first()
    for path, ranges in parts_by_file(log).items():
        if path in before_the_set:
            continue
        for begin, end in merged(ranges, os.path.getsize(os.path.join(tree, path))):
            print(path, begin, end - begin)


if __name__ == "__main__":
    main()
