"""A tmux pane's cells with their colours and attributes, from
`capture-pane -p -e -N`.

tmux writes an SGR sequence only where the look changes from the cell
before (the state runs on across rows), and marks the cells it holds in
the VT100 line-drawing set with SO ... SI, leaving the set's letters as
they are; both are undone here, so each cell carries the character the
user sees.

tmux reports nothing past the last cell a program wrote on a row: cells
erased there (by ED, EL or ECH in a colour) come back as blanks with no
look (None), and the checks leave their colour alone."""

from dataclasses import dataclass, replace

# The DEC special graphics set: the letter a program sends after
# switching to it, and the glyph the terminal shows.
DEC_GRAPHICS = dict(zip("`afgjklmnopqrstuvwxyz{|}~",
                        "◆▒°±┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))


@dataclass(frozen=True)
class Look:
    foreground: int = -1  # ANSI 0..255; -1 the terminal's default
    background: int = -1
    bold: bool = False
    reverse: bool = False


PLAIN = Look()


@dataclass(frozen=True)
class Cell:
    ch: str
    look: Look


def _extended_colour(codes, i):
    """The colour of the extended colour code at codes[i] (38 or 48: 5;n
    or 2;r;g;b) and how many codes it takes."""
    if codes[i + 1:i + 2] == [5] and i + 2 < len(codes):
        return codes[i + 2], 3
    if codes[i + 1:i + 2] == [2] and i + 4 < len(codes):
        return tuple(codes[i + 2:i + 5]), 5
    return -1, 1


def apply_sgr(look, parameters):
    """The look after an SGR sequence with these parameters."""
    codes = [int(p) if p.isdigit() else 0 for p in parameters.replace(":", ";").split(";")]
    i = 0
    while i < len(codes):
        code, step = codes[i], 1
        if code == 0:
            look = PLAIN
        elif code == 1:
            look = replace(look, bold=True)
        elif code == 22:
            look = replace(look, bold=False)
        elif code == 7:
            look = replace(look, reverse=True)
        elif code == 27:
            look = replace(look, reverse=False)
        elif 30 <= code <= 37:
            look = replace(look, foreground=code - 30)
        elif 90 <= code <= 97:
            look = replace(look, foreground=code - 90 + 8)
        elif code == 39:
            look = replace(look, foreground=-1)
        elif 40 <= code <= 47:
            look = replace(look, background=code - 40)
        elif 100 <= code <= 107:
            look = replace(look, background=code - 100 + 8)
        elif code == 49:
            look = replace(look, background=-1)
        elif code in (38, 48):
            colour, step = _extended_colour(codes, i)
            look = replace(look, **{"foreground" if code == 38 else "background": colour})
        i += step
    return look


def seen(cell):
    """What the user sees of a cell: a blank shows only its background
    (and reverse video); None where tmux reports no look."""
    if cell.look is None:
        return cell.ch, None
    if cell.ch == " ":
        return cell.ch, (cell.look.background, cell.look.reverse)
    return cell.ch, cell.look


def parse_capture(text, rows=25, columns=80):
    """The rows x columns cells of `capture-pane -p -e -N` output."""
    grid = []
    look = PLAIN
    line_drawing = False
    for line in text.split("\n")[:rows]:
        cells = []
        i = 0
        while i < len(line):
            ch = line[i]
            if ch == "\x1b" and line[i + 1:i + 2] == "[":
                end = i + 2
                while end < len(line) and not ("\x40" <= line[end] <= "\x7e"):
                    end += 1
                if line[end:end + 1] == "m":
                    look = apply_sgr(look, line[i + 2:end])
                i = end + 1
                continue
            if ch == "\x0e":
                line_drawing = True
            elif ch == "\x0f":
                line_drawing = False
            else:
                shown = DEC_GRAPHICS.get(ch, ch) if line_drawing else ch
                cells.append(Cell(shown, look))
            i += 1
        cells += [Cell(" ", None)] * (columns - len(cells))
        grid.append(cells[:columns])
    while len(grid) < rows:
        grid.append([Cell(" ", None)] * columns)
    return grid


def row_text(grid, row):
    return "".join(cell.ch for cell in grid[row]).rstrip()


def capture(pane):
    """The cells the pane shows now."""
    return parse_capture(pane.tmux("capture-pane", "-p", "-e", "-N", "-t", "main"))
