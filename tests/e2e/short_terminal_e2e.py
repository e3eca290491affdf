#!/usr/bin/env python3
"""zukcfg on a terminal of 80x24, one row short of its screen, under one
terminal type: the same keys go to a run in an 80x25 pane and one in an
80x24 pane, and at every step the short pane shows the tall one's cells,
colours and cursor without the screen's spare row (row 0 at the file
prompts, row 1 elsewhere), which the tall pane shows blank. The steps go
through the prompts and their question, the menu and its echo, General
Configuration with a directory typed through resizes between 24 and 25
rows, Colour Selection with a background previewed, the font table with
its message line and copy mode, and the menu's notice on row 24; both runs
then save the same record. Smaller than 80x24 the notice asks for 80x24,
drops every key and leaves by the Ctrl-C it names, without saving.

usage: short_terminal_e2e.py TERM ZUKCFG"""

import os
import sys
import time

from screen_cells import as_shown, parse
from tmux_pane import TIMEOUT
from zukcfg_session import MENU_TITLE, ZukcfgRun, blank_record, run_tests, set_text

INPUT_PROMPT = "     Input File:  [--------].cnf"
NOTICE = ["zukcfg needs a terminal of at least 80x24; this one is 80x20.",
          "Ctrl-C leaves without saving."]
CHANGED = "File Changed on Disk! Press 3 Again to Overwrite"


def screen_of(run, rows):
    """(cells as shown, (cursor column, row, shown)) of the pane."""
    cells = as_shown(parse(run.pane.tmux("capture-pane", "-p", "-e", "-N", "-t", "main"), rows))
    x, y, flag = run.pane.tmux("display", "-p", "-t", "main",
                               "#{cursor_x} #{cursor_y} #{cursor_flag}").split()
    return cells, (int(x), int(y), flag)


def differences(tall, short, spare):
    """What differs between the tall pane less its spare row and the short
    pane; the spare row must show nothing."""
    (tall_cells, (x, y, flag)), (short_cells, short_cursor) = tall, short
    if spare is None:
        expected_cells, expected_cursor = tall_cells, (x, y, flag)
    else:
        expected_cells = tall_cells[:spare] + tall_cells[spare + 1:]
        expected_cursor = (x, y - 1 if y > spare else y, flag)
        row = tall_cells[spare]
        if any(cell != row[0] or cell[0] != " " for cell in row):
            return [f"the spare row {spare} shows {''.join(c[0] for c in row).strip()!r}"]
        if flag == "1" and y == spare:
            return [f"the cursor stands on the spare row {spare}"]
    found = [f"row {r}: {''.join(c[0] for c in short_cells[r]).rstrip()!r} where "
             f"{''.join(c[0] for c in expected_cells[r]).rstrip()!r} (or its looks) was expected"
             for r in range(len(expected_cells)) if expected_cells[r] != short_cells[r]]
    if short_cursor != expected_cursor:
        found.append(f"the cursor is {short_cursor}, not {expected_cursor}")
    return found


class Twins:
    """The same zukcfg run in a pane of 25 rows and one of 24, each in a
    directory of its own holding conf.cnf."""

    def __init__(self, term, zukcfg, args, record):
        self.tall = ZukcfgRun(term, zukcfg, args, {"conf.cnf": record}, rows=25)
        self.short = ZukcfgRun(term, zukcfg, args, {"conf.cnf": record}, rows=24)
        self.short_rows = 24

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.tall.__exit__()
        self.short.__exit__()

    def send(self, *keys):
        for run in (self.tall, self.short):
            run.send(*keys)

    def send_text(self, text):
        for run in (self.tall, self.short):
            run.send_text(text)

    def resize_short(self, rows):
        self.short.pane.tmux("resize-window", "-t", "main", "-x", "80", "-y", str(rows))
        self.short.pane.height = rows
        self.short_rows = rows

    def step(self, what, spare, shown):
        """Waits until the tall pane's rows satisfy shown and the short pane
        shows the same without the spare row (none at 25 rows)."""
        self.tall.wait_for(shown, what)
        spare = spare if self.short_rows == 24 else None
        deadline = time.monotonic() + TIMEOUT
        while True:
            found = differences(screen_of(self.tall, 25), screen_of(self.short, self.short_rows),
                                spare)
            if not found:
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}, {self.short_rows} rows: " + "; ".join(found[:3]))
            time.sleep(0.02)


