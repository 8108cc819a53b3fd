#!/usr/bin/env python3
"""Reports what a finished language of the program still lacks.

A language counts as finished when its row is in LANGUAGES. For each, the
check reads

  - the translation source in resources/i18n: a message there of type
    obsolete or vanished is one the sources no longer have
    (scripts/update-translations.sh drops it);
  - the build's copy of that source, which the build refreshes from the
    program's sources and the seed's database texts: a message there that
    is unfinished, or finished with an empty translation, shows in
    English. A text of the sources that the repository's file lacks
    arrives in the copy unfinished, so a missing message is reported too;
  - the help: every page of resources/help/doc has its twin in the
    language's folder, written in the language (<html lang="..">);
  - the lessons: every page of resources/lessons/en-US has its twin in the
    language's lesson folder, written in the language (the examples and
    recordings a twin names stay in the English folder);
  - the database texts are messages of the copy too, under a context
    named after their column ("c_chord_user.chord_name_classical"), so the
    catalogue tables are covered with the rest; a passing check prints how
    many it counted;
  - the glossary, resources/i18n/glossary.md: a finished translation of a
    message whose source matches a row of its "Words" table must not use
    the row's forbidden word, and no help or lesson page of a language may
    use a form its "Form of address" table forbids;
  - the translation helpers: a function that hands its text argument to
    QCoreApplication::translate under a fixed context hides from lupdate
    the literals it is called with. Every helper of the sources is in
    TRANSLATION_HELPERS, and a literal passed to one straight (not through
    QT_TRANSLATE_NOOP) must have its finished message in the refreshed
    copy under the helper's context.

Usage: check-translations.py --refreshed DIR [--root DIR]
           DIR: the build's folder of refreshed copies (<build>/i18n)
       check-translations.py --self-test   show that each planted gap fails
"""

