#!/usr/bin/env python3
"""Merges one-language translation files into the text tables.

A translation file has the header `KEY,<language>` and a row for each key that it translates. Every
table of content/Local gets the game's fifteen language columns in their fixed order: korean and
english stay as they are, a translated key takes its text, and a key that no file translates keeps
what its table already had there, or else an empty cell (which validation refuses). Rows keep their
order; rows that others appended with only the first columns are widened like the rest.

    tools/translations/merge.py [--tables content/Local] FILE.csv...

Prints, for each language, the keys that are left without a text in it.
"""

import argparse
import csv
import io
import pathlib
import sys

LANGUAGES = ["korean", "english", "french", "german", "indonesian", "italian", "japanese",
             "portuguese", "russian", "spanish", "thai", "turkish", "vietnamese", "chSimple",
             "chTraditional"]
HEADER_KEY = "KEY"


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as file:
        return [row for row in csv.reader(file) if row]


def read_translation(path):
    rows = read_rows(path)
    if not rows or len(rows[0]) != 2 or rows[0][1] not in LANGUAGES[2:]:
        sys.exit(f"{path}:1: the header must be KEY,<language> with one of {LANGUAGES[2:]}")
    texts = {}
    for line, row in enumerate(rows[1:], start=2):
        if len(row) != 2:
            sys.exit(f"{path}:{line}: a row needs a key and one text")
        texts.setdefault(row[0], row[1])
    return rows[0][1], texts


def merge_table(path, translations):
    """Rewrites one table; gives back its (key, language) pairs that have no text."""
    rows = read_rows(path)
    old_languages = rows[0][1:]
    merged = [[HEADER_KEY] + LANGUAGES]
    empty = []
    for row in rows[1:]:
        key = row[0]
        old = dict(zip(old_languages, row[1:]))
        cells = [key]
        for language in LANGUAGES:
            text = translations.get(language, {}).get(key)
            cells.append(text if text is not None else old.get(language, ""))
            if not cells[-1]:
                empty.append((key, language))
        merged.append(cells)
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(merged)
    path.write_text(out.getvalue(), encoding="utf-8")
    return empty


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", default="content/Local", type=pathlib.Path)
    parser.add_argument("files", nargs="+", type=pathlib.Path)
    arguments = parser.parse_args()

    translations = dict(read_translation(path) for path in arguments.files)
    empty = []
    for table in sorted(arguments.tables.glob("*.csv")):
        empty += merge_table(table, translations)
    for language in LANGUAGES:
        lacking = [key for key, of in empty if of == language]
        if lacking:
            print(f"{language}: no text for {len(lacking)} keys: {' '.join(lacking)}")


if __name__ == "__main__":
    main()
