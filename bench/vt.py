"""A small xterm-like screen: what a terminal shows after a stream of bytes.

Cells keep their character, colours (-1 the default, 0..255), bold and
reverse; the cursor its position, visibility and DECSCUSR style. It knows
what full-screen programs over terminfo send to xterm-256color: cursor
movement, erasing, insert/delete, scrolling regions, SGR (16 and 256
colours), the alternate screen, line drawing (ESC ( 0 and SO/SI), REP.
Answers cursor position reports through `reply`.
"""

LINE_DRAWING = dict(zip("`afgjklmnopqrstuvwxyz{|}~",
                        "◆▒°±┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))


class Cell:
    __slots__ = ("ch", "fg", "bg", "bold", "reverse")

    def __init__(self, ch=" ", fg=-1, bg=-1, bold=False, reverse=False):
        self.ch, self.fg, self.bg, self.bold, self.reverse = ch, fg, bg, bold, reverse

    def pen(self):
        return (self.fg, self.bg, self.bold, self.reverse)


class Screen:
    def __init__(self, columns=80, rows=25, reply=None):
        self.columns, self.rows, self.reply = columns, rows, reply
        self.cells = [[Cell() for _ in range(columns)] for _ in range(rows)]
        self.x = self.y = 0
        self.fg, self.bg, self.bold, self.reverse = -1, -1, False, False
        self.cursor_visible, self.cursor_style = True, 0
        self.bells = 0
        self.wrap_pending = False
        self.g0_lines = self.g1_lines = self.shifted = False
        self.top, self.bottom = 0, rows - 1
        self.saved = (0, 0)
        self.last = " "
        self.inserting = False
        self.app_cursor = False                      # DECCKM: cursor keys as ESC O x
        self._pending = b""

    # -- what it shows
    def pen(self):
        return (self.fg, self.bg, self.bold, self.reverse)

    def snapshot(self):
        """Rows of (ch, fg, bg, bold, reverse), and the cursor."""
        return ([[(c.ch, c.fg, c.bg, c.bold, c.reverse) for c in row] for row in self.cells],
                (self.x, self.y, self.cursor_visible, self.cursor_style))

    def text(self, row):
        return "".join(c.ch for c in self.cells[row])

    def visible(self, text):
        return any(text in self.text(r) for r in range(self.rows))

    # -- bytes in
    def feed(self, data):
        data = self._pending + data
        self._pending = b""
        i, n = 0, len(data)
        while i < n:
            b = data[i]
            if b == 0x1B:
                end = self._escape(data, i)
                if end is None:
                    self._pending = data[i:]
                    return
                i = end
            elif b < 0x20 or b == 0x7F:
                self._control(b)
                i += 1
            elif b < 0x80:
                self._put(chr(b))
                i += 1
            else:
                length = 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                if i + length > n:
                    self._pending = data[i:]
                    return
                self._put(data[i:i + length].decode("utf-8", "replace"))
                i += length

    def _escape(self, data, i):
        if i + 1 >= len(data):
            return None
        kind = data[i + 1]
        if kind == ord("["):
            j = i + 2
            while j < len(data) and not 0x40 <= data[j] <= 0x7E:
                j += 1
            if j >= len(data):
                return None
            self._csi(data[i + 2:j].decode("latin-1"), chr(data[j]))
            return j + 1
        if kind == ord("]"):
            j = i + 2
            while j < len(data):
                if data[j] == 0x07:
                    return j + 1
                if data[j] == 0x1B and j + 1 < len(data) and data[j + 1] == ord("\\"):
                    return j + 2
                j += 1
            return None
        if kind in b"()":
            if i + 2 >= len(data):
                return None
            lines = data[i + 2] == ord("0")
            if kind == ord("("):
                self.g0_lines = lines
            else:
                self.g1_lines = lines
            return i + 3
        if kind == ord("7"):
            self.saved = (self.x, self.y)
        elif kind == ord("8"):
            self.x, self.y = self.saved
        elif kind == ord("D"):
            self._line_feed()
        elif kind == ord("E"):
            self.x = 0
            self._line_feed()
        elif kind == ord("M"):
            if self.y == self.top:
                self._scroll_down(self.top, self.bottom, 1)
            elif self.y > 0:
                self.y -= 1
        return i + 2

    def _control(self, b):
        if b == 0x0D:
            self.x, self.wrap_pending = 0, False
        elif b in (0x0A, 0x0B, 0x0C):
            self._line_feed()
            self.wrap_pending = False
        elif b == 0x08:
            self.x, self.wrap_pending = max(self.x - 1, 0), False
        elif b == 0x07:
            self.bells += 1
        elif b == 0x09:
            self.x = min(self.columns - 1, (self.x // 8 + 1) * 8)
        elif b == 0x0E:
            self.shifted = True
        elif b == 0x0F:
            self.shifted = False

    def _put(self, ch):
        if self.g1_lines if self.shifted else self.g0_lines:
            ch = LINE_DRAWING.get(ch, ch)
        if self.wrap_pending:
            self.x = 0
            self._line_feed()
            self.wrap_pending = False
        row = self.cells[self.y]
        if self.inserting:
            row.insert(self.x, Cell())
            row.pop()
        row[self.x] = Cell(ch, self.fg, self.bg, self.bold, self.reverse)
        self.last = ch
        if self.x == self.columns - 1:
            self.wrap_pending = True
        else:
            self.x += 1

    def _blank(self):
        return Cell(" ", self.fg, self.bg)          # erased cells take the background (bce)

    def _erase(self, x, y, count):
        while count > 0 and y < self.rows:
            self.cells[y][x] = self._blank()
            count -= 1
            x += 1
            if x == self.columns:
                x, y = 0, y + 1

    def _line_feed(self):
        if self.y == self.bottom:
            self._scroll_up(self.top, self.bottom, 1)
        elif self.y < self.rows - 1:
            self.y += 1

    def _scroll_up(self, top, bottom, count):
        for _ in range(count):
            del self.cells[top]
            self.cells.insert(bottom, [self._blank() for _ in range(self.columns)])

    def _scroll_down(self, top, bottom, count):
        for _ in range(count):
            del self.cells[bottom]
            self.cells.insert(top, [self._blank() for _ in range(self.columns)])

    def _csi(self, params, final):
        private = params[:1] in ("?", ">", "=")
        space = params.endswith(" ")
        digits = params.strip("?>= ")
        n = [int(p) if p.isdigit() else 0 for p in digits.split(";")] if digits else [0]
        first = n[0] or 1
        self.wrap_pending = False
        if space:
            if final == "q":
                self.cursor_style = n[0]
            return
        if private:
            if final in "hl":
                for mode in n:
                    if mode in (1049, 47, 1047):
                        self._erase(0, 0, self.rows * self.columns)
                    elif mode == 25:
                        self.cursor_visible = final == "h"
                    elif mode == 1:
                        self.app_cursor = final == "h"
            return
        second = (n[1] if len(n) > 1 else 0) or 1
        if final in "Hf":
            self.y = min(max(first - 1, 0), self.rows - 1)
            self.x = min(max(second - 1, 0), self.columns - 1)
        elif final == "A":
            self.y = max(self.y - first, 0)
        elif final in "Be":
            self.y = min(self.y + first, self.rows - 1)
        elif final in "Ca":
            self.x = min(self.x + first, self.columns - 1)
        elif final == "D":
            self.x = max(self.x - first, 0)
        elif final in "G`":
            self.x = min(max(first - 1, 0), self.columns - 1)
        elif final == "d":
            self.y = min(max(first - 1, 0), self.rows - 1)
        elif final == "J":
            here = self.y * self.columns + self.x
            if n[0] == 0:
                self._erase(self.x, self.y, self.rows * self.columns - here)
            elif n[0] == 1:
                self._erase(0, 0, here + 1)
            else:
                self._erase(0, 0, self.rows * self.columns)
        elif final == "K":
            if n[0] == 0:
                self._erase(self.x, self.y, self.columns - self.x)
            elif n[0] == 1:
                self._erase(0, self.y, self.x + 1)
            else:
                self._erase(0, self.y, self.columns)
        elif final == "X":
            self._erase(self.x, self.y, min(first, self.columns - self.x))
        elif final == "b":
            for _ in range(first):
                self._put(self.last)
        elif final == "@":
            row = self.cells[self.y]
            for _ in range(min(first, self.columns - self.x)):
                row.insert(self.x, self._blank())
                row.pop()
        elif final == "P":
            row = self.cells[self.y]
            for _ in range(min(first, self.columns - self.x)):
                del row[self.x]
                row.append(self._blank())
        elif final == "L" and self.top <= self.y <= self.bottom:
            self._scroll_down(self.y, self.bottom, first)
        elif final == "M" and self.top <= self.y <= self.bottom:
            self._scroll_up(self.y, self.bottom, first)
        elif final == "S":
            self._scroll_up(self.top, self.bottom, first)
        elif final == "T":
            self._scroll_down(self.top, self.bottom, first)
        elif final == "r":
            self.top = min(max((n[0] or 1) - 1, 0), self.rows - 1)
            self.bottom = min(max(second - 1 if len(n) > 1 else self.rows - 1, self.top),
                              self.rows - 1)
            self.x = self.y = 0
        elif final == "m":
            self._sgr(n)
        elif final in "hl" and n[0] == 4:
            self.inserting = final == "h"
        elif final == "n" and n[0] == 6 and self.reply:
            self.reply(("\x1b[%d;%dR" % (self.y + 1, self.x + 1)).encode())

    def _sgr(self, n):
        i = 0
        while i < len(n):
            c = n[i]
            if c == 0:
                self.fg, self.bg, self.bold, self.reverse = -1, -1, False, False
            elif c == 1:
                self.bold = True
            elif c == 22:
                self.bold = False
            elif c == 7:
                self.reverse = True
            elif c == 27:
                self.reverse = False
            elif 30 <= c <= 37:
                self.fg = c - 30
            elif 40 <= c <= 47:
                self.bg = c - 40
            elif 90 <= c <= 97:
                self.fg = c - 90 + 8
            elif 100 <= c <= 107:
                self.bg = c - 100 + 8
            elif c in (38, 48) and i + 2 < len(n) and n[i + 1] == 5:
                if c == 38:
                    self.fg = n[i + 2]
                else:
                    self.bg = n[i + 2]
                i += 2
            elif c == 39:
                self.fg = -1
            elif c == 49:
                self.bg = -1
            i += 1
