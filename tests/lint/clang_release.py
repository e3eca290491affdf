"""Which clang release the format and tidy checks run under.

What each release lays out and checks differs a little: the files are kept
as release 14 (Debian 12's) has them. Under another release the checks are
skipped, with ctest's skip status."""

import re
import subprocess

RELEASE = 14
SKIPPED = 77


def release_of(tool):
    result = subprocess.run([tool, "--version"], capture_output=True, text=True)
    match = re.search(r"version (\d+)\.", result.stdout)
    return int(match.group(1)) if match else None
