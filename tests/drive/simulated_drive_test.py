#!/usr/bin/python3 -B
# The simulated drive's model: where it takes each file to lie on the medium
# (checked against the bytes of a real image, a compressed file's blocks
# too) and which reads it charges an access for.
#   simulated_drive_test.py   (exit 77: the Debian packages it needs are missing)
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zlib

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
BLOCK = simulated_drive.BLOCK


def make_image(work, files, compressed=()):
    """An image of FILES (path: bytes), those in COMPRESSED stored as zisofs."""
    tree = os.path.join(work, "tree")
    for path, content in files.items():
        os.makedirs(os.path.dirname(tree + path), exist_ok=True)
        with open(tree + path, "wb") as file:
            file.write(content)
    image = os.path.join(work, "image.iso")
    command = ["xorriso", "-as", "mkisofs", "-quiet", "-R", "-o", image, tree, "--"]
    for path in compressed:
        command += ["-set_filter", "--zisofs", path, "--"]
    subprocess.run(command, check=True, capture_output=True)
    return image


class MediumLayouts(unittest.TestCase):
    def test_each_file_is_found_where_the_image_holds_its_bytes(self):
        with tempfile.TemporaryDirectory() as work:
            files = {"/a.bin": os.urandom(5000), "/lib/b.so": os.urandom(3 * 2048 + 1),
                     "/it's “quoted” é": b"text"}
            image = make_image(work, files)
            layouts = simulated_drive.medium_layouts(image)
            self.assertEqual(sorted(layouts), sorted(files))
            with open(image, "rb") as medium:
                for path, content in files.items():
                    self.assertIsInstance(layouts[path], simulated_drive.Plain, path)
                    [(position, size)] = layouts[path].pieces(0, len(content))
                    medium.seek(position)
                    self.assertEqual(medium.read(size), content, f"{path} is not at {position}")

    def test_a_compressed_file_costs_the_blocks_that_hold_what_is_asked_once_with_their_table(self):
        block = 32 * KIB
        # Blocks of text that compress, one of zeros (stored as no bytes), and a short last one.
        content = b"".join(os.urandom(64).hex().encode() * (block // 128) for _ in range(3)) + bytes(block) + b"end"
        with tempfile.TemporaryDirectory() as work:
            image = make_image(work, {"/lib/big.so": content, "/plain": b"x"}, compressed=["/lib/big.so"])
            layout = simulated_drive.medium_layouts(image)["/lib/big.so"]
            self.assertIsInstance(layout, simulated_drive.Zisofs)
            self.assertEqual(layout.block_size, block)
            with open(image, "rb") as medium:
                def block_bytes(number):
                    medium.seek(layout.position + layout.starts[number])
                    return medium.read(layout.starts[number + 1] - layout.starts[number])

                def sectors(pieces):
                    return {position // BLOCK + i for position, size in pieces for i in range(size // BLOCK)}

                def sectors_of_block(number):
                    begin, end = layout.position + layout.starts[number], layout.position + layout.starts[number + 1]
                    return set(range(begin // BLOCK, -(-end // BLOCK)))

                table_sector = {(layout.position + layout.table_at) // BLOCK}
                self.assertEqual(zlib.decompress(block_bytes(1)), content[block:2 * block])
                self.assertEqual(zlib.decompress(block_bytes(4)), b"end")
                first = sectors(layout.pieces(block + 10, 100))
                self.assertEqual(first, table_sector | sectors_of_block(1), "the table's sector and the block")
                self.assertEqual(layout.pieces(block + 5000, 4096), [], "a block is read once")
                spanning = sectors(layout.pieces(2 * block - 1, 2))
                self.assertEqual(spanning, sectors_of_block(2) - first, "only what is not read yet, each sector once")
                self.assertEqual(layout.pieces(3 * block, 4096), [], "a block of zeros reads nothing")
                self.assertEqual(sectors(layout.pieces(4 * block, 3)), sectors_of_block(4) - first - spanning)
                layout.forget()
                self.assertEqual(sectors(layout.pieces(block + 10, 100)), first, "read again once the cache is dropped")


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
                    served = drive.read(simulated_drive.Plain(position), 0, size, lambda size=size: b"x" * size, "/f")
                    self.assertEqual(len(served), size)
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
                    drive.read(simulated_drive.Plain(position), 0, size, lambda size=size: from_tree(size), "/f")
                expected = [max(0.0, cost - 0.001) for cost in costs]
                self.assertEqual(len(slept), len(expected))
                for seconds, cost in zip(slept, expected):
                    self.assertAlmostEqual(seconds, cost, places=9)

if __name__ == "__main__":
    unittest.main()
