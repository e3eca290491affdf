#!/usr/bin/env python3
"""The key bar of zukcfg in tmux under one terminal type. With rows to
spare below the 80x25 screen (80x26, 80x30), the first of them names the
keys of the screen and field with the focus, each key in reverse video,
and the rows below it stay blank; the 25 rows of the PC screen are cell
for cell those of an 80x25 pane, which shows no bar.

usage: key_bar_e2e.py TERM ZUKCFG"""

import sys
import time

from screen_cells import as_shown, parse
from tmux_pane import TIMEOUT
from zukcfg_session import blank_record, run_tests, start_on_menu

MENU = "1 General  2 Font table  3 Save, exit  4 Exit unsaved  ^L repaint  ^Z suspend"
GENERAL_LIST = ("Up/Down/Enter item  Home/End first/last  +/-/Space value  F10 colours  "
                "Esc menu")
TABLE_PRINTER = "+/-/F1/F2 printer  Alt/Shift-F1 copy its fonts to another  Esc menu"

# The keys sent at each step, and the bar that shows then.
WALK = [
    ([], MENU),
    (["1"], "Up/Down/Enter item  Ins insert  Del/BkSp delete  F10 colours  Esc menu"),
    (["Down"], GENERAL_LIST),
    (["F10"], "Up/Down/Enter item  Home/End first/last  +/-/Space colour  Esc General screen"),
    (["Escape"], GENERAL_LIST),
    (["Escape"], MENU),
    (["2"], "Tab/arrows move  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu"),
    (["Down"], "0-9 number  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu"),
    (["S-F1"], "0-9 number  F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  "
               "Esc menu"),
    (["S-F2", "Up", "Up", "Up"], TABLE_PRINTER),
    (["S-F1"], "F1/F2/+/- destination  Enter/Alt/Shift-F3 copy  Esc/Alt/Shift-F2 cancel"),
    (["Escape"], TABLE_PRINTER),
    (["Escape"], MENU),
]
BAR_ROW = 25


def captured(run):
    return run.pane.tmux("capture-pane", "-p", "-e", "-N", "-t", "main")


def page_of(text):
    """The 25 rows of the PC screen as they look (the key bar's row
    aside)."""
    return as_shown(parse(text)[:25])


def settled(run, previous):
    """The capture once it differs from PREVIOUS and has stayed the same
    for a moment."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < deadline:
        now = captured(run)
        if now == last and now != previous:
            return now
        last = now
        time.sleep(0.15)
    raise AssertionError("the screen did not settle; the pane holds:\n" +
                         "\n".join(run.pane.rows()))


def pages_at_80x25(term, zukcfg):
    """The PC screen at each step of the walk in an 80x25 pane, which has
    no row for a bar."""
    pages = []
    with start_on_menu(term, zukcfg, blank_record()) as run:
        previous = None
        for keys, bar in WALK:
            if keys:
                run.send(*keys)
            previous = settled(run, previous)
            shown = run.pane.rows()
            assert not any(bar in row for row in shown), f"a key bar in the 80x25 pane: {bar!r}"
            pages.append(page_of(previous))
        run.send("4")
        run.assert_saved_and_ended()
    return pages


def key_columns(bar):
    """The columns of the bar's key names: each entry's text up to its
    first blank, the entries two blanks apart."""
    columns = set()
    start = 0
    for entry in bar.split("  "):
        key = entry.split(" ")[0]
        columns |= set(range(start, start + len(key)))
        start += len(entry) + 2
    return columns


def bar_problem(cells, bar):
    text = "".join(cell.char for cell in cells[BAR_ROW]).rstrip()
    if text != bar:
        return f"row 26 reads {text!r}, not {bar!r}"
    keys = key_columns(bar)
    for column, cell in enumerate(cells[BAR_ROW][:len(bar)]):
        if cell.char != " " and cell.look.reverse != (column in keys):
            return f"column {column} of row 26 ({cell.char!r}) " + (
                "not in reverse video" if column in keys else "in reverse video")
    for row in range(BAR_ROW + 1, len(cells)):
        if any(cell.char != " " for cell in cells[row]):
            return f"row {row + 1} is not blank"
    return None


def walk_with_bar(term, zukcfg, rows, pages):
    with start_on_menu(term, zukcfg, blank_record(), rows=rows) as run:
        for (keys, bar), page in zip(WALK, pages):
            if keys:
                run.send(*keys)
            deadline = time.monotonic() + TIMEOUT
            while True:
                text = captured(run)
                wrong = bar_problem(parse(text, rows), bar)
                if wrong is None and page_of(text) != page:
                    wrong = "the 25 rows of the screen differ from the 80x25 pane's"
                if wrong is None:
                    break
                if time.monotonic() > deadline:
                    raise AssertionError(f"at 80x{rows} after {keys}: {wrong}; the pane "
                                         "holds:\n" + "\n".join(run.pane.rows()))
                time.sleep(0.02)
        run.send("4")
        run.assert_saved_and_ended()


def the_bar_names_the_keys_below_an_unchanged_screen(term, zukcfg):
    pages = pages_at_80x25(term, zukcfg)
    for rows in (26, 30):
        walk_with_bar(term, zukcfg, rows, pages)


TESTS = [the_bar_names_the_keys_below_an_unchanged_screen]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
