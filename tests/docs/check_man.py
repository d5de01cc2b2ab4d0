#!/usr/bin/env python3
"""Checks that a manual page names every command and option that its
program's --help prints, so that the two cannot drift apart.

A command of the usage text is a line indented by two spaces that starts
with a lower-case word; the lines indented further below it belong to it.
Each command needs a subsection (.SS) of the page whose heading starts with
its name, and every option of its entry must appear in that subsection. An
option outside any command entry must appear somewhere in the page.
"""
import argparse
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z-]*|-[a-z])(?![\w-])")
COMMAND = re.compile(r"^  ([a-z][a-z-]*)\b")


def usage_entries(text):
    """Maps each command (None for the rest) to the options of its entry."""
    entries = {None: set()}
    current = None
    for line in text.splitlines():
        match = COMMAND.match(line)
        if match:
            current = match.group(1)
            entries[current] = set()
        elif not line.startswith("   "):
            current = None
        entries[current].update(OPTION.findall(line))
    return entries


def plain_roff(page):
    """The page's text with the escapes that hide a plain '--name' undone."""
    page = page.replace("\\-", "-").replace("\\c", "").replace("\\&", "")
    return re.sub(r"\\f[BIRP]|\\f\[[A-Z]*\]", "", page)


def subsections(page):
    """Maps the first word of each .SS heading to the text up to the next
    heading."""
    sections = {}
    name = None
    for line in page.splitlines():
        if line.startswith((".SS", ".SH")):
            heading = line[3:].strip().strip('"').split()
            name = heading[0] if line.startswith(".SS") and heading else None
            if name is not None:
                sections[name] = line + "\n"
        elif name is not None:
            sections[name] += line + "\n"
    return sections


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--page", required=True)
    args = parser.parse_args()

    usage = subprocess.run([args.program, "--help"], check=True, capture_output=True,
                           text=True).stdout
    with open(args.page, encoding="utf-8") as f:
        page = plain_roff(f.read())
    sections = subsections(page)

    entries = usage_entries(usage)
    missing = [] if any(entries.values()) else ["no option at all (is it a usage text?)"]
    for command, options in entries.items():
        if command is None:
            missing += [f"option {o}" for o in sorted(options) if o not in page]
            continue
        section = sections.get(command)
        if section is None:
            missing.append(f"command {command} (no .SS {command} subsection)")
            continue
        missing += [f"option {o} of {command}" for o in sorted(options) if o not in section]

    for item in missing:
        print(f"{args.page}: lacks {item} that --help prints", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
