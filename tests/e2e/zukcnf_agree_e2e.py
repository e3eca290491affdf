#!/usr/bin/env python3
"""zukcnf against zukcfg, both as built: the same edit, made with real keys
on zukcfg in a tmux pane and with `zukcnf set`, saves the same file. After
a printer change on the General Configuration screen the font table loads
the working copies from the newly selected printer's set, and so does a set
of a table setting; a cga_color above 6 is saved as 6 by both.

usage: zukcnf_agree_e2e.py TERM ZUKCFG ZUKCNF"""

import os
import subprocess
import sys
import tempfile

from zukcfg_session import (assert_same_record, back_to_menu, blank_record, run_tests,
                            set_word, start_on_menu)

ZUKCNF = os.path.abspath(sys.argv[3])
GENERAL_TITLE = (25, 0, "ZUK 3.2 General Configuration")
TABLE_TITLE = (26, 0, "ZUK 3.2 Font Assignment Table")
CGA_COLOR_AT = 105


def zukcnf(*words, cwd):
    run = subprocess.run([ZUKCNF, *words], cwd=cwd, capture_output=True, text=True)
    assert run.returncode == 0, f"zukcnf {' '.join(words)}: {run.stderr}"
    return run.stdout


def zukcnf_set(record, *assignments):
    """The bytes `zukcnf set` saves of RECORD with the assignments."""
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "set.cnf"), "wb") as f:
            f.write(record)
        zukcnf("set", "set.cnf", *assignments, cwd=work)
        with open(os.path.join(work, "set.cnf"), "rb") as f:
            return f.read()


def a_name_set_after_a_printer_change_is_what_the_table_saves(term, zukcfg):
    with tempfile.TemporaryDirectory() as work:
        zukcnf("new", "pi.cnf", cwd=work)
        zukcnf("set", "pi.cnf", "printer[0].font[0][0]=P0", "printer[3].font[0][0]=P3",
               "printer_index=3", cwd=work)
        with open(os.path.join(work, "pi.cnf"), "rb") as f:
            record = f.read()
    with start_on_menu(term, zukcfg, record) as run:
        run.send("2")
        run.wait_text(*TABLE_TITLE, "the Font Assignment Table")
        run.wait_text(26, 14, "P3", "printer 3's font in its working copy")
        run.send_text("X")
        run.wait_text(26, 6, "X", "the name typed")
        back_to_menu(run)
        saved = run.save_and_read()
    assert_same_record(saved, zukcnf_set(record, "alphabet[0].name=X"))


def a_cga_color_of_7_is_saved_as_6_by_both(term, zukcfg):
    record = blank_record()
    set_word(record, CGA_COLOR_AT, 7)
    with start_on_menu(term, zukcfg, record) as run:
        run.send("1")
        run.wait_text(*GENERAL_TITLE, "the General Configuration screen")
        for _ in range(6):
            run.send("Down")
        run.send("+")
        run.wait_text(60, 18, "LPT2")
        back_to_menu(run)
        saved = run.save_and_read()
    assert saved[CGA_COLOR_AT] == 6, f"zukcfg saved cga_color {saved[CGA_COLOR_AT]}"
    assert_same_record(saved, zukcnf_set(record, "printer_port=LPT2"))


TESTS = [a_name_set_after_a_printer_change_is_what_the_table_saves,
         a_cga_color_of_7_is_saved_as_6_by_both]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
