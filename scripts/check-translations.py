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
    recordings a twin names stay in the English folder).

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


def find_errors(root, refreshed):
    errors = []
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

        if language_lessons is not None:
            lesson_folder, lang = language_lessons
            for page in lesson_pages:
                twin = lessons / lesson_folder / page
                if not twin.is_file():
                    errors.append(f"{name} lessons: {page} has no twin in {lesson_folder}")
                elif not declares(twin, lang):
                    errors.append(f"{name} lessons: {lesson_folder}/{page} is not marked "
                                  f"lang=\"{lang}\"")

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
    return errors


def declares(page, lang):
    """Whether the page says it is written in lang (<html lang="..">)."""
    declared = re.compile(rf'<html lang="{re.escape(lang)}"')
    return declared.search(page.read_text(encoding="utf-8")) is not None


def check(root, refreshed):
    errors = find_errors(root, refreshed)
    for error in errors:
        print(error)
    return not errors


TS_HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1">\n'
FINISHED = ("<context><name>TPage</name>\n"
            "<message><source>Help</source><translation>Hilfe</translation></message>\n"
            "<message numerus=\"yes\"><source>%n bars</source><translation>"
            "<numerusform>%n Takt</numerusform><numerusform>%n Takte</numerusform>"
            "</translation></message>\n")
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
                lesson_twin.write_text(PAGE.format(lang=lesson_lang, title="Tonleitern"),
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
              "twin in English", "missing lesson twin", "lesson twin unmarked")
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work) / "project"
        refreshed = pathlib.Path(work) / "i18n"
        write_fixture(root, refreshed)
        if not check(root, refreshed):
            print("self-test: a complete fixture was refused")
            return False
        for plant in plants:
            write_fixture(root, refreshed, plant)
            print(f"self-test: expecting one error for the gap \"{plant}\":")
            errors = find_errors(root, refreshed)
            for error in errors:
                print(error)
            if len(errors) != 1:
                print(f"self-test: the gap \"{plant}\" was not reported once")
                return False
        write_fixture(root, refreshed)
        (refreshed / LANGUAGES[0][1]).unlink()
        if check(root, refreshed):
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
