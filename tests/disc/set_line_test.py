#!/usr/bin/python3 -B
# The disc build's reader of the sets' lines (tools/disc/disc_set.py) on the
# cases the read-ahead's reader is held to as well (set_lines.txt).
#   set_line_test.py
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "disc"))
import disc_set  # noqa: E402


def cases():
    with open(os.path.join(HERE, "set_lines.txt"), encoding="utf-8") as table:
        for case in table:
            if not case.startswith("#"):
                line, expected = case.rstrip("\n").split(" => ")
                yield line.replace("\\t", "\t").replace("\\r", "\r"), expected


def held(line):
    try:
        read = disc_set.read_line(line)
    except disc_set.NotALine:
        return "not a line"
    return "nothing" if read is None else " ".join("-" if field is None else str(field) for field in read)


class SetLines(unittest.TestCase):
    def test_each_line_holds_what_the_table_says(self):
        for line, expected in cases():
            with self.subTest(line):
                self.assertEqual(held(line), expected, f"the line {line!r}")


if __name__ == "__main__":
    unittest.main()
