#!/usr/bin/env python3
"""The numeric keypad in zukcfg, in a tmux pane under one terminal type:
its Enter (which tmux sends as a line feed) ends the file prompts and
moves on the General Configuration screen, its digits choose at the menu,
its + and - step a setting; the result is saved.

usage: keypad_e2e.py TERM ZUKCFG"""

import sys

from screen_cells import highlight_is
from zukcfg_session import (MENU_TITLE, ZukcfgRun, assert_same_record, blank_record,
                            run_tests, set_word)


def press(run, key, column, row, text):
    run.send(key)
    run.wait_text(column, row, text, f"{text!r} at ({column}, {row}) after tmux {key}")


def the_keypad_keys_act_as_on_the_pc(term, zukcfg):
    record = blank_record()
    with ZukcfgRun(term, zukcfg, files={"conf.cnf": record}) as run:
        run.wait_text(5, 9, "Input File:  [--------].cnf", "the input prompt")
        run.send_text("conf")
        press(run, "KPEnter", 5, 11, "Output File: [--------].cnf")
        press(run, "KPEnter", 0, 0, "File: CONF.CNF")
        run.wait_text(*MENU_TITLE)
        press(run, "KP1", 25, 0, "ZUK 3.2 General Configuration")
        run.send("KPEnter")
        run.wait_cells(highlight_is((60, 8, 7)), "Screen Columns highlighted after KPEnter")
        press(run, "KP+", 60, 8, "80 only")
        press(run, "KP-", 60, 8, "80 + 40")
        press(run, "KP-", 60, 8, "40 only")
        run.send("Escape")
        run.wait_text(*MENU_TITLE)
        saved = run.save_and_read()
    set_word(record, 91, 2)
    assert_same_record(record, saved)


TESTS = [the_keypad_keys_act_as_on_the_pc]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
