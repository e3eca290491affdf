#!/usr/bin/env python3
"""Signals and a lost terminal under zukcfg, in tmux, for each terminal
type: the terminal is given back wherever it still exists, the settings
file is neither written nor left half-written, and nothing else is left in
its directory; a save writes the whole file and leaves no temporary file.

usage: safety_e2e.py ZUKCFG [TERM...]"""

import os
import signal

import matrix_record as record
import matrix_screens as screens
from matrix_session import HostileNameRun
from matrix_stream import given_back, take_apart
from matrix_suite import main
from pane_run import WRAPPER_FILES, wait_until

ENV = {"LC_ALL": "C.UTF-8"}
# What the wrapper and the output pipe make beside the settings file.
OWN_FILES = WRAPPER_FILES | {"name", os.fsdecode(record.NAME + b".CNF")}


def at_menu(run):
    run.wait_for(lambda rows: rows == screens.main_menu(True), "the main menu")


def edited_in_general(run):
    """The General screen with the font directory's first glyph typed over
    and the editor in insert mode (the block cursor): changes that live
    only in memory."""
    at_menu(run)
    run.send("1")
    run.wait_for(lambda rows: rows == screens.general(True), "General Configuration")
    run.send("x")
    run.wait_for(lambda rows: rows[6].startswith(" " * 10 + "x[2J"), "the x typed")
    run.send("IC")


def nothing_left(run, status):
    assert run.exit_status() == str(status), f"exit status {run.exit_status()}, not {status}"
    assert run.file_untouched(), "the settings file was written"
    others = set(os.listdir(run.cwd)) - OWN_FILES
    assert not others, f"left in the directory: {sorted(others)}"


def terminal_given_back(run, terminal):
    assert run.stty_unchanged(), "stty -g differs from before"
    assert run.format("alternate_on") == "0", "left on the alternate screen"
    problems = given_back(take_apart(run.raw_output(), True), terminal)
    assert not problems, "; ".join(problems)


def ended_by(signal_number, where):
    """A test: zukcfg at where (a function of the run) ended by the signal."""
    name = signal.Signals(signal_number).name

    def test(terminal, zukcfg, cwd):
        run = HostileNameRun(terminal.term, zukcfg, cwd, ENV)
        try:
            where(run)
            os.kill(run.pid, signal_number)
            nothing_left(run, 128 + signal_number)
            if signal_number == signal.SIGKILL:
                return "SIGKILL cannot be caught: the terminal is left to the shell"
            terminal_given_back(run, terminal)
            return None
        finally:
            run.close()

    test.__name__ = f"{name}_{where.__name__}"
    return test


def pane_killed(command, where):
    """A test: the terminal itself goes (tmux kill-pane or kill-server)
    while zukcfg is at where; it ends as by SIGHUP."""

    def test(terminal, zukcfg, cwd):
        run = HostileNameRun(terminal.term, zukcfg, cwd, ENV)
        try:
            where(run)
            run.pane.tmux(*command)
            wait_until(lambda: not os.path.exists(f"/proc/{run.pid}"), "zukcfg's end")
            nothing_left(run, 128 + signal.SIGHUP)
            return "the terminal is gone: there are no modes left to read back"
        finally:
            run.close()

    test.__name__ = f"{command[0].replace('-', '_')}_{where.__name__}"
    return test


def leaving_without_saving_writes_nothing(terminal, zukcfg, cwd):
    run = HostileNameRun(terminal.term, zukcfg, cwd, ENV)
    try:
        edited_in_general(run)
        run.send("Escape")
        at_menu(run)
        run.send("4")
        nothing_left(run, 0)
        terminal_given_back(run, terminal)
    finally:
        run.close()


def saving_writes_the_whole_file_and_no_temporary(terminal, zukcfg, cwd):
    run = HostileNameRun(terminal.term, zukcfg, cwd, ENV)
    try:
        os.chmod(run.file, 0o640)
        edited_in_general(run)
        run.send("Escape")
        at_menu(run)
        run.send("3")
        assert run.exit_status() == "0", f"exit status {run.exit_status()}"
        with open(run.file, "rb") as f:
            saved = f.read()
        expected = bytearray(record.record())
        expected[26] = ord("x")
        assert saved == bytes(expected), f"saved {len(saved)} bytes, not the edited record"
        assert os.stat(run.file).st_mode & 0o777 == 0o640, "the permission bits changed"
        others = set(os.listdir(run.cwd)) - OWN_FILES
        assert not others, f"left in the directory: {sorted(others)}"
        terminal_given_back(run, terminal)
    finally:
        run.close()


TESTS = [
    *(ended_by(number, at_menu) for number in
      (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGKILL)),
    ended_by(signal.SIGTERM, edited_in_general),
    ended_by(signal.SIGHUP, edited_in_general),
    pane_killed(["kill-pane", "-t", "main"], at_menu),
    pane_killed(["kill-pane", "-t", "main"], edited_in_general),
    pane_killed(["kill-server"], edited_in_general),
    leaving_without_saving_writes_nothing,
    saving_writes_the_whole_file_and_no_temporary,
]

if __name__ == "__main__":
    main(TESTS)
