#!/usr/bin/env python3
"""links.py SOURCE: every relative link in README.md, CONTRIBUTING.md and
docs/*.md resolves: the file or folder it names exists, and the heading
its #anchor names is in that file (anchors as the forges make them from
headings: lower case, punctuation dropped, blanks as hyphens); and every
picture in docs/ (docs/browser/*.png) is shown by one of them. Links to
other sites are not followed; code blocks and code spans are no links."""

import glob
import os
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)|<img\s[^>]*src=\"([^\"]+)\"")
CODE_SPAN = re.compile(r"`[^`]*`")


def prose(text):
    """The lines outside fenced and indented code blocks, code spans blanked."""
    lines = []
    fenced = False
    previous_blank = True
    indented = False
    for line in text.split("\n"):
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        if line.startswith("    ") and (previous_blank or indented):
            indented = True
            continue
        indented = indented and not line.strip()
        previous_blank = not line.strip()
        lines.append(CODE_SPAN.sub("", line))
    return lines


def anchor(heading):
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    return {anchor(line.lstrip("#")) for line in prose(open(path, encoding="utf-8").read())
            if re.match(r"#{1,6} ", line)}


def main():
    top = os.path.abspath(sys.argv[1])
    documents = [os.path.join(top, name) for name in ("README.md", "CONTRIBUTING.md")]
    documents += sorted(glob.glob(os.path.join(top, "docs", "*.md")))
    broken = []
    checked = 0
    shown = set()
    for document in documents:
        if not os.path.exists(document):
            broken.append(f"{os.path.relpath(document, top)} is missing")
            continue
        for line in prose(open(document, encoding="utf-8").read()):
            for match in LINK.finditer(line):
                target = match.group(1) or match.group(2)
                if re.match(r"[a-z]+:", target):
                    continue
                checked += 1
                path, _, fragment = target.partition("#")
                where = os.path.normpath(os.path.join(os.path.dirname(document), path)) \
                    if path else document
                name = os.path.relpath(document, top)
                shown.add(where)
                if not os.path.exists(where):
                    broken.append(f"{name}: {target}: there is no {os.path.relpath(where, top)}")
                elif fragment and (not where.endswith(".md") or fragment not in anchors(where)):
                    broken.append(f"{name}: {target}: {os.path.relpath(where, top)} has no "
                                  f"heading #{fragment}")
    for picture in sorted(glob.glob(os.path.join(top, "docs", "**", "*.png"), recursive=True)):
        if picture not in shown:
            broken.append(f"no document shows {os.path.relpath(picture, top)}")
    for line in broken:
        print(f"links: {line}", file=sys.stderr)
    if broken:
        return 1
    print(f"{checked} links in {len(documents)} documents resolve")
    return 0


if __name__ == "__main__":
    sys.exit(main())
