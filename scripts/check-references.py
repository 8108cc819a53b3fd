#!/usr/bin/env python3
"""Reports a reference column of the school's data that nothing checks.

A column of a table of resources/database/ whose name is the key of the
school's data it names (a course, test, entry, level, syllabus, user,
class, place, library question, extract, item, lesson, topic, drill
options or platform task: REFERENCES below) is a reference. Each one is either

  - a declared foreign key (ALTER TABLE ... FOREIGN KEY in a table script,
    or a row of the key list of 97_reference_keys.sql), or
  - a row of the list of CHECK_REFERENCES (38_reference_check.sql), or
  - a level setting: LEVEL_DEF_NUM of a table not starting with G_, which
    both scripts walk from the catalogue, or
  - named in NOT_REFERENCES below with the reason it names no row of the
    school's data.

so that CHECK_REFERENCES finds every reference that names nothing (the
declared keys refuse one, the list counts the others).

Usage: check-references.py [--root DIR]    check the tree (default: the project)
       check-references.py --self-test     show that a new reference fails
"""

import argparse
import pathlib
import re
import shutil
import sys
import tempfile

# A reference column's name and the table of the row it names.
REFERENCES = {
    "COURSE_NUM": "G_COURSE",
    "TEST_NUM": "G_COURSE",
    "ENTRY_NUM": "G_COURSE_ENTRY",
    "COURSE_ENTRY_NUM": "G_COURSE_ENTRY",
    "LAST_ENTRY_NUM": "G_COURSE_ENTRY",
    "LEVEL_DEF_NUM": "G_LEVEL",
    "SYLLABUS_NUM": "G_SYLLABUS",
    "USER_NUM": "G_USER",
    "CREATED_BY": "G_USER",
    "CLASS_NUM": "G_CLASS",
    "COURSE_USER_NUM": "G_COURSE_USER",
    "QUESTION_NUM": "C_CONTENT_QUESTION",
    "EXTRACT_NUM": "C_CONTENT_EXTRACT",
    "FILE_NUM": "C_CONTENT_FILE",
    "LESSON_NUM": "G_LESSON",
    "TOPIC_NUM": "G_TOPICS",
    "DRILL_OPTIONS_NUM": "G_DRILL_OPTIONS",
    "LTI_RESOURCE_LINK_ID": "G_LTI_TASK",
}

# Columns of such a name that name no row of the school's data, with why.
NOT_REFERENCES = {
    ("C_INSTRUMENT_ANSWER", "QUESTION_NUM"): "a question of the instrument quiz's own",
    ("C_INSTRUMENT_KNOWLEDGE", "QUESTION_NUM"): "a question of the instrument quiz's own",
}

TABLE = re.compile(r"CREATE TABLE (\w+) \((.*?)\n\);", re.DOTALL)
COLUMN = re.compile(r"^\s*(\w+)\s", re.MULTILINE)
PRIMARY = re.compile(r"PRIMARY KEY \(([^)]*)\)")
ALTER_KEY = re.compile(
    r"ALTER TABLE (\w+) ADD CONSTRAINT \w+\s+FOREIGN KEY \(([^)]*)\)", re.DOTALL)
LISTED_KEY = re.compile(r"SELECT '\w+', '(\w+)', 'FOREIGN KEY \(([^)]*)\)")
CHECKED = re.compile(r"SELECT '(\w+)', '(\w+)', '[^']*', '[^']*', '")
NOT_COLUMNS = {"CONSTRAINT", "PRIMARY", "FOREIGN", "UNIQUE"}


def names(text):
    return [name.strip() for name in text.split(",")]


def check(root):
    folder = root / "resources" / "database"
    tables = {}
    declared = set()
    checked = set()
    for script in sorted(folder.glob("[0-9]*.sql")):
        text = script.read_text(encoding="utf-8")
        for table, body in TABLE.findall(text):
            columns = [c for c in COLUMN.findall(body) if c not in NOT_COLUMNS]
            primary = PRIMARY.search(body)
            tables[table] = (columns, names(primary.group(1)) if primary else [])
        for table, columns in ALTER_KEY.findall(text):
            declared.update((table, column) for column in names(columns))
        for table, columns in LISTED_KEY.findall(text):
            declared.update((table, column) for column in names(columns))
        if script.name.startswith("38_"):
            checked.update(CHECKED.findall(text))
    missing = []
    for table, (columns, primary) in sorted(tables.items()):
        for column in columns:
            target = REFERENCES.get(column)
            if target is None or target == table or primary == [column]:
                continue
            if column == "LEVEL_DEF_NUM" and not table.startswith("G_"):
                continue
            key = (table, column)
            if key in declared or key in checked or key in NOT_REFERENCES:
                continue
            missing.append(f"{table}.{column} names {target}, but no key or check covers it")
    return missing


def self_test(root):
    with tempfile.TemporaryDirectory() as temporary:
        copy = pathlib.Path(temporary)
        shutil.copytree(root / "resources" / "database", copy / "resources" / "database",
                        ignore=shutil.ignore_patterns("packages"))
        planted = copy / "resources" / "database" / "19_planted.sql"
        planted.write_text("CREATE TABLE G_PLANTED (\n  PLANTED_NUM INTEGER NOT NULL,\n"
                           "  COURSE_NUM INTEGER,\n  CONSTRAINT PK_G_PLANTED PRIMARY KEY "
                           "(PLANTED_NUM)\n);\n", encoding="utf-8")
        found = check(copy)
    expected = ["G_PLANTED.COURSE_NUM names G_COURSE, but no key or check covers it"]
    if found != expected:
        print("self-test failed: the planted reference gave", found, file=sys.stderr)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        return self_test(arguments.root)
    missing = check(arguments.root)
    for line in missing:
        print(line, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
