#!/usr/bin/env python3
"""Checks every project include against the layer table in README.md.

Each row of the table ("| layer | folders | why |") names the folders of one
layer. A file belongs to the listed folder that is the longest prefix of its
path; it may include files of its own layer and of every layer below it.
An include of a folder the table does not list, or a source file outside
every listed folder, is an error too, so a new folder needs a row first.

Usage: check-layers.py [--root DIR]    check the tree (default: the project)
       check-layers.py --self-test     show that a forbidden include fails
"""

import argparse
import pathlib
import re
import sys
import tempfile

TABLE_HEADING = "## Layers"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".cpp"}


def read_layers(readme):
    """Returns {folder: layer number} from the README's layer table."""
    text = readme.read_text(encoding="utf-8")
    start = text.find(TABLE_HEADING)
    if start < 0:
        sys.exit(f"{readme}: no '{TABLE_HEADING}' section")
    layers = {}
    for line in text[start:].splitlines()[1:]:
        if line.startswith("## "):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not cells[0].isdigit():
            continue
        for folder in re.findall(r"`([^`]+)/`", cells[1]):
            layers[folder] = int(cells[0])
    if not layers:
        sys.exit(f"{readme}: the layer table is empty")
    return layers


def folder_of(path, layers):
    """The longest listed folder that holds path, or None."""
    parts = pathlib.PurePosixPath(path).parts[:-1]
    for n in range(len(parts), 0, -1):
        folder = "/".join(parts[:n])
        if folder in layers:
            return folder
    return None


def check(root):
    root = pathlib.Path(root)
    layers = read_layers(root / "README.md")
    areas = {folder.split("/")[0] for folder in layers}
    errors = []
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root).as_posix()
        top = relative.split("/")[0]
        if path.suffix not in SOURCE_SUFFIXES or top not in areas:
            continue
        own = folder_of(relative, layers)
        if own is None:
            errors.append(f"{relative}: its folder has no row in the layer table")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if target.split("/")[0] not in areas:
                continue  # a file beside it or a generated header
            line = text.count("\n", 0, match.start()) + 1
            other = folder_of(target, layers)
            if other is None:
                errors.append(f"{relative}:{line}: includes {target}, "
                              "whose folder has no row in the layer table")
            elif layers[other] > layers[own]:
                errors.append(f"{relative}:{line}: {own}/ (layer {layers[own]}) "
                              f"includes {target} ({other}/, layer {layers[other]})")
    for error in errors:
        print(error)
    return not errors


def self_test():
    """Checks a small tree that keeps the table, then one that breaks it."""
    readme = ("## Layers\n\n| layer | folders | why |\n|---|---|---|\n"
              "| 1 | `core/base/` | bottom |\n| 2 | `widgets/` | top |\n")
    files = {
        "README.md": readme,
        "core/base/value.h": "#pragma once\n",
        "widgets/view.cpp": '#include "core/base/value.h"\n#include "view.h"\n',
    }
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        if not check(root):
            print("self-test: a tree that keeps the table was refused")
            return False
        (root / "core/base/value.cpp").write_text('#include "widgets/view.h"\n', encoding="utf-8")
        print("self-test: expecting one error for an include against the table:")
        if check(root):
            print("self-test: an include against the table was not reported")
            return False
    print("self-test: passed")
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--self-test", action="store_true")
    options = parser.parse_args()
    ok = self_test() if options.self_test else check(options.root)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
