#!/usr/bin/env python3
"""The Font Assignment Table of zukcfg in a tmux pane under one terminal
type, with real keys (tmux's M-F1.. for Alt-F1..): fonts kept through a
printer change, a printer's set copied onto another, columns marked,
exchanged and unmarked, the double-line frame, and the spacing message;
each saved and read back from the file.

usage: fonttable_e2e.py TERM ZUKCFG"""

import sys

from screen_cells import highlight_is, wait_for_cells
from zukcfg_session import (ZukcfgRun, assert_same_record, blank_record,
                            run_tests, set_text, set_word)

ALPHABETS_SHOWN_AT = 97  # alphabet_count_index
PRINTER_AT = 99
WORKING_DIRECTORY = 602
PRINTERS = 11


def alphabet(a):
    return 132 + 94 * a


def font_set(p):
    return 668 + 336 * p


def font_row(p, a):
    return font_set(p) + 54 * a


def directory(p):
    return font_set(p) + 270


def load_working_copies(record, p, last):
    for a in range(last + 1):
        record[alphabet(a) + 40:alphabet(a) + 94] = record[font_row(p, a):font_row(p, a) + 54]
    record[WORKING_DIRECTORY:WORKING_DIRECTORY + 65] = record[directory(p):directory(p) + 65]


def store_working_copies(record, p, last):
    for a in range(last + 1):
        record[font_row(p, a):font_row(p, a) + 54] = record[alphabet(a) + 40:alphabet(a) + 94]
    record[directory(p):directory(p) + 65] = record[WORKING_DIRECTORY:WORKING_DIRECTORY + 65]


def table_record(last, printer):
    """Alphabets 0..LAST shown, PRINTER selected, every printer's set with
    fonts and a directory naming their place, the byte behind each
    directory's 65 marked."""
    record = blank_record()
    set_word(record, ALPHABETS_SHOWN_AT, last)
    set_word(record, PRINTER_AT, printer)
    for a in range(5):
        set_text(record, alphabet(a), f"ALPHA{a}")
        set_word(record, alphabet(a) + 9, a)
        set_word(record, alphabet(a) + 11, a % 2)
        set_text(record, alphabet(a) + 13, f"S40_{a}")
        set_text(record, alphabet(a) + 22, f"S80_{a}")
        set_text(record, alphabet(a) + 31, f"KEYS{a}")
        record[125 + a] = (a + 1) | (0x80 if a == 1 else 0)
    for p in range(PRINTERS):
        for a in range(5):
            for k in range(6):
                set_text(record, font_row(p, a) + 9 * k, f"P{p}A{a}F{k}")
        set_text(record, directory(p), f"C:\\PFT{p}")
        record[directory(p) + 65] = 0xA0 + p
    return record


PRINTER_NAMES = ["Epson RX/FX DD", "Epson RX/FX QD", "Epson LQ / NEC P5",
                 "IBM Graphics DD", "C.Itoh DD"]
MENU_TITLE = (20, 2, "ZUK 3.2 Configuration Utility Main Menu")
TABLE_TITLE = (26, 0, "ZUK 3.2 Font Assignment Table")
PRINTER_ROW = "Printer       : "
COPY_PROMPT = "    Use F1 and F2 to select printer, Alt-F3 to Copy, Alt-F2 or ESC to cancel."


def cell(row, column):
    """The screen place of a table cell (rows 0..13)."""
    return 26 + 9 * column, 6 + row


def cells_of(*places):
    """The highlight areas of table cells."""
    return [(column, row, 8) for column, row in places]


PRINTER_NAME_AREA = (16, 22, 17)


def start(term, zukcfg, record):
    run = ZukcfgRun(term, zukcfg, args=["conf"], files={"conf.cnf": record})
    run.wait_text(*MENU_TITLE, "the main menu")
    return run


def enter_table(run):
    run.send("2")
    run.wait_text(*TABLE_TITLE, "the Font Assignment Table")


def open_table(term, zukcfg, record):
    run = start(term, zukcfg, record)
    enter_table(run)
    return run


def save_and_read(run):
    run.send("Escape")
    run.wait_text(*MENU_TITLE, "the main menu again")
    run.send("3")
    run.assert_saved_and_ended()
    return run.read("conf.cnf")