import argparse
import pathlib
import re
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The languages held to completeness: (name, translation source, help,
# lessons). The help and the lessons are each (folder, the lang attribute of
# its pages), or None while the language's pages are still being written: a
# language's messages join once they are all translated, its help and
# lessons once every page has its twin.
LANGUAGES = (
    ("German", "ks_de_DE.ts", ("de-DE", "de"), ("de-DE", "de")),
    ("French", "ks_fr_FR.ts", ("fr-FR", "fr"), ("fr-FR", "fr")),
)
ENGLISH_LESSONS = "en-US"

# The translation helpers of the sources: (file, function, context). A
# helper found in the sources but not here is reported, so the table keeps
# up with them.
TRANSLATION_HELPERS = (
    ("cloud/httpibasecodec.cpp", "translate", "THttpIBase"),
    ("cloud/httpibaseresult.cpp", "translateReader", "THttpIBase"),
    ("cloud/httpibasestatements.cpp", "statementRetryCaption", "THttpIBase::Driver"),
    ("cloud/topiclevelsanswer.cpp", "translateAnswer", "THttpIBase"),
    ("core/messageroutines.cpp", "translatedMessage", "IMessageRoutines"),
    ("data/content/deriveddataitem.cpp", "translatedCacheText", "QObject"),
    ("data/content/waveenvelope.cpp", "translatedEnvelopeText", "QObject"),
    ("drill/kit/genericdrillform.cpp", "genericFormText", "TGenericDrillForm"),
    ("drill/kit/genericdrillinfo.cpp", "genericDrillInfoText", "TGenericDrillInfo"),
    ("drill/kit/genericdrillinfochoices.cpp", "genericChoicesText", "TGenericDrillInfo"),
    ("drill/runners/activitytoolbar.cpp", "uiText", "TActivityToolbar"),
    ("exchange/xmlimport.cpp", "driverText", "TXmlImport"),
    ("reports/reportcsvexport.cpp", "csvTr", "TReportRun"),
    ("student/frminputnotenames.cpp", "noteNamesFormText", "frmInputNoteNames"),
    ("theory/duration.cpp", "translatedDuration", "TDuration"),
    ("theory/key.cpp", "translateKey", "TKey"),
    ("theory/notename.cpp", "translateNote", "TNoteDesc"),
    ("topics/intervals/vintsinleveleditor.cpp", "intSinEditText", "TVIntSinEditForm"),
)
# Folders of the repository that hold no program sources.
NOT_SOURCES = {"tests", "resources", "doc", "scripts", "cmake"}

STALE_TYPES = {"obsolete", "vanished"}
# How many messages of one kind are named before the rest are only counted.
SHOWN_MESSAGES = 20


def messages(path):
    """Yields (context, source, translation element) of a translation
    source."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            yield name, message.findtext("source", default=""), message.find("translation")


def translation_is_empty(translation):
    forms = translation.findall("numerusform")
    texts = [form.text for form in forms] if forms else [translation.text]
    return any(not text for text in texts)


def report(errors, label, found):
    for context, source in found[:SHOWN_MESSAGES]:
        errors.append(f"{label}: [{context}] {source!r}")
    if len(found) > SHOWN_MESSAGES:
        errors.append(f"{label}: ... and {len(found) - SHOWN_MESSAGES} more")


GLOSSARY = "resources/i18n/glossary.md"


def glossary_rows(path, width):
    """The cells of each row of the glossary's tables that has width cells,
    a language of its own and its last cell filled. A | inside a cell is
    written \\|."""
    if not path.is_file():
        return []
    rows = []
    for line in path.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip().replace("\\|", "|")
                 for cell in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
        if len(cells) == width and cells[0] in ("de", "fr") and cells[-1]:
            rows.append(cells)
    return rows


def glossary_rules(path):
    """The rows of the glossary's words table: (language, concept, source
    pattern, forbidden pattern)."""
    return [(cells[0], cells[1], re.compile(cells[2], re.I), re.compile(cells[4]))
            for cells in glossary_rows(path, 5)]


def address_rules(path):
    """The rows of the glossary's form-of-address table: (language, what
    is forbidden, forbidden pattern)."""
    return [(cells[0], cells[1], re.compile(cells[3])) for cells in glossary_rows(path, 4)]


def address_errors(rules, lang, folders):
    """Where a page of the language's help or lessons uses a forbidden form
    of address: the page, its line and the words."""
    found = []
    for folder in folders:
        for page in sorted(folder.rglob("*.html")):
            lines = re.sub(r"<[^>]*>", " ", page.read_text(encoding="utf-8")).splitlines()
            for number, line in enumerate(lines, 1):
                for rule_language, concept, forbidden in rules:
                    match = forbidden.search(line) if rule_language == lang else None
                    if match:
                        found.append((f"{page.relative_to(folder.parent.parent)}:{number}",
                                      f"{match.group(0).strip()} ({concept})"))
    return found


def glossary_errors(rules, ts_name, copy):
    language = ts_name[3:5]
    found = []
    for context, source, translation in messages(copy):
        if translation is None or translation.get("type") is not None or not translation.text:
            continue
        for rule_language, concept, source_pattern, forbidden in rules:
            if rule_language == language and source_pattern.search(source) \
                    and forbidden.search(translation.text):
                found.append((context, f"{source} -> {translation.text} ({concept})"))
    return found


LITERAL = r'"(?:[^"\\]|\\.)*"'
# A function taking one C string that it hands to translate: its name, its
# parameter and its body.
HELPER_DEFINITION = re.compile(
    r"\bQString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{(.*?)\n\}", re.S)


def source_files(root):
    for path in sorted(root.rglob("*.cpp")):
        parts = path.relative_to(root).parts
        if parts[0] in NOT_SOURCES or parts[0].startswith((".", "build")):
            continue
        yield path


def literal_text(literals):
    """The text of adjacent C string literals, their escapes read."""
    text = "".join(part[1:-1] for part in re.findall(LITERAL, literals))
    return re.sub(r'\\(["\\nt])', lambda escape: {"n": "\n", "t": "\t"}.get(
        escape.group(1), escape.group(1)), text)


def helper_errors(root, helpers, finished_by_language):
    """Helpers missing from the table, and literals passed through one that
    some language has no finished message for."""
    errors = []
    listed = {(path, name) for path, name, _ in helpers}
    for path in source_files(root):
        text = path.read_text(encoding="utf-8")
        relative = path.relative_to(root).as_posix()
        for name, parameter, body in HELPER_DEFINITION.findall(text):
            if re.search(rf"translate\(\s*[\w\"]+\s*,\s*{parameter}\b", body) \
                    and (relative, name) not in listed:
                errors.append(f"{relative}: translation helper {name} is not in "
                              "TRANSLATION_HELPERS")
    for relative, name, context in helpers:
        path = root / relative
        if not path.is_file():
            errors.append(f"{relative}: missing, but named in TRANSLATION_HELPERS")
            continue
        text = path.read_text(encoding="utf-8")
        call = re.compile(rf"(?<![\w:.>]){name}\(\s*((?:{LITERAL}\s*)+)[,)]")
        for literals in call.findall(text):
            source = literal_text(literals)
            lacking = [ts_name for ts_name, finished in finished_by_language
                       if (context, source) not in finished]
            if lacking:
                errors.append(f"{relative}: {source!r} passed through {name} has no message "
                              f"[{context}] in {', '.join(lacking)}")
    return errors


def find_errors(root, refreshed, helpers=TRANSLATION_HELPERS):
    errors = []
    finished_by_language = []
    help_pages = sorted(page.relative_to(root / "resources/help/doc")
                        for page in (root / "resources/help/doc").rglob("*.html"))
    lessons = root / "resources/lessons"
    lesson_pages = sorted(page.relative_to(lessons / ENGLISH_LESSONS)
                          for page in (lessons / ENGLISH_LESSONS).rglob("*.html"))
    for name, ts_name, language_help, language_lessons in LANGUAGES:
        source = root / "resources/i18n" / ts_name
        stale = [(context, text) for context, text, translation in messages(source)
                 if translation is not None and translation.get("type") in STALE_TYPES]
        report(errors, f"{ts_name}: no longer in the sources", stale)

        copy = refreshed / ts_name
        if not copy.is_file():
            errors.append(f"{copy}: missing; build the target korvel_translations")
        else:
            unfinished = []
            empty = []
            for context, text, translation in messages(copy):
                if translation is None or translation.get("type") == "unfinished":
                    unfinished.append((context, text))
                elif translation.get("type") not in STALE_TYPES \
                        and translation_is_empty(translation):
                    empty.append((context, text))
            report(errors, f"{ts_name}: unfinished or missing", unfinished)
            report(errors, f"{ts_name}: finished without a translation", empty)
            report(errors, f"{ts_name}: against the glossary",
                   glossary_errors(glossary_rules(root / GLOSSARY), ts_name, copy))
            finished_by_language.append((ts_name, {
                (context, text) for context, text, translation in messages(copy)
                if translation is not None and translation.get("type") is None}))

        if language_lessons is not None:
            lesson_folder, lang = language_lessons
            for page in lesson_pages:
                twin = lessons / lesson_folder / page
                if not twin.is_file():
                    errors.append(f"{name} lessons: {page} has no twin in {lesson_folder}")
                elif not declares(twin, lang):
                    errors.append(f"{name} lessons: {lesson_folder}/{page} is not marked "
                                  f"lang=\"{lang}\"")

        address_folders = [root / "resources" / kind / folder[0] for kind, folder
                           in (("lessons", language_lessons), ("help", language_help))
                           if folder is not None]
        if address_folders:
            lang = (language_lessons or language_help)[1]
            report(errors, f"{name} pages: against the form of address",
                   address_errors(address_rules(root / GLOSSARY), lang, address_folders))

        if language_help is None:
            continue
        help_folder, lang = language_help
        twins = root / "resources/help" / help_folder / "doc"
        for page in help_pages:
            twin = twins / page
            if not twin.is_file():
                errors.append(f"{name} help: {page} has no twin in {help_folder}")
            elif not declares(twin, lang):
                errors.append(f"{name} help: {help_folder}/doc/{page} is not marked lang=\"{lang}\"")
    errors += helper_errors(root, helpers, finished_by_language)
    return errors


def declares(page, lang):
    """Whether the page says it is written in lang (<html lang="..">)."""
    declared = re.compile(rf'<html lang="{re.escape(lang)}"')
    return declared.search(page.read_text(encoding="utf-8")) is not None


def summary(refreshed):
    """What each language's check covered: its messages, and those of them
    that are database texts (a context "table.column"), by table."""
    lines = []
    for _, ts_name, _, _ in LANGUAGES:
        copy = refreshed / ts_name
        if not copy.is_file():
            continue
        found = [context for context, _, translation in messages(copy)
                 if translation is not None and translation.get("type") not in STALE_TYPES]
        tables = {}
        for context in found:
            if "." in context and "::" not in context:
                table = context.split(".")[0]
                tables[table] = tables.get(table, 0) + 1
        catalogue = sum(count for table, count in tables.items() if table.startswith("c_"))
        lines.append(f"{ts_name}: {len(found)} messages, {sum(tables.values())} of them "
                     f"database texts of {len(tables)} tables ({catalogue} from the "
                     f"catalogue tables, {tables.get('c_chord_user', 0)} chord names)")
    return lines


def check(root, refreshed, helpers=TRANSLATION_HELPERS):
    errors = find_errors(root, refreshed, helpers)
    for error in errors:
        print(error)
    if not errors:
        for line in summary(refreshed):
            print(line)
    return not errors


TS_HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1">\n'
FINISHED = ("<context><name>TPage</name>\n"
            "<message><source>Help</source><translation>Hilfe</translation></message>\n"
            "<message numerus=\"yes\"><source>%n bars</source><translation>"
            "<numerusform>%n Takt</numerusform><numerusform>%n Takte</numerusform>"
            "</translation></message>\n")
# A helper of the fixture, and a second one the fixture's table leaves out.
FIXTURE_HELPERS = (("theory/page.cpp", "pageText", "TPage"),)
HELPER_SOURCE = ('#include <QCoreApplication>\n\nnamespace {\n\n'
                 'QString pageText(const char *text)\n{\n'
                 '    return QCoreApplication::translate("TPage", text);\n}\n\n}\n\n'
                 'QString helpCaption()\n{\n    return pageText("Help");\n}\n')
PAGE = '<!DOCTYPE html>\n<html lang="{lang}">\n<body><h1>{title}</h1></body>\n</html>\n'


def write_fixture(root, refreshed, plant=None):
    """A project of one finished message a language, one help page and one
    lesson page with their twins, with the gap of plant (or none) planted."""
    (root / "resources/i18n").mkdir(parents=True, exist_ok=True)
    refreshed.mkdir(exist_ok=True)
    english = root / "resources/help/doc/topics"
    english.mkdir(parents=True, exist_ok=True)
    (english / "drill.html").write_text(PAGE.format(lang="en", title="Drill"), encoding="utf-8")
    english_lessons = root / "resources/lessons" / ENGLISH_LESSONS
    (english_lessons / "reference").mkdir(parents=True, exist_ok=True)
    (english_lessons / "reference/scales.html").write_text(
        PAGE.format(lang="en", title="Scales"), encoding="utf-8")
    # An example is shared with the English page, so it has no twin.
    (english_lessons / "reference/scale.xml").write_text("<notation/>\n", encoding="utf-8")
    helper_source = HELPER_SOURCE
    if plant == "literal through a helper":
        helper_source += 'QString replayCaption()\n{\n    return pageText("Rep" "lay");\n}\n'
    if plant == "helper not in the table":
        helper_source += ('QString otherText(const char *text)\n{\n'
                          '    return QCoreApplication::translate("TPage", text);\n}\n')
    (root / "theory").mkdir(exist_ok=True)
    (root / "theory/page.cpp").write_text(helper_source, encoding="utf-8")
    # A glossary row the fixture's German keeps, or (planted) one it breaks.
    forbidden = "Hilfe" if plant == "word against the glossary" else "Helfer"
    (root / GLOSSARY).parent.mkdir(parents=True, exist_ok=True)
    (root / GLOSSARY).write_text(
        "| language | concept | source | use | not |\n|---|---|---|---|---|\n"
        f"| de | help | ^help$ | Hilfe | {forbidden} |\n\n"
        "| language | in help and lessons | use | not |\n|---|---|---|---|\n"
        "| de | the user | Sie | \\bdu\\b |\n", encoding="utf-8")
    for index, (_, ts_name, language_help, language_lessons) in enumerate(LANGUAGES):
        own = plant and index == 0
        committed = FINISHED
        copied = FINISHED
        if own and plant == "unfinished":
            copied += ('<message><source>Replay</source>'
                       '<translation type="unfinished">Wiederholen</translation></message>\n')
        if own and plant == "missing":
            copied += ('<message><source>Submit</source>'
                       '<translation type="unfinished"></translation></message>\n')
        if own and plant == "obsolete":
            committed += ('<message><source>Old</source>'
                          '<translation type="obsolete">Alt</translation></message>\n')
        if own and plant == "empty plural form":
            copied += ('<message numerus="yes"><source>%n notes</source><translation>'
                       '<numerusform>%n Ton</numerusform><numerusform></numerusform>'
                       '</translation></message>\n')
        (root / "resources/i18n" / ts_name).write_text(
            TS_HEAD + committed + "</context>\n</TS>\n", encoding="utf-8")
        (refreshed / ts_name).write_text(TS_HEAD + copied + "</context>\n</TS>\n",
                                         encoding="utf-8")
        if language_lessons is not None:
            lesson_folder, lesson_lang = language_lessons
            lesson_twin = root / "resources/lessons" / lesson_folder / "reference/scales.html"
            lesson_twin.parent.mkdir(parents=True, exist_ok=True)
            lesson_twin.unlink(missing_ok=True)
            if own and plant == "lesson twin unmarked":
                lesson_twin.write_text(PAGE.replace(' lang="{lang}"', "").format(
                    title="Tonleitern"), encoding="utf-8")
            elif not (own and plant == "missing lesson twin"):
                title = "Tonleitern, die du singst" if own and plant == "lesson in du" \
                    else "Tonleitern"
                lesson_twin.write_text(PAGE.format(lang=lesson_lang, title=title),
                                       encoding="utf-8")
        if language_help is None:
            continue
        help_folder, lang = language_help
        twins = root / "resources/help" / help_folder / "doc/topics"
        twins.mkdir(parents=True, exist_ok=True)
        twin = twins / "drill.html"
        twin.unlink(missing_ok=True)
        if own and plant == "missing twin":
            continue
        twin_lang = "en" if own and plant == "twin in English" else lang
        twin.write_text(PAGE.format(lang=twin_lang, title="Übung"), encoding="utf-8")


def self_test():
    """Checks a complete fixture, then each gap planted on its own."""
    plants = ("unfinished", "missing", "obsolete", "empty plural form", "missing twin",
              "twin in English", "missing lesson twin", "lesson twin unmarked",
              "literal through a helper", "helper not in the table",
              "word against the glossary", "lesson in du")
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work) / "project"
        refreshed = pathlib.Path(work) / "i18n"
        write_fixture(root, refreshed)
        if not check(root, refreshed, FIXTURE_HELPERS):
            print("self-test: a complete fixture was refused")
            return False
        for plant in plants:
            write_fixture(root, refreshed, plant)
            print(f"self-test: expecting one error for the gap \"{plant}\":")
            errors = find_errors(root, refreshed, FIXTURE_HELPERS)
            for error in errors:
                print(error)
            if len(errors) != 1:
                print(f"self-test: the gap \"{plant}\" was not reported once")
                return False
        write_fixture(root, refreshed)
        (refreshed / LANGUAGES[0][1]).unlink()
        if check(root, refreshed, FIXTURE_HELPERS):
            print("self-test: a missing refreshed copy was not reported")
            return False
    print("self-test: passed")
    return True


def main():
    project = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=pathlib.Path, default=project)
    parser.add_argument("--refreshed", type=pathlib.Path)
    parser.add_argument("--self-test", action="store_true")
    options = parser.parse_args()
    if options.self_test:
        return 0 if self_test() else 1
    if options.refreshed is None:
        parser.error("--refreshed is needed")
    return 0 if check(options.root, options.refreshed) else 1


if __name__ == "__main__":
    sys.exit(main())
