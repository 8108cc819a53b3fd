#!/usr/bin/env python3
"""Checks every project include against the layer table in README.md.

Each row of the table ("| layer | folders | why |") names the folders of one
layer. A file belongs to the listed folder that is the longest prefix of its
path; it may include files of its own layer and of every layer below it.
A layer number may have parts ("11.2"): the sub-layers of one folder's
sub-folders, above the layer of their whole number and in order among
themselves.
An include of a folder the table does not list, or a source file outside
every listed folder, is an error too, so a new folder needs a row first.
Every folder directly under topics/ is a family of topics, and a family never
includes another family, whatever their layers.
The same holds for the ties an include does not show: inherits("TFoo") of a
class that only a header the file may not include declares, and a string
connection of a member that only such headers declare. A string connection
is read by its signature: SIGNAL(name(types)) names the classes whose
signals: section declares name with those types, SLOT(name(types)) those
whose slots section does, so a slot of the same name below does not hide a
signal above. A signature no section declares falls back to the name alone.
Names the project's headers do not declare pass, and so do names Qt's
headers declare as well (QAction's triggered(), say), since the text alone
does not tell whose member a string names.

Usage: check-layers.py [--root DIR]    check the tree (default: the project)
       check-layers.py --self-test     show that forbidden includes and ties fail
"""

import argparse
import functools
import pathlib
import re
import subprocess
import sys
import tempfile

TABLE_HEADING = "## Layers"
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.MULTILINE)
INHERITS = re.compile(r'\binherits\(\s*"(\w+)"\s*\)')
STRING_MEMBER = re.compile(r"\b(SIGNAL|SLOT)\(\s*(\w+)\s*\(([^()]*)\)")
# A class definition (not a forward declaration) and the name it defines.
CLASS_DEFINITION = re.compile(r"^[ \t]*class[ \t]+(?:[A-Z_]+_EXPORT[ \t]+)?(\w+)\b[^;\n]*$",
                              re.MULTILINE)
# A member function declaration: a return type, then the name and its "(".
MEMBER_DECLARATION = re.compile(r"^[ \t]*(?:(?:virtual|static|Q_INVOKABLE)[ \t]+)*"
                                r"[\w:<>]+[ \t*&]+(\w+)[ \t]*\(", re.MULTILINE)
# The access labels of a class; a signals or slots one opens a section of
# that kind, any other ends it.
SECTION_LABEL = re.compile(r"^[ \t]*(?:(signals|Q_SIGNALS)|(?:(?:public|protected|private)"
                           r"[ \t]+)?(slots|Q_SLOTS)|public|protected|private)[ \t]*:(?!:)",
                           re.MULTILINE)
# A declaration in a section: the name and its parameters (defaults may hold
# one level of parentheses).
SECTION_MEMBER = re.compile(r"\b(\w+)[ \t]*\(((?:[^()]|\([^()]*\))*)\)[^;{}()]*[;{]")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
BUILTIN_TYPE_WORDS = {"int", "char", "short", "long", "unsigned", "signed", "double",
                      "float", "bool"}
SOURCE_SUFFIXES = {".h", ".cpp"}
LAYER_NUMBER = re.compile(r"\d+(?:\.\d+)*")
# The folders whose sub-folders are families that never include each other.
FAMILY_ROOTS = {"topics"}


class Layer(tuple):
    """A layer number, compared part by part: 11 < 11.1 < 11.2 < 12."""

    def __new__(cls, text):
        return super().__new__(cls, (int(part) for part in text.split(".")))

    def __str__(self):
        return ".".join(str(part) for part in self)


def read_layers(readme):
    """Returns {folder: Layer} from the README's layer table."""
    text = readme.read_text(encoding="utf-8")
    start = text.find(TABLE_HEADING)
    if start < 0:
        sys.exit(f"{readme}: no '{TABLE_HEADING}' section")
    layers = {}
    for line in text[start:].splitlines()[1:]:
        if line.startswith("## "):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not LAYER_NUMBER.fullmatch(cells[0]):
            continue
        for folder in re.findall(r"`([^`]+)/`", cells[1]):
            layers[folder] = Layer(cells[0])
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


def may_use(relative, own, target, layers):
    """Whether the file relative (in the folder own) may include target."""
    other = folder_of(target, layers)
    if other is None or layers[other] > layers[own]:
        return False
    own_family = family_of(relative)
    return not own_family or family_of(target) in (None, own_family)