def press(run, key, name, column, row, text):
    """Sends KEY (a tmux key name) and waits for its effect, TEXT at
    (COLUMN, ROW); a key the terminal type did not carry is named."""
    run.send(key)
    run.wait_text(column, row, text, f"{name} (tmux {key}): {text!r} at ({column}, {row})")


def printer_shown(run, p):
    run.wait_text(0, 22, PRINTER_ROW + PRINTER_NAMES[p], f"printer {p} on row 22")


def a_font_typed_stays_through_f2_then_f1(term, zukcfg):
    record = table_record(0, 3)
    expected = bytearray(record)
    with open_table(term, zukcfg, record) as run:
        run.send(*["Down"] * 8)
        wait_for_cells(run.view, highlight_is(*cells_of(cell(8, 0))), "Printer Font 1 highlighted")
        run.send(*["DC"] * len("P3A0F0"))
        run.send_text("TYPED")
        run.wait_text(*cell(8, 0), "TYPED   ")
        press(run, "F2", "F2", *cell(8, 0), "P4A0F0")
        printer_shown(run, 4)
        press(run, "F1", "F1", *cell(8, 0), "TYPED   ")
        printer_shown(run, 3)
        saved = save_and_read(run)
    load_working_copies(expected, 3, 0)
    set_text(expected, alphabet(0) + 40, "TYPED")
    store_working_copies(expected, 3, 0)
    assert_same_record(expected, saved)


def printer_2_copied_to_printer_4(term, zukcfg):
    last = 2
    record = table_record(last, 0)
    with start(term, zukcfg, record) as run:
        run.send("1")
        run.wait_text(25, 0, "ZUK 3.2 General Configuration")
        run.send(*["Down"] * 5)
        run.send_text("++")
        run.wait_text(60, 16, PRINTER_NAMES[2], "printer 2 chosen on the General screen")
        run.send("Escape")
        run.wait_text(*MENU_TITLE, "the main menu again")
        enter_table(run)
        run.wait_text(*cell(8, 0), "P2A0F0", "printer 2's fonts")
        printer_shown(run, 2)
        run.send("Up", "Up")
        wait_for_cells(run.view, highlight_is(PRINTER_NAME_AREA), "the Printer row highlighted")
        press(run, "M-F1", "Alt-F1", 0, 22, "Copy from     : Epson LQ / NEC P5")
        run.wait_text(35, 22, "Copy to:      : Epson LQ / NEC P5")
        run.wait_text(0, 24, COPY_PROMPT)
        wait_for_cells(run.view, highlight_is(PRINTER_NAME_AREA, (51, 22, 17)),
                       "both printer names highlighted in copy mode")
        press(run, "F2", "F2", 51, 22, "IBM Graphics DD")
        press(run, "F2", "F2", 51, 22, "C.Itoh DD")
        run.wait_text(*cell(8, 0), "P4A0F0", "printer 4's own fonts before the copy")
        press(run, "M-F3", "Alt-F3", 0, 22, PRINTER_ROW + "C.Itoh DD")
        run.wait_for(lambda rows: rows[22] == PRINTER_ROW + "C.Itoh DD" and rows[24] == "",
                     "the Printer row alone on row 22, the prompt gone")
        wait_for_cells(run.view, highlight_is(PRINTER_NAME_AREA), "the Printer row highlighted")
        run.wait_text(*cell(13, 2), "P2A2F5", "printer 2's fonts, now printer 4's")
        run.wait_text(16, 23, "C:\\PFT2")
        saved = save_and_read(run)
    expected = bytearray(record)
    for a in range(last + 1):
        expected[font_row(4, a):font_row(4, a) + 54] = record[font_row(2, a):font_row(2, a) + 54]
    expected[directory(4):directory(4) + 65] = record[directory(2):directory(2) + 65]
    set_word(expected, PRINTER_AT, 4)
    load_working_copies(expected, 4, last)
    assert_same_record(expected, saved)


NUMBER_ROW = "         Alphabet #      ║   1    ║   5    ║   3    ║   4    ║   2    ║"


