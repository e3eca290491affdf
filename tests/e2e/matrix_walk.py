"""zukcfg in one matrix cell, on the record of matrix_record: the main
menu, the General Configuration screen, the Colour Selection screen with a
previewed background, and the font table, each drawn exactly and in the
looks it should have; then a leave without saving, after which the
terminal, the file and the output stream are examined."""

import matrix_looks as looks
import matrix_screens as screens
from matrix_session import HostileNameRun
from matrix_stream import (BLOCK_STYLE, UNDERLINE_STYLE, capability, given_back, positions,
                           take_apart)
from matrix_terminals import terminfo_string
from pane_run import wait_until
from tmux_pane import TIMEOUT

# How long the looks may lag behind the text of a screen, and how long a
# screen may take once one has failed to show.
LOOKS_TIMEOUT = 3
AFTER_A_FAILURE = 2


class Walk:
    def __init__(self, cell, zukcfg, cwd):
        self.cell = cell
        self.utf8 = cell.utf8
        self.colours = cell.colours
        self.run = HostileNameRun(cell.terminal.term, zukcfg, cwd, cell.environment(), "walk")
        self.title = self.run.format("pane_title")
        self.results = []  # (ok, text)
        # After a screen that never showed, the next ones get less time: the
        # walk goes on to report everything, but a broken cell ends soon.
        self.timeout = TIMEOUT

    def check(self, what, problems):
        self.results.append((not problems, what + "".join(f"\n       {p}" for p in problems)))

    def screen(self, what, keys, rows):
        """Sends keys (one at a time: an Esc must stand alone) and waits
        for rows; whether they showed."""
        for key in keys:
            self.run.send(key)
        try:
            self.run.wait_for(lambda shown: shown == rows, what, self.timeout)
        except AssertionError as error:
            self.timeout = AFTER_A_FAILURE
            self.check(f"{what} drawn", looks.screen_problems(self.run.cells(), rows)
                       or [str(error).split("\n")[0]])
            if self.run.read("rc"):
                raise AssertionError(f"zukcfg ended, status {self.run.read('rc')}") from None
            return False
        self.check(f"{what} drawn", [])
        return True

    def looks(self, what, problems_of):
        """Polls the cells until problems_of(cells) finds nothing: the
        attached client may draw the colours a moment after the text."""
        found = []

        def fine():
            found[:] = problems_of(self.run.cells())
            return not found

        try:
            wait_until(fine, what, timeout=LOOKS_TIMEOUT)
        except AssertionError:
            pass
        self.check(what, found[:6])

    def walk(self):
        utf8 = self.utf8
        if self.screen("main menu", [], screens.main_menu(utf8)):
            self.looks("main menu in attribute 7", self.plain_but())
        if self.screen("General Configuration", ["1"], screens.general(utf8)):
            self.looks("General: the font directory highlighted, the rest in attribute 7",
                       self.plain_but(screens.GENERAL_HIGHLIGHT))
            self.insert_cursor()
        if self.screen("Colour Selection", ["F10"], screens.colour_selection(utf8)):
            self.looks("Colour Selection on Black: each name in its colour, the rest plain",
                       self.colour_problems(looks.BLACK))
        self.screen("focus on Background Color", ["Up"],
                    screens.colour_selection(utf8, focus_row=24))
        if self.screen("Blue background previewed", ["+"],
                       screens.colour_selection(utf8, "Blue", focus_row=24)):
            self.looks("Colour Selection on Blue: each name in its colour, the rest plain",
                       self.colour_problems(looks.BLUE))
        if self.screen("Bright White background previewed", ["-", "-"],
                       screens.colour_selection(utf8, "Bright White", focus_row=24)):
            self.looks("Colour Selection on Bright White: no text lost in the background",
                       self.apart_from_background(15 if self.colours == 16 else looks.WHITE))
        if self.screen("General Configuration again", ["Escape"], screens.general(utf8)):
            self.looks("General again: on black, the font directory highlighted",
                       self.plain_but(screens.GENERAL_HIGHLIGHT))
        self.screen("main menu again", ["Escape"], screens.main_menu(utf8))
        if self.screen("font table", ["2"], screens.font_table(utf8)):
            self.looks("font table: the first cell highlighted, the rest in attribute 7",
                       self.plain_but(screens.TABLE_HIGHLIGHT))
        self.screen("main menu at the end", ["Escape"], screens.main_menu(utf8))
        self.run.send("4")
        self.after_leaving()
        return self.results

    def insert_cursor(self):
        """Ins in the font directory: the editor's insert mode, shown by
        the block cursor where the terminal has one."""
        self.run.send("IC")
        term = self.cell.terminal.term
        block = (terminfo_string(term, "Ss", BLOCK_STYLE) if self.cell.terminal.cursor_styles
                 else terminfo_string(term, "cvvis"))
        if block is None:
            self.results.append((None, "no block cursor: insert mode shows the normal one"))
            return
        try:
            self.run.wait_for_output(block, "the block cursor")
            self.check("Ins: the block cursor sent", [])
        except AssertionError as error:
            self.check("Ins: the block cursor sent", [str(error)])

    def plain_but(self, highlight=None):
        """Problems: every cell in attribute 7 but the highlighted area
        ((row, columns)), which shows the attribute nibble-swapped."""
        row, columns = highlight or (-1, range(0))

        def problems(grid):
            marked = [(c, r, cell) for c, r, cell in looks.cells_of(grid)
                      if r == row and c in columns]
            rest = [(c, r, cell) for c, r, cell in looks.cells_of(grid)
                    if r != row or c not in columns]
            return (looks.looks_as(grid, marked, looks.highlighted(self.colours), "highlight")
                    + looks.looks_as(grid, rest, looks.plain_text(self.colours), "plain"))

        return problems

    def colour_problems(self, background):
        """Problems: each colour name in its colour, all on the background,
        the rest in attribute 7."""
        named = {}
        for row, _, value, sixteen, eight in screens.COLOUR_VALUES:
            if row == 24:
                continue  # the background's name is in attribute 7
            for column in range(60, 60 + len(value)):
                named[(column, row)] = (value, sixteen, eight)

        def problems(grid):
            found = []
            for (column, row), (value, sixteen, eight) in named.items():
                found += looks.looks_as(
                    grid, [(column, row, grid[row][column])],
                    looks.in_colour(self.colours, sixteen, eight, background), value)
            return found + looks.looks_as(
                grid, ((c, r, cell) for c, r, cell in looks.cells_of(grid) if (c, r) not in named),
                looks.plain_text(self.colours, background), "plain")

        return problems

    def apart_from_background(self, background):
        """Problems: a text in the colour of the (previewed) background, but
        the one whose PC colour is that background's too (Status Line:
        Bright White on Bright White hides on the PC as well)."""
        hidden_on_the_pc = {(c, 18) for c in range(60, 72)}

        def problems(grid):
            cells = [(c, r, cell) for c, r, cell in looks.cells_of(grid)
                     if (c, r) not in hidden_on_the_pc]
            if self.colours == 0:
                return looks.looks_as(grid, cells, looks.plain_text(0, background), "plain")
            return looks.looks_as(grid, cells, looks.apart_from(background),
                                  "lost in the background")

        return problems

    def after_leaving(self):
        term = self.cell.terminal
        status = self.run.exit_status()
        leftovers = self.run.leftovers()
        self.check("left with 4: exit 0, stty as before, the file and directory untouched",
                   [p for p, bad in [(f"exit status {status}", status != "0"),
                                     ("stty -g differs", not self.run.stty_unchanged()),
                                     ("the file changed", not self.run.file_untouched()),
                                     (f"left behind: {leftovers}", leftovers)] if bad])
        self.check("the terminal back: main screen, no bell, the title untouched",
                   [p for p, bad in [
                       ("still on the alternate screen", self.run.format("alternate_on") != "0"),
                       ("a bell rang", self.run.format("window_bell_flag") != "0"),
                       (f"the title became {self.run.format('pane_title')!r}",
                        self.run.format("pane_title") != self.title)] if bad])
        stream = take_apart(self.run.raw_output(), self.utf8)
        self.check("output: every control byte in a sequence zukcfg sends", stream.problems[:4])
        g = screens.GLYPHS[self.utf8]
        texts = [g["name"], g["directory"], *g["alphabets"], g["font_40col"],
                 g["font_80col"], g["keymap"], g["pft_directory"]]
        self.check("output: the record's texts sent as glyphs",
                   [f"{text!r} not in the output" for text in texts
                    if text not in stream.text])
        self.cursor_checks(stream, term)

    def cursor_checks(self, stream, term):
        problems = []
        if term.cursor_styles:
            for what, style in (("underline (Ss 4)", UNDERLINE_STYLE),
                                ("block (Ss 2)", BLOCK_STYLE)):
                sequence = capability(term.term, "Ss", style)
                if not any(at < stream.text_end for at in positions(stream.chars, sequence)):
                    problems.append(f"no {what} sent while the screen was shown")
        self.check("cursor styles sent, and the terminal's cursor given back",
                   problems + given_back(stream, term))

    def close(self):
        self.run.close()