def signature(parameters):
    """The parameter types as Qt normalises them: no names, defaults, const & or spaces."""
    types = []
    for parameter in parameters.split(","):
        text = parameter.split("=")[0].strip()
        if not text or text == "void":
            continue
        words = re.findall(r"[\w:]+(?:<[^>]*>)?|[*&]", text)
        if (len(words) > 1 and re.fullmatch(r"\w+", words[-1])
                and words[-1] not in BUILTIN_TYPE_WORDS):
            words.pop()  # the parameter's name
        if words and words[-1] == "&" and words[0] == "const":
            words = words[1:-1]
        types.append("".join(word if word in "*&" else f" {word}" for word in words).strip())
    return tuple(types)


def section_members(text):
    """(kind, name, signature) of every member a signals or slots section declares."""
    text = COMMENT.sub("", text)
    labels = list(SECTION_LABEL.finditer(text))
    for label, following in zip(labels, labels[1:] + [None]):
        kind = "SIGNAL" if label.group(1) else "SLOT" if label.group(2) else None
        if not kind:
            continue
        section = text[label.end():following.start() if following else len(text)]
        section = section.split("};")[0]
        for match in SECTION_MEMBER.finditer(section):
            yield kind, match.group(1), signature(match.group(2))


@functools.lru_cache(maxsize=None)
def qt_names():
    """Every class and member name Qt's headers declare (empty without qmake)."""
    try:
        folder = subprocess.run(["qmake", "-query", "QT_INSTALL_HEADERS"], check=True,
                                capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return frozenset()
    names = set()
    for header in pathlib.Path(folder).glob("Qt*/q*.h"):
        text = header.read_text(encoding="utf-8", errors="replace")
        names.update(re.findall(r"\b(\w+)[ \t]*\(", text))
        names.update(match.group(1) for match in CLASS_DEFINITION.finditer(text))
    return frozenset(names)


class Declarations:
    """The project's headers, asked which of them declare a class or a member."""

    def __init__(self, sources):
        self.classes = {}
        self.members = {}
        self.sections = {}
        for header, text in sources.items():
            if header.endswith(".h"):
                for kind, name, types in section_members(text):
                    self.sections.setdefault((kind, name), {}).setdefault(types, set()).add(header)
                for match in CLASS_DEFINITION.finditer(text):
                    self.classes.setdefault(match.group(1), set()).add(header)
                for match in MEMBER_DECLARATION.finditer(text):
                    self.members.setdefault(match.group(1), set()).add(header)

    def of_class(self, name):
        return self.classes.get(name, set())

    def of_member(self, name):
        return self.members.get(name, set())

    def of_connection(self, kind, name, types):
        """The headers that declare the signal or slot a string connection names."""
        declared = self.sections.get((kind, name), {})
        if types in declared:
            return declared[types]
        if declared:
            return set().union(*declared.values())
        return self.of_member(name)


def hidden_tie_errors(relative, own, text, layers, declarations):
    """inherits() and string connections that reach only headers above."""
    errors = []
    ties = [(m, m.group(1), f'inherits("{m.group(1)}")', declarations.of_class(m.group(1)))
            for m in INHERITS.finditer(text)]
    ties += [(m, m.group(2), f"{m.group(1)}({m.group(2)}({m.group(3).strip()}))",
              declarations.of_connection(m.group(1), m.group(2), signature(m.group(3))))
             for m in STRING_MEMBER.finditer(text)]
    for match, name, tie, headers in sorted(ties, key=lambda tie: tie[0].start()):
        if (headers and not any(may_use(relative, own, header, layers) for header in headers)
                and name not in qt_names()):
            line = text.count("\n", 0, match.start()) + 1
            errors.append(f"{relative}:{line}: {own}/ (layer {layers[own]}) names {tie}, "
                          f"declared only in {', '.join(sorted(headers))}")
    return errors


def find_errors(root):
    """Every include and hidden tie against the table, and every file outside it."""
    root = pathlib.Path(root)
    layers = read_layers(root / "README.md")
    areas = {folder.split("/")[0] for folder in layers}
    sources = {}
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root).as_posix()
        if path.suffix in SOURCE_SUFFIXES and relative.split("/")[0] in areas:
            sources[relative] = path.read_text(encoding="utf-8", errors="replace")
    declarations = Declarations(sources)
    errors = []
    for relative, text in sources.items():
        own = folder_of(relative, layers)
        if own is None:
            errors.append(f"{relative}: its folder has no row in the layer table")
            continue
        own_family = family_of(relative)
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
        errors += hidden_tie_errors(relative, own, text, layers, declarations)
    return errors


def check(root):
    errors = find_errors(root)
    for error in errors:
        print(error)
    return not errors


