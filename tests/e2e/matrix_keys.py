"""The keys of one matrix cell, through keyecho: every named key as tmux
sends it and as the terminal type's own terminfo string, printable keys,
Backspace apart from Ctrl-H, Esc alone, and Esc at once before F1..F4 or a
character as Alt with that key.

Keys go in batches of up to ten, sent at once (so the decoder also splits
keys that arrive in one read); keyecho shows the last eleven, in order."""

import re
import shlex
from dataclasses import dataclass, field

from matrix_terminals import terminfo_string
from pane_run import PaneRun

# Name, tmux key names sent at once, the key code expected, and the
# terminfo capability the terminal type itself sends for the key.
NAMED_KEYS = [
    ("Enter", ["Enter"], 255, None),
    ("Tab", ["Tab"], 245, None),
    ("Backspace", ["BSpace"], 139, "kbs"),
    ("Ctrl-H", ["C-h"], 8, None),
    ("Up", ["Up"], 185, "kcuu1"),
    ("Down", ["Down"], 193, "kcud1"),
    ("Left", ["Left"], 188, "kcub1"),
    ("Right", ["Right"], 190, "kcuf1"),
    ("Home", ["Home"], 184, "khome"),
    ("End", ["End"], 192, "kend"),
    ("PgUp", ["PPage"], 186, "kpp"),
    ("PgDn", ["NPage"], 194, "knp"),
    ("Ins", ["IC"], 195, "kich1"),
    ("Del", ["DC"], 196, "kdch1"),
    ("F1", ["F1"], 172, "kf1"),
    ("F2", ["F2"], 173, "kf2"),
    ("F10", ["F10"], 181, "kf10"),
    ("Alt-F1", ["M-F1"], 217, "kf49"),
    ("Alt-F2", ["M-F2"], 218, "kf50"),
    ("Alt-F3", ["M-F3"], 219, "kf51"),
    ("Alt-F4", ["M-F4"], 220, "kf52"),
    ("Ctrl-Left", ["C-Left"], 228, "kLFT5"),
    ("Ctrl-Right", ["C-Right"], 229, "kRIT5"),
    ("Shift-Tab", ["BTab"], 128, "kcbt"),
    ("a", ["a"], ord("a"), None),
    ("Z", ["Z"], ord("Z"), None),
    ("+", ["+"], ord("+"), None),
    ("space", ["Space"], ord(" "), None),
    ("5", ["5"], ord("5"), None),
    ("Ctrl-A", ["C-a"], 1, None),
    ("Ctrl-C", ["C-c"], 3, None),
    ("Shift-F1", ["S-F1"], 197, None),
    ("Shift-F2", ["S-F2"], 198, None),
    ("Shift-F3", ["S-F3"], 199, None),
    ("Shift-F4", ["S-F4"], 200, None),
    # Esc before a key at once: Alt with that key.
    ("Esc then F1 (Alt-F1)", ["Escape", "F1"], 217, None),
    ("Esc then F2 (Alt-F2)", ["Escape", "F2"], 218, None),
    ("Esc then F3 (Alt-F3)", ["Escape", "F3"], 219, None),
    ("Esc then F4 (Alt-F4)", ["Escape", "F4"], 220, None),
    ("Esc then 4 (Alt-4)", ["Escape", "4"], 236, None),
    ("Alt-x", ["M-x"], 158, None),
]
BATCH = 10
LAST_KEY = re.compile(r"^key (\d+): ascii (\d+) scan (\d+) code (\d+)")


@dataclass
class Sent:
    """One key expected, and what to send for it: tmux key names, or raw
    bytes; nothing when it comes from the entry before (Esc then 4)."""
    name: str
    code: int
    keys: list = field(default_factory=list)
    raw: bytes = b""

    @property
    def sends_anything(self):
        return bool(self.keys or self.raw)


# A lone Esc is decided by the Esc delay, so it is sent last, alone.
LONE_ESC = Sent("Esc alone", 141, keys=["Escape"])
# A character of code page 437's upper half, typed in a UTF-8 locale.
NATIONAL = Sent("é (CP437 130)", 130, keys=["é"])


