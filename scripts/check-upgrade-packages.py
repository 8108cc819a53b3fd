#!/usr/bin/env python3
"""Checks that the five places of every content upgrade package agree.

A content package N reaches installed schools and local databases only
when all of these say so (doc/upgrades.md):

1. its folder resources/database/packages/content_N/upgrade_content/N/,
   with a task list (tasks.xml, there or made by the CMake database script)
   and a script of its own that sets G_VERSION's CONTENT_VERSION_NUM to N;
2. resources/database/versions.xml: a <content_version content="N"> with
   its address, and content_upg_max of the schema's <db_version> at the
   newest package;
3. data/db/databaseconstants.h: bundledContentVersion at the newest package
   (and programSchemaVersion at the schema's version);
4. resources/database/40_g_rows.sql: the seed's version row at the schema's
   version and the newest package;
5. cmake/KorvelDatabase.cmake: every file a task list names that is not in
   the package's folder is put there by the script under the package's
   name.

Each disagreement is printed with the step that is missing; the exit code
is 1 when there is one. --self-test plants one fault of each kind in a
copy of those files and checks that each is reported.
"""

import pathlib
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PACKAGES = pathlib.Path("resources/database/packages")
CATALOGUE = pathlib.Path("resources/database/versions.xml")
CONSTANTS = pathlib.Path("data/db/databaseconstants.h")
ROWS = pathlib.Path("resources/database/40_g_rows.sql")
CMAKE = pathlib.Path("cmake/KorvelDatabase.cmake")

PACKAGE_FOLDER = re.compile(r"content_(\d+)")
CONSTANT = r"constexpr\s+int\s+{}\s*=\s*(\d+)\s*;"
VERSION_ROW = re.compile(r"INSERT\s+INTO\s+G_VERSION\s*\(\s*VERSION_NUM\s*,\s*CONTENT_VERSION_NUM\s*\)"
                         r"\s*VALUES\s*\(\s*(\d+)\s*,\s*(\d+)\s*\)", re.IGNORECASE)
SETS_CONTENT = r"SET\s+CONTENT_VERSION_NUM\s*=\s*{}\b"
CMAKE_SET = re.compile(r'set\(\s*(\w+)\s+"([^"]*)"\s*\)')
CMAKE_ALIAS = re.compile(r'<file alias=\\"([^"\\]+)\\">')
CMAKE_VARIABLE = re.compile(r"\$\{(\w+)\}")


def cmake_aliases(text):
    """The bundle paths the CMake script adds, its plain variables resolved."""
    variables = {}

    def resolved(value):
        return CMAKE_VARIABLE.sub(lambda name: variables.get(name.group(1), name.group(0)), value)

    for name, value in CMAKE_SET.findall(text):
        variables[name] = resolved(value)
    return {resolved(match.group(1)) for match in CMAKE_ALIAS.finditer(text)}


def package_errors(root, number, aliases):
    """What the package folder of content version number lacks."""
    errors = []
    bundle = f"content_{number}/upgrade_content/{number}"
    folder = root / PACKAGES / bundle
    if not folder.is_dir():
        return [f"{PACKAGES}/content_{number}: no folder upgrade_content/{number}/ in it "
                f"(the bundle runs {bundle}/tasks.xml)"]
    tasks = folder / "tasks.xml"
    if tasks.is_file():
        try:
            task_root = ElementTree.parse(tasks).getroot()
        except ElementTree.ParseError as error:
            return [f"{PACKAGES}/{bundle}/tasks.xml: not XML ({error})"]
        for task in task_root:
            resource = task.get("resource")
            if task.tag != "sql" or not resource:
                continue
            if not (folder / resource).is_file() and f"{bundle}/{resource}" not in aliases:
                errors.append(f"{PACKAGES}/{bundle}/tasks.xml runs {resource}, which is neither "
                              f"in the folder nor added as {bundle}/{resource} by {CMAKE}")
    elif f"{bundle}/tasks.xml" not in aliases:
        errors.append(f"{PACKAGES}/{bundle}: no tasks.xml, and {CMAKE} makes none")
    sets_version = re.compile(SETS_CONTENT.format(number), re.IGNORECASE)
    if not any(sets_version.search(script.read_text(encoding="utf-8", errors="replace"))
               for script in folder.glob("*.sql")):
        errors.append(f"{PACKAGES}/{bundle}: no script of its own sets G_VERSION's "
                      f"CONTENT_VERSION_NUM = {number}")
    return errors


