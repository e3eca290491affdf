"""zukcfg in a tmux pane under one terminal type, in a fresh directory of
its own, started by the wrapper of pane_run (`stty -g` before and after,
the exit status); settings records as bytes; and the loop that runs a
file's tests and reports each by name."""

import contextlib
import os
import shlex
import struct
import sys
import tempfile

from pane_run import WRAPPER_FILES, PaneRun
from screen_cells import PaneView, wait_for_cells
from zukcfg_e2e import HEADER, RECORD_SIZE


class ZukcfgRun:
    """`zukcfg ARGS...` in a directory holding FILES (name: bytes)."""

    def __init__(self, term, zukcfg, args=(), files=None, rows=25):
        self.term = term
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name
        for name, data in (files or {}).items():
            with open(self.path(name), "wb") as f:
                f.write(data)
        command = " ".join(map(shlex.quote, [zukcfg, *args]))
        self.run = PaneRun(term, command, self.cwd, env={"LC_ALL": "C.UTF-8"}, name="session",
                           record=False, viewed=False, rows=rows, held=True)
        self.pane = self.run.pane
        self._view = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self._view:
            self._view.close()
        self.run.close()
        self.dir.cleanup()

    @contextlib.contextmanager
    def closed_on_failure(self):
        """For the steps before a with block takes the run over: a failing
        one ends the run's tmux servers before the failure goes on."""
        try:
            yield self
        except BaseException:
            self.__exit__()
            raise

    @property
    def view(self):
        """The pane's cells with their colours (screen_cells.PaneView)."""
        if self._view is None:
            self._view = PaneView(self.pane, self.cwd)
        return self._view

    def path(self, name):
        return os.path.join(self.cwd, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def assert_files(self, *names):
        """The directory holds NAMES (and the wrapper's files) only."""
        there = sorted(set(os.listdir(self.cwd)) - WRAPPER_FILES)
        assert there == sorted(set(names)), f"the directory holds {there}"

    def send(self, *keys):
        self.pane.send(*keys)

    def send_text(self, text):
        self.pane.send_text(text)

    def bell_rung(self):
        """Whether the program has rung the terminal's bell since it started:
        tmux flags a window that rang while no client was looking at it, and
        the view's client passes the bell on to its own window."""
        panes = [self.pane] + ([self._view.viewer] if self._view else [])
        return any(pane.tmux("display", "-p", "-t", "main", "#{window_bell_flag}").strip()
                   == "1" for pane in panes)

    def wait_for(self, predicate, what):
        return self.pane.wait_for(predicate, f"{what} (under {self.term})")

    def wait_cells(self, check, what):
        """Waits until check(cells) finds nothing wrong (screen_cells)."""
        return wait_for_cells(self.view, check, f"{what} (under {self.term})")

    def wait_text(self, column, row, text, what=None):
        """Waits until TEXT stands at (COLUMN, ROW)."""
        return self.wait_for(lambda rows: rows[row][column:column + len(text)] == text,
                             what or f"{text!r} at ({column}, {row})")

    def exit_status(self):
        """The status the wrapper wrote once the program had ended."""
        return self.run.exit_status()

    def assert_terminal_restored(self):
        assert self.run.stty_unchanged(), "stty -g differs after the run"
        alternate, cursor = self.pane.tmux("display", "-p", "-t", "main",
                                           "#{alternate_on} #{cursor_flag}").split()
        assert alternate == "0", "left on the alternate screen"
        assert cursor == "1", "the cursor left hidden"

    def save_and_read(self):
        """Item 3 at the menu: the program ends as it should, and the record
        it saved to conf.cnf."""
        self.send("3")
        self.assert_saved_and_ended()
        return self.read("conf.cnf")

    def assert_saved_and_ended(self):
        """Status 0 and the terminal as it was, after item 3 or 4."""
        status = self.exit_status()
        assert status == "0", f"exit status {status}"
        self.assert_terminal_restored()


MENU_TITLE = (20, 2, "ZUK 3.2 Configuration Utility Main Menu")


def start_on_menu(term, zukcfg, record, rows=25):
    """`zukcfg conf` with RECORD as conf.cnf, once its menu shows, in a
    pane of ROWS rows."""
    run = ZukcfgRun(term, zukcfg, args=["conf"], files={"conf.cnf": record}, rows=rows)
    with run.closed_on_failure():
        run.wait_text(*MENU_TITLE, "the main menu")
    return run


def back_to_menu(run):
    run.send("Escape")
    run.wait_text(*MENU_TITLE, "the main menu again")


def blank_record():
    """A valid record: the header and zeros."""
    return bytearray(HEADER + bytes(RECORD_SIZE - len(HEADER)))


def word(record, offset):
    return struct.unpack_from("<h", record, offset)[0]


def set_word(record, offset, value):
    struct.pack_into("<h", record, offset, value)


def set_text(record, offset, text):
    record[offset:offset + len(text) + 1] = text.encode("ascii") + b"\0"


def assert_same_record(expected, saved):
    assert len(saved) == RECORD_SIZE, f"saved {len(saved)} bytes"
    wrong = [i for i in range(RECORD_SIZE) if expected[i] != saved[i]]
    if wrong:
        shown = ", ".join(f"{i}: {saved[i]} not {expected[i]}" for i in wrong[:12])
        raise AssertionError(f"{len(wrong)} bytes differ from what was expected ({shown})")


def run_tests(tests):
    """usage: SCRIPT TERM ZUKCFG; runs each test(term, zukcfg) and reports it."""
    term, zukcfg = sys.argv[1], os.path.abspath(sys.argv[2])
    failed = 0
    for test in tests:
        try:
            test(term, zukcfg)
            print(f"ok   {term:16} {test.__name__}")
        except AssertionError as error:
            failed += 1
            print(f"FAIL {term:16} {test.__name__}: {error}")
    print(f"{len(tests) - failed} passed, {failed} failed")
    return 1 if failed else 0
