"""Walks through the screens, played with the same keys in the browser and
in the terminal edition (zukcfg in tmux): the demonstration file, the
walks' steps, and the terminal's side of a walk.

A step is a list of key names ("Down", "Alt-F1", "Ctrl-Left", a character)
and, optionally, a text that must then stand at a place of the screen and
the key bar the page must then show under it."""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from tmux_pane import TmuxPane  # noqa: E402

MENU = (20, 2, "ZUK 3.2 Configuration Utility Main Menu")
GENERAL = (25, 0, "ZUK 3.2 General Configuration")
COLOURS = (16, 2, "ZUK 3.2 Configuration Utility Color Selection Menu")
TABLE = (26, 0, "ZUK 3.2 Font Assignment Table")
PROMPT = (5, 7, "Please Enter Input File")

# The key bars of the screens and fields; the menu's without the terminal's
# own keys (Ctrl-L, Ctrl-Z), and none under the page's notice.
MENU_KEYS = "1 General  2 Font table  3 Save, exit  4 Exit unsaved"
DIRECTORY_KEYS = "Up/Down/Enter item  Ins insert  Del/BkSp delete  F10 colours  Esc menu"
LIST_ITEM_KEYS = "Up/Down/Enter item  Home/End first/last  +/-/Space value  F10 colours  Esc menu"
COLOUR_KEYS = "Up/Down/Enter item  Home/End first/last  +/-/Space colour  Esc General screen"
TABLE_TEXT_KEYS = \
    "Tab/arrows move  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu"
TABLE_MARKED_KEYS = \
    "F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange columns  Esc menu"
TABLE_NUMBER_KEYS = "0-9 number  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu"
PRINTER_ROW_KEYS = "+/-/F1/F2 printer  Alt/Shift-F1 copy its fonts to another  Esc menu"
COPY_MODE_KEYS = "F1/F2/+/- destination  Enter/Alt/Shift-F3 copy  Esc/Alt/Shift-F2 cancel"
INPUT_NAME_KEYS = "Enter take the name  Esc leave zukcfg  Ins insert/overwrite  Del/BkSp delete"
CREATE_KEYS = "Y,Enter create the file  N,Enter ask for another name"
NOTICE_KEYS = ""

# The demonstration file: three alphabets, the third written right to
# left, fonts of three printers, the Epson LQ selected.
DEMO_SETTINGS = [
    "alphabet_count_index=3", "printer=Epson LQ / NEC P5", r"font_directory=C:\ZUK\FONTS",
    "alphabet[0].name=LATIN", "alphabet[1].name=GREEK", "alphabet[2].name=HEBREW",
    "alphabet[0].font_40col=LAT40", "alphabet[1].font_40col=GRK40",
    "alphabet[2].font_40col=HEB40", "alphabet[0].font_80col=LAT80",
    "alphabet[1].font_80col=GRK80", "alphabet[2].font_80col=HEB80", "alphabet[0].keymap_file=US",
    "alphabet[1].keymap_file=GREEK", "alphabet[2].keymap_file=HEBREW",
    "alphabet[2].direction=0", "alphabet[2].justify=No",
    "printer[2].font[0][0]=LATPS", "printer[2].font[0][1]=LATBOLD",
    "printer[2].font[1][0]=GRKPS", "printer[2].font[2][0]=HEBPS",
    r"printer[2].directory=C:\ZUK\PFT\LQ", "printer[3].font[0][0]=IBMPS",
    r"printer[3].directory=C:\ZUK\PFT\IBM", "printer[4].font[1][0]=CITOH",
]


