#!/usr/bin/python3 -B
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
# root, or a user allowed to mount FUSE with allow_other. Send it SIGUSR1
# when the page cache has been dropped.
#
# The model: reads are served one at a time in the order the kernel sends
# them (one thread takes them, as a drive does: with more, the kernel's
# read-ahead and a program's own reads of the same stretch reached it in
# any order, each swap an access); a read of N bytes costs N / rate, plus
# the access time unless it starts within 256 KiB after where the previous
# read ended on the medium. The kernel's page cache
# is kept, as with a real mount, so only what misses it reaches the drive.
# --exact turns the kernel's read-ahead off, so the log shows exactly the
# pages a program used (for recording them, not for timing: a real mount
# reads ahead).
#
# A file the image stores compressed (zisofs, which the kernel's ISO 9660
# driver unpacks as it reads) costs what the kernel reads for it: each
# compressed block that holds a byte asked for, whole, once (unpacked, a
# block fills the page cache with all its pages), and the sector of the
# file's block table that says where that block lies, in whole sectors of
# 2 KiB, each once (the kernel's buffer cache keeps them).
#
# Each read is one log line: "SECONDS POSITION BYTES ACCESSES OFFSET LENGTH
# PATH", SECONDS since the epoch when it was served, POSITION the first byte
# it took from the medium (-1 for none), BYTES how many it took there,
# ACCESSES how many times it paid the access time, OFFSET and LENGTH the
# part of the file it served.
import argparse
import errno
import os
import re
import signal
import subprocess
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations

from free_skip import FREE_SKIP

# Bytes per second and seconds per access.
MODELS = {
    "dvd": (10e6, 0.100),
    "cd": (3.6e6, 0.120),
    "usb": (30e6, 0.001),
    "none": (None, 0.0),
}
BLOCK = 2048


ZISOFS_MAGIC = bytes.fromhex("37e45396c9dbd607")


class Plain:
    """A file stored as it is, from POSITION on."""

    def __init__(self, position):
        self.position = position

    def pieces(self, offset, size):
        return [(self.position + offset, size)]

    def forget(self):
        pass


