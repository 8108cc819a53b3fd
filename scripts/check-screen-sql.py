#!/usr/bin/env python3
"""Reports SQL text in the sources of the screens.

The screens (drill/, topics/, editors/, student/) read and write rows only
through the record classes of data/, which own their statements, so that
reports and exchange files read the rows the way the screens write them.
A string literal of a source there is SQL text when, with the literals
written next to it joined as the compiler joins them, it is

  - a statement: it starts with select, insert, update, delete, merge,
    with or execute procedure (in any case) and goes on as that statement
    does (select ... from a table, insert into a table, update a table set
    a column =, delete from a table, merge into, with a name as (,
    execute procedure a name); a select needs one more sign of SQL (a
    name with an underscore or a $, a :parameter, *, = or a parenthesis,
    order by, group by or join), as "Select the notes from the list."
    is no statement;
  - a piece of one: a table name (G_, L_ or V_ and upper case) next to an
    SQL word, as in " from G_STATS where ".

A table name alone ("G_LESSON_STATS" handed to a record) is no SQL text.
Comments and preprocessor lines are not read.

Usage: check-screen-sql.py [--root DIR]    check the tree (default: the project)
       check-screen-sql.py --self-test     show that a planted statement fails
"""

import argparse
import pathlib
import re
import shutil
import sys
import tempfile

SCREEN_FOLDERS = ("drill", "topics", "editors", "student")
SOURCE_SUFFIXES = {".h", ".cpp"}

# Comments, preprocessor lines, character and string literals, in the
# order they start. A quote after a word character is no literal's start:
# it ends a prefix or separates digits, as in 1'000.
PIECE = re.compile(r"""
    (?P<comment>/\*.*?\*/|//[^\n]*|^[ \t]*\#(?:\\\n|[^\n])*)
  | (?<!\w)(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"
  | (?<!\w)(?:u8|u|U|L)?"(?P<text>(?:\\.|[^"\\\n])*)"
  | (?<!\w)(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'
""", re.VERBOSE | re.DOTALL | re.MULTILINE)

NAME = r"[\w$\".]+"
STATEMENT = re.compile(r"""
    ^\s*(?:
        select\s.*?\sfrom\s+""" + NAME + r"""
      | insert\s+into\s+""" + NAME + r"""\s*(?:\(|values\b|select\b|default\b)
      | update\s+""" + NAME + r"""(?:\s+\w+)?\s+set\s+[\w."]+\s*=
      | delete\s+from\s+""" + NAME + r"""\s*(?:$|where\b|returning\b)
      | merge\s+into\s+""" + NAME + r"""
      | with\s+(?:recursive\s+)?\w+\s*(?:\([^)]*\)\s*)?as\s*\(
      | execute\s+procedure\s+\w+
    )
""", re.VERBOSE | re.IGNORECASE | re.DOTALL)
SELECT_SIGN = re.compile(r"\w_\w|\w\$|:\w|[*=(]|\border\s+by\b|\bgroup\s+by\b|\bjoin\b",
                         re.IGNORECASE)
SQL_WORDS = (r"(?:select|from|into|update|join|where|set|values|on|order\s+by|group\s+by|"
             r"returning|having|union|using)")
TABLE_PIECE = re.compile(r"(?i:\b" + SQL_WORDS + r")\s+[GLV]_[A-Z0-9_]+\b"
                         r"|\b[GLV]_[A-Z0-9_]+(?:\s+\w+)?\s+(?i:" + SQL_WORDS + r")\b")


def literals(text):
    """Yields (line, text) for each run of adjacent string literals."""
    run = None      # [line, text] of the run being read
    last_end = 0
    for match in PIECE.finditer(text):
        gap_is_space = not text[last_end:match.start()].strip()
        last_end = match.end()
        if match.group("comment") is not None:
            if not gap_is_space and run:
                yield tuple(run)
                run = None
            continue
        value = match.group("raw") if match.group("delim") is not None else match.group("text")
        if value is None:  # a character literal
            if run:
                yield tuple(run)
            run = None
            continue
        if match.group("delim") is None:
            value = re.sub(r"\\.", lambda m: " " if m.group()[1] in "ntr" else m.group()[1],
                           value)
        if run and gap_is_space:
            run[1] += value
        else:
            if run:
                yield tuple(run)
            run = [text.count("\n", 0, match.start()) + 1, value]
    if run:
        yield tuple(run)


