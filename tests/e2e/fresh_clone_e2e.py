#!/usr/bin/env python3
"""A newcomer's first minutes, on a fresh clone of the commit under test,
in an 80x24 terminal: the README's first commands as written. The first
`scripts/run` says what it builds and opens the main menu; `scripts/run
examples/demo mine` saves MINE.CNF and leaves the checkout clean as git
sees it; after the README's `export PATH=...` both programs answer by
name; and a missing file's hint names a command that runs there.

Only what is committed is cloned: a source that is no git checkout skips
the test (status 77).

usage: fresh_clone_e2e.py SOURCE_DIR"""

import os
import subprocess
import sys
import tempfile
import time

from tmux_pane import TmuxPane

BUILD_TIMEOUT = 400  # seconds: the first build, on a machine busy with other tests
MENU_TITLE = "ZUK 3.2 Configuration Utility Main Menu"


def wait(pane, predicate, what, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        rows = pane.rows()
        if predicate(rows):
            return rows
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} did not show; the pane holds:\n" + "\n".join(rows))
        time.sleep(0.05)


def at_prompt(pane, line, what, timeout=10):
    """Types line at the pane's shell and waits for its next prompt."""
    marker = f"DONE{time.monotonic_ns()}"
    pane.send_text(f"{line}; echo {marker}=$?")
    pane.send("Enter")
    rows = wait(pane, lambda rows: any(r.startswith(marker + "=") for r in rows), what, timeout)
    return rows, next(r for r in rows if r.startswith(marker + "="))[len(marker) + 1:]


def main():
    source = os.path.abspath(sys.argv[1])
    head = subprocess.run(["git", "-C", source, "rev-parse", "HEAD"], capture_output=True,
                          text=True)
    if head.returncode != 0:
        print(f"skipped: {source} is no git checkout")
        return 77
    commit = head.stdout.strip()
    with tempfile.TemporaryDirectory(prefix="zukcfg-clone-") as work:
        clone = os.path.join(work, "zukcfg")
        subprocess.run(["git", "clone", "-q", "--no-checkout", source, clone], check=True)
        subprocess.run(["git", "-C", clone, "checkout", "-q", commit], check=True)
        env = {"PS1": "$ ", "LC_ALL": "C.UTF-8", "HOME": work}
        with TmuxPane("xterm-256color", "sh -i", clone, env=env, name="clone", rows=24) as pane:
            wait(pane, lambda rows: rows[0].startswith("$"), "the shell's prompt")
            pane.send_text("scripts/run examples/demo mine; echo RUN=$?")
            pane.send("Enter")
            wait(pane, lambda rows: any(r.startswith("run: building zukcfg and zukcnf") for r in rows),
                 "what the first build is doing", timeout=60)
            wait(pane, lambda rows: MENU_TITLE in rows[1], "the main menu at 80x24",
                 timeout=BUILD_TIMEOUT)
            pane.send("3")
            rows = wait(pane, lambda rows: any(r.startswith("RUN=") for r in rows), "the end")
            assert "RUN=0" in rows, "scripts/run examples/demo mine did not end with status 0"
            assert any("export PATH=" in r for r in rows), "no word on how to call them by name"
            assert os.path.exists(os.path.join(clone, "MINE.CNF")), "MINE.CNF was not saved"
            status = subprocess.run(["git", "-C", clone, "status", "--porcelain"], check=True,
                                    capture_output=True, text=True).stdout
            assert status == "", f"the checkout is not clean after the run:\n{status}"

            _, code = at_prompt(pane, 'export PATH="$PWD/build-run/bin:$PATH"', "the PATH")
            for line, expected in (("zukcnf check MINE.CNF", "0"), ("zukcnf help show", "0"),
                                   ("zukcnf >/dev/null 2>&1", "2"), ("zukcfg --version", "0")):
                _, code = at_prompt(pane, line, line)
                assert code == expected, f"{line}: status {code}, not {expected}"

            # Without bin/ on the PATH the hint names the build's programs by
            # their paths (or, where others are installed, by name): the
            # zukcnf command it names runs.
            _, code = at_prompt(pane, "PATH=/usr/bin:/bin", "a PATH without them")
            _, code = at_prompt(pane, "scripts/run missing", "scripts/run missing", 60)
            assert code == "1", f"scripts/run missing: status {code}"
            text = pane.tmux("capture-pane", "-p", "-J", "-t", "main")
            hint = next((line for line in text.split("\n")
                         if "without names asks for a file and can create it; or " in line), None)
            assert hint is not None, "no hint after the missing file:\n" + text
            zukcnf = hint.split("; or ")[1].removesuffix(" new FILE")
            assert zukcnf in ("zukcnf", "build-run/bin/zukcnf"), f"the hint names {zukcnf!r}"
            _, code = at_prompt(pane, f"{zukcnf} new new.cnf", "the hint's zukcnf command")
            assert code == "0", f"the hint's {zukcnf} new: status {code}"
    print("ok   a fresh clone at 80x24: first run, save, PATH, the hint")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except AssertionError as error:
        print(f"FAIL {error}")
        sys.exit(1)
