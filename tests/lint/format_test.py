#!/usr/bin/env python3
"""format_test.py SOURCE_DIR CLANG_FORMAT: the C++ sources as .clang-format
lays them out.

Every .h and .cpp must be as clang-format leaves it, except the files that
.clang-format-ignore lists (laid out by hand before the style file existed):
of those only the includes are checked, each block in clang-format's order.
A listed file that clang-format leaves as it is fails too, so that the list
only ever shrinks. The fix is `clang-format -i FILE`.
"""

import fnmatch
import os
import re
import subprocess
import sys

from clang_release import RELEASE, SKIPPED, release_of
from source_tree import source_files


INCLUDE_LINE = re.compile(r"^[ \t]*#[ \t]*include\b")


def ignored_patterns(top):
    path = os.path.join(top, ".clang-format-ignore")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as text:
        return [line.strip() for line in text if line.strip() and not line.startswith("#")]


def formatted(clang_format, top, path, lines=None):
    """Whether clang-format leaves the file (or the given line ranges) as it is."""
    command = [clang_format, "--dry-run", "--Werror", "--style=file"]
    command += [f"--lines={first}:{last}" for first, last in lines or []]
    result = subprocess.run(command + [path], cwd=top, capture_output=True, text=True)
    return result.returncode == 0


def include_ranges(top, path):
    with open(os.path.join(top, path), encoding="utf-8", errors="replace") as text:
        numbers = [n for n, line in enumerate(text, 1) if INCLUDE_LINE.match(line)]
    ranges = []
    for number in numbers:
        if ranges and ranges[-1][1] == number - 1:
            ranges[-1][1] = number
        else:
            ranges.append([number, number])
    return ranges


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    top, clang_format = argv[1], argv[2]
    if release_of(clang_format) != RELEASE:
        print(f"format: skipped, {clang_format} is not release {RELEASE}")
        return SKIPPED
    patterns = ignored_patterns(top)
    faults = []
    checked = listed = 0
    for path in source_files(top):
        is_listed = any(fnmatch.fnmatch(path, pattern) for pattern in patterns)
        whole = formatted(clang_format, top, path)
        if not is_listed:
            checked += 1
            if not whole:
                faults.append(f"{path}: not as clang-format lays it out "
                              f"(clang-format -i {path}, or see the diff it makes)")
            continue
        listed += 1
        if whole:
            faults.append(f"{path}: clang-format leaves it as it is now: "
                          "take it off .clang-format-ignore")
            continue
        ranges = include_ranges(top, path)
        if ranges and not formatted(clang_format, top, path, ranges):
            faults.append(f"{path}: its includes are not in clang-format's order")
    for fault in faults:
        print(fault)
    print(f"format: {checked} files as clang-format lays them out, {listed} laid out by hand "
          f"(includes checked); {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
