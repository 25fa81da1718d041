#!/usr/bin/python3 -B
# Turns the simulated drive's log of a start (recorded with --exact, so it
# holds only the pages the start used) into one of the disc's sets: each
# file's parts, the files in the order the start first read them, each
# file's parts in its own order, as the read-ahead reads them in one pass.
# The program's own files (OWN_FILES lists them) change with every build,
# so they are named alone, to be read whole, and a folder of them that was
# read whole by its folder (Ruffle's runtime, whose files a new release
# names anew); recorded parts are kept only for the files that come from
# Debian. What the disc lays before the sets
# (LAID_FIRST lists it: the start file reads it itself) is left out.
#
#   start_set.py start|movie READS_LOG DISC_TREE OWN_FILES LAID_FIRST > BUILD_DIR/recorded-sets/KIND_set.txt
#
# A drive skips FREE_SKIP without an access, so shorter gaps between
# parts are left out; a longer gap costs an access (0.1 s from a DVD, what
# it takes to read 1 MB there), so gaps up to 1 MiB are read through: a USB
# stick at 30 MB/s pays for them less than a DVD drive saves. A file's head and tail
# count as gaps too, since the next file follows it on the disc.
import os
import sys

from free_skip import FREE_SKIP

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "disc"))
from disc_set import Line, write  # noqa: E402

PAGE = 4096
GAP_READ = 1024 * 1024


def parts_by_file(log):
    parts = {}
    for line in open(log):
        _, _, _, _, offset, length, path = line.rstrip("\n").split(" ", 6)
        parts.setdefault(path.lstrip("/"), []).append((int(offset), int(offset) + int(length)))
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


WHEN = {
    "start": "before its first frame and for its pages after it",
    "movie": "from the click on the overview to the movie's first frame",
}


def whole_folders(paths, own, tree):
    """The folders of which every entry is an own file that was read."""
    read = set(paths)
    folders = {os.path.dirname(path) for path in paths if path in own}
    return {folder for folder in folders
            if all(os.path.join(folder, name) in read and os.path.join(folder, name) in own
                   for name in os.listdir(os.path.join(tree, folder)))}


def main():
    kind, log, tree, own_files, laid_first = sys.argv[1:]
    own = {line.strip() for line in open(own_files)}
    before_the_set = {line.strip() for line in open(laid_first)}
    print(f"# The parts of the disc's files the menu reads {WHEN[kind]}, in")
    print("# the order it first reads each file: PATH OFFSET LENGTH, or PATH alone for")
    print("# the program's own files, read whole (FOLDER/: every file in it). Written by")
    print("# tools/drive/record_sets.sh with checksums of the other files beside it;")
    print("# read by tools/disc/make_disc.sh.")
    parts = {path: ranges for path, ranges in parts_by_file(log).items() if path not in before_the_set}
    folders = whole_folders(parts, own, tree)
    named = set()
    for path, ranges in parts.items():
        if path in own:
            name = os.path.dirname(path) + "/" if os.path.dirname(path) in folders else path
            if name not in named:
                named.add(name)
                write([Line(name)])
            continue
        write(Line(path, begin, end - begin) for begin, end in merged(ranges, os.path.getsize(os.path.join(tree, path))))


if __name__ == "__main__":
    main()
