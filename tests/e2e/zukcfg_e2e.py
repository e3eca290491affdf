#!/usr/bin/env python3
"""zukcfg itself in a tmux pane under one terminal type: the main menu as
drawn, its selection echo, no CPU while it waits, leaving with and without
saving, and the terminal given back on every way out (stty unchanged).

usage: zukcfg_e2e.py TERM ZUKCFG"""

import os
import shlex
import signal
import sys
import tempfile
import time

from matrix_screens import menu_of
from pane_run import PaneRun

RECORD_SIZE = 4364
HEADER = b"ZUK 3.00 Configuration \r\n\0"


class Run:
    """zukcfg a, in a fresh directory holding a valid A.CNF."""

    def __init__(self, term, zukcfg):
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name
        self.record = os.path.join(self.cwd, "A.CNF")
        with open(self.record, "wb") as f:
            f.write(HEADER + bytes(RECORD_SIZE - len(HEADER)))
        self.before = os.stat(self.record)
        self.run = PaneRun(term, shlex.quote(zukcfg) + " a", self.cwd,
                           env={"LC_ALL": "C.UTF-8"}, name="zukcfg", record=False, viewed=False)
        self.pane = self.run.pane
        self.pid = self.run.pid

    def wait_for_menu(self):
        self.pane.wait_for(lambda rows: rows == menu_of("A.CNF"), "the main menu")

    def exit_status(self):
        return self.run.exit_status()

    def stty_unchanged(self):
        return self.run.stty_unchanged()

    def alternate_screen(self):
        return self.pane.tmux("display", "-p", "-t", "main", "#{alternate_on}").strip()

    def close(self):
        self.run.close()
        self.dir.cleanup()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def menu_echoes_and_saves(run):
    selection = lambda rows: rows[14][42:43] or " "
    assert run.alternate_screen() == "1", "not on the alternate screen"
    for key, shown in (("a", "A"), ("7", "7"), ("Enter", " ")):
        run.pane.send(key)
        run.pane.wait_for(lambda rows: selection(rows) == shown,
                          f"{shown!r} in the selection after {key}")
    before = cpu_ticks(run.pid)
    time.sleep(1.0)
    used = cpu_ticks(run.pid) - before
    assert used <= 1, f"{used} clock ticks of CPU in one second of waiting"
    run.pane.send("3")
    assert run.exit_status() == "0", f"exit status {run.exit_status()}"
    assert run.stty_unchanged(), "stty -g differs after the run"
    after = os.stat(run.record)
    assert after.st_size == RECORD_SIZE, f"saved {after.st_size} bytes"
    assert after.st_ino != run.before.st_ino, "the file was not written anew"
    with open(run.record, "rb") as f:
        assert f.read().startswith(HEADER), "the saved header is wrong"
    assert run.alternate_screen() == "0", "left on the alternate screen"


def leaving_without_saving_keeps_the_file(run):
    run.pane.send("4")
    assert run.exit_status() == "0", f"exit status {run.exit_status()}"
    assert run.stty_unchanged(), "stty -g differs after the run"
    after = os.stat(run.record)
    assert (after.st_ino, after.st_mtime_ns, after.st_size) == (
        run.before.st_ino, run.before.st_mtime_ns, run.before.st_size), "file touched"


def ended_by(signal_number):
    def test(run):
        os.kill(run.pid, signal_number)
        status = run.exit_status()
        assert status == str(128 + signal_number), f"exit status {status}"
        assert run.stty_unchanged(), "stty -g differs after the signal"
        assert run.alternate_screen() == "0", "left on the alternate screen"
    test.__name__ = f"{signal.Signals(signal_number).name}_gives_the_terminal_back"
    return test


TESTS = [menu_echoes_and_saves, leaving_without_saving_keeps_the_file,
         ended_by(signal.SIGTERM), ended_by(signal.SIGHUP)]


def main():
    term, zukcfg = sys.argv[1], os.path.abspath(sys.argv[2])
    failed = 0
    for test in TESTS:
        run = Run(term, zukcfg)
        try:
            run.wait_for_menu()
            test(run)
            print(f"ok   {term:16} {test.__name__}")
        except AssertionError as error:
            failed += 1
            print(f"FAIL {term:16} {test.__name__}: {error}")
        finally:
            run.close()
    print(f"{len(TESTS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
