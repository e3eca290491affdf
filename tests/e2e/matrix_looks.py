"""What the cells of a screen must look like, by the colours the
terminal shows (16, 8 or none). Each check gives the problems it found,
at most a few per kind, so one cell's report stays readable."""

from matrix_capture import PLAIN, REVERSED, row_text

BLACK, BLUE, WHITE = 0, 4, 7  # ANSI numbers


def _where(column, row):
    return f"({column},{row})"


def _describe(cell):
    look = cell.look
    return (f"{cell.char!r} fg {look.fg} bg {look.bg}"
            f"{' bold' if look.bold else ''}{' reverse' if look.reverse else ''}")


def _first_few(problems, limit=3):
    return problems[:limit] + ([f"... {len(problems) - limit} more"]
                               if len(problems) > limit else [])


def cells_of(grid, rows=range(25), columns=range(80)):
    for row in rows:
        for column in columns:
            yield column, row, grid[row][column]


def looks_as(grid, where, expect, what):
    """Every cell of where ((column, row, cell) triples) passes expect."""
    problems = [f"{what} at {_where(c, r)}: {_describe(cell)}"
                for c, r, cell in where if not expect(cell)]
    return _first_few(problems)


def plain_text(colours, background=BLACK):
    """Attribute 7 on the (previewed) background: light grey on it with
    colours; without, the terminal's own look, reversed where the
    previewed background is not black (the monochrome stand-in for it)."""
    if colours == 0:
        return lambda cell: cell.look == (PLAIN if background == BLACK else REVERSED)
    return lambda cell: cell.look.bg == background and (
        cell.char == " " or (cell.look.fg == WHITE and not cell.look.bold
                             and not cell.look.reverse))


def highlighted(colours):
    """Attribute 7 nibble-swapped: black on light grey, or reverse video."""
    if colours == 0:
        return lambda cell: cell.look.reverse and cell.look.fg is None
    return lambda cell: cell.look.bg == WHITE and (
        cell.char == " " or cell.look.fg == BLACK)


def in_colour(colours, sixteen, eight, background=BLACK):
    """A colour name in its own colour: bright ones through bold where
    only eight colours exist; plain on a monochrome terminal."""
    if colours == 0:
        return plain_text(0, background)
    foreground, bold = (sixteen, False) if colours == 16 else eight
    return lambda cell: (cell.look.fg, cell.look.bold, cell.look.bg) == (
        foreground, bold, background)


def apart_from(background):
    """On the background, and a text in another colour than it."""
    return lambda cell: cell.look.bg == background and (
        cell.char == " " or cell.look.fg != background)


def screen_problems(grid, expected_rows):
    return _first_few([f"row {row}: {row_text(grid, row)!r}, expected {text!r}"
                       for row, text in enumerate(expected_rows)
                       if row_text(grid, row) != text])