def find_errors(root):
    root = pathlib.Path(root)
    errors = []
    folders = {}
    for path in sorted((root / PACKAGES).iterdir()):
        match = PACKAGE_FOLDER.fullmatch(path.name)
        if match:
            folders[int(match.group(1))] = path
        elif not path.name.startswith("upgrade_"):
            errors.append(f"{PACKAGES}/{path.name}: not a package folder (content_<N> or "
                          "upgrade_<schema>)")

    catalogue = ElementTree.parse(root / CATALOGUE).getroot()
    listed = {}
    for element in catalogue.iter("content_version"):
        number = int(element.get("content", "0"))
        listed[number] = (element.findtext("url_mac") or "").strip()
    schemas = list(catalogue.iter("db_version"))
    if len(schemas) != 1:
        return errors + [f"{CATALOGUE}: {len(schemas)} <db_version> elements, not one"]
    schema = int(schemas[0].get("version", "0"))
    first = int(schemas[0].get("content", "0"))
    upgrade_max = int(schemas[0].get("content_upg_max", "0"))

    for number in sorted(folders):
        if number not in listed:
            errors.append(f"{CATALOGUE}: no <content_version content=\"{number}\"> with its "
                          f"url_mac for the package folder content_{number}")
        elif not listed[number]:
            errors.append(f"{CATALOGUE}: <content_version content=\"{number}\"> has no url_mac "
                          "(without one the upgrade skips the package)")
    for number in sorted(listed):
        if number not in folders:
            errors.append(f"{CATALOGUE}: content {number} is listed, but there is no package "
                          f"folder {PACKAGES}/content_{number}")
    newest = max(folders, default=first)
    missing = [n for n in range(first + 1, newest + 1) if n not in folders]
    if missing:
        errors.append(f"{PACKAGES}: no package for content {', '.join(map(str, missing))} "
                      f"between {first} and {newest}")
    if upgrade_max != newest:
        errors.append(f"{CATALOGUE}: content_upg_max of <db_version version=\"{schema}\"> is "
                      f"{upgrade_max}, not the newest package {newest}")

    constants = (root / CONSTANTS).read_text(encoding="utf-8")
    for name, wanted in (("bundledContentVersion", newest), ("programSchemaVersion", schema)):
        match = re.search(CONSTANT.format(name), constants)
        if not match:
            errors.append(f"{CONSTANTS}: no {name}")
        elif int(match.group(1)) != wanted:
            errors.append(f"{CONSTANTS}: {name} is {match.group(1)}, not {wanted}")

    rows = VERSION_ROW.findall((root / ROWS).read_text(encoding="utf-8"))
    if len(rows) != 1:
        errors.append(f"{ROWS}: {len(rows)} version rows (INSERT INTO G_VERSION), not one")
    elif (int(rows[0][0]), int(rows[0][1])) != (schema, newest):
        errors.append(f"{ROWS}: the version row is ({rows[0][0]}, {rows[0][1]}), not "
                      f"({schema}, {newest})")

    aliases = cmake_aliases((root / CMAKE).read_text(encoding="utf-8"))
    for number in sorted(folders):
        errors += package_errors(root, number, aliases)
    return errors


def check(root):
    errors = find_errors(root)
    for error in errors:
        print(error)
    return not errors


def copy_places(root, tree):
    """The five places of the packages copied from root into tree."""
    for part in (PACKAGES, CATALOGUE, CONSTANTS, ROWS, CMAKE):
        target = tree / part
        target.parent.mkdir(parents=True, exist_ok=True)
        if (root / part).is_dir():
            shutil.copytree(root / part, target)
        else:
            shutil.copy(root / part, target)
    return tree


def replace_in(path, old, new):
    text = path.read_text(encoding="utf-8")
    if old not in text:
        sys.exit(f"self-test: {path} does not hold {old!r}")
    path.write_text(text.replace(old, new, 1), encoding="utf-8")


