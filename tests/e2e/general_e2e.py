#!/usr/bin/env python3
"""The General Configuration and Colour Selection screens of zukcfg in a
tmux pane under one terminal type: every setting changed lands at its
offset of the saved file, the highlight follows the focus and leaves
nothing behind, colour names show in their colours, and the background
changes on the whole screen while it is stepped.

usage: general_e2e.py TERM ZUKCFG"""

import sys

from screen_cells import ansi_of_pc, highlight_is
from zukcfg_session import (assert_same_record, back_to_menu, blank_record,
                            run_tests, set_text, set_word, start_on_menu)

FONT_DIRECTORY = "C:\\ZUK\\FONTS"

# The General Configuration items after the font directory: value row,
# highlight width, keys, the value shown then, its offset and size, the
# value stored. Every item starts from 0.
GENERAL_ITEMS = [
    (8, 7, "-", "40 only", 91, 2, 2),
    (10, 2, "+", "40", 93, 2, 1),
    (12, 3, "+", "No", 95, 2, 1),
    (14, 1, "+++", "4", 97, 2, 3),
    (16, 17, "--", "Jlaser", 99, 2, 9),
    (18, 4, "+", "LPT2", 101, 2, 1),
    (20, 3, " ", "No", 103, 2, 1),
    (22, 3, "+", "On", 123, 1, 1),
    (24, 8, "+", "European", 124, 1, 1),
]

# The foreground colour items: value row, keys, the colour name shown then,
# its offset, the value stored (the name shows in colour value + 1).
COLOUR_ITEMS = [
    (5, "-", "White", 105, 6),
    (10, "++", "Cyan", 107, 2),
    (12, "-", "Bright White", 109, 14),
    (14, "+++", "Red", 111, 3),
    (16, "++++", "Magenta", 113, 4),
    (18, "--", "Bright Yellow", 115, 13),
    (20, "+++++", "Yellow", 117, 5),
    (22, "---", "Bright Magenta", 119, 12),
]
BACKGROUND_ROW, BACKGROUND_OFFSET = 24, 121
BACKGROUND_NAMES = ["Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Yellow",
                    "White", "Gray"]
WHITE = 7

# The Colour Selection screen's fixed texts: column, row, text.
COLOUR_LABELS = [
    (0, 0, "File: CONF.CNF"), (16, 2, "ZUK 3.2 Configuration Utility Color Selection Menu"),
    (7, 5, "CGA Color :"), (7, 8, "EGA/VGA Color :"), (12, 10, "Text :"),
    (12, 24, "Background Color :"),
]
FOCUS_MARK = "\u25ba"

GENERAL_TITLE = (25, 0, "ZUK 3.2 General Configuration")
COLOUR_TITLE = (16, 2, "ZUK 3.2 Configuration Utility Color Selection Menu")


def open_general(run):
    run.send("1")
    run.wait_text(*GENERAL_TITLE, "the General Configuration screen")


def all_of(*checks):
    def check(shown):
        return next((wrong for wrong in (c(shown) for c in checks) if wrong), None)
    return check


def background_is(colour, but=()):
    """Check: every cell but those of BUT shows background COLOUR (a PC colour)."""
    want = ansi_of_pc(colour)

    def check(shown):
        for r, cells in enumerate(shown):
            for c, cell in enumerate(cells):
                if (c, r) not in but and (cell.look.bg or 0) != want:
                    return f"cell ({c}, {r}) has background {cell.look.bg}, not {want}"
    return check


def text_in(column, row, text, colour, background):
    """Check: TEXT stands at (COLUMN, ROW) in PC colours COLOUR on BACKGROUND."""
    want = (ansi_of_pc(colour), ansi_of_pc(background))

    def check(shown):
        cells = shown[row][column:column + len(text)]
        if "".join(cell.char for cell in cells) != text:
            return f"no {text!r} at ({column}, {row})"
        looks = {(cell.look.fg, cell.look.bg) for cell in cells if cell.char != " "}
        if looks != {want}:
            return f"{text!r} at ({column}, {row}) in {looks}, not {want}"
    return check


def labels_in(colour, background, focus_row):
    """Check: the fixed texts and the focus mark (on FOCUS_ROW) in COLOUR."""
    return all_of(text_in(58, focus_row, FOCUS_MARK, colour, background),
                  *(text_in(c, r, t, colour, background) for c, r, t in COLOUR_LABELS))


