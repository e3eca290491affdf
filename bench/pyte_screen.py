"""What a terminal shows after a stream of bytes, by pyte (python3-pyte), in
the form the benchmark reads: cells of (character, foreground, background,
bold, reverse), colours as numbers (-1 the default), and the cursor's
position, visibility and DECSCUSR style; the bells rung, and the cursor-key
mode (DECCKM) the keys follow. Device status reports are answered through
`reply`.

pyte works in UTF-8, as the benchmark's terminal does, and there it leaves
out the character set switches, which xterm obeys: a peer that draws its
frames by the line-drawing set shows them as the letters sent (no measure
reads the peers' cells)."""

import pyte
from pyte import graphics

COLOUR_NAMES = ["black", "red", "green", "brown", "blue", "magenta", "cyan", "white"]
DECCKM = 1 << 5  # pyte keeps private modes shifted by 5


def colour_number(colour):
    """pyte's colour (a name, or hex for 256 colours) as a number."""
    if colour == "default":
        return -1
    if colour in COLOUR_NAMES:
        return COLOUR_NAMES.index(colour)
    return graphics.FG_BG_256.index(colour)


class _Screen(pyte.Screen):
    def __init__(self, columns, rows, reply):
        super().__init__(columns, rows)
        self.reply = reply
        self.bells = 0
        self.cursor_style = 0

    def bell(self, *args):
        self.bells += 1

    def set_cursor_style(self, style=0, *args, **kwargs):
        self.cursor_style = style

    def write_process_input(self, data):
        if self.reply:
            self.reply(data.encode())

    def erase_in_display(self, how=0, *args, **kwargs):
        """As xterm does (bce): every cell of the part erased takes the
        pen's colours. pyte 0.8 walks only the cells a row has stored, so
        the ones never written kept the default colours."""
        rows = {0: range(self.cursor.y + 1, self.lines), 1: range(self.cursor.y)}.get(
            how, range(self.lines))
        self.dirty.update(rows)
        for y in rows:
            line = self.buffer[y]
            for x in range(self.columns):
                line[x] = self.cursor.attrs
        if how in (0, 1):
            self.erase_in_line(how)

    def select_graphic_rendition(self, *attrs):
        """pyte's, but 90-97 and 100-107 are the bright colours 8-15 (pyte
        takes them for the base colour in bold, as aixterm did; xterm and
        tmux show colours of their own, and the yardstick counts their
        bytes so)."""
        attrs = list(attrs) or [0]
        run, i = [], 0
        while i < len(attrs):
            attr = attrs[i]
            if attr in (graphics.FG_256, graphics.BG_256) and i + 1 < len(attrs):
                width = 3 if attrs[i + 1] == 5 else 5
                run += attrs[i:i + width]
                i += width
                continue
            if 90 <= attr <= 97 or 100 <= attr <= 107:
                if run:
                    super().select_graphic_rendition(*run)
                    run = []
                key = "fg" if attr < 100 else "bg"
                bright = graphics.FG_BG_256[8 + attr % 10]
                self.cursor.attrs = self.cursor.attrs._replace(**{key: bright})
            else:
                run.append(attr)
            i += 1
        if run:
            super().select_graphic_rendition(*run)


class _Stream(pyte.ByteStream):
    # DECSCUSR is CSI Ps SP q; pyte's parser drops the space.
    csi = dict(pyte.ByteStream.csi, q="set_cursor_style")
    events = pyte.ByteStream.events | {"set_cursor_style"}


class Screen:
    def __init__(self, columns=80, rows=25, reply=None):
        self.columns, self.rows = columns, rows
        self._screen = _Screen(columns, rows, reply)
        self._stream = _Stream(self._screen)

    def feed(self, data):
        self._stream.feed(data)

    @property
    def bells(self):
        return self._screen.bells

    @property
    def app_cursor(self):
        return DECCKM in self._screen.mode

    def pen(self):
        attrs = self._screen.cursor.attrs
        return (colour_number(attrs.fg), colour_number(attrs.bg), attrs.bold, attrs.reverse)

    def snapshot(self):
        """Rows of (ch, fg, bg, bold, reverse), and the cursor (x, y,
        visible, style); past the last column the cursor shows in it."""
        rows = [[(cell.data or " ", colour_number(cell.fg), colour_number(cell.bg),
                  cell.bold, cell.reverse)
                 for cell in (self._screen.buffer[y][x] for x in range(self.columns))]
                for y in range(self.rows)]
        cursor = self._screen.cursor
        return rows, (min(cursor.x, self.columns - 1), cursor.y, not cursor.hidden,
                      self._screen.cursor_style)

    def text(self, row):
        return self._screen.display[row]

    def visible(self, text):
        return any(text in line for line in self._screen.display)
