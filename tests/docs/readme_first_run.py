#!/usr/bin/env python3
"""readme_first_run.py SOURCE: the README's First run, as a new user
follows it, on a fresh clone of SOURCE's commit, in an 80x24 terminal.

The commands are the lines of the indented blocks of the README's
"## First run" section, in order, typed into one shell in tmux at the top
of the clone (so an `export` holds for the lines after it). A line that
starts zukcfg (`scripts/run ...`) must bring up the main menu, and `3`
saves and leaves it, as the README tells; every line must end with status
0. The first `scripts/run` builds both programs in the clone, the one slow
step, and says so. Then the checkout is clean as git sees it (the saved
file ignored), and without the programs on the PATH a missing file's hint
names a zukcnf command that runs there.

Only what is committed is cloned: a SOURCE that is no git checkout skips
the test (status 77).
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from tmux_pane import TmuxPane

ROWS = 24
BUILD_TIMEOUT = 420  # seconds: the first build, on a machine busy with other tests
TIMEOUT = 30  # seconds any other line may take
MENU_TITLE = "ZUK 3.2 Configuration Utility Main Menu"
TOO_SMALL = "needs a terminal of at least"
SAVE = "3"  # the main menu's save and leave
FIRST_BUILD = "run: building zukcfg and zukcnf"
HINT = "without names asks for a file and can create it; or "


def first_run_lines(readme):
    """The command lines of the indented blocks of the First run section."""
    lines = open(readme, encoding="utf-8").read().split("\n")
    start = lines.index("## First run") + 1
    commands = []
    previous = ""
    in_block = False
    for line in lines[start:]:
        if line.startswith("## "):
            break
        in_block = line.startswith("    ") and (in_block or not previous.strip())
        if in_block and line.strip():
            commands.append(line[4:])
        previous = line
    return commands


def wait(pane, predicate, what, timeout):
    deadline = time.monotonic() + timeout
    while True:
        rows = pane.rows()
        if predicate(rows):
            return rows
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} did not show; the pane holds:\n" + "\n".join(rows))
        time.sleep(0.05)


def ended(rows):
    """The shell's prompt is back, on the last row written."""
    written = [r for r in rows if r]
    return len(written) > 1 and written[-1] == "$"


def status_of(pane, line, timeout):
    """The status of the line just run, asked at the shell's next prompt
    (typed while the line still runs, the answer would stand on the
    prompt's row)."""
    wait(pane, ended, f"the prompt after `{line}`", timeout)
    marker = f"STATUS{time.monotonic_ns()}"
    pane.send_text(f"echo {marker}=$?")
    pane.send("Enter")
    pattern = re.compile(rf"^{marker}=(\d+)$")
    rows = wait(pane, lambda rows: any(pattern.match(r) for r in rows),
                f"the end of `{line}`", timeout)
    return next(pattern.match(r).group(1) for r in rows if pattern.match(r))


def run(pane, line, first_build):
    pane.send_text(line)
    pane.send("Enter")
    if re.match(r"(\./)?scripts/run\b", line):
        # The menu, or what shows instead: the shell's prompt again (the
        # run ended) or the notice of a terminal too small.
        rows = wait(pane, lambda rows: any(MENU_TITLE in r for r in rows) or ended(rows) or
                    any(TOO_SMALL in r for r in rows),
                    f"the main menu of `{line}`", BUILD_TIMEOUT if first_build else TIMEOUT)
        if not any(MENU_TITLE in r for r in rows):
            raise AssertionError(f"`{line}` shows no main menu at 80x{ROWS}:\n" +
                                 "\n".join(rows).rstrip())
        pane.send(SAVE)
        wait(pane, lambda rows: MENU_TITLE not in "\n".join(rows), f"leaving `{line}` with {SAVE}",
             TIMEOUT)
    status = status_of(pane, line, TIMEOUT)
    if status != "0":
        raise AssertionError(f"`{line}` ended with status {status}:\n{history(pane).rstrip()}")


def history(pane):
    return pane.tmux("capture-pane", "-p", "-J", "-S", "-200", "-t", "main")


def check_after_the_lines(pane, clone):
    """What the first run leaves: word of the first build, a clean checkout,
    and a hint whose zukcnf command runs where the programs are not on the
    PATH."""
    if FIRST_BUILD not in history(pane):
        raise AssertionError("the first scripts/run did not say what it was building")
    status = subprocess.run(["git", "-C", clone, "status", "--porcelain"], check=True,
                            capture_output=True, text=True).stdout
    if status:
        raise AssertionError(f"the checkout is not clean after the first run:\n{status}")
    pane.send_text("PATH=/usr/bin:/bin scripts/run missing")
    pane.send("Enter")
    if status_of(pane, "scripts/run missing", TIMEOUT) != "1":
        raise AssertionError("scripts/run missing did not end with status 1")
    hint = next((row for row in history(pane).split("\n") if HINT in row), None)
    if hint is None:
        raise AssertionError("no hint after the missing file:\n" + history(pane))
    zukcnf = hint.split("; or ")[1].removesuffix(" new FILE")
    if zukcnf not in ("zukcnf", "build-run/bin/zukcnf"):
        raise AssertionError(f"the hint names {zukcnf!r}")
    run(pane, f"PATH=/usr/bin:/bin {zukcnf} new new.cnf", False)


def main():
    source = os.path.abspath(sys.argv[1])
    lines = first_run_lines(os.path.join(source, "README.md"))
    if not any(re.match(r"(\./)?scripts/run\b", line) for line in lines):
        print("FAIL the README's First run has no scripts/run line")
        return 1
    head = subprocess.run(["git", "-C", source, "rev-parse", "HEAD"], capture_output=True,
                          text=True)
    if head.returncode != 0:
        print(f"skipped: {source} is no git checkout")
        return 77
    with tempfile.TemporaryDirectory(prefix="zukcfg-first-run-") as work:
        clone = os.path.join(work, "zukcfg")
        subprocess.run(["git", "clone", "-q", "--no-checkout", source, clone], check=True)
        subprocess.run(["git", "-C", clone, "checkout", "-q", head.stdout.strip()], check=True)
        env = {"PS1": "$ ", "LC_ALL": "C.UTF-8", "HOME": work}
        with TmuxPane("xterm-256color", "sh -i", clone, env=env, name="first-run",
                      rows=ROWS) as pane:
            wait(pane, lambda rows: rows[0].startswith("$"), "the shell's prompt", TIMEOUT)
            built = False
            for line in lines:
                run(pane, line, not built)
                built = built or line.startswith(("scripts/run", "./scripts/run"))
                print(f"ok   {line}")
            check_after_the_lines(pane, clone)
            print("ok   the first build said so, the checkout is clean, the hint's zukcnf runs")
    print(f"ok   the README's First run, {len(lines)} lines, on a fresh clone at 80x{ROWS}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except AssertionError as error:
        print(f"FAIL {error}")
        sys.exit(1)