def every_screen_shows_on_24_rows_as_on_25(term, zukcfg):
    record = blank_record()
    set_text(record, 26, "C:\\FONTS")
    with Twins(term, zukcfg, [], record) as twins:
        twins.step("the input prompt", 0, lambda rows: rows[9] == INPUT_PROMPT)
        twins.send_text("missing")
        twins.send("Enter")
        twins.step("the create question", 0, lambda rows: "Create it" in rows[9])
        twins.send_text("n")
        twins.step("N typed at the question", 0, lambda rows: rows[9].endswith("[n]"))
        twins.send("Enter")
        twins.step("the input prompt again", 0, lambda rows: rows[9] == INPUT_PROMPT)
        twins.send_text("conf")
        twins.send("Enter")
        twins.step("the output prompt", 0, lambda rows: "Output File:" in rows[11])
        twins.send("Enter")
        twins.step("the main menu", 1, lambda rows: MENU_TITLE[2] in rows[2])
        twins.send_text("x")
        twins.step("the menu's echo", 1, lambda rows: "[X]" in rows[14])

        twins.send_text("1")
        twins.step("General Configuration", 1, lambda rows: "General" in rows[0])
        twins.send("End")
        twins.send_text("\\AB")
        twins.step("the directory being typed", 1, lambda rows: "FONTS\\AB" in rows[6])
        for rows, text in ((25, "C"), (24, "D"), (25, "E"), (24, "F")):
            twins.resize_short(rows)
            twins.step(f"the edit after a resize to {rows} rows", 1,
                       lambda shown, t=text: "FONTS\\AB" + "CDEF"[:"CDEF".index(t)] in shown[6])
            twins.send_text(text)
            twins.step(f"{text} typed at {rows} rows", 1,
                       lambda shown, t=text: "FONTS\\AB" + "CDEF"[:"CDEF".index(t) + 1]
                       in shown[6])
        twins.send("Down")
        twins.send_text("+")
        twins.step("Screen Columns stepped", 1, lambda rows: "80" in rows[8][60:] and
                   rows[8][60:] != "80 + 40")
        twins.send("F10")
        twins.step("Colour Selection", 1, lambda rows: "Color Selection" in rows[2])
        twins.send("Up")
        twins.send_text("+")
        twins.step("a background previewed", 1, lambda rows: rows[24][60:].strip() not in
                   ("", "Black"))
        twins.send("Escape")
        twins.step("General again", 1, lambda rows: "General" in rows[0])
        twins.send("Escape")
        twins.step("the menu again", 1, lambda rows: MENU_TITLE[2] in rows[2])

        twins.send_text("2")
        twins.step("the font table", 1, lambda rows: "Font Assignment Table" in rows[0])
        twins.send("Down")
        twins.send_text("99")
        twins.send("Enter")
        twins.step("the table's message line", 1,
                   lambda rows: "Alphabet numbers are between" in rows[24])
        twins.send_text("1 ")
        twins.send("Enter")
        twins.step("the message gone", 1, lambda rows: rows[24] == "")
        twins.send("PageDown")
        twins.send("Down")
        twins.send("M-F1")
        twins.step("copy mode", 1, lambda rows: rows[22].startswith("Copy from") and
                   "Alt-F3 to Copy" in rows[24])
        twins.send("F2")
        twins.step("copy mode, another destination", 1,
                   lambda rows: "Copy to" in rows[22] and "Epson RX/FX DD" not in rows[22][35:])
        twins.send("Escape")
        twins.step("copy mode left", 1, lambda rows: rows[22].startswith("Printer"))
        twins.send("Escape")
        twins.step("the menu after the table", 1, lambda rows: MENU_TITLE[2] in rows[2])

        for run in (twins.tall, twins.short):
            with open(run.path("conf.cnf"), "r+b") as f:
                f.write(blank_record())
        twins.send_text("3")
        twins.step("the menu's notice on row 24", 1, lambda rows: rows[24] == CHANGED)
        twins.send_text("3")
        for run in (twins.tall, twins.short):
            assert run.exit_status() == "0", "the save did not end the run with status 0"
        saved = [run.read("conf.cnf") for run in (twins.tall, twins.short)]
        assert saved[0] == saved[1], "the two runs saved different records"
        assert b"C:\\FONTS\\ABCDEF\0" in saved[1], "the directory typed was not saved"


def ctrl_c_leaves_a_smaller_terminal_without_saving(term, zukcfg):
    record = blank_record()
    run = ZukcfgRun(term, zukcfg, ["conf"], {"conf.cnf": record}, rows=20)
    with run:
        run.wait_for(lambda rows: rows[:2] == NOTICE and not any(rows[2:]), "the size notice")
        before = os.stat(run.path("conf.cnf"))
        run.send("4")
        run.send("Escape")
        run.send("C-c")
        status = run.exit_status()
        assert status == "130", f"exit status {status}, not 130 (SIGINT)"
        run.assert_terminal_restored()
        after = os.stat(run.path("conf.cnf"))
        assert (after.st_ino, after.st_mtime_ns) == (before.st_ino, before.st_mtime_ns), \
            "the file was written"
        assert run.read("conf.cnf") == record, "the file changed"


if __name__ == "__main__":
    sys.exit(run_tests([every_screen_shows_on_24_rows_as_on_25,
                        ctrl_c_leaves_a_smaller_terminal_without_saving]))
