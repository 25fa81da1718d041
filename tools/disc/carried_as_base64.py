#!/usr/bin/env python3
"""Names the file a script carries a part of as base64: for each script
given, its longest base64 string, decoded, looked for in the candidates of
the script's edition (the same top folder). Prints "SCRIPT FILE" for each
found; a script that carries none is left out.

carried_as_base64.py ROOT SCRIPT... < CANDIDATES (paths under ROOT, a line each)
"""
import base64
import os
import re
import sys

# Short strings are words, not carried bytes.
BASE64 = re.compile(rb'"([A-Za-z0-9+/]{64,}={0,2})"')


def main(root, scripts, candidates):
    contents = {}

    def content(path):
        if path not in contents:
            with open(os.path.join(root, path), "rb") as source:
                contents[path] = source.read()
        return contents[path]

    edition = lambda path: path.split("/", 1)[0]
    for script in scripts:
        strings = BASE64.findall(content(script))
        if not strings:
            continue
        try:
            carried = base64.b64decode(max(strings, key=len), validate=True)
        except ValueError:
            continue
        for candidate in candidates:
            if edition(candidate) == edition(script) and candidate != script and carried in content(candidate):
                print(script, candidate)
                break
        contents.pop(script, None)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:], sys.stdin.read().split())
