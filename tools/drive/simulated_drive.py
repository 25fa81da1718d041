#!/usr/bin/python3
# A simulated disc drive for tests and benchmarks: a read-only FUSE view of
# an extracted disc image whose reads take as long as a drive of the chosen
# model would take for them, and a log of every read, so a start from the
# medium can be timed and its accesses counted.
#
#   simulated_drive.py --model dvd|cd|usb|none --log FILE [--exact] IMAGE TREE MOUNT_POINT
#
# IMAGE is the ISO image (it says where each file lies on the medium), TREE
# the image extracted (it serves the bytes), MOUNT_POINT where the view
# appears. Runs until the view is unmounted (umount MOUNT_POINT). Needs
# root, or a user allowed to mount FUSE with allow_other.
#
# The model: reads are served one at a time in arrival order; a read of N
# bytes costs N / rate, plus the access time unless it starts within 256 KiB
# after where the previous read ended on the medium. The kernel's page cache
# is kept, as with a real mount, so only what misses it reaches the drive.
# --exact turns the kernel's read-ahead off, so the log shows exactly the
# pages a program used (for recording them, not for timing: a real mount
# reads ahead).
#
# Each read is one log line: "SECONDS POSITION BYTES ACCESS OFFSET PATH",
# SECONDS since the epoch when it was served, POSITION its first byte on the
# medium, ACCESS 1 when it paid the access time, OFFSET its first byte in
# the file.
import argparse
import errno
import os
import re
import subprocess
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations

# Bytes per second and seconds per access.
MODELS = {
    "dvd": (10e6, 0.100),
    "cd": (3.6e6, 0.120),
    "usb": (30e6, 0.001),
    "none": (None, 0.0),
}
BLOCK = 2048
NEAR_AFTER = 256 * 1024


def medium_positions(image):
    """Each file's first byte on the medium, by its path in the image."""
    report = subprocess.run(
        ["xorriso", "-indev", image, "-find", "/", "-type", "f", "-exec", "report_lba", "--"],
        check=True, capture_output=True, text=True).stdout
    positions = {}
    for line in report.splitlines():
        found = re.match(r"File data lba:\s*\d+\s*,\s*(\d+)\s*,\s*\d+\s*,\s*\d+\s*,\s*'(.*)'$", line)
        # A file larger than one extent has a line per extent; the first counts.
        if found:
            path = found.group(2).replace("'\"'\"'", "'")
            positions.setdefault(path, int(found.group(1)) * BLOCK)
    if not positions:
        sys.exit(f"simulated_drive: xorriso reported no file of {image}")
    return positions


class Drive:
    """Serves reads one at a time in arrival order, each taking the model's time."""

    def __init__(self, model, log, sleep=time.sleep, clock=time.monotonic):
        self.rate, self.access_time = MODELS[model]
        self.log = log
        self.sleep = sleep
        self.clock = clock
        self.turn = threading.Condition()
        self.next_ticket = 0
        self.serving = 0
        self.previous_end = None

    def read(self, position, size, read_bytes, path, offset):
        with self.turn:
            ticket = self.next_ticket
            self.next_ticket += 1
            while self.serving != ticket:
                self.turn.wait()
        try:
            began = self.clock()
            data = read_bytes()
            near = self.previous_end is not None and 0 <= position - self.previous_end <= NEAR_AFTER
            cost = (len(data) / self.rate if self.rate else 0.0) + (0.0 if near else self.access_time)
            # The tree's own disk time counts towards the model's.
            self.sleep(max(0.0, cost - (self.clock() - began)))
            self.previous_end = position + len(data)
            self.log.write(f"{time.time():.6f} {position} {len(data)} {0 if near else 1} {offset} {path}\n")
            self.log.flush()
            return data
        finally:
            with self.turn:
                self.serving += 1
                self.turn.notify_all()


class MediumView(Operations):
    def __init__(self, tree, positions, drive):
        self.tree = tree
        self.positions = positions
        self.drive = drive

    def _real(self, path):
        return os.path.join(self.tree, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._real(path))
        except OSError as error:
            raise FuseOSError(error.errno)
        return {key: getattr(st, key) for key in
                ("st_mode", "st_nlink", "st_size", "st_uid", "st_gid", "st_atime", "st_mtime", "st_ctime")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._real(path))

    def readlink(self, path):
        return os.readlink(self._real(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self._real(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        if path not in self.positions:
            raise FuseOSError(errno.EIO)
        return self.drive.read(self.positions[path] + offset, size, lambda: os.pread(fh, size, offset), path, offset)

    def release(self, path, fh):
        os.close(fh)

    def statfs(self, path):
        st = os.statvfs(self.tree)
        return {"f_bsize": BLOCK, "f_frsize": BLOCK, "f_blocks": st.f_blocks, "f_bfree": 0, "f_bavail": 0,
                "f_files": st.f_files, "f_ffree": 0, "f_namemax": st.f_namemax}


def main():
    parser = argparse.ArgumentParser(description="A read-only view of an extracted disc image, read at a drive's speed.")
    parser.add_argument("--model", choices=sorted(MODELS), required=True)
    parser.add_argument("--log", required=True, help="file that receives a line per read")
    parser.add_argument("--exact", action="store_true", help="no read-ahead: only the pages asked for are read")
    parser.add_argument("image")
    parser.add_argument("tree")
    parser.add_argument("mount_point")
    args = parser.parse_args()
    positions = medium_positions(args.image)
    with open(args.log, "a", buffering=1) as log:
        view = MediumView(os.path.abspath(args.tree), positions, Drive(args.model, log))
        options = {"max_readahead": 0} if args.exact else {}
        FUSE(view, args.mount_point, foreground=True, ro=True, allow_other=True, kernel_cache=True,
             attr_timeout=3600, entry_timeout=3600, fsname="simulated-drive", **options)


if __name__ == "__main__":
    main()
