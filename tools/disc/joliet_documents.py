#!/usr/bin/python3
"""Gives Windows' view of the disc its own copies of the root's documents.

    joliet_documents.py IMAGE

The image's trees share one set of names, so the root's License.txt and
Readme.txt (bare line feeds, for Linux) cannot have twins of the same name
for Windows. The copies with Windows' line ends are on the disc already,
beside the Windows program; here each root document's Joliet record is
pointed at its copy in windows/, which Windows' view then shows at the root
as well. The Rock Ridge and plain ISO 9660 records are left as they are.
"""
import struct
import sys

SECTOR = 2048
JOLIET_ESCAPES = (b"%/@", b"%/C", b"%/E")


def fail(message):
    sys.exit(f"joliet_documents: {message}")


def joliet_root(image):
    """The offset of the Joliet volume descriptor's root directory record."""
    sector = 16
    while True:
        image.seek(sector * SECTOR)
        descriptor = image.read(SECTOR)
        if len(descriptor) < SECTOR or descriptor[1:6] != b"CD001" or descriptor[0] == 255:
            fail("the image has no Joliet tree")
        if descriptor[0] == 2 and descriptor[88:91] in JOLIET_ESCAPES:
            return sector * SECTOR + 156
        sector += 1


def records(image, record_offset):
    """(offset of the record, name, extent, size, is a folder) for each entry
    of the folder whose own record lies at record_offset."""
    image.seek(record_offset)
    record = image.read(34)
    extent, size = struct.unpack_from("<I", record, 2)[0], struct.unpack_from("<I", record, 10)[0]
    image.seek(extent * SECTOR)
    data = image.read(size)
    position = 0
    while position < size:
        length = data[position]
        if length == 0:  # records never cross a sector: the rest is padding
            position = (position // SECTOR + 1) * SECTOR
            continue
        name_length = data[position + 32]
        raw_name = data[position + 33:position + 33 + name_length]
        if raw_name not in (b"\0", b"\1"):
            name = raw_name.decode("utf-16-be").split(";")[0]
            yield (extent * SECTOR + position, name,
                   struct.unpack_from("<I", data, position + 2)[0],
                   struct.unpack_from("<I", data, position + 10)[0],
                   bool(data[position + 25] & 2))
        position += length


def main():
    if len(sys.argv) != 2:
        fail("usage: joliet_documents.py IMAGE")
    with open(sys.argv[1], "r+b") as image:
        root = {name: (offset, extent, size, folder) for offset, name, extent, size, folder in records(image, joliet_root(image))}
        if "windows" not in root or not root["windows"][3]:
            fail("the Joliet tree has no folder windows at its root")
        windows = {name: (extent, size) for _, name, extent, size, folder in records(image, root["windows"][0]) if not folder}
        documents = [name for name in root if name.lower().endswith(".txt") and not root[name][3]]
        if not documents:
            fail("the Joliet tree has no documents at its root")
        for name in documents:
            if name not in windows:
                fail(f"the Windows folder has no copy of the root's {name}")
            extent, size = windows[name]
            image.seek(root[name][0] + 2)
            image.write(struct.pack("<I", extent) + struct.pack(">I", extent) + struct.pack("<I", size) + struct.pack(">I", size))


if __name__ == "__main__":
    main()
