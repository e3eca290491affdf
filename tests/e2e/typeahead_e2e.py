#!/usr/bin/env python3
"""Type-ahead in a tmux pane under one terminal type: keys that arrive
together (one send-keys, written to the terminal at once) are applied
without drawing the screens between them, and when they run out the screen
is exactly the one the same keys typed one at a time leave, cell by cell
with its colours, and the same record is saved.

usage: typeahead_e2e.py TERM ZUKCFG"""

import sys
import time

from fonttable_e2e import table_record
from screen_cells import as_shown
from zukcfg_session import MENU_TITLE, assert_same_record, run_tests, start_on_menu

# Each burst but the lone Escapes ends on a key that acts at once; an Esc
# that other keys follow at once is Alt with the next one, as a terminal
# sends it, and a lone one acts only after a delay, when the input has run
# dry in any case.
BURSTS = [
    # The General Configuration and Colour Selection screens.
    ["1", "C:\\ZUK\\FONTS", "Down", "-", "Down", "+", "Down", "Down", "+++", "Up", "Up",
     "Down", "F10", "++", "Down", "-", "Down", "Down", "+++", "Up"],
    ["Escape"],
    ["Escape"],
    # The Font Assignment Table: fonts typed over, moves past its ends.
    ["2", *["Down"] * 6, "Right", "NEWF", "Down", "XY", *["Down"] * 30, *["Up"] * 3, "Left",
     "Z", *["Right"] * 9],
    ["Escape"],
]
SETTLED = 0.15  # s without a change after a key typed alone


def record():
    """Five alphabets, each printer's fonts set."""
    return bytes(table_record(4, 0))


def settled_cells(run):
    """The pane's cells once they have stopped changing."""
    shown, since = run.view.cells(), time.monotonic()
    while time.monotonic() - since < SETTLED:
        time.sleep(0.02)
        now = run.view.cells()
        if now != shown:
            shown, since = now, time.monotonic()
    return shown


def one_key_at_a_time(term, zukcfg):
    """The screen after each burst and the record saved, each key typed
    alone and drawn before the next."""
    screens = []
    with start_on_menu(term, zukcfg, record()) as run:
        for burst in BURSTS:
            for key in burst:
                run.send(key)
                settled_cells(run)
            screens.append(as_shown(settled_cells(run)))
        return screens, run.save_and_read()


def rows_of(cells):
    return ["".join(char for char, _ in row).rstrip() for row in cells]


def keys_typed_ahead_end_where_typed_alone(term, zukcfg):
    screens, saved = one_key_at_a_time(term, zukcfg)
    assert saved != record(), "the keys changed nothing in the record"
    with start_on_menu(term, zukcfg, record()) as run:
        for number, (burst, expected) in enumerate(zip(BURSTS, screens), 1):
            run.send(*burst)

            def like_typed_alone(cells):
                shown = as_shown(cells)
                if shown == expected:
                    return None
                wrong = [(c, r) for r in range(len(shown)) for c in range(len(shown[r]))
                         if shown[r][c] != expected[r][c]]
                return (f"{len(wrong)} cells differ from the keys typed alone, first "
                        f"{wrong[:6]}; typed alone they leave:\n" + "\n".join(rows_of(expected)))

            run.wait_cells(like_typed_alone, f"burst {number}")
        run.wait_text(*MENU_TITLE, "the main menu after the last burst")
        assert_same_record(saved, run.save_and_read())


if __name__ == "__main__":
    sys.exit(run_tests([keys_typed_ahead_end_where_typed_alone]))
