"""zukcfg in one matrix cell, on the record of matrix_record: the main
menu, the General Configuration screen, the Colour Selection screen with a
previewed background, and the font table, each drawn exactly and in the
looks it should have; then a leave without saving, after which the
terminal, the file and the output stream are examined."""

import matrix_looks as looks
import matrix_screens as screens
from matrix_session import ZukcfgRun
from matrix_stream import capability, given_back, positions, take_apart
from matrix_terminals import terminfo_string

from matrix_stream import BLOCK_STYLE, UNDERLINE_STYLE


class Walk:
    def __init__(self, cell, zukcfg, cwd):
        self.cell = cell
        self.utf8 = cell.utf8
        self.colours = cell.colours
        self.run = ZukcfgRun(cell.terminal.term, zukcfg, cwd, cell.environment(), "walk")
        self.title = self.run.format("pane_title")
        self.results = []  # (ok, text)

    def check(self, what, problems):
        self.results.append((not problems, what + "".join(f"\n       {p}" for p in problems)))

    def screen(self, what, keys, rows):
        """Sends keys (one at a time: an Esc must stand alone) and waits
        for rows; the captured cells, or None when they never showed."""
        for key in keys:
            self.run.send(key)
        try:
            self.run.wait_for(lambda shown: shown == rows, what)
        except AssertionError as error:
            self.check(f"{what} drawn", looks.screen_problems(self.run.cells(), rows)
                       or [str(error).split("\n")[0]])
            if self.run.read("rc"):
                raise AssertionError(f"zukcfg ended, status {self.run.read('rc')}") from None
            return None
        self.check(f"{what} drawn", [])
        return self.run.cells()

    def walk(self):
        plain = looks.plain_text(self.colours)
        grid = self.screen("main menu", [], screens.main_menu(self.utf8))
        if grid:
            self.check("main menu in attribute 7",
                       looks.looks_as(grid, looks.cells_of(grid), plain, "plain"))

        grid = self.screen("General Configuration", ["1"], screens.general(self.utf8))
        if grid:
            self.general_looks(grid)
            self.insert_cursor()
        grid = self.screen("Colour Selection", ["F10"], screens.colour_selection(self.utf8))
        if grid:
            self.colour_looks(grid, looks.BLACK)
        self.screen("focus on Background Color", ["Up"],
                    screens.colour_selection(self.utf8, focus_row=24))
        grid = self.screen("Blue background previewed", ["+"],
                           screens.colour_selection(self.utf8, "Blue", focus_row=24))
        if grid:
            self.colour_looks(grid, looks.BLUE)
        grid = self.screen("General Configuration again", ["Escape"],
                           screens.general(self.utf8))
        if grid:
            self.general_looks(grid)
        self.screen("main menu again", ["Escape"], screens.main_menu(self.utf8))
        grid = self.screen("font table", ["2"], screens.font_table(self.utf8))
        if grid:
            row, columns = screens.TABLE_HIGHLIGHT
            marked = set((column, row) for column in columns)
            self.check("font table: the first cell highlighted, the rest in attribute 7",
                       looks.looks_as(grid, ((c, r, cell) for c, r, cell in looks.cells_of(grid)
                                             if (c, r) in marked),
                                      looks.highlighted(self.colours), "highlight") +
                       looks.looks_as(grid, ((c, r, cell) for c, r, cell in looks.cells_of(grid)
                                             if (c, r) not in marked), plain, "plain"))
        self.screen("main menu at the end", ["Escape"], screens.main_menu(self.utf8))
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

    def general_looks(self, grid):
        row, columns = screens.GENERAL_HIGHLIGHT
        self.check("General: the font directory highlighted, the rest in attribute 7",
                   looks.looks_as(grid, looks.cells_of(grid, [row], columns),
                                  looks.highlighted(self.colours), "highlight") +
                   looks.looks_as(grid, ((c, r, cell) for c, r, cell in looks.cells_of(grid)
                                         if r != row or c not in columns),
                                  looks.plain_text(self.colours), "plain"))

    def colour_looks(self, grid, background):
        named = {}
        for row, _, value, sixteen, eight in screens.COLOUR_VALUES:
            if row == 24:
                continue  # the background's name is in attribute 7
            for column in range(60, 60 + len(value)):
                named[(column, row)] = (value, sixteen, eight)
        problems = []
        for (column, row), (value, sixteen, eight) in named.items():
            problems += looks.looks_as(grid, [(column, row, grid[row][column])],
                                       looks.in_colour(self.colours, sixteen, eight, background),
                                       value)
        problems += looks.looks_as(grid, ((c, r, cell) for c, r, cell in looks.cells_of(grid)
                                          if (c, r) not in named),
                                   looks.plain_text(self.colours, background), "plain")
        name = "Black" if background == looks.BLACK else "Blue"
        self.check(f"Colour Selection on {name}: each name in its colour, the rest plain",
                   problems[:6])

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
