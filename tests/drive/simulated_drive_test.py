#!/usr/bin/python3
# The simulated drive's model: where it takes each file to lie on the medium
# (checked against the bytes of a real image) and which reads it charges an
# access for.
#   simulated_drive_test.py   (exit 77: the Debian packages it needs are missing)
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "drive"))
try:
    import simulated_drive
except ImportError as error:
    print(f"SKIP: {error} (python3-fusepy)")
    sys.exit(77)
if not shutil.which("xorriso"):
    print("SKIP: no xorriso")
    sys.exit(77)

KIB = 1024


class MediumPositions(unittest.TestCase):
    def test_each_file_is_found_where_the_image_holds_its_bytes(self):
        with tempfile.TemporaryDirectory() as work:
            tree = os.path.join(work, "tree")
            files = {"/a.bin": os.urandom(5000), "/lib/b.so": os.urandom(3 * 2048 + 1),
                     "/it's “quoted” é": b"text"}
            for path, content in files.items():
                os.makedirs(os.path.dirname(tree + path), exist_ok=True)
                with open(tree + path, "wb") as file:
                    file.write(content)
            image = os.path.join(work, "image.iso")
            subprocess.run(["xorriso", "-as", "mkisofs", "-quiet", "-R", "-o", image, tree], check=True,
                           capture_output=True)
            positions = simulated_drive.medium_positions(image)
            self.assertEqual(sorted(positions), sorted(files))
            with open(image, "rb") as medium:
                for path, content in files.items():
                    medium.seek(positions[path])
                    self.assertEqual(medium.read(len(content)), content, f"{path} is not at {positions[path]}")


class Accesses(unittest.TestCase):
    # Reads (position, bytes) in order, and whether each pays an access.
    CASES = {
        "the first read": ([(0, 4096)], [1]),
        "a read right after the previous": ([(0, 4096), (4096, 4096)], [1, 0]),
        "a gap of 256 KiB": ([(0, 4096), (4096 + 256 * KIB, 4096)], [1, 0]),
        "a gap of one byte more": ([(0, 4096), (4096 + 256 * KIB + 1, 4096)], [1, 1]),
        "a read back before the end": ([(0, 4096), (2048, 4096)], [1, 1]),
        "near the read before, not the first": ([(0, 4096), (10 * 1024 * KIB, 4096), (4096, 4096)], [1, 1, 1]),
    }

    def test_a_read_pays_an_access_unless_it_starts_within_256_KiB_after_the_previous_end(self):
        for name, (reads, expected) in self.CASES.items():
            with self.subTest(name):
                log = io.StringIO()
                drive = simulated_drive.Drive("none", log)
                for position, size in reads:
                    self.assertEqual(len(drive.read(position, size, lambda size=size: b"x" * size, "/f", 0)), size)
                paid = [int(line.split()[3]) for line in log.getvalue().splitlines()]
                self.assertEqual(paid, expected)

    def test_a_read_costs_its_bytes_at_the_rate_plus_the_access_it_pays(self):
        # (model, reads as (position, bytes), seconds each read costs)
        cases = [
            ("dvd", [(0, 1_000_000), (1_000_000, 500_000)], [0.2, 0.05]),
            ("cd", [(0, 360_000), (50_000_000, 36_000)], [0.22, 0.13]),
            ("usb", [(0, 3_000_000)], [0.101]),
            ("none", [(0, 3_000_000), (9_000_000, 1)], [0.0, 0.0]),
        ]
        for model, reads, costs in cases:
            with self.subTest(model):
                # The tree's own disk time counts towards the model's: here
                # each read of the tree takes 1 ms on a clock of the test's.
                now = [0.0]

                def from_tree(size):
                    now[0] += 0.001
                    return b"x" * size

                slept = []
                drive = simulated_drive.Drive(model, io.StringIO(), sleep=slept.append, clock=lambda: now[0])
                for position, size in reads:
                    drive.read(position, size, lambda size=size: from_tree(size), "/f", 0)
                expected = [max(0.0, cost - 0.001) for cost in costs]
                self.assertEqual(len(slept), len(expected))
                for seconds, cost in zip(slept, expected):
                    self.assertAlmostEqual(seconds, cost, places=9)

if __name__ == "__main__":
    unittest.main()