class Zisofs:
    """A file stored compressed in blocks, from POSITION on: its header, a
    table of where each block begins, then the blocks."""

    def __init__(self, position, header):
        self.position = position
        self.block_size = 1 << header[13]
        self.table_at = header[12] * 4
        table = header[self.table_at:Zisofs.table_bytes(header)]
        self.starts = [int.from_bytes(table[i:i + 4], "little") for i in range(0, len(table), 4)]
        self.forget()

    def forget(self):
        """The page cache dropped: the blocks the kernel kept unpacked are gone."""
        self.blocks_read = set()
        self.sectors_read = set()

    @staticmethod
    def table_bytes(header_start):
        """How much of the file's start holds its header and table."""
        size, table_at, shift = int.from_bytes(header_start[8:12], "little"), header_start[12] * 4, header_start[13]
        return table_at + 4 * (-(-size // (1 << shift)) + 1)

    def pieces(self, offset, size):
        wanted = []
        for block in range(offset // self.block_size, (offset + max(size, 1) - 1) // self.block_size + 1):
            if block in self.blocks_read or block + 1 >= len(self.starts):
                continue
            self.blocks_read.add(block)
            # The kernel reads the table's sector with this block's start and
            # end, then the block's own sectors (an empty one is zeros).
            wanted += [(self.position + self.table_at + 4 * entry) // BLOCK for entry in (block, block + 1)]
            begin, end = self.position + self.starts[block], self.position + self.starts[block + 1]
            wanted += range(begin // BLOCK, -(-end // BLOCK)) if end > begin else []
        # Each sector once, as the kernel's buffer cache keeps them; runs of
        # sectors read in one go.
        result = []
        for sector in wanted:
            if sector in self.sectors_read:
                continue
            self.sectors_read.add(sector)
            if result and result[-1][0] + result[-1][1] == sector * BLOCK:
                result[-1] = (result[-1][0], result[-1][1] + BLOCK)
            else:
                result.append((sector * BLOCK, BLOCK))
        return result


def medium_layouts(image):
    """How each file lies on the medium, by its path in the image."""
    report = subprocess.run(
        ["xorriso", "-indev", image, "-find", "/", "-type", "f", "-exec", "report_lba", "--"],
        check=True, capture_output=True, text=True).stdout
    layouts = {}
    with open(image, "rb") as medium:
        for line in report.splitlines():
            found = re.match(r"File data lba:\s*\d+\s*,\s*(\d+)\s*,\s*\d+\s*,\s*(\d+)\s*,\s*'(.*)'$", line)
            # A file larger than one extent has a line per extent; the first counts.
            if not found:
                continue
            position, size, path = int(found.group(1)) * BLOCK, int(found.group(2)), found.group(3).replace("'\"'\"'", "'")
            if path in layouts:
                continue
            medium.seek(position)
            head = medium.read(16)
            if head[:8] == ZISOFS_MAGIC and int.from_bytes(head[8:12], "little") == size:
                medium.seek(position)
                layouts[path] = Zisofs(position, medium.read(Zisofs.table_bytes(head)))
            else:
                layouts[path] = Plain(position)
    if not layouts:
        sys.exit(f"simulated_drive: xorriso reported no file of {image}")
    return layouts


class Drive:
    """Serves reads one at a time, in the order they come, each taking the
    model's time."""

    def __init__(self, model, log, sleep=time.sleep, clock=time.monotonic):
        self.rate, self.access_time = MODELS[model]
        self.log = log
        self.sleep = sleep
        self.clock = clock
        self.turn = threading.Lock()  # a read's, or the page cache's forgetting
        self.previous_end = None

    def read(self, layout, offset, size, read_bytes, path):
        """The bytes read_bytes() gives, after the time the medium takes
        for what layout says lies under OFFSET and SIZE of the file."""
        with self.turn:
            began = self.clock()
            data = read_bytes()
            pieces = layout.pieces(offset, len(data))
            cost, accesses, taken = 0.0, 0, 0
            for position, length in pieces:
                near = self.previous_end is not None and 0 <= position - self.previous_end <= FREE_SKIP
                cost += (length / self.rate if self.rate else 0.0) + (0.0 if near else self.access_time)
                accesses += 0 if near else 1
                taken += length
                self.previous_end = position + length
            # The tree's own disk time counts towards the model's.
            self.sleep(max(0.0, cost - (self.clock() - began)))
            first = pieces[0][0] if pieces else -1
            self.log.write(f"{time.time():.6f} {first} {taken} {accesses} {offset} {len(data)} {path}\n")
            self.log.flush()
            return data


class MediumView(Operations):
    def __init__(self, tree, layouts, drive):
        self.tree = tree
        self.layouts = layouts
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
        if path not in self.layouts:
            raise FuseOSError(errno.EIO)
        return self.drive.read(self.layouts[path], offset, size, lambda: os.pread(fh, size, offset), path)

    def release(self, path, fh):
        os.close(fh)

    def statfs(self, path):
        st = os.statvfs(self.tree)
        return {"f_bsize": BLOCK, "f_frsize": BLOCK, "f_blocks": st.f_blocks, "f_bfree": 0, "f_bavail": 0,
                "f_files": st.f_files, "f_ffree": 0, "f_namemax": st.f_namemax}


def forget_when_told(layouts, drive):
    while True:
        signal.sigwait({signal.SIGUSR1})
        with drive.turn:
            for layout in layouts.values():
                layout.forget()


def main():
    parser = argparse.ArgumentParser(description="A read-only view of an extracted disc image, read at a drive's speed.")
    parser.add_argument("--model", choices=sorted(MODELS), required=True)
    parser.add_argument("--log", required=True, help="file that receives a line per read")
    parser.add_argument("--exact", action="store_true", help="no read-ahead: only the pages asked for are read")
    parser.add_argument("image")
    parser.add_argument("tree")
    parser.add_argument("mount_point")
    args = parser.parse_args()
    layouts = medium_layouts(args.image)
    # SIGUSR1 says the page cache was dropped (drive.sh's nw_drive_cold). A
    # thread of its own waits for it: FUSE's threads run no Python handler.
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGUSR1})
    with open(args.log, "a", buffering=1) as log:
        drive = Drive(args.model, log)
        threading.Thread(target=forget_when_told, args=(layouts, drive), daemon=True).start()
        view = MediumView(os.path.abspath(args.tree), layouts, drive)
        options = {"max_readahead": 0} if args.exact else {}
        FUSE(view, args.mount_point, foreground=True, nothreads=True, ro=True, allow_other=True, kernel_cache=True,
             attr_timeout=3600, entry_timeout=3600, fsname="simulated-drive", **options)


if __name__ == "__main__":
    main()
