#!/usr/bin/python3
# Names the Ruffle core the disc carries: the one built for engines with
# WebAssembly's extensions, as its package tells it without running or
# parsing its minified loader. Each core's source map names the module it
# was built from (ruffle_web.js, or ruffle_web-wasm_mvp.js for engines
# without the extensions), and each WebAssembly file lists the features it
# uses in its target_features section. Fails with one line naming what it
# found when a new release lays its cores out otherwise.
#
#   ruffle_core.py PACKAGE_DIR      prints "CORE_JS WASM"
import glob
import json
import os
import sys

WITH_EXTENSIONS = "ruffle_web.js"
WITHOUT_EXTENSIONS = "ruffle_web-wasm_mvp.js"
# Features an engine without the extensions lacks; the plain build uses none.
EXTENSIONS = {"simd128", "bulk-memory", "reference-types"}


def core_module(map_path):
    modules = [os.path.basename(source) for source in json.load(open(map_path))["sources"]]
    found = [module for module in modules if module in (WITH_EXTENSIONS, WITHOUT_EXTENSIONS)]
    return found[0] if len(found) == 1 else None


def leb128(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def wasm_features(path):
    """The feature names of a WebAssembly file's target_features section."""
    data = open(path, "rb").read()
    at = 8
    while at < len(data):
        section = data[at]
        size, at = leb128(data, at + 1)
        end = at + size
        if section == 0:
            name_size, name_at = leb128(data, at)
            if data[name_at:name_at + name_size] == b"target_features":
                count, at = leb128(data, name_at + name_size)
                features = set()
                for _ in range(count):
                    length, at = leb128(data, at + 1)  # past the prefix byte
                    features.add(data[at:at + length].decode())
                    at += length
                return features
        at = end
    return set()


def main():
    package = sys.argv[1]
    cores = {os.path.basename(path)[:-len(".map")]: core_module(path)
             for path in glob.glob(os.path.join(package, "core.ruffle.*.js.map"))}
    wasms = {os.path.basename(path): wasm_features(path) for path in glob.glob(os.path.join(package, "*.wasm"))}
    chosen_core = [core for core, module in cores.items() if module == WITH_EXTENSIONS]
    chosen_wasm = [wasm for wasm, features in wasms.items() if features & EXTENSIONS]
    if sorted(cores.values(), key=str) != sorted([WITH_EXTENSIONS, WITHOUT_EXTENSIONS]) or len(wasms) != 2 or len(chosen_wasm) != 1:
        sys.exit(f"ruffle_core: Ruffle in {package} no longer ships one core with WebAssembly's extensions and one "
                 f"without: cores {cores}, WebAssembly files {({w: sorted(f) for w, f in wasms.items()})}")
    print(chosen_core[0], chosen_wasm[0])


if __name__ == "__main__":
    main()
