"""A pane's cells as the user sees them, through screen_cells' attached
client (every cell comes with its colours, erased ones included, and line
drawing as its glyphs), and the few views of them the matrix compares."""

from screen_cells import Look

PLAIN = Look()
REVERSED = Look(reverse=True)


def row_text(grid, row):
    return "".join(cell.char for cell in grid[row]).rstrip()


def seen(cell):
    """What shows of a cell: a blank shows only its background (and
    reverse video)."""
    if cell.char == " ":
        return cell.char, (cell.look.bg, cell.look.reverse)
    return cell.char, cell.look