def columns_1_and_4_exchanged(term, zukcfg):
    last, printer = 4, 5
    record = table_record(last, printer)
    with open_table(term, zukcfg, record) as run:
        run.send("Tab")
        wait_for_cells(run.view, highlight_is(*cells_of(cell(0, 1))), "the cursor on column 1")
        run.send("M-F1")
        marked = [cell(r, 1) for r in range(1, 14)]
        wait_for_cells(run.view, highlight_is(*cells_of(*marked)),
                       "column 1 marked by Alt-F1 (tmux M-F1), the cursor's cell in it plain")
        run.send("Tab", "Tab", "Tab")
        wait_for_cells(run.view, highlight_is(*cells_of(cell(0, 1), *marked, cell(0, 4))),
                       "column 1 marked, the cursor on column 4")
        run.send("M-F3")
        run.wait_for(lambda rows: rows[7] == NUMBER_ROW,
                     "numbers 1 5 3 4 2 after Alt-F3 (tmux M-F3)")
        run.wait_text(*cell(0, 1), "ALPHA4  ")
        run.send("M-F2")
        wait_for_cells(run.view, highlight_is(*cells_of(cell(0, 4))),
                       "the mark gone after Alt-F2 (tmux M-F2), the cursor alone")
        saved = save_and_read(run)
    expected = bytearray(record)
    load_working_copies(expected, printer, last)
    for first, second in ((alphabet(1), alphabet(4)), (126, 129)):
        size = 94 if first == alphabet(1) else 1
        expected[first:first + size], expected[second:second + size] = (
            expected[second:second + size], expected[first:first + size])
    for p in range(PRINTERS):
        one, four = font_row(p, 1), font_row(p, 4)
        expected[one:one + 54], expected[four:four + 54] = (
            expected[four:four + 54], expected[one:one + 54])
    store_working_copies(expected, printer, last)
    assert_same_record(expected, saved)


def frame(last):
    """Rows 5 and 20 of the table's frame, and a row of bars, for alphabets 0..LAST."""
    def piece(first, middle, end):
        return " " * 25 + first + "═" * 8 + (middle + "═" * 8) * last + end
    bars = " " * 25 + "║" + ("        ║" * (last + 1))
    return piece("╔", "╦", "╗"), piece("╚", "╩", "╝"), bars


def the_frame_is_drawn_in_double_lines(term, zukcfg):
    for last in (0, 4):
        top, bottom, bars = frame(last)
        with open_table(term, zukcfg, table_record(last, 0)) as run:
            rows = run.wait_for(lambda rows: rows[5] == top and rows[20] == bottom,
                                f"the frame of {last + 1} alphabets")
            for row in range(6, 20):
                shown = "".join(rows[row][c] if rows[row][c] == "║" else " "
                                for c in range(len(bars)))
                assert shown == bars, f"row {row} has bars {shown!r}"


SPACING_MESSAGE = " " * 21 + "   Spacing numbers are between 0 and 127!"


def a_spacing_of_200_is_refused(term, zukcfg):
    record = table_record(0, 0)
    record[125] = 0x85  # spacing 5, justification off
    with open_table(term, zukcfg, record) as run:
        run.send("Down", "Down")
        wait_for_cells(run.view, highlight_is(*cells_of(cell(2, 0))), "Char Spacing highlighted")
        run.send_text("200")
        run.wait_text(29, 8, "200")
        assert not run.bell_rung(), "the bell rang before the spacing was refused"
        run.send("Enter")
        run.wait_for(lambda rows: rows[24] == SPACING_MESSAGE and run.bell_rung(),
                     "the spacing message on row 24, with the bell")
        run.wait_text(*cell(2, 0), "   200  ")
        run.send_text("12")
        run.send("DC", "Enter")
        run.wait_for(lambda rows: rows[24] == "" and rows[8][26:34] == "   12   ",
                     "spacing 12 taken, the message gone")
        saved = save_and_read(run)
    expected = bytearray(record)
    expected[125] = 0x80 | 12
    load_working_copies(expected, 0, 0)
    assert_same_record(expected, saved)


TESTS = [a_font_typed_stays_through_f2_then_f1, printer_2_copied_to_printer_4,
         columns_1_and_4_exchanged, the_frame_is_drawn_in_double_lines,
         a_spacing_of_200_is_refused]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
