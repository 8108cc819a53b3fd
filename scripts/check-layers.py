#!/usr/bin/env python3
"""Checks every project include against the layer table in README.md.

Each row of the table ("| layer | folders | why |") names the folders of one
layer. A file belongs to the listed folder that is the longest prefix of its
path; it may include files of its own layer and of every layer below it.
An include of a folder the table does not list, or a source file outside
every listed folder, is an error too, so a new folder needs a row first.
Every folder directly under topics/ is a family of topics, and a family never
includes another family, whatever their layers.

Usage: check-layers.py [--root DIR]    check the tree (default: the project)
       check-layers.py --self-test     show that forbidden includes fail
"""

import argparse
import pathlib
import re
import sys
import tempfile

TABLE_HEADING = "## Layers"
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".cpp"}
# The folders whose sub-folders are families that never include each other.
FAMILY_ROOTS = {"topics"}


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


def family_of(path):
    """The family folder (topics/<name>) that holds path, or None."""
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) > 2 and parts[0] in FAMILY_ROOTS:
        return "/".join(parts[:2])
    return None


def find_errors(root):
    """Every include against the table, and every file outside it."""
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
        own_family = family_of(relative)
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
            elif own_family and family_of(target) not in (None, own_family):
                errors.append(f"{relative}:{line}: the family {own_family}/ "
                              f"includes {target} of the family {family_of(target)}/")
    return errors


def check(root):
    errors = find_errors(root)
    for error in errors:
        print(error)
    return not errors


def self_test():
    """Checks a small tree that keeps the table, then the tree with each
    forbidden include planted on its own."""
    readme = ("## Layers\n\n| layer | folders | why |\n|---|---|---|\n"
              "| 1 | `core/base/` | bottom |\n| 2 | `student/`, `topics/` | screens |\n"
              "| 3 | `student/pages/` | pages |\n")
    files = {
        "README.md": readme,
        "core/base/value.h": "#pragma once\n",
        "student/form.h": '#include "core/base/value.h"\n',
        "topics/intervals/drill.h": '#include "student/form.h"\n',
        "topics/intervals/drill.cpp": '#include "topics/intervals/drill.h"\n',
        "topics/chords/drill.h": '#include "core/base/value.h"\n',
        "student/pages/page.cpp": '#include "student/form.h"\n#include "topics/chords/drill.h"\n',
    }
    planted = {
        "an include of a higher layer": ("core/base/value.cpp", "student/form.h"),
        "an include of student/pages/ in student/": ("student/form.cpp", "student/pages/page.h"),
        "an include of another family under topics/": ("topics/chords/drill.cpp",
                                                       "topics/intervals/drill.h"),
    }
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        if not check(root):
            print("self-test: a tree that keeps the table was refused")
            return False
        for kind, (name, target) in planted.items():
            path = root / name
            path.write_text(f'\n#include "{target}"\n', encoding="utf-8")
            print(f"self-test: expecting one error for {kind}:")
            errors = find_errors(root)
            for error in errors:
                print(error)
            if len(errors) != 1 or not errors[0].startswith(f"{name}:2: "):
                print(f"self-test: {kind} was not reported on its line")
                return False
            path.unlink()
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
