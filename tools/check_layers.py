#!/usr/bin/env python3
"""Checks that the layers are kept: no source includes a header of a layer above it.

Usage: check_layers.py [repository root]

Each layer is a folder of sources (LAYERS, lowest first) and may include the
headers of the layers it lists. Its tests (tests/<layer folder>) belong to it. A
header in stratos/include belongs to the layer of the source of the same name
(stratadb.h to stratos/storage, since stratos/storage/stratadb.cpp); a header
there without such a source belongs to the highest layer among what it includes,
or to none when it includes no layer's header. A header in a layer's own
"include" folder (app/quiz/include) is its public header, open to the layers above
it; any other header in a layer's folder is that layer's internal header: only the
layer and its tests include it.

Every folder that holds C or C++ sources must lie in a layer or among the clients
(CLIENTS), which may include anything; a new folder fails the check until it is
given its place here. Prints one line per broken rule and exits 1 if there is any.
"""

import os
import re
import sys

# Layer folder -> the layers whose headers it may include.
LAYERS = {
    "stratos/storage": [],
    "stratos/query": ["stratos/storage"],
    "stratos/language": ["stratos/query", "stratos/storage"],
    "wisp": [],
    "app/quiz": ["stratos/language", "stratos/query", "stratos/storage"],
    "app/shell": ["app/quiz", "wisp", "stratos/language", "stratos/query", "stratos/storage"],
}
# Folders of programs and helpers built on top of the layers, and the tests of
# the tools (whose sample trees break the rules on purpose).
CLIENTS = ["bench", "fuzz", "tools", "tests/support", "tests/tools", "app/program",
           "tests/app/program"]
# Folders that hold no sources of their own making.
IGNORED = ["build", ".git", ".ci"]
PUBLIC_HEADERS = "stratos/include"
# Layers whose headers lie beside their sources and are all open to the layers
# above them.
OPEN_LAYERS = ["wisp"]

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp", ".y")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def layer_of_path(path):
    """The layer a source belongs to by its folder, its tests included, or None."""
    for layer in LAYERS:
        if under(path, layer) or under(path, "tests/" + layer):
            return layer
    return None


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        prefix = "" if rel_folder == "." else rel_folder + "/"
        dirs[:] = sorted(d for d in dirs if not any(under(prefix + d, i) for i in IGNORED))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_folder, name)).replace(os.sep, "/")


class Checker:
    def __init__(self, root):
        self.root = root
        self.files = list(source_files(root))
        self.by_name = {}
        for path in self.files:
            self.by_name.setdefault(os.path.basename(path), []).append(path)
        self.public_layers = {}
        self.problems = []

    def includes(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as f:
            return INCLUDE.findall(f.read())

    def resolve(self, including, name):
        """The path of the header that including names, or None when it is not ours."""
        here = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if here in self.files:
            return here
        public = PUBLIC_HEADERS + "/" + name
        if public in self.files:
            return public
        for candidate in self.by_name.get(os.path.basename(name), []):
            if candidate.endswith("/" + name) or candidate == name:
                return candidate
        return None

    def public_layer(self, header, seen=()):
        """The layer of a header in stratos/include (None: no layer's own)."""
        if header in self.public_layers:
            return self.public_layers[header]
        stem = os.path.splitext(os.path.basename(header))[0]
        layer = None
        for candidate in self.files:
            if os.path.splitext(os.path.basename(candidate))[0] == stem and \
                    not under(candidate, PUBLIC_HEADERS) and not under(candidate, "tests"):
                layer = layer_of_path(candidate) or layer
        if layer is None and header not in seen:
            ranks = list(LAYERS)
            for name in self.includes(header):
                included = self.resolve(header, name)
                if included is None or not under(included, PUBLIC_HEADERS):
                    continue
                found = self.public_layer(included, seen + (header,))
                if found is not None and (layer is None or ranks.index(found) > ranks.index(layer)):
                    layer = found
        self.public_layers[header] = layer
        return layer

    def check_folders(self):
        for path in self.files:
            if under(path, PUBLIC_HEADERS) or layer_of_path(path) is not None:
                continue
            if any(under(path, client) for client in CLIENTS):
                continue
            self.problems.append(
                f"{path}: its folder has no place in the layer order of tools/check_layers.py")

    def check_includes(self):
        for path in self.files:
            layer = layer_of_path(path)
            if layer is None:
                continue
            for name in self.includes(path):
                header = self.resolve(path, name)
                if header is None:
                    continue
                if under(header, PUBLIC_HEADERS):
                    owner = self.public_layer(header)
                    if owner is not None and owner != layer and owner not in LAYERS[layer]:
                        self.problems.append(
                            f"{path}: {layer} includes {name}, a header of {owner} above it")
                    continue
                owner = layer_of_path(header)
                if owner is None or owner == layer:
                    continue
                if under(header, owner + "/include") or owner in OPEN_LAYERS:
                    if owner not in LAYERS[layer]:
                        self.problems.append(
                            f"{path}: {layer} includes {name}, a header of {owner} above it")
                else:
                    self.problems.append(
                        f"{path}: {layer} includes {name}, an internal header of {owner}")

    def run(self):
        self.check_folders()
        self.check_includes()
        for problem in self.problems:
            print(problem)
        return 1 if self.problems else 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    return Checker(os.path.abspath(root)).run()


if __name__ == "__main__":
    sys.exit(main())
