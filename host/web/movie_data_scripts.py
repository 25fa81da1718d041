#!/usr/bin/env python3
"""Writes the script files that bring the overview's files to the player page
opened from file://, where the browsers refuse fetch(): each file in chunks
of base64 (one script each, so the page's bar moves as they come), and an
index naming every file's size and chunk scripts.

movie_data_scripts.py FOLDER INDEX NAME=PATH...
  FOLDER  the player page's folder; INDEX and every chunk lie under it
  INDEX   the index script's place in FOLDER, e.g. data/index.js
  NAME    the file as the page names it, relative to FOLDER
"""
import base64
import json
import os
import shutil
import sys

# About 1.4 MB of script a chunk: big enough that the chunks cost little,
# small enough that the bar moves fourteen times over Ruffle's WebAssembly.
CHUNK_BYTES = 1 << 20


def main(folder, index, carried):
    data = os.path.dirname(index)
    # Chunks of a bigger, earlier build of a file must not linger.
    shutil.rmtree(os.path.join(folder, data), ignore_errors=True)
    os.makedirs(os.path.join(folder, data))
    files = {}
    for pair in carried:
        name, path = pair.split("=", 1)
        with open(path, "rb") as source:
            contents = source.read()
        chunks = []
        for number, start in enumerate(range(0, len(contents), CHUNK_BYTES)):
            chunk = f"{data}/{name.replace('/', '-')}.{number}.js"
            text = base64.b64encode(contents[start:start + CHUNK_BYTES]).decode("ascii")
            with open(os.path.join(folder, chunk), "w", encoding="ascii") as out:
                out.write(f'northwiseDataChunk({json.dumps(name)}, {number}, "{text}");\n')
            chunks.append(chunk)
        files[name] = {"bytes": len(contents), "chunks": chunks}
    with open(os.path.join(folder, index), "w", encoding="ascii") as out:
        out.write(f"window.northwiseDataFiles = {json.dumps(files)};\n")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