def self_test(root):
    """Each planted fault is named; the tree as it is has none."""
    root = pathlib.Path(root)
    if not check(root):
        return False
    newest = max(int(PACKAGE_FOLDER.fullmatch(p.name).group(1))
                 for p in (root / PACKAGES).iterdir() if PACKAGE_FOLDER.fullmatch(p.name))
    after = newest + 1

    def add_package(tree):
        folder = tree / PACKAGES / f"content_{after}/upgrade_content/{after}"
        folder.mkdir(parents=True)
        (folder / "tasks.xml").write_text('<tasks><sql resource="version.sql"/></tasks>\n')
        (folder / "version.sql").write_text(
            f"UPDATE G_VERSION SET CONTENT_VERSION_NUM = {after};\nCOMMIT WORK;\n")

    def list_package(tree):
        replace_in(tree / CATALOGUE, "</program_info>",
                   f'  <content_version content="{after}">\n'
                   f"    <url_mac>https://example.invalid/content_{after}.rcc</url_mac>\n"
                   "  </content_version>\n</program_info>")
        replace_in(tree / CATALOGUE, f'content_upg_max="{newest}"', f'content_upg_max="{after}"')

    def bump_constant(tree):
        replace_in(tree / CONSTANTS, f"bundledContentVersion = {newest};",
                   f"bundledContentVersion = {after};")

    def bump_row(tree):
        replace_in(tree / ROWS, f", {newest});", f", {after});")

    def whole(tree):
        add_package(tree)
        list_package(tree)
        bump_constant(tree)
        bump_row(tree)

    def unaliased_script(tree):
        whole(tree)
        tasks = tree / PACKAGES / f"content_{after}/upgrade_content/{after}/tasks.xml"
        tasks.write_text('<tasks><sql resource="delete_rules.sql"/>'
                         '<sql resource="version.sql"/></tasks>\n')

    def wrong_version_script(tree):
        whole(tree)
        script = tree / PACKAGES / f"content_{after}/upgrade_content/{after}/version.sql"
        script.write_text(f"UPDATE G_VERSION SET CONTENT_VERSION_NUM = {newest};\n")

    faults = {
        "the package folder alone": (add_package, [
            f"{CATALOGUE}: no <content_version content=\"{after}\">",
            f"content_upg_max of <db_version",
            f"{CONSTANTS}: bundledContentVersion is {newest}, not {after}",
            f"{ROWS}: the version row is"]),
        "no databaseconstants.h": (
            lambda tree: (add_package(tree), list_package(tree), bump_row(tree)),
            [f"{CONSTANTS}: bundledContentVersion is {newest}, not {after}"]),
        "no version row": (
            lambda tree: (add_package(tree), list_package(tree), bump_constant(tree)),
            [f"{ROWS}: the version row is"]),
        "listed without a folder": (
            lambda tree: (list_package(tree), bump_constant(tree), bump_row(tree)),
            [f"content {after} is listed, but there is no package folder"]),
        "a script the CMake script does not add": (unaliased_script, [
            f"runs delete_rules.sql, which is neither in the folder nor added as "
            f"content_{after}/upgrade_content/{after}/delete_rules.sql by {CMAKE}"]),
        "a version script of another version": (wrong_version_script, [
            f"no script of its own sets G_VERSION's CONTENT_VERSION_NUM = {after}"]),
    }
    ok = True
    with tempfile.TemporaryDirectory() as work:
        for name, (plant, expected) in faults.items():
            tree = copy_places(root, pathlib.Path(work) / re.sub(r"\W+", "-", name))
            plant(tree)
            errors = "\n".join(find_errors(tree))
            for text in expected:
                if text not in errors:
                    print(f"self-test: {name}: not reported: {text}\n{errors}")
                    ok = False
        # The five places together pass.
        tree = copy_places(root, pathlib.Path(work) / "whole")
        whole(tree)
        errors = find_errors(tree)
        if errors:
            print("self-test: a whole new package was reported:\n" + "\n".join(errors))
            ok = False
    if ok:
        print("self-test passed")
    return ok


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    if sys.argv[1:] == ["--self-test"]:
        return 0 if self_test(root) else 1
    return 0 if check(root) else 1


if __name__ == "__main__":
    sys.exit(main())
