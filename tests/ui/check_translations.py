#!/usr/bin/env python3
"""Fails when a translatable text of the window has no finished translation.

Runs lupdate over the sources into a copy of the .ts (the kept file is not
touched), then names every message that lupdate left unfinished: a text that
is new in the sources, or one whose translation was never finished or is
empty; and every translation whose places (%1, %2 ...) are not those of its
source, which would drop a value or show a place unfilled.

Usage: check_translations.py LUPDATE TS_FILE SOURCE_ROOT DIR...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


PLACE = re.compile(r"%(\d+)")


def places(text):
    return sorted(set(PLACE.findall(text or "")))


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, ts_file, root, folders = argv[1], argv[2], argv[3], argv[4:]
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run(
            [lupdate, "-no-obsolete", "-locations", "none", "-I", root, *folders, "-ts", copy],
            cwd=root, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 1
        # lupdate warns about calls it cannot read; such a text would be lost.
        warnings = [line for line in run.stderr.splitlines() if "warning" in line.lower()
                    or "unknown namespace" in line.lower()]
        missing = []
        misplaced = []
        for context in ElementTree.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                text = translation.text if translation is not None else None
                unfinished = translation is None or translation.get("type") == "unfinished"
                source = message.findtext("source")
                if unfinished or not (text or "").strip():
                    missing.append(f"{name}: {source!r}")
                elif places(text) != places(source):
                    misplaced.append(f"{name}: {source!r} -> {text!r}")
    for line in warnings:
        print(line)
    for entry in missing:
        print(f"no Japanese translation: {entry}")
    for entry in misplaced:
        print(f"places differ from the source's: {entry}")
    if missing or misplaced or warnings:
        print(f"update {os.path.relpath(ts_file, root)} (cmake --build build --target "
              "update_translations, then translate the new messages)")
        return 1
    print("every text has its translation")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
