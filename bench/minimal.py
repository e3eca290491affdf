"""The fewest bytes that take an xterm-256color terminal from one screen to
another: the yardstick each update is measured against.

The cost model (bytes as sent, all 7-bit CSI):
  glyph     its UTF-8 length; it draws in the pen set and moves the cursor
            on (past the last column the terminal waits to wrap: the next
            glyph lands at the start of the next row)
  moves     CUP ESC[r;cH (ESC[rH for column 1, ESC[H home), CHA ESC[cG,
            VPA ESC[rd, CUF/CUB/CUU/CUD ESC[nC... (n left out when 1),
            CR (1), BS (1 each); a vertical and a horizontal one combined
  SGR       one ESC[...m holding only what changes (1/22 bold, 7/27 reverse,
            30-37/90-97/38;5;n and 39 foreground, 40-47/100-107/48;5;n and
            49 background), or a reset (empty first parameter) and what
            differs from the default, whichever is shorter
  erasing   ECH ESC[nX, EL ESC[K, ED ESC[2J: blanks in the background of the
            pen (bce), never reversed
  cursor    ESC[?25l / ESC[?25h when its visibility changes, DECSCUSR
            ESC[n q when its style does, and a move to where it stands when
            it is visible
  bells     1 byte each
A blank shows only its background (its foreground where reversed), so
blanks that look alike are equal whatever else their pens say. Rows are
drawn top to bottom and each from left to right, the best of writing over
unchanged cells, moving past them and erasing worked out by dynamic
programming over (column, pen).
"""

INF = float("inf")


def digits(n):
    return len(str(n))


def _colour(c, base, bright, extended, default):
    if c < 0:
        return str(default)
    if c < 8:
        return str(base + c)
    if c < 16:
        return str(bright + c - 8)
    return "%d;5;%d" % (extended, c)


def sgr_cost(a, b):
    """Bytes from pen a (None: unknown) to pen b; pens are (fg, bg, bold, rev)."""
    if a == b:
        return 0
    fg, bg, bold, rev = b
    reset = [""] + (["1"] if bold else []) + (["7"] if rev else [])
    if fg >= 0:
        reset.append(_colour(fg, 30, 90, 38, 39))
    if bg >= 0:
        reset.append(_colour(bg, 40, 100, 48, 49))
    best = 3 + len(";".join(reset))
    if a is not None:
        change = []
        if a[2] != bold:
            change.append("1" if bold else "22")
        if a[3] != rev:
            change.append("7" if rev else "27")
        if a[0] != fg:
            change.append(_colour(fg, 30, 90, 38, 39))
        if a[1] != bg:
            change.append(_colour(bg, 40, 100, 48, 49))
        best = min(best, 3 + len(";".join(change)))
    return best


def _param(n):                   # ESC[nX with n left out when 1
    return 3 + (digits(n) if n != 1 else 0)


def horizontal_cost(x0, x):
    """Along a row; x0 None when the column is not known (pending wrap)."""
    if x0 == x:
        return 0
    best = _param(x + 1)                         # CHA
    if x == 0:
        best = 1                                 # CR
    else:
        best = min(best, 1 + _param(x))          # CR, CUF
    if x0 is not None:
        if x > x0:
            best = min(best, _param(x - x0))
        else:
            best = min(best, _param(x0 - x), x0 - x)   # CUB or BS
    return best


def vertical_cost(y0, y):
    if y0 == y:
        return 0
    return min(_param(y + 1), _param(abs(y - y0)))     # VPA, CUU/CUD


def cup_cost(x, y):
    if x == 0 and y == 0:
        return 3
    return 3 + digits(y + 1) + (1 + digits(x + 1) if x > 0 else 0)


def move_cost(x0, y0, x, y):
    """From (x0, y0) to (x, y); x0 None after a glyph in the last column."""
    if y0 == y:
        return min(horizontal_cost(x0, x), cup_cost(x, y))
    return min(cup_cost(x, y), vertical_cost(y0, y) + horizontal_cost(x0, x))


def _shown(cell):
    """What of a cell shows: blanks by background (foreground where reversed)."""
    ch, fg, bg, bold, rev = cell
    if ch == " ":
        return (" ", fg if rev else bg, rev)
    return cell


def _blank_pen_ok(pen, cell):
    return cell[0] == " " and pen[3] == cell[4] and \
        (pen[0] if pen[3] else pen[1]) == (cell[1] if cell[4] else cell[2])


def _erasable(pen, cell):
    return cell[0] == " " and not cell[4] and not pen[3] and pen[1] == cell[2]