def changed_record(record):
    """RECORD with every change the walk through both screens makes."""
    expected = bytearray(record)
    set_text(expected, 26, FONT_DIRECTORY)
    for _, _, _, _, offset, size, value in GENERAL_ITEMS:
        if size == 2:
            set_word(expected, offset, value)
        else:
            expected[offset] = value
    for _, _, _, offset, value in COLOUR_ITEMS:
        set_word(expected, offset, value)
    set_word(expected, BACKGROUND_OFFSET, WHITE)
    return expected


def walk_general_items(run):
    run.wait_cells(highlight_is((10, 6, 64)), "the font directory highlighted")
    run.send_text(FONT_DIRECTORY)
    run.wait_text(10, 6, FONT_DIRECTORY)
    for number, (row, width, keys, shown, _, _, _) in enumerate(GENERAL_ITEMS, 1):
        run.send("Down")
        run.wait_cells(highlight_is((60, row, width)),
                       f"general item {number} alone highlighted")
        run.send_text(keys)
        run.wait_text(60, row, shown)


def walk_colour_items(run):
    for row, keys, name, _, value in COLOUR_ITEMS:
        run.wait_cells(labels_in(7, 0, row), f"the fixed texts, the focus on row {row}")
        run.send_text(keys)
        run.wait_cells(text_in(60, row, name, value + 1, 0),
                       f"{name} in its own colour")
        run.send("Down")


def step_background(run):
    """From Black to Gray and back to White, one key at a time: the whole
    screen takes each colour, the fixed texts blue on White only."""
    steps = [("+", colour) for colour in range(1, 9)] + [("-", WHITE)]
    for key, colour in steps:
        run.send_text(key)
        label = 1 if colour == WHITE else 7
        run.wait_cells(all_of(
            background_is(colour),
            text_in(60, BACKGROUND_ROW, BACKGROUND_NAMES[colour], 7, colour),
            labels_in(label, colour, BACKGROUND_ROW),
            *(text_in(60, row, name, value + 1, colour)
              for row, _, name, _, value in COLOUR_ITEMS)),
            f"the background {BACKGROUND_NAMES[colour]}")


def every_setting_lands_at_its_offset(term, zukcfg):
    record = blank_record()
    with start_on_menu(term, zukcfg, record) as run:
        open_general(run)
        walk_general_items(run)
        run.send("F10")
        run.wait_text(*COLOUR_TITLE, "the Colour Selection screen")
        walk_colour_items(run)
        step_background(run)
        run.send("Escape")
        run.wait_text(*GENERAL_TITLE, "the General Configuration screen again")
        item_9 = {(c, 24) for c in range(60, 68)}
        run.wait_cells(all_of(highlight_is((60, 24, 8)), background_is(0, item_9)),
                       "black again, item 9 alone highlighted")
        back_to_menu(run)
        run.wait_cells(all_of(highlight_is(), background_is(0)),
                       "the menu on black, nothing highlighted")
        assert_same_record(changed_record(record), run.save_and_read())


def printer_port_lpt2_then_esc_is_saved(term, zukcfg):
    record = blank_record()
    with start_on_menu(term, zukcfg, record) as run:
        open_general(run)
        run.send(*["Down"] * 6)
        run.wait_cells(highlight_is((60, 18, 4)), "Printer Port highlighted")
        run.send_text("+")
        run.wait_text(60, 18, "LPT2")
        back_to_menu(run)
        run.wait_cells(highlight_is(), "the menu, nothing highlighted")
        open_general(run)
        run.wait_text(60, 18, "LPT2", "LPT2 on the General screen again")
        run.wait_cells(highlight_is((10, 6, 64)), "item 0 alone highlighted on a new visit")
        back_to_menu(run)
        saved = run.save_and_read()
        set_word(record, 101, 1)
        assert_same_record(record, saved)


# A stored background colour, the colour of the fixed texts on entry.
ENTRY_BACKGROUNDS = [(WHITE, 1), (3, 7), (15, 7)]


def the_stored_background_shows_on_entry(term, zukcfg):
    for background, label in ENTRY_BACKGROUNDS:
        record = blank_record()
        set_word(record, BACKGROUND_OFFSET, background)
        with start_on_menu(term, zukcfg, record) as run:
            open_general(run)
            run.send("F10")
            run.wait_cells(all_of(background_is(background), labels_in(label, background, 5)),
                           f"the Colour Selection screen on background {background}")
            run.send("Escape")
            run.wait_text(*GENERAL_TITLE, "the General Configuration screen again")
            run.wait_cells(background_is(0, {(10 + c, 6) for c in range(64)}),
                           "the General Configuration screen black again")


TESTS = [printer_port_lpt2_then_esc_is_saved, every_setting_lands_at_its_offset,
         the_stored_background_shows_on_entry]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
