#!/usr/bin/env python3
"""tidy_test.py SOURCE_DIR BUILD_DIR CLANG_TIDY JOBS: every source file of
the program (the folders of cmake/floors.txt) and of tools/ that the build
compiles, through clang-tidy with the checks of .clang-tidy, all of them
errors. Prints each finding; fails if there is one.
"""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from clang_release import RELEASE, SKIPPED, release_of
from source_tree import read_floors


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    top, build, clang_tidy, jobs = (os.path.realpath(argv[1]), os.path.realpath(argv[2]),
                                    argv[3], int(argv[4]))
    if release_of(clang_tidy) != RELEASE:
        print(f"tidy: skipped, {clang_tidy} is not release {RELEASE}")
        return SKIPPED
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as text:
        entries = json.load(text)
    files = sorted({os.path.realpath(os.path.join(entry["directory"], entry["file"]))
                    for entry in entries})
    folders = list(read_floors(top)) + ["tools"]
    files = [path for path in files
             if path.startswith(top + os.sep) and not path.startswith(build + os.sep)
             and os.path.relpath(path, top).split(os.sep)[0] in folders]

    def tidy(path):
        # The build may be GCC's: its own warning options mean nothing to clang.
        result = subprocess.run([clang_tidy, "--quiet", "-p", build,
                                 "--extra-arg=-Wno-unknown-warning-option", path],
                                capture_output=True, text=True)
        return path, result.returncode, result.stdout

    failed = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, status, output in pool.map(tidy, files):
            if status != 0:
                failed.append(os.path.relpath(path, top))
                print(output, end="")
    print(f"tidy: {len(files)} files, {len(failed)} with findings"
          + (": " + ", ".join(failed) if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