def _pens_for(pen, cell):
    """The pens in which a cell can be written from pen, each with its cost."""
    if pen is not None and _blank_pen_ok(pen, cell):
        return [(pen, 0)]
    own = (cell[1], cell[2], cell[3], cell[4])
    options = [(own, sgr_cost(pen, own))]
    if cell[0] == " " and pen is not None and not cell[4]:
        kept = (pen[0], cell[2], pen[2], False)
        options.append((kept, sgr_cost(pen, kept)))
    return options


def _erase_pens(pen, cell):
    if pen is not None and _erasable(pen, cell):
        return [(pen, 0)]
    return [(p, c) for p, c in _pens_for(pen, cell) if _erasable(p, cell)]


def _relax(table, key, cost):
    if cost < table.get(key, INF):
        table[key] = cost


def _row(old, new, y, entries):
    """Draws row y; entries {(x, pen, wrap_entry): cost}. Returns {(x, pen): cost}
    for the states the row can be left in (x None: pending wrap)."""
    width = len(new)
    changed = [i for i in range(width) if _shown(old[i]) != _shown(new[i])]
    last = changed[-1]
    done = {}
    states = [dict() for _ in range(width + 1)]
    for (x, pen, wrap), cost in entries.items():
        _relax(states[x], (pen, wrap), cost)
    for x in range(width):
        # prune: nothing worse than the best by more than any one move + SGR
        if states[x]:
            floor = min(states[x].values()) + 24
            states[x] = {k: v for k, v in states[x].items() if v <= floor}
        for (pen, wrap), cost in states[x].items():
            if x > last:
                _relax(done, (x, pen), cost)
                continue
            cell = new[x]
            # write the cell (changed or not)
            for p, c in _pens_for(pen, cell):
                _relax(states[x + 1], (p, False), cost + c + len(cell[0].encode()))
            if wrap:
                continue                       # only a glyph follows a wrap
            if _shown(old[x]) == _shown(new[x]):
                nxt = next(i for i in changed if i > x)
                _relax(states[nxt], (pen, False), cost + move_cost(x, y, nxt, y))
            if cell[0] == " ":
                for p, c in _erase_pens(pen, cell):
                    end = x
                    while end < width and _shown(new[end]) == _shown(cell):
                        end += 1
                    if end == width:           # EL
                        _relax(done, (x, p), cost + c + 3)
                    for stop in range(x + 1, end + 1):
                        base = cost + c + _param(stop - x)
                        if stop > last:
                            _relax(done, (x, p), base)
                        elif stop < width:
                            _relax(states[stop], (p, False), base + move_cost(x, y, stop, y))
    for (pen, wrap), cost in states[width].items():
        _relax(done, (None, pen), cost)
    return done


def minimal_update(before, after, pen, bells=0):
    """Bytes from screen `before` to `after` (Screen.snapshot() pairs) with the
    terminal's pen set to `pen`."""
    (old, (x0, y0, vis0, style0)), (new, (x1, y1, vis1, style1)) = before, after
    extra = bells
    if vis0 != vis1:
        extra += 6
    if vis1 and style1 != style0:
        extra += 5
    height, width = len(new), len(new[0])
    starts = [({(x0, y0, pen): 0}, old)]
    # or: clear everything first in the background of the commonest blank
    blanks = {}
    for row in new:
        for cell in row:
            if cell[0] == " " and not cell[4]:
                blanks[cell[2]] = blanks.get(cell[2], 0) + 1
    for bg in sorted(blanks, key=blanks.get, reverse=True)[:2]:
        cleared = [[(" ", bg, bg, False, False)] * width for _ in range(height)]
        for p, c in _erase_pens(pen, (" ", bg, bg, False, False)):
            starts.append(({(x0, y0, p): c + 4}, cleared))
    best = INF
    for states, base in starts:
        for y in range(height):
            if all(_shown(base[y][i]) == _shown(new[y][i]) for i in range(width)):
                continue
            first = next(i for i in range(width) if _shown(base[y][i]) != _shown(new[y][i]))
            entries = {}
            for (x, yy, p), cost in states.items():
                if x is None and yy == y - 1:
                    _relax(entries, (0, p, True), cost)
                for ex in range(max(0, first - 4), first + 1):
                    _relax(entries, (ex, p, False), cost + move_cost(x, yy, ex, y))
            states = {(x, y, p): c for (x, p), c in _row(base[y], new[y], y, entries).items()}
        for (x, yy, p), cost in states.items():
            total = cost + (move_cost(x, yy, x1, y1) if vis1 else 0)
            best = min(best, total)
    return best + extra
