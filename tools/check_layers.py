#!/usr/bin/env python3
"""Checks that the layers are kept: no source includes a header of a layer above it.

Usage: check_layers.py [repository root]

Each layer is a folder of sources (LAYERS, lowest first) and may include the
headers of the layers it lists. Its tests (tests/<layer folder>) belong to it. The
library's public headers lie in stratos/include/stratos/<layer>, included as
"stratos/<layer>/<name>.h", and belong to that layer; those in
stratos/include/stratos/common belong to every layer, and the front door
stratos/include/stratos/stratos.h to the top one. A header that lies beside a
layer's sources is that layer's internal header: only the layer's sources and
tests include it, never a public header. A header in another layer's own "include"
folder (app/quiz/include) is its public header, open to the layers above it. The
build makes an upward include fail to
compile; this check says the same over the sources and also sees what the build
cannot (a relative path, a test reaching into another layer).

Every folder that holds C or C++ sources must lie in a layer, among the public
headers, or among the clients (CLIENTS), which may include anything; the program's
own sources (FRONT_DOOR_ONLY) include of the library only its front door and the
shared headers. A new folder
fails the check until it is given its place here. Prints one line per broken rule
and exits 1 if there is any.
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
# Where the library's public headers are included from, and the layer of each part
# of it (None: shared by every layer).
PUBLIC_ROOT = "stratos/include"
PUBLIC_PARTS = {
    "stratos/include/stratos/storage": "stratos/storage",
    "stratos/include/stratos/query": "stratos/query",
    "stratos/include/stratos/language": "stratos/language",
    "stratos/include/stratos/stratos.h": "stratos/language",
    "stratos/include/stratos/common": None,
}
# Folders of programs and helpers built on top of the layers, and the tests of
# the tools (whose sample trees break the rules on purpose).
CLIENTS = ["bench", "fuzz", "tools", "tests/support", "tests/tools", "app/program",
           "tests/app/program"]
# Folders that hold no sources of their own making.
IGNORED = ["build", ".git", ".ci"]
# Layers whose headers lie beside their sources and are all open to the layers
# above them.
OPEN_LAYERS = ["wisp"]
# Folders of the program, whose sources reach the library only through its front
# door and the headers every layer shares (their tests may reach further).
FRONT_DOOR_ONLY = ["app"]
FRONT_DOOR = "stratos/include/stratos/stratos.h"

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp", ".y")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
NO_PLACE = object()


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def public_part(path):
    """The layer of a public header (None: shared), or NO_PLACE outside every part."""
    for part, layer in PUBLIC_PARTS.items():
        if under(path, part):
            return layer
    return NO_PLACE


def layer_of_path(path):
    """The layer a source, a test or an internal header belongs to by its folder, or None."""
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
        self.file_set = set(self.files)
        self.by_name = {}
        for path in self.files:
            self.by_name.setdefault(os.path.basename(path), []).append(path)
        self.problems = []

    def includes(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as f:
            return INCLUDE.findall(f.read())

    def resolve(self, including, name):
        """The path of the header that including names, or None when it is not ours."""
        here = os.path.normpath(os.path.join(os.path.dirname(including), name)).replace(os.sep, "/")
        for candidate in (here, PUBLIC_ROOT + "/" + name, os.path.normpath(name)):
            if candidate in self.file_set:
                return candidate
        for candidate in self.by_name.get(os.path.basename(name), []):
            if candidate.endswith("/" + name) and not under(candidate, PUBLIC_ROOT):
                return candidate
        return None

    def check_folders(self):
        for path in self.files:
            if under(path, PUBLIC_ROOT):
                if public_part(path) is NO_PLACE:
                    self.problems.append(
                        f"{path}: a public header outside the layers' header folders")
                continue
            if layer_of_path(path) is not None:
                continue
            if any(under(path, client) for client in CLIENTS):
                continue
            self.problems.append(
                f"{path}: its folder has no place in the layer order of tools/check_layers.py")

    def check_includes(self):
        for path in self.files:
            public = under(path, PUBLIC_ROOT)
            layer = public_part(path) if public else layer_of_path(path)
            if layer is None or layer is NO_PLACE:
                continue
            for name in self.includes(path):
                header = self.resolve(path, name)
                if header is None:
                    continue
                if under(header, PUBLIC_ROOT):
                    owner = public_part(header)
                    if any(under(path, folder) for folder in FRONT_DOOR_ONLY) and \
                            header != FRONT_DOOR and owner is not None:
                        self.problems.append(
                            f"{path}: {layer} includes {name}, not the front door stratos/stratos.h")
                        continue
                    if owner is not None and owner is not NO_PLACE and owner != layer and \
                            owner not in LAYERS[layer]:
                        self.problems.append(
                            f"{path}: {layer} includes {name}, a header of {owner} above it")
                    continue
                owner = layer_of_path(header)
                if owner is None:
                    continue
                if owner != layer:
                    if under(header, owner + "/include") or owner in OPEN_LAYERS:
                        if owner not in LAYERS[layer]:
                            self.problems.append(
                                f"{path}: {layer} includes {name}, a header of {owner} above it")
                        continue
                    self.problems.append(
                        f"{path}: {layer} includes {name}, an internal header of {owner}")
                elif public and not under(header, owner + "/include"):
                    self.problems.append(
                        f"{path}: the public header includes {name}, an internal header of {owner}")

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