def shown_keys(rows):
    """{key number: code} of the keys keyecho shows."""
    keys = {}
    for row in [rows[10]] + rows[12:22]:
        match = LAST_KEY.match(row)
        if match:
            keys[int(match.group(1))] = int(match.group(4))
    return keys


def last_number(rows):
    match = LAST_KEY.match(rows[10])
    return int(match.group(1)) if match else -1


def drawn_in_full(rows):
    """Whether keyecho's last update has fully arrived: tmux may show a
    row half rewritten (the new number, the old codes), but the history
    rows come after row 10 in every update and all of them change, so
    once they count down from it without a gap row 10 is complete."""
    numbers = [int(m.group(1)) for m in map(LAST_KEY.match, [rows[10]] + rows[12:22]) if m]
    last = last_number(rows)
    return numbers == list(range(last, max(last - 11, 0), -1))


def batches(keys):
    """Runs of at most BATCH keys, never parting a key from the ones its
    bytes also make."""
    run = []
    for key in keys:
        if len(run) >= BATCH - 1 and key.sends_anything:
            yield run
            run = []
        run.append(key)
    if run:
        yield run


class KeyCheck:
    """Sends keys to keyecho in a pane of the cell and compares what
    arrives; results are (True, False or None for a note, text)."""

    def __init__(self, cell, keyecho, cwd):
        self.cell = cell
        self.term = cell.terminal.term
        self.run = PaneRun(self.term, shlex.quote(keyecho), cwd, cell.environment(), "keys",
                           record=False, viewed=False)
        self.count = 0
        self.results = []

    def check(self):
        self.run.wait_for(lambda rows: rows[10].startswith("key 0:"), "keyecho's screen")
        tmux_keys = [self.as_carried(name, keys, code) for name, keys, code, _ in NAMED_KEYS]
        if self.cell.utf8:
            tmux_keys.append(NATIONAL)
        for batch in batches(tmux_keys):
            self.send_batch(batch, "tmux")
        self.send_batch([LONE_ESC], "tmux")
        own = []
        for name, _, code, capability in NAMED_KEYS:
            if capability is None:
                continue
            sequence = terminfo_string(self.term, capability)
            if sequence is None:
                self.note(f"no {capability} ({name}) in its terminfo: sent in tmux's form only")
            else:
                own.append(Sent(name, code, raw=sequence))
        for batch in batches(own):
            self.send_batch(batch, "own")
        self.run.send("Q", "Q")
        self.results.append((self.run.exit_status() == "0", "keyecho ends on QQ"))
        return self.results

    def note(self, text):
        self.results.append((None, text))

    def as_carried(self, name, keys, code):
        for cannot, why, instead in self.cell.terminal.cannot_carry:
            if cannot == name:
                self.note(f"cannot carry {name} apart: {why}")
                return Sent(name, instead, keys=keys)
        return Sent(name, code, keys=keys)

    def send_batch(self, batch, how):
        for key in batch:
            if key.keys:
                self.run.send(*key.keys)
            elif key.raw:
                self.run.pane.tmux("send-keys", "-t", "main", "-H",
                                   *(f"{byte:02x}" for byte in key.raw))
        first = self.count + 1
        self.count += len(batch)
        what = f"{how} keys {batch[0].name} .. {batch[-1].name}"
        try:
            rows = self.run.wait_for(
                lambda rows: last_number(rows) >= self.count and drawn_in_full(rows), what)
        except AssertionError as error:
            self.results.append((False, str(error).split("\n")[0]))
            self.count = max(last_number(self.run.rows()), first - 1)
            return
        if last_number(rows) != self.count:
            self.results.append((False, f"{what}: {last_number(rows) - first + 1} keys "
                                        f"arrived for {len(batch)}"))
            self.count = last_number(rows)
            return
        arrived = shown_keys(rows)
        for number, key in enumerate(batch, first):
            got = arrived.get(number)
            self.results.append((got == key.code, f"{how:4} {key.name:22} code {got}" +
                                 ("" if got == key.code else f", expected {key.code}")))

    def close(self):
        self.run.close()
