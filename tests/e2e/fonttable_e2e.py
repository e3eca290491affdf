#!/usr/bin/env python3
"""The Font Assignment Table of zukcfg in a tmux pane under one terminal
type, with real keys (tmux's M-F1.. for Alt-F1..): fonts kept through a
printer change, a printer's set copied onto another, columns marked,
exchanged and unmarked, the double-line frame, and the spacing message;
each saved and read back from the file.

usage: fonttable_e2e.py TERM ZUKCFG"""

import sys

from screen_cells import highlight_is
from zukcfg_session import (assert_same_record, back_to_menu, blank_record, run_tests,
                            set_text, set_word, start_on_menu)

ALPHABETS_SHOWN_AT = 97  # alphabet_count_index
PRINTER_AT = 99
PRINTERS = 11


def alphabet(a):
    return 132 + 94 * a


def font_set(p):
    return 668 + 336 * p


def font_row(p, a):
    return font_set(p) + 54 * a


def directory(p):
    return font_set(p) + 270


def fonts_of(p, a):
    """Printer p's six fonts of alphabet a."""
    return slice(font_row(p, a), font_row(p, a) + 54)


def working_fonts(a):
    return slice(alphabet(a) + 40, alphabet(a) + 94)


def directory_of(p):
    """The 65 bytes of printer p's directory that are ever copied."""
    return slice(directory(p), directory(p) + 65)


WORKING_DIRECTORY = slice(602, 602 + 65)


def load_working_copies(record, p, last):
    for a in range(last + 1):
        record[working_fonts(a)] = record[fonts_of(p, a)]
    record[WORKING_DIRECTORY] = record[directory_of(p)]


def store_working_copies(record, p, last):
    for a in range(last + 1):
        record[fonts_of(p, a)] = record[working_fonts(a)]
    record[directory_of(p)] = record[WORKING_DIRECTORY]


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


def enter_table(run):
    run.send("2")
    run.wait_text(*TABLE_TITLE, "the Font Assignment Table")


def open_table(term, zukcfg, record):
    run = start_on_menu(term, zukcfg, record)
    with run.closed_on_failure():
        enter_table(run)
    return run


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
        run.wait_cells(highlight_is(*cells_of(cell(8, 0))), "Printer Font 1 highlighted")
        run.send(*["DC"] * len("P3A0F0"))
        run.send_text("TYPED")
        run.wait_text(*cell(8, 0), "TYPED   ")
        press(run, "F2", "F2", *cell(8, 0), "P4A0F0")
        printer_shown(run, 4)
        press(run, "F1", "F1", *cell(8, 0), "TYPED   ")
        printer_shown(run, 3)
        back_to_menu(run)
        saved = run.save_and_read()
    load_working_copies(expected, 3, 0)
    set_text(expected, alphabet(0) + 40, "TYPED")
    store_working_copies(expected, 3, 0)
    assert_same_record(expected, saved)


def printer_2_copied_to_printer_4(term, zukcfg):
    last = 2
    record = table_record(last, 0)
    with start_on_menu(term, zukcfg, record) as run:
        run.send("1")
        run.wait_text(25, 0, "ZUK 3.2 General Configuration")
        run.send(*["Down"] * 5)
        run.send_text("++")
        run.wait_text(60, 16, PRINTER_NAMES[2], "printer 2 chosen on the General screen")
        back_to_menu(run)
        enter_table(run)
        run.wait_text(*cell(8, 0), "P2A0F0", "printer 2's fonts")
        printer_shown(run, 2)
        run.send("Up", "Up")
        run.wait_cells(highlight_is(PRINTER_NAME_AREA), "the Printer row highlighted")
        press(run, "M-F1", "Alt-F1", 0, 22, "Copy from     : Epson LQ / NEC P5")
        run.wait_text(35, 22, "Copy to:      : Epson LQ / NEC P5")
        run.wait_text(0, 24, COPY_PROMPT)
        run.wait_cells(highlight_is(PRINTER_NAME_AREA, (51, 22, 17)),
                       "both printer names highlighted in copy mode")
        press(run, "F2", "F2", 51, 22, "IBM Graphics DD")
        press(run, "F2", "F2", 51, 22, "C.Itoh DD")
        run.wait_text(*cell(8, 0), "P4A0F0", "printer 4's own fonts before the copy")
        press(run, "M-F3", "Alt-F3", 0, 22, PRINTER_ROW + "C.Itoh DD")
        run.wait_for(lambda rows: rows[22] == PRINTER_ROW + "C.Itoh DD" and rows[24] == "",
                     "the Printer row alone on row 22, the prompt gone")
        run.wait_cells(highlight_is(PRINTER_NAME_AREA), "the Printer row highlighted")
        run.wait_text(*cell(13, 2), "P2A2F5", "printer 2's fonts, now printer 4's")
        run.wait_text(16, 23, "C:\\PFT2")
        back_to_menu(run)
        saved = run.save_and_read()
    expected = bytearray(record)
    for a in range(last + 1):
        expected[fonts_of(4, a)] = record[fonts_of(2, a)]
    expected[directory_of(4)] = record[directory_of(2)]
    set_word(expected, PRINTER_AT, 4)
    load_working_copies(expected, 4, last)
    assert_same_record(expected, saved)


NUMBER_ROW = "         Alphabet #      ║   1    ║   5    ║   3    ║   4    ║   2    ║"


def columns_1_and_4_exchanged(term, zukcfg):
    last, printer = 4, 5
    record = table_record(last, printer)
    with open_table(term, zukcfg, record) as run:
        run.send("Tab")
        run.wait_cells(highlight_is(*cells_of(cell(0, 1))), "the cursor on column 1")
        run.send("M-F1")
        marked = [cell(r, 1) for r in range(1, 14)]
        run.wait_cells(highlight_is(*cells_of(*marked)),
                       "column 1 marked by Alt-F1 (tmux M-F1), the cursor's cell plain")
        run.send("Tab", "Tab", "Tab")
        run.wait_cells(highlight_is(*cells_of(cell(0, 1), *marked, cell(0, 4))),
                       "column 1 marked, the cursor on column 4")
        run.send("M-F3")
        run.wait_for(lambda rows: rows[7] == NUMBER_ROW,
                     "numbers 1 5 3 4 2 after Alt-F3 (tmux M-F3)")
        run.wait_text(*cell(0, 1), "ALPHA4  ")
        run.send("M-F2")
        run.wait_cells(highlight_is(*cells_of(cell(0, 4))),
                       "the mark gone after Alt-F2 (tmux M-F2), the cursor alone")
        back_to_menu(run)
        saved = run.save_and_read()
    expected = bytearray(record)
    load_working_copies(expected, printer, last)
    swaps = [(slice(alphabet(1), alphabet(2)), slice(alphabet(4), alphabet(5))),
             (slice(126, 127), slice(129, 130))]
    swaps += [(fonts_of(p, 1), fonts_of(p, 4)) for p in range(PRINTERS)]
    for one, four in swaps:
        expected[one], expected[four] = expected[four], expected[one]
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
        run.wait_cells(highlight_is(*cells_of(cell(2, 0))), "Char Spacing highlighted")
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
        back_to_menu(run)
        saved = run.save_and_read()
    expected = bytearray(record)
    expected[125] = 0x80 | 12
    load_working_copies(expected, 0, 0)
    assert_same_record(expected, saved)


TESTS = [a_font_typed_stays_through_f2_then_f1, printer_2_copied_to_printer_4,
         columns_1_and_4_exchanged, the_frame_is_drawn_in_double_lines,
         a_spacing_of_200_is_refused]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
