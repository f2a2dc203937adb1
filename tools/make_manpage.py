#!/usr/bin/python3
"""Writes a program's manual page from its own help text, so the two cannot differ.

make_manpage.py --name NAME --summary TEXT --version TEXT --output FILE.1.gz -- PROGRAM ARG...
runs PROGRAM ARG... and turns what it prints into a gzip-compressed roff page:
a line "Aufruf: ..." becomes the synopsis, an unindented line ending in ":" a section,
a line indented by two blanks an entry (term, and after two or more blanks its text),
deeper indented lines the text of the entry before, other lines the description.
"""
import argparse
import gzip
import os
import re
import subprocess
import sys


def roff(text):
    text = text.replace("\\", "\\e")
    # A minus that starts an option or a word stays a minus, not a hyphen.
    text = re.sub(r"(^|(?<=[\s\[|(]))-+", lambda m: "\\-" * len(m.group(0)), text)
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def page(name, summary, version, help_text):
    sections = {"ÜBERSICHT": [], "BESCHREIBUNG": []}
    current = None
    for line in help_text.splitlines():
        if not line.strip():
            if current and sections[current] and sections[current][-1] != ".PP":
                sections[current].append(".PP")
            continue
        if line.startswith("Aufruf: "):
            current = "ÜBERSICHT"
            sections[current].append(roff(line[len("Aufruf: "):]))
        elif not line.startswith(" ") and line.endswith(":"):
            current = line[:-1].upper()
            sections.setdefault(current, [])
        elif line.startswith("  ") and not line.startswith("   "):
            term, _, text = line.strip().partition("  ")
            sections[current].extend([".TP", "\\fB%s\\fR" % roff(term.strip())])
            if text.strip():
                sections[current].append(roff(text.strip()))
        elif line.startswith("   "):
            sections[current].append(roff(line.strip()))
        else:
            if current in (None, "ÜBERSICHT"):
                current = "BESCHREIBUNG"
            sections[current].append(roff(line.strip()))
    out = [
        '.TH %s 1 "" "%s" "LYR Glasbestellprogramm"' % (name.upper(), roff(version)),
        ".SH NAME",
        "%s \\- %s" % (roff(name), roff(summary)),
    ]
    for title, lines in sections.items():
        while lines and lines[-1] == ".PP":
            lines.pop()
        if lines:
            out.append(".SH " + title)
            out.extend(lines)
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--summary", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    help_text = subprocess.run(args.command, check=True, capture_output=True, env=env).stdout.decode("utf-8")
    text = page(args.name, args.summary, args.version, help_text)
    temp = args.output + ".tmp"
    # No name and no time in the gzip header: the same help gives the same bytes.
    with open(temp, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as packed:
            packed.write(text.encode("utf-8"))
    os.replace(temp, args.output)


if __name__ == "__main__":
    sys.exit(main())
