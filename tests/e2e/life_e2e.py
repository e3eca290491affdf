#!/usr/bin/env python3
"""The life of the terminal under zukcfg, in tmux, for each terminal type
(and vt100 and ansi, which have no alternate screen either): a resize
below 80x25 and back, Ctrl-L after something else drew on the terminal,
Ctrl-Z and fg from an interactive shell, a stop by SIGSTOP and fg. Each
time the General Configuration screen must come back exactly as it was,
colours and highlight included, and the terminal must be as it was when
zukcfg leaves. Leaving hands the shell a clean screen, and kill %1 ends a
stopped zukcfg.

usage: life_e2e.py ZUKCFG [TERM...]"""

import os
import signal

import matrix_screens as screens
from matrix_capture import seen
from matrix_session import HostileNameRun
from matrix_stream import capability, given_back, take_apart
from matrix_suite import main
from matrix_terminals import TERMINAL_TYPES, TerminalType
from pane_run import BASH, wait_until

ENV = {"LC_ALL": "C.UTF-8"}
NOTICE = "zukcfg needs a terminal of at least 80x24; this one is 80x23."
LEAVING = "Ctrl-C leaves without saving."


def at_general(run):
    """The General Configuration screen's cells, once it shows."""
    run.wait_for(lambda rows: rows == screens.main_menu(True), "the main menu")
    run.send("1")
    run.wait_for(lambda rows: rows == screens.general(True), "General Configuration")
    return run.cells()


def same_screen(run, before, what):
    """Waits for the General screen and compares every cell with before,
    as the user sees it."""
    run.wait_for(lambda rows: rows == screens.general(True), what)
    after = run.cells()
    differ = [(column, row) for row in range(25) for column in range(80)
              if seen(before[row][column]) != seen(after[row][column])]
    assert not differ, f"{what}: {len(differ)} cells differ from before, first at {differ[0]}"


def leave(run):
    """Esc to the menu and 4: exit 0, the terminal's modes as before, the
    file untouched."""
    run.send("Escape")
    run.wait_for(lambda rows: rows == screens.main_menu(True), "the main menu")
    run.send("4")
    status = run.exit_status()
    assert status == "0", f"exit status {status}"
    assert run.stty_unchanged(), "stty -g differs after the run"
    assert run.file_untouched(), "the settings file changed"


def resize_to_80x23_shows_the_notice_and_back_the_screen(terminal, zukcfg, cwd):
    run = HostileNameRun(terminal.term, zukcfg, cwd, ENV)
    try:
        before = at_general(run)
        drawn = len(run.output_so_far())
        run.pane.tmux("resize-window", "-t", "main", "-x", "80", "-y", "23")
        # Rows 23 and 24 are outside the pane now (the attached client shows
        # filler).
        run.wait_for(lambda rows: rows[:2] == [NOTICE, LEAVING] and not any(rows[2:23]),
                     "the size notice")
        # A key at the notice is dropped (a 4 would land in the directory);
        # the Ctrl-L after it redraws the notice, so both have been read
        # once the notice is in the output twice.
        run.send("4")
        run.send("C-l")
        wait_until(lambda: run.output_so_far().count(NOTICE.encode()) >= 2,
                   "the notice drawn again by Ctrl-L")
        hide = capability(terminal.term, "civis")
        assert hide is None or hide.encode() in run.output_so_far()[drawn:], \
            "the cursor is not hidden at the notice"
        run.pane.tmux("resize-window", "-t", "main", "-x", "80", "-y", "25")
        same_screen(run, before, "the screen after the resize back")
        leave(run)
        problems = given_back(take_apart(run.raw_output(), True), terminal)
        assert not problems, "; ".join(problems)
    finally:
        run.close()


def ctrl_l_repaints_what_another_program_drew_over(terminal, zukcfg, cwd):
    run = HostileNameRun(terminal.term, zukcfg, cwd, ENV)
    try:
        before = at_general(run)
        with open(run.format("pane_tty"), "wb", buffering=0) as tty:
            tty.write(b"\x1b[H\x1b[2JDAMAGED")
        run.wait_for(lambda rows: rows[0] == "DAMAGED", "the damage")
        run.send("C-l")
        same_screen(run, before, "the screen after Ctrl-L")
        leave(run)
    finally:
        run.close()


def stopped_and_resumed(name, stop, resume_key, gives_back):
    """A test that stops zukcfg by stop(run) at an interactive shell and
    resumes it with fg, ended by resume_key; gives_back: whether zukcfg
    had the chance to give the terminal back before it stopped."""

    def test(terminal, zukcfg, cwd):
        run = HostileNameRun(terminal.term, zukcfg, cwd, ENV, from_shell=True)
        try:
            before = at_general(run)
            stop(run)
            run.wait_for(lambda rows: any("Stopped" in row for row in rows),
                         "the shell's report of the stop")
            if gives_back:
                checks_while_stopped(run, terminal)
            run.pane.send_text("fg")
            run.send(resume_key)
            same_screen(run, before, "the screen after fg")
            leave(run)
        finally:
            run.close()

    test.__name__ = name
    return test


