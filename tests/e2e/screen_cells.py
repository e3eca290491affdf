"""The pane's cells with their colours, as a terminal shows them.

tmux's capture-pane leaves out the cells past the last character written
on a row, however they were coloured since (a terminal type with
back_color_erase, such as xterm-256color, lets a program colour blanks by
erasing them), so the pane is read through a second tmux whose one pane
runs a client attached to it. That client draws every cell of the first
pane, on a terminal type without back_color_erase (screen-256color), so
every coloured cell arrives as a character; only blanks in the default
colours may still be erased, and a row is filled up with those. Its
`capture-pane -e -N` is played back here into one look per cell (tmux
writes an SGR sequence only where the look changes from the cell before,
across row ends too). Colours come out as terminal colour numbers 0..255
(the 16 ANSI colours as 0..15, whichever form the terminal type sent) or
None for the terminal's default."""

import re
import time
from dataclasses import dataclass, replace

from tmux_pane import TIMEOUT, TmuxPane

COLUMNS, ROWS = 80, 25

SGR = re.compile(r"\x1b\[([0-9;:]*)m")


@dataclass(frozen=True)
class Look:
    fg: object = None
    bg: object = None
    bold: bool = False
    reverse: bool = False


@dataclass(frozen=True)
class Cell:
    char: str
    look: Look


def ansi_of_pc(colour):
    """The ANSI colour number of a PC colour: red and blue change places."""
    return (colour & 0b1010) | ((colour & 1) << 2) | ((colour & 4) >> 2)


def _extended(params):
    """A 38/48 colour: (colour, parameters used)."""
    if len(params) >= 3 and params[1] == 5:
        return params[2], 3
    if len(params) >= 5 and params[1] == 2:
        return ("rgb", *params[2:5]), 5
    return None, len(params)


def _apply(look, text):
    params = [int(p) if p else 0 for p in re.split("[;:]", text)] if text else [0]
    while params:
        code = params[0]
        used = 1
        if code == 0:
            look = Look()
        elif code == 1:
            look = replace(look, bold=True)
        elif code == 22:
            look = replace(look, bold=False)
        elif code == 7:
            look = replace(look, reverse=True)
        elif code == 27:
            look = replace(look, reverse=False)
        elif 30 <= code <= 37:
            look = replace(look, fg=code - 30)
        elif 90 <= code <= 97:
            look = replace(look, fg=code - 90 + 8)
        elif 40 <= code <= 47:
            look = replace(look, bg=code - 40)
        elif 100 <= code <= 107:
            look = replace(look, bg=code - 100 + 8)
        elif code == 39:
            look = replace(look, fg=None)
        elif code == 49:
            look = replace(look, bg=None)
        elif code in (38, 48):
            colour, used = _extended(params)
            look = replace(look, **{"fg" if code == 38 else "bg": colour})
        params = params[used:]
    return look


def parse(captured, height=ROWS):
    """Rows of Cells from the text of `capture-pane -p -e -N`."""
    look = Look()
    rows = []
    for line in captured.split("\n")[:height]:
        row = []
        position = 0
        for match in SGR.finditer(line):
            row += [Cell(ch, look) for ch in line[position:match.start()]]
            look = _apply(look, match.group(1))
            position = match.end()
        row += [Cell(ch, look) for ch in line[position:]]
        rows.append(row + [Cell(" ", Look())] * (COLUMNS - len(row)))
    return rows + [[Cell(" ", Look())] * COLUMNS for _ in range(height - len(rows))]


class PaneView:
    """A client of PANE's tmux, in a pane of a tmux of its own."""

    def __init__(self, pane, cwd):
        self.pane = pane
        attach = f"tmux -u -L {pane.socket} -f {pane.config.name} attach -t main"
        self.viewer = TmuxPane("screen-256color", attach, cwd, name="view")

    def close(self):
        self.viewer.close()

    def cells(self):
        return parse(self.viewer.tmux("capture-pane", "-p", "-e", "-N", "-t", "main"))


def as_shown(cells):
    """What shows of each cell, as (character, look): of a blank only its
    background (its foreground where reversed), whatever pen it was
    written in."""
    def shown(cell):
        if cell.char != " ":
            return cell.char, cell.look
        return " ", (cell.look.fg if cell.look.reverse else cell.look.bg, cell.look.reverse)
    return [[shown(cell) for cell in row] for row in cells]


def wait_for_cells(view, check, what):
    """Polls the view's cells until check(cells) returns None; then the
    cells, or an AssertionError with what check last said was wrong."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        shown = view.cells()
        wrong = check(shown)
        if wrong is None:
            return shown
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: {wrong}; the pane holds:\n" +
                                 "\n".join(view.pane.rows()))
        time.sleep(0.01)


def highlighted(cell):
    """Whether a cell stands out as the program's highlight: reverse video,
    or a light grey background (black on light grey is a reversed cell of
    the usual light grey on black)."""
    return cell.look.reverse or cell.look.bg == ansi_of_pc(7)


def highlight_is(*areas):
    """Check: the highlighted cells are exactly those of AREAS, each
    (column, row, width)."""
    expected = {(c, row) for column, row, width in areas
                for c in range(column, column + width)}

    def check(shown):
        lit = {(c, r) for r, cells in enumerate(shown)
               for c, cell in enumerate(cells) if highlighted(cell)}
        if lit != expected:
            return (f"highlighted: {sorted(lit - expected)[:8]} beyond,"
                    f" {sorted(expected - lit)[:8]} missing")
    return check
