"""The screens zukcfg draws for the record of matrix_record, row by row as
the user sees them: code page 437 glyphs in a UTF-8 locale, ASCII and the
terminal's line drawing in the C locale."""

# The record's texts as shown, by locale: each control byte one glyph.
GLYPHS = {
    True: {
        "name": "←[2J•♪¢X.CNF",
        "directory": "←[2J☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→∟↔▲▼⌂¢end",
        "alphabets": ["←[2J•", "♪◙", "←]0;x•", "¢31m", "⌂☺▼"],
        "font_40col": "←[H←[J", "font_80col": "♣←[6n", "keymap": "←c",
        "printer_font": "←[3{}m",
        "pft_directory": "←[2J•♪◙dir¢",
        "mark": "►", "left": "◄---", "right": "---►",
        "frame": "╔═╦╗║╚╩╝",
    },
    False: {
        "name": "<[2J·#cX.CNF",
        "directory": "<[2JoO****·oooMf##*><|!PS_|^v>L-^v^cend",
        "alphabets": ["<[2J·", "#o", "<]0;x·", "c31m", "^ov"],
        "font_40col": "<[H<[J", "font_80col": "*<[6n", "keymap": "<c",
        "printer_font": "<[3{}m",
        "pft_directory": "<[2J·#odirc",
        "mark": ">", "left": "<---", "right": "--->",
        # Single lines: the VT100 line-drawing set has no double ones.
        "frame": "┌─┬┐│└┴┘",
    },
}


def screen(placed):
    """25 rows from (column, row, text) pieces, trailing blanks dropped."""
    rows = [""] * 25
    for column, row, text in sorted(placed, key=lambda piece: (piece[1], piece[0])):
        rows[row] = (rows[row].ljust(column) + text).rstrip()
    return rows


def main_menu(utf8):
    return menu_of(GLYPHS[utf8]["name"])


def menu_of(name):
    """The main menu of the file shown as NAME."""
    return screen([
        (0, 0, "File: " + name),
        (20, 2, "ZUK 3.2 Configuration Utility Main Menu"),
        (25, 6, "1)  General Configuration"),
        (25, 8, "2)  Font Assignment Table"),
        (25, 10, "3)  Exit to Dos - SAVE Changes"),
        (25, 12, "4)  Exit to Dos - do NOT SAVE Changes"),
        (25, 14, "Enter Selection [ ]"),
    ])


GENERAL_VALUES = [
    ("Screen Columns :", "80 + 40"),
    ("Startup Column Mode :", "80"),
    ("Pause for Disk Change When Loading Fonts? :", "No"),
    ("Number of Alphabets :", "5"),
    ("Printer / Printer Fonts :", "Epson RX/FX DD"),
    ("Printer Port :", "LPT1"),
    ("Beep on Invalid Keystrokes? :", "No"),
    ("Default Insert Mode :", "On"),
    ("Printer Paper Size :", "American"),
]
# The highlighted value: the font directory's 64 cells.
GENERAL_HIGHLIGHT = (6, range(10, 74))


def general(utf8):
    g = GLYPHS[utf8]
    placed = [
        (0, 0, "File: " + g["name"]),
        (25, 0, "ZUK 3.2 General Configuration"),
        (5, 2, "Use +, -, and Arrow Keys to select options. ESC to return to Main Menu."),
        (21, 3, "Hit the F10 Key to Select Screen Colors"),
        (7, 5, "Directory for Screen Fonts, Control Fonts, Key Maps and Help file :"),
        (10, 6, g["directory"]),
    ]
    for i, (label, value) in enumerate(GENERAL_VALUES):
        placed += [(7, 8 + 2 * i, label), (60, 8 + 2 * i, value)]
    return screen(placed)


# Row, label, value and the value's colour: ANSI number on 16-colour
# terminals, (ANSI number, bold) on 8-colour ones.
COLOUR_VALUES = [
    (5, "CGA Color :", "Blue", 4, (4, False)),
    (10, "Text :", "Bright Yellow", 11, (3, True)),
    (12, "Command Window :", "Bright Red", 9, (1, True)),
    (14, "Lines and Boxes :", "Gray", 8, (0, True)),
    (16, "Help Text :", "Green", 2, (2, False)),
    (18, "Status Line :", "Bright White", 15, (7, True)),
    (20, "Error Messages :", "Red", 1, (1, False)),
    (22, "Print Preview :", "Blue", 4, (4, False)),
    (24, "Background Color :", "Black", 7, (7, False)),
]


def colour_selection(utf8, background="Black", focus_row=5):
    g = GLYPHS[utf8]
    placed = [
        (0, 0, "File: " + g["name"]),
        (16, 2, "ZUK 3.2 Configuration Utility Color Selection Menu"),
        (7, 8, "EGA/VGA Color :"),
        (58, focus_row, g["mark"]),
    ]
    for row, label, value, _, _ in COLOUR_VALUES:
        shown = background if row == 24 else value
        placed += [(7 if row == 5 else 12, row, label), (60, row, shown)]
    return screen(placed)


TABLE_LABELS = ["Alphabet", "Alphabet #", "Char Spacing", "Char Justify", "Direction",
                "40 Col Font", "80 Col Font", "Kbd Map File"] + [
                f"Printer Font {k}" for k in range(1, 7)]
# The highlighted cell: the first alphabet's name.
TABLE_HIGHLIGHT = (6, range(26, 34))


def font_table(utf8):
    g = GLYPHS[utf8]
    top_left, line, tee_down, top_right, bar, bottom_left, tee_up, bottom_right = g["frame"]
    per_row = [
        g["alphabets"],
        [f"   {n}" for n in range(1, 6)],
        ["   2"] * 5,
        ["   Yes"] * 5,
        [f"  {g['left'] if a % 2 == 0 else g['right']}" for a in range(5)],
        [g["font_40col"]] * 5,
        [g["font_80col"]] * 5,
        [g["keymap"]] * 5,
    ] + [[g["printer_font"].format(k + 1)] + [""] * 4 for k in range(6)]
    placed = [
        (0, 0, "File: " + g["name"]),
        (26, 0, "ZUK 3.2 Font Assignment Table"),
        (0, 2, "Use +, -, and Arrow Keys to select and edit options. ESC to return to Main Menu."),
        (29, 4, "       ".join(f"F{n}" for n in range(1, 6))),
        (25, 5, top_left + tee_down.join([line * 8] * 5) + top_right),
        (25, 20, bottom_left + tee_up.join([line * 8] * 5) + bottom_right),
        (0, 22, "Printer       : Epson RX/FX DD"),
        (0, 23, "PFT Directory : " + g["pft_directory"]),
    ]
    for i, (label, values) in enumerate(zip(TABLE_LABELS, per_row)):
        placed.append((9, 6 + i, label.ljust(16) +
                       bar + bar.join(value.ljust(8) for value in values) + bar))
    return screen(placed)
