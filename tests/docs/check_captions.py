#!/usr/bin/env python3
"""Checks that every caption a guide quotes in bold is one the window shows.

A bold span (**...**) of the guide is a caption, or a menu path whose parts
are separated by " > ". Each part must be a caption of the window in the
guide's language: for Japanese, a translation in the translation file or the
Japanese column of the string table; for English, their English sources. Keys
(F1, Ctrl+S, Alt+T, ...) and code spans are not captions. Prints every bold
part that the window does not show and exits 1 when there is one.
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

KEY = re.compile(
    r"^((Ctrl|Alt|Shift)\+)*(F\d{1,2}|Esc|Enter|Tab|Del|Delete|Space|Home|End|"
    r"PgUp|PgDn|Insert|Backspace|[A-Z0-9]|[↑↓←→])$"
)


def plain(caption):
    """A caption as the window shows it: no mnemonic marker, no trailing dots."""
    text = re.sub(r"\(&.\)", "", caption)
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&")
    text = text.strip()
    for tail in ("...", "…", ":", "："):
        if text.endswith(tail):
            text = text[: -len(tail)].rstrip()
    return text


# The buttons of the system's message boxes, as Qt's own translation shows
# them beside the program's.
STANDARD_BUTTONS = {
    "en": {"OK", "Cancel", "Yes", "No", "Save", "Discard", "Close"},
    "ja": {"OK", "キャンセル", "はい", "いいえ", "保存", "変更を破棄", "閉じる"},
}


def add_caption(captions, caption):
    """A caption, and the same without what follows it in parentheses
    ("Selected rows (%1)" is quoted as "Selected rows")."""
    text = plain(caption)
    captions.add(text)
    short = re.sub(r"\s*[(（][^()（）]*[)）]$", "", text)
    if short:
        captions.add(short)


def window_captions(ts_path, table_path, language):
    captions = set(STANDARD_BUTTONS[language])
    for message in ET.parse(ts_path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.findtext("translation") or ""
        add_caption(captions, translation if language == "ja" else source)
    with open(table_path, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3:
                add_caption(captions, fields[2] if language == "ja" else fields[1])
    captions.discard("")
    return captions


def quoted_parts(guide_path):
    with open(guide_path, encoding="utf-8") as guide:
        text = guide.read()
    # Fenced blocks hold commands and output, not captions; their lines stay
    # so that the line numbers reported are the file's.
    text = re.sub(r"```.*?```", lambda block: "\n" * block.group(0).count("\n"), text, flags=re.S)
    for match in re.finditer(r"\*\*(.+?)\*\*", text, flags=re.S):
        span = " ".join(match.group(1).split())
        line = text.count("\n", 0, match.start()) + 1
        for part in span.split(" > "):
            yield line, part.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--guide", required=True)
    parser.add_argument("--translations", required=True)
    parser.add_argument("--strings", required=True)
    parser.add_argument("--language", choices=("en", "ja"), required=True)
    args = parser.parse_args()

    captions = window_captions(args.translations, args.strings, args.language)
    missing = []
    for line, part in quoted_parts(args.guide):
        if part.startswith("`") or KEY.match(part):
            continue
        if plain(part) not in captions:
            missing.append(f"{args.guide}:{line}: **{part}** is not a caption of the window")
    for entry in missing:
        print(entry)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