def demo_record(zukcnf):
    """The demonstration file's bytes, as the command-line tool makes them."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "demo.cnf")
        subprocess.run([zukcnf, "new", path], check=True)
        subprocess.run([zukcnf, "set", path, *DEMO_SETTINGS], check=True)
        with open(path, "rb") as f:
            return f.read()


# From the menu of the demonstration file through every screen and back,
# and item 3.
DEMO_WALK = [
    (["1"], GENERAL, DIRECTORY_KEYS),
    # The directory field: to its end, a word added, one word left, insert
    # mode, a character typed, one deleted; then the next items.
    (["End"], None, None),
    (list(r"\NEW"), (10, 6, r"C:\ZUK\FONTS\NEW"), None),
    (["Ctrl-Left", "Ins", "X", "Del", "Backspace", "Ctrl-Right"], None, None),
    (["Enter"], None, LIST_ITEM_KEYS),
    (["Down", "Down", "Down", "Down", "Down"], None, None),
    (["+"], (60, 18, "LPT2"), None),
    (["Down", " "], None, None),
    (["F10"], COLOURS, COLOUR_KEYS),
    (["Down", "+", "+"], None, None),
    (["Down", "-"], None, None),
    (["End", "+"], (60, 24, "Blue"), None),
    (["Esc"], GENERAL, LIST_ITEM_KEYS),
    (["Esc"], MENU, MENU_KEYS),
    (["2"], TABLE, TABLE_TEXT_KEYS),
    # Marking, exchange and unmarking of columns.
    (["Tab", "Alt-F1"], None, TABLE_MARKED_KEYS),
    (["Tab", "Alt-F3"], (26, 6, "LATIN"), TABLE_MARKED_KEYS),
    (["Alt-F2"], None, TABLE_TEXT_KEYS),
    (["Down", "+"], None, TABLE_NUMBER_KEYS),
    # Printer stepping, and a font typed for the selected printer.
    (["F2"], (0, 22, "Printer       : IBM Graphics DD"), None),
    (["F2", "F1"], (0, 22, "Printer       : IBM Graphics DD"), None),
    (["PgDn"], None, TABLE_TEXT_KEYS),
    (list("NEWPS"), None, None),
    (["Enter", "PgUp", "Home"], None, None),
    # Copy mode: the IBM printer's set onto the C.Itoh.
    (["Up", "Up"], None, PRINTER_ROW_KEYS),
    (["Alt-F1"], (0, 24, "    Use F1 and F2 to select printer, Alt-F3 to Copy, Alt-F2 or ESC"),
     COPY_MODE_KEYS),
    (["F2"], (51, 22, "C.Itoh DD"), None),
    (["Alt-F3"], (0, 22, "Printer       : C.Itoh DD"), PRINTER_ROW_KEYS),
    (["Esc"], MENU, MENU_KEYS),
    (["3"], None, NOTICE_KEYS),
]

# A new file: the prompt, "Create it", the General screen, item 3.
NEW_WALK = [
    (list("fresh"), (19, 9, "fresh"), INPUT_NAME_KEYS),
    (["Enter"], (35, 9, "New File!  Do you want to Create it:"), CREATE_KEYS),
    (["y", "Enter"], MENU, MENU_KEYS),
    (["1"], GENERAL, DIRECTORY_KEYS),
    (["Down", "Down", "Down", "Down", "-"], (60, 14, "4"), LIST_ITEM_KEYS),
    (["Down", "Down", "Down", "+"], None, None),
    (["Esc"], MENU, MENU_KEYS),
    (["3"], None, NOTICE_KEYS),
]

TMUX_NAMES = {"Esc": "Escape", "PgUp": "PPage", "PgDn": "NPage", "Ins": "IC", "Del": "DC",
              "Backspace": "BSpace", "Ctrl-Left": "C-Left", "Ctrl-Right": "C-Right",
              **{f"Alt-F{n}": f"M-F{n}" for n in range(1, 5)}}
NAMED_KEYS = {"Down", "Up", "Left", "Right", "Enter", "Tab", "Home", "End",
              *(f"F{n}" for n in range(1, 13))}


class TerminalWalk:
    """zukcfg ARGS in tmux (xterm-256color, a UTF-8 locale), in a directory
    of its own holding FILES."""

    def __init__(self, zukcfg, args=(), files=None):
        self.dir = tempfile.TemporaryDirectory()
        for name, data in (files or {}).items():
            with open(os.path.join(self.dir.name, name), "wb") as f:
                f.write(data)
        command = " ".join([zukcfg, *args]) + "; echo EXIT=$?; sleep 60"
        self.pane = TmuxPane("xterm-256color", command, self.dir.name, name="web",
                             env={"LC_ALL": "C.UTF-8", "ESCDELAY": "25"})

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.pane.close()
        self.dir.cleanup()

    def press(self, name):
        if name in TMUX_NAMES or name in NAMED_KEYS:
            self.pane.send(TMUX_NAMES.get(name, name))
        elif name == " ":
            self.pane.send("Space")
        else:
            self.pane.send_text(name)

    def step(self, keys, screen, what):
        """Sends KEYS and waits until the pane shows SCREEN (25 rows)."""
        for key in keys:
            self.press(key)
        try:
            self.pane.wait_for(lambda rows: rows == screen, what)
        except AssertionError as failure:
            shown = self.pane.rows()
            wrong = [f"  row {r}: terminal {shown[r]!r}\n          browser  {screen[r]!r}"
                     for r in range(25) if shown[r] != screen[r]]
            raise AssertionError(f"{what}: the terminal shows otherwise:\n" +
                                 "\n".join(wrong)) from failure

    def ended(self):
        self.pane.wait_for(lambda rows: any(row.startswith("EXIT=0") for row in rows),
                           "zukcfg ended with status 0")

    def read(self, name):
        deadline = time.monotonic() + 5
        path = os.path.join(self.dir.name, name)
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.01)
        with open(path, "rb") as f:
            return f.read()

    def names(self):
        return sorted(os.listdir(self.dir.name))