def ctrl_z(run):
    run.send("C-z")


def sigstop(run):
    """The whole job, as the shell's kill -STOP %1 does."""
    os.killpg(os.getpgid(run.pid), signal.SIGSTOP)


def checks_while_stopped(run, terminal):
    """zukcfg gave the terminal back before it stopped: the shell's modes
    (dash puts back none of its own), the main screen, the cursor."""
    if terminal.alternate_screen:
        assert run.format("alternate_on") == "0", "stopped on the alternate screen"
    output = run.output_so_far()
    problems = given_back(take_apart(output[:output.rfind(b"[1]")], True), terminal)
    assert not problems, "before the stop: " + "; ".join(problems)
    run.type_command("stty -g > stty.stopped")
    wait_until(lambda: run.read("stty.stopped"), "stty at the shell")
    assert run.read("stty.stopped") == run.read("stty.before"), \
        "stty -g at the shell differs from before"


ctrl_z_then_fg = stopped_and_resumed("ctrl_z_then_fg_gives_back_and_redraws", ctrl_z,
                                     "Enter", gives_back=True)
# SIGSTOP cannot be caught: the terminal stays raw, so the shell's fg line
# ends with Ctrl-J, and the resume (SIGCONT) must draw everything anew.
sigstop_then_fg = stopped_and_resumed("sigstop_then_fg_redraws", sigstop, "C-j",
                                      gives_back=False)

def leaving_hands_the_shell_a_clean_screen(terminal, zukcfg, cwd):
    """Left from an interactive shell, the shell's next prompt comes on a
    clean screen: its own, where zukcfg drew on the alternate screen, and
    a cleared one with the prompt on the bottom row where there is none
    (the last screen drawn stayed, with the prompt in its middle)."""
    run = HostileNameRun(terminal.term, zukcfg, cwd, ENV, from_shell=True)
    try:
        run.wait_for(lambda rows: rows == screens.main_menu(True), "the main menu")
        run.send("4")
        assert run.exit_status() == "0", f"exit status {run.exit_status()}"
        if terminal.alternate_screen:
            expected, cursor = ["$ sh run.sh", "$"] + [""] * 23, ("2", "1")
        else:
            expected, cursor = [""] * 24 + ["$"], ("2", "24")
        run.wait_for(lambda rows: rows == expected, "the shell's prompt on a clean screen")
        assert (run.format("cursor_x"), run.format("cursor_y")) == cursor, \
            "the cursor is not after the prompt"
    finally:
        run.close()


def alive(pid):
    """Not ended: a process that is not yet a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):  # gone before or while read
        return False


def killed_while_stopped(name, stop):
    """A test: zukcfg stopped by stop(run) at bash, whose kill %1 sends the
    signal and then SIGCONT to a stopped job. The job ends at once (the
    emergency restore used to stop it again, for terminal output), and the
    shell has its terminal modes."""

    def test(terminal, zukcfg, cwd):
        run = HostileNameRun(terminal.term, zukcfg, cwd, ENV, from_shell=BASH)
        try:
            at_general(run)
            stop(run)
            run.wait_for(lambda rows: any("Stopped" in row for row in rows),
                         "the shell's report of the stop")
            run.type_command("kill %1")
            try:
                wait_until(lambda: not alive(run.pid), "zukcfg's end", timeout=5)
            except AssertionError:
                raise AssertionError("zukcfg is still there after kill %1; the pane holds:\n" +
                                     "\n".join(run.rows())) from None
            assert run.exit_status() == str(128 + signal.SIGTERM), \
                f"exit status {run.exit_status()}"
            # At the shell's prompt the line editor has modes of its own.
            run.type_command("stty -g > stty.killed")
            wait_until(lambda: run.read("stty.killed"), "stty at the shell")
            assert run.read("stty.killed") == run.read("stty.before"), \
                "stty -g at the shell differs from before"
        finally:
            run.close()

    test.__name__ = name
    return test


ctrl_z_then_kill = killed_while_stopped("ctrl_z_then_kill_ends_the_job", ctrl_z)
sigstop_then_kill = killed_while_stopped("sigstop_then_kill_ends_the_job", sigstop)

TESTS = [
    resize_to_80x23_shows_the_notice_and_back_the_screen,
    ctrl_l_repaints_what_another_program_drew_over,
    ctrl_z_then_fg,
    sigstop_then_fg,
    leaving_hands_the_shell_a_clean_screen,
    ctrl_z_then_kill,
    sigstop_then_kill,
]

# Without an alternate screen, beside the matrix's linux and vt220.
TYPES = TERMINAL_TYPES + [
    TerminalType("vt100", 0, False, False, notes=("no colours, no alternate screen",)),
    TerminalType("ansi", 8, False, False, notes=("no alternate screen",)),
]

if __name__ == "__main__":
    main(TESTS, TYPES)
