#!/usr/bin/python3 -B
# The start set made from a start's reads: which gaps between the pages a
# start used the read-ahead skips and which it reads through; which folders
# it names whole; and which of the movie's parts the start reads with its own.
#   start_set_test.py
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path[:0] = [os.path.join(TOOLS, "drive"), os.path.join(TOOLS, "disc")]
import start_set
import with_movie_parts

KIB = 1024
MIB = 1024 * KIB
SIZE = 64 * MIB


class Merged(unittest.TestCase):
    # (pages read as (begin, end), the parts the read-ahead reads)
    CASES = {
        "overlapping and touching reads are one part":
            ([(0, 8 * KIB), (4 * KIB, 12 * KIB), (12 * KIB, 16 * KIB)], [[0, 16 * KIB]]),
        "a gap a drive skips freely stays a gap":
            ([(0, 4 * KIB), (260 * KIB, 264 * KIB)], [[0, 4 * KIB], [260 * KIB, 264 * KIB]]),
        "a gap cheaper to read than an access is read":
            ([(0, 4 * KIB), (4 * KIB + 600 * KIB, 608 * KIB + 4 * KIB)], [[0, 612 * KIB]]),
        "a gap longer than 1 MiB is left to an access":
            ([(0, 4 * KIB), (2 * MIB, 2 * MIB + 4 * KIB)], [[0, 4 * KIB], [2 * MIB, 2 * MIB + 4 * KIB]]),
        "a read within a page starts at the page":
            ([(5000, 6000)], [[4096, 6000]]),
        "out of order reads are sorted":
            ([(8 * MIB, 8 * MIB + 4 * KIB), (0, 4 * KIB)], [[0, 4 * KIB], [8 * MIB, 8 * MIB + 4 * KIB]]),
        "a short head before the first part is read, the next file following":
            ([(512 * KIB, 516 * KIB)], [[0, 516 * KIB]]),
        "a short tail after the last part is read":
            ([(0, 4 * KIB), (SIZE - 700 * KIB, SIZE - 600 * KIB)], [[0, 4 * KIB], [SIZE - 700 * KIB, SIZE]]),
    }

    def test_parts(self):
        for name, (reads, parts) in self.CASES.items():
            with self.subTest(name):
                self.assertEqual(start_set.merged(reads, SIZE), parts)


class WholeFolders(unittest.TestCase):
    # The small disc: a folder of the program's own files (Ruffle's runtime
    # among them) and a folder that also holds a file of Debian's.
    FILES = ["ruffle/ruffle.js", "ruffle/core.ruffle.c801.js", "ruffle/826b.wasm", "libexec/QtWebEngineProcess",
             "libexec/QtWebEngineProcess.bin"]
    OWN = {"ruffle/ruffle.js", "ruffle/core.ruffle.c801.js", "ruffle/826b.wasm", "libexec/QtWebEngineProcess"}
    # (the files read, the folders named whole)
    CASES = {
        "a folder of own files all read is named whole": (FILES, {"ruffle"}),
        "a folder with an own file unread is not": (["ruffle/ruffle.js", "ruffle/826b.wasm"], set()),
        "a folder with a file not the program's own is not": (["libexec/QtWebEngineProcess",
                                                               "libexec/QtWebEngineProcess.bin"], set()),
    }

    def test_folders(self):
        with tempfile.TemporaryDirectory() as tree:
            for path in self.FILES:
                os.makedirs(os.path.join(tree, os.path.dirname(path)), exist_ok=True)
                open(os.path.join(tree, path), "w").close()
            for name, (read, folders) in self.CASES.items():
                with self.subTest(name):
                    self.assertEqual(start_set.whole_folders(read, self.OWN, tree), folders)


class WithMovieParts(unittest.TestCase):
    START = [("lib/a.so", 0, 64 * KIB), ("lib/a.so", 1 * MIB, 1 * MIB + 64 * KIB), ("lib/b.so", 0, 4 * KIB)]
    # (the movie's parts, the parts the start reads)
    CASES = {
        "a part between two of the start's, a drive's free skip from one, is read with them":
            ([("lib/a.so", 200 * KIB, 300 * KIB)],
             [("lib/a.so", 0, 64 * KIB), ("lib/a.so", 200 * KIB, 300 * KIB), ("lib/a.so", 1 * MIB, 1 * MIB + 64 * KIB),
              ("lib/b.so", 0, 4 * KIB)]),
        "overlapping parts become one":
            ([("lib/a.so", 32 * KIB, 128 * KIB)],
             [("lib/a.so", 0, 128 * KIB), ("lib/a.so", 1 * MIB, 1 * MIB + 64 * KIB), ("lib/b.so", 0, 4 * KIB)]),
        "a part farther off than a free skip stays the movie's":
            ([("lib/a.so", 400 * KIB, 500 * KIB), ("lib/b.so", 300 * KIB, 304 * KIB)], START),
        "a file the start does not read stays the movie's":
            ([("lib/c.so", 0, 4 * KIB)], START),
    }

    def test_parts(self):
        for name, (movie, expected) in self.CASES.items():
            with self.subTest(name):
                self.assertEqual(with_movie_parts.as_read(self.START, movie), expected)


if __name__ == "__main__":
    unittest.main()
