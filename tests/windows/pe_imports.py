"""Lists the functions a 32-bit Windows program imports, one "DLL FUNCTION" a
line: those Windows binds at start (the import directory) and those bound at
their first call (delay-load descriptors, which GNU ld leaves out of the
header's directory: found as the records that name a DLL string of the file).
Usage: pe_imports.py PROGRAM.exe"""
import re
import struct
import sys

data = open(sys.argv[1], "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
if data[pe:pe + 4] != b"PE\0\0" or struct.unpack_from("<H", data, pe + 24)[0] != 0x10B:
    sys.exit(f"{sys.argv[1]} is not a 32-bit Windows program")
section_count, _, _, _, optional_size = struct.unpack_from("<HIIIH", data, pe + 6)
sections = []
for i in range(section_count):
    at = pe + 24 + optional_size + i * 40
    virtual_size, address, raw_size, raw_at = struct.unpack_from("<IIII", data, at + 8)
    sections.append((address, max(virtual_size, raw_size), raw_at, raw_size))


def file_offset(rva):
    for address, size, raw_at, _ in sections:
        if address <= rva < address + size:
            return raw_at + rva - address
    sys.exit(f"address {rva:#x} lies in no section")


def rva_of(offset):
    for address, _, raw_at, raw_size in sections:
        if raw_at <= offset < raw_at + raw_size:
            return address + offset - raw_at
    return None


def text_at(rva):
    start = file_offset(rva)
    return data[start:data.index(b"\0", start)].decode()


def functions(table_rva):
    at = file_offset(table_rva)
    while thunk := struct.unpack_from("<I", data, at)[0]:
        # By ordinal, or the RVA of a 2-byte hint and the name.
        yield f"#{thunk & 0xFFFF}" if thunk >> 31 else text_at((thunk & 0x7FFFFFFF) + 2)
        at += 4


imports_rva = struct.unpack_from("<I", data, pe + 24 + 96 + 8)[0]
at = file_offset(imports_rva)
while True:
    names_rva, _, _, dll_rva, bound_rva = struct.unpack_from("<IIIII", data, at)
    if dll_rva == 0:
        break
    for function in functions(names_rva or bound_rva):
        print(text_at(dll_rva), function)
    at += 20

# A delay-load descriptor: attributes 1 (RVAs), the DLL name's RVA, then the
# module handle's, the bound table's and the names table's.
for name in re.finditer(rb"[A-Za-z0-9_.-]+\.(?i:dll|drv)\0", data):
    dll_rva = rva_of(name.start())
    if dll_rva is None:
        continue
    for record in re.finditer(re.escape(struct.pack("<II", 1, dll_rva)), data):
        names_rva = struct.unpack_from("<I", data, record.start() + 16)[0]
        for function in functions(names_rva):
            print(name.group(0)[:-1].decode(), function)
