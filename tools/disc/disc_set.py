#!/usr/bin/python3
# The disc's sets for the build and its tools: the reader of their lines
# (the format disc/set_line.h defines, held to the cases of
# tests/disc/set_lines.txt as the read-ahead's reader is), and what the
# build's shell steps ask of a set, so that none of them parses one.
#
#   disc_set.py paths SET...                 each file named, once, in order
#                                            (a SET of - is standard input)
#   disc_set.py parted SET                   each file it gives parts of, once
#   disc_set.py pack SET                     "PACK FILE" of its pack's line
#   disc_set.py without NAMES SET            the set less the files NAMES lists
#   disc_set.py under FOLDER SET             the lines of files in FOLDER (a
#   disc_set.py outside FOLDER SET           path ending in /), or the others
#   disc_set.py missing TREE SET             what it reads whole that TREE lacks
#   disc_set.py as_laid_out TREE SET         each whole read given its length
#   disc_set.py with_pack PACK SIZE FILE SET the pack's line before FILE's parts
#   disc_set.py in_order ORDER SET           sorted by file (ORDER), then offset
#   disc_set.py summary SET                  how many parts, files and bytes
#   disc_set.py changed SET NEW_SET          how many lines differ, in which files
import os
import re
import sys
from typing import NamedTuple, Optional

SEPARATORS = re.compile(r"[ \t\r]+")
NUMBER = re.compile(r"[0-9]+")


class Line(NamedTuple):
    path: str
    offset: Optional[int] = None  # None: the whole file (or folder)
    length: Optional[int] = None
    pack_of: Optional[str] = None

    def __str__(self):
        return " ".join(str(field) for field in self if field is not None)

    @property
    def folder(self):
        return self.whole and self.path.endswith("/")

    @property
    def whole(self):
        return self.offset is None


class NotALine(ValueError):
    pass


def number(field, text):
    if not NUMBER.fullmatch(field) or int(field) >= 2**63:
        raise NotALine(f"not a line of a set: {text!r}")
    return int(field)


def read_line(text):
    """The Line TEXT holds, or None for nothing (blank, a comment)."""
    fields = [field for field in SEPARATORS.split(text) if field]
    if not fields or fields[0].startswith("#"):
        return None
    if len(fields) == 1:
        return Line(fields[0])
    if len(fields) not in (3, 4):
        raise NotALine(f"not a line of a set: {text!r}")
    return Line(fields[0], number(fields[1], text), number(fields[2], text), *fields[3:])


def read(listed):
    """The lines of the set in the file LISTED (- for standard input)."""
    with open(0 if listed == "-" else listed) as lines:
        return [line for line in (read_line(text.rstrip("\n")) for text in lines) if line]


def write(lines):
    for line in lines:
        print(line)


def once(names):
    return list(dict.fromkeys(names))


def folder_files(tree, folder):
    """The files in FOLDER of TREE, the smallest first (Ruffle's scripts, then
    the WebAssembly they load), else in name order."""
    at = os.path.join(tree, folder)
    names = sorted(os.listdir(at), key=lambda name: (os.path.getsize(os.path.join(at, name)), name)) if os.path.isdir(at) else []
    return [folder + name for name in names if os.path.isfile(os.path.join(at, name))]


def as_laid_out(tree, lines):
    """Each whole read as the part from 0 to the file's end, a folder's as each
    of its files'; what TREE lacks is left out (check_sets.sh says it)."""
    for line in lines:
        if not line.whole:
            yield line
            continue
        for path in folder_files(tree, line.path) if line.folder else [line.path]:
            if os.path.isfile(os.path.join(tree, path)):
                yield Line(path, 0, os.path.getsize(os.path.join(tree, path)))


def missing(tree, lines):
    """The whole reads that TREE has no file for (a folder: not one)."""
    for line in lines:
        if line.whole and not (folder_files(tree, line.path) if line.folder else os.path.isfile(os.path.join(tree, line.path))):
            yield line.path


def with_pack(pack, size, library, lines):
    packed = False
    for line in lines:
        if line.path == library and not packed:
            packed = True
            yield Line(pack, 0, size, library)
        yield line


def in_order(order, lines):
    place = {path: at for at, path in enumerate(order)}
    return sorted(lines, key=lambda line: (place[line.path], line.offset))


def main():
    command, *arguments = sys.argv[1:]
    if command == "paths":
        write(once(line.path for listed in arguments for line in read(listed)))
    elif command == "parted":
        write(once(line.path for line in read(arguments[0]) if not line.whole and not line.pack_of))
    elif command == "pack":
        print(*next(((line.path, line.pack_of) for line in read(arguments[0]) if line.pack_of), ()))
    elif command == "without":
        names, listed = arguments
        leave_out = {line.strip() for line in open(names)}
        write(line for line in read(listed) if line.path not in leave_out)
    elif command in ("under", "outside"):
        folder, listed = arguments
        write(line for line in read(listed) if line.path.startswith(folder) == (command == "under"))
    elif command == "missing":
        write(missing(arguments[0], read(arguments[1])))
    elif command == "as_laid_out":
        write(as_laid_out(arguments[0], read(arguments[1])))
    elif command == "with_pack":
        pack, size, library, listed = arguments
        write(with_pack(pack, int(size), library, read(listed)))
    elif command == "in_order":
        order, listed = arguments
        write(in_order([line.strip() for line in open(order)], read(listed)))
    elif command == "summary":
        lines = read(arguments[0])
        parts = [line for line in lines if not line.whole]
        print(f"{len(lines)} parts of {len(once(line.path for line in lines))} files, "
              f"{sum(line.length for line in parts)} bytes in parts")
    elif command == "changed":
        old, new = (set(read(listed)) for listed in arguments)
        changed = old ^ new
        print(f"{len(changed)} lines differ, in {' '.join(sorted({line.path for line in changed})) or 'no file'}")
    else:
        sys.exit(f"disc_set: no command {command}")


if __name__ == "__main__":
    main()
