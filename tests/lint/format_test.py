#!/usr/bin/env python3
"""format_test.py SOURCE_DIR CLANG_FORMAT: the C++ sources as .clang-format
lays them out.

Every .h and .cpp must be as clang-format leaves it; a table whose hand
layout carries meaning stands between `// clang-format off` and
`// clang-format on`. The fix is `clang-format -i FILE`.
"""

import subprocess
import sys

from clang_release import RELEASE, SKIPPED, release_of
from source_tree import source_files


def formatted(clang_format, top, path):
    """Whether clang-format leaves the file as it is."""
    command = [clang_format, "--dry-run", "--Werror", "--style=file", path]
    return subprocess.run(command, cwd=top, capture_output=True, text=True).returncode == 0


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    top, clang_format = argv[1], argv[2]
    if release_of(clang_format) != RELEASE:
        print(f"format: skipped, {clang_format} is not release {RELEASE}")
        return SKIPPED
    paths = source_files(top)
    faults = [f"{path}: not as clang-format lays it out (clang-format -i {path}, or see the "
              "diff it makes)" for path in paths if not formatted(clang_format, top, path)]
    for fault in faults:
        print(fault)
    print(f"format: {len(paths)} files as clang-format lays them out; {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