def self_test():
    """Checks a small tree that keeps the table, then the tree with each
    forbidden include or hidden tie planted on its own."""
    readme = ("## Layers\n\n| layer | folders | why |\n|---|---|---|\n"
              "| 1 | `core/base/` | bottom |\n| 2 | `student/`, `topics/` | screens |\n"
              "| 3 | `student/pages/` | pages |\n| 3.1 | `notation/layout/` | geometry |\n"
              "| 3.2 | `notation/model/` | score |\n| 3.10 | `notation/io/` | files |\n")
    files = {
        "README.md": readme,
        "core/base/value.h": "#pragma once\nclass TValue\n{\npublic:\n    void valueRead();\n"
                             "signals:\n    void noteLabelled(const QString &text);\n"
                             "private slots:\n    // The one a higher widget's signal reaches.\n"
                             "    void noteArrived(TNoteName name, int octave,\n"
                             "                     bool on = bool(true));\n};\n",
        "student/form.h": '#include "core/base/value.h"\nclass TForm : public QWidget\n{\n'
                          "public slots:\n    void formShown();\n"
                          "Q_SIGNALS:\n    void noteArrived(TNoteName name, int octave, bool on);\n"
                          "    void noteLabelled(int index);\n};\n",
        "student/form.cpp": '#include "student/form.h"\nbool isForm(QObject *o) '
                            '{ return o->inherits("TForm") && o->inherits("QWidget"); }\n'
                            'void tie(QObject *o) { connect(o, SIGNAL(destroyed()), o, '
                            'SLOT(valueRead())); }\n',
        "topics/intervals/drill.h": '#include "student/form.h"\nclass TIntervalDrill\n{\n'
                                    "signals:\n    void intervalAsked(int code);\n};\n",
        "topics/intervals/drill.cpp": '#include "topics/intervals/drill.h"\n',
        "topics/chords/drill.h": '#include "core/base/value.h"\n',
        "student/pages/page.h": "class TPage : public TForm\n{\npublic slots:\n"
                                "    void pageOpened(int index);\n};\n",
        "student/pages/page.cpp": '#include "student/form.h"\n#include "topics/chords/drill.h"\n'
                                  'void open(QObject *o) { o->inherits("TPage"); '
                                  'connect(o, SIGNAL(pageOpened(int)), o, SLOT(formShown())); }\n',
        "notation/layout/rect.h": '#include "student/pages/page.h"\n',
        "notation/model/score.h": '#include "notation/layout/rect.h"\n',
        "notation/io/reader.cpp": '#include "notation/model/score.h"\n',
    }
    planted = {
        "an include of a higher layer": ("core/base/value.cpp", '#include "student/form.h"'),
        "an include of student/pages/ in student/": ("student/list.cpp",
                                                     '#include "student/pages/page.h"'),
        "an include of another family under topics/": ("topics/chords/drill.cpp",
                                                       '#include "topics/intervals/drill.h"'),
        "inherits() of a class of a higher layer": ("core/base/value.cpp",
                                                    'bool f(QObject *o) { return o->inherits("TForm"); }'),
        "inherits() of a class of another family": ("topics/chords/drill.cpp",
                                                    'bool f(QObject *o) '
                                                    '{ return o->inherits("TIntervalDrill"); }'),
        "a string slot of a higher layer": ("student/list.cpp",
                                            "void f(QObject *a, QObject *b) { QObject::connect("
                                            "a, SIGNAL(destroyed()), b, SLOT(pageOpened(int))); }"),
        "a string signal of a higher layer": ("core/base/value.cpp",
                                              "void f(QObject *a) { QObject::connect(a, "
                                              "SIGNAL(formShown()), a, SLOT(deleteLater())); }"),
        "a string signal of another family": ("topics/chords/drill.cpp",
                                              "void f(QObject *a) { QObject::connect(a, "
                                              "SIGNAL(intervalAsked(int)), a, SLOT(update())); }"),
        "a string signal of a higher layer that a lower slot shares the name of": (
            "core/base/value.cpp", "void f(QObject *a, TValue *v) { QObject::connect(a, "
            "SIGNAL(noteArrived(TNoteName,int,bool)), v, SLOT(noteArrived(TNoteName, int, bool))); }"),
        "a string signal whose signature only a higher layer declares": (
            "core/base/value.cpp", "void f(QObject *a) { QObject::connect(a, "
            "SIGNAL(noteLabelled(int)), a, SLOT(deleteLater())); }"),
        "an include of a higher sub-layer": ("notation/model/score.cpp",
                                             '#include "notation/io/reader.h"'),
        "an include of a sub-layer from the whole layer": ("student/pages/list.cpp",
                                                           '#include "notation/layout/rect.h"'),
    }
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        if not check(root):
            print("self-test: a tree that keeps the table was refused")
            return False
        for kind, (name, line) in planted.items():
            path = root / name
            path.write_text(f"\n{line}\n", encoding="utf-8")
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