def is_sql(text):
    statement = STATEMENT.match(text)
    if statement and (not re.match(r"\s*select\b", text, re.IGNORECASE)
                      or SELECT_SIGN.search(text)):
        return True
    return TABLE_PIECE.search(text) is not None


def find_errors(root):
    root = pathlib.Path(root)
    errors = []
    for folder in SCREEN_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            relative = path.relative_to(root).as_posix()
            for line, literal in literals(text):
                if is_sql(literal):
                    shown = " ".join(literal.split())
                    shown = shown if len(shown) <= 60 else shown[:57] + "..."
                    errors.append(f"{relative}:{line}: SQL text in a screen source, "
                                  f"which belongs to a record class of data/: \"{shown}\"")
    return errors


def check(root):
    errors = find_errors(root)
    for error in errors:
        print(error)
    return not errors


def self_test(project):
    """Checks a copy of the screens' sources, then the copy with texts that
    are no SQL and with each planted statement on its own."""
    host = "drill/runners/practicerunnerresults.cpp"
    no_sql = (
        'const QString a = tr("Select the notes from the list.");\n'
        'const QString b = tr("Delete this course?") + tr("Update the level with the new");\n'
        'const QString c = QStringLiteral("G_LESSON_STATS"); // select * from G_STATS\n'
        "/* delete from G_STATS where USER_NUM = 1 */ const char d = '\"';\n"
        'const QString e = tr("With the metronome") + tr("insert into the score");\n'
        'const QString f = tr("You may resume from where you left off.");\n'
    )
    planted = {
        "a select with a parameter":
            'QStringLiteral("select PRAC_CORRECT from G_STATS where USER_NUM = :USER_NUM")',
        "a select over two literals in lower case": '"SELECT count(*) "\n    "from g_stats"',
        "an insert": '"insert into G_STATS_QUESTION (QUESTION_NUM) values (:QUESTION_NUM)"',
        "an update": '"Update g_course_user set LAST_ENTRY_NUM = 1"',
        "a delete": 'QLatin1String("delete from G_LTI_RESULT")',
        "a merge": '"merge into G_STATS s using RDB$DATABASE on (1 = 1)"',
        "a procedure": '"execute procedure CLEARRES_PRAC(1)"',
        "a common table expression": '"with recent as (select 1 from rdb$database) select 1"',
        "a raw literal": 'R"(select * from G_STATS)"',
        "a piece with a table name":
            'QStringLiteral(" from G_COURSE_RESULT where ENTRY_NUM = ") + number',
    }
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        for folder in SCREEN_FOLDERS:
            if (project / folder).is_dir():
                shutil.copytree(project / folder, root / folder,
                                ignore=lambda _, names: [n for n in names if "." in n
                                                         and pathlib.Path(n).suffix
                                                         not in SOURCE_SUFFIXES])
        path = root / host
        original = path.read_text(encoding="utf-8")
        line = original.count("\n") + 2
        path.write_text(original + "\n" + no_sql, encoding="utf-8")
        if not check(root):
            print("self-test: the screens' sources and texts without SQL were refused")
            return False
        for what, statement in planted.items():
            path.write_text(original + f"\nconst QString planted = {statement};\n",
                            encoding="utf-8")
            print(f"self-test: expecting one error for {what}:")
            errors = find_errors(root)
            for error in errors:
                print(error)
            if len(errors) != 1 or not errors[0].startswith(f"{host}:{line}: "):
                print(f"self-test: {what} was not reported on its line")
                return False
    print("self-test: passed")
    return True


def main():
    project = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=project)
    parser.add_argument("--self-test", action="store_true")
    options = parser.parse_args()
    ok = self_test(project) if options.self_test else check(options.root)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
