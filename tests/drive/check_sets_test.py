#!/usr/bin/python3
# The check of the disc's start and movie sets against the files they give
# parts of: quiet while they fit, else one line naming each stale file and
# the command that records the sets again, and the stale files listed for
# the disc build, which leaves their parts out. Run on a small disc tree of its
# own, with sets made for that tree; then on the disc as built, when there
# is one.
#   check_sets_test.py [DISC_TREE]
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHECK = os.path.join(TOP, "tools", "disc", "check_sets.sh")
RECORD = "sudo tools/drive/record_sets.sh"
BUILT_TREE = sys.argv.pop(1) if len(sys.argv) > 1 else None

# The files of the small disc, and which set gives parts of which.
FILES = {
    "northwise/lib/libengine.so": b"engine " * 1000,
    "northwise/lib/libgui.so": b"gui " * 1000,
    "northwise/player/runtime.wasm": b"runtime " * 1000,
    "northwise/northwise": b"program " * 1000,
    "northwise/player/ruffle/core.ruffle.c801.js": b"player " * 1000,
    "northwise/player/ruffle/826b.wasm": b"player's core " * 1000,
}
SETS = {
    "start": ["northwise/lib/libgui.so"],
    "movie": ["northwise/lib/libengine.so", "northwise/player/runtime.wasm"],
}
# Read whole: the program's own file, Ruffle's runtime by its folder.
WHOLE = {"start": "northwise/northwise", "movie": "northwise/player/ruffle/"}


def run_check(tree, sets=None):
    return subprocess.run(["bash", CHECK, tree] + ([sets] if sets else []), capture_output=True, text=True)


class SmallDisc(unittest.TestCase):
    def setUp(self):
        self.new_disc()

    # A small disc and sets that fit it, in a folder of their own.
    def new_disc(self):
        self.work = tempfile.mkdtemp(prefix="northwise-check-sets.")
        self.addCleanup(shutil.rmtree, self.work)
        self.tree = os.path.join(self.work, "disc")
        self.sets = os.path.join(self.work, "sets")
        os.makedirs(self.sets)
        for path, content in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(self.tree, path)), exist_ok=True)
            with open(os.path.join(self.tree, path), "wb") as file:
                file.write(content)
        for kind, paths in SETS.items():
            with open(os.path.join(self.sets, f"{kind}_set.txt"), "w") as listing:
                listing.writelines(f"{path} 0 4096\n" for path in paths)
                listing.write(WHOLE[kind] + "\n")
            with open(os.path.join(self.sets, f"{kind}_set.sha256"), "w") as sums:
                sums.writelines(f"{hashlib.sha256(FILES[path]).hexdigest()}  {path}\n" for path in paths)

    def changed(self, path):
        with open(os.path.join(self.tree, path), "ab") as file:
            file.write(b"a new build")

    def removed(self, path):
        os.remove(os.path.join(self.tree, path))

    def renamed(self, path, name):
        os.rename(os.path.join(self.tree, path), os.path.join(self.tree, os.path.dirname(path), name))

    def test_a_new_release_of_ruffle_fits_the_sets_that_name_its_folder(self):
        self.renamed("northwise/player/ruffle/core.ruffle.c801.js", "core.ruffle.f000.js")
        self.renamed("northwise/player/ruffle/826b.wasm", "72a2.wasm")
        result = run_check(self.tree, self.sets)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_sets_that_fit_pass_quietly(self):
        result = run_check(self.tree, self.sets)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_stale_sets_are_named_in_one_line(self):
        # (what happens to the disc or the sets, the stale names the line gives)
        cases = {
            "a library of the movie set rebuilt":
                (lambda: self.changed("northwise/lib/libengine.so"), ["northwise/lib/libengine.so"]),
            "files of both sets changed and gone":
                (lambda: (self.changed("northwise/lib/libgui.so"), self.removed("northwise/player/runtime.wasm")),
                 ["northwise/lib/libgui.so", "northwise/player/runtime.wasm"]),
            "a file read whole gone":
                (lambda: self.removed("northwise/northwise"), ["northwise/northwise"]),
            "a folder read whole emptied":
                (lambda: shutil.rmtree(os.path.join(self.tree, "northwise/player/ruffle")), ["northwise/player/ruffle/"]),
            "a set never recorded":
                (lambda: os.remove(os.path.join(self.sets, "movie_set.sha256")), ["(no movie set)"]),
        }
        for name, (change, stale) in cases.items():
            with self.subTest(name):
                self.new_disc()
                change()
                result = run_check(self.tree, self.sets)
                self.assertEqual(result.returncode, 1, f"{name}: the check passed stale sets")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, f"{name}: not one line: {result.stderr!r}")
                named = lines[0].split("no longer fit ", 1)[-1].split(": ", 1)[0]
                for path in stale:
                    self.assertIn(path, named, f"{name}: {lines[0]}")
                    named = named.replace(path, "", 1)
                self.assertEqual(named.strip(), "", f"{name}: names more than the stale files: {lines[0]}")
                self.assertTrue(lines[0].endswith(RECORD), f"{name}: no command to record them: {lines[0]}")
                # The files whose parts the disc leaves out, one a line.
                self.assertEqual(result.stdout.split(), [path for path in stale if not path.startswith("(")],
                                 f"{name}: the stale files listed for the disc")


@unittest.skipUnless(BUILT_TREE and os.path.isdir(BUILT_TREE or ""), "no disc built")
class BuiltDisc(unittest.TestCase):
    def test_the_sets_fit_the_disc_as_built(self):
        result = run_check(BUILT_TREE)
        self.assertEqual(result.returncode, 0, result.stderr.strip())


if __name__ == "__main__":
    unittest.main()
