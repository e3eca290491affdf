"""A settings file built to attack the terminal: its directories, its
alphabet and font names and its own file name hold escape sequences (clear
screen, home, reset, a window title, a cursor report request, a CSI in its
8-bit form) and every other control byte, so any byte that reached the
terminal raw would break the screen or show in the output stream.

Its colours are spread over the palette, so the Colour Selection screen
shows dark, bright and grey names; beeps are off, so a bell in the output
can only have come from a cell."""

import struct

RECORD_SIZE = 4364
HEADER = b"ZUK 3.00 Configuration \r\n\0"

# The file name (without its .cnf), as argv gives it to zukcfg.
NAME = b"\x1b[2J\x07\r\x9bx"

# Every control byte but NUL (which ends a text) and ESC (which begins
# the sequences in front), then DEL and the 8-bit CSI.
CONTROLS = bytes(range(1, 0x1B)) + bytes(range(0x1C, 0x20)) + b"\x7f\x9b"
FONT_DIRECTORY = b"\x1b[2J" + CONTROLS + b"end"

ALPHABET_NAMES = [b"\x1b[2J\x07", b"\r\n", b"\x1b]0;x\x07", b"\x9b31m", b"\x7f\x01\x1f"]
FONT_40COL = b"\x1b[H\x1b[J"
FONT_80COL = b"\x05\x1b[6n"
KEYMAP_FILE = b"\x1bc"
PFT_DIRECTORY = b"\x1b[2J\x07\r\ndir\x9b"
# Printer set 0's six fonts for the first alphabet: SGR colour changes.
PRINTER_FONTS = [b"\x1b[%dm" % (31 + k) for k in range(6)]

# Word fields of the general block by file offset, and their values.
GENERAL_WORDS = {
    95: 1,    # pause for disk change: No
    97: 4,    # five alphabets
    103: 1,   # beep on invalid keys: No
    105: 0,   # CGA colour: Blue
    107: 13,  # text: Bright Yellow
    109: 11,  # command window: Bright Red
    111: 7,   # lines and boxes: Gray
    113: 1,   # help text: Green
    115: 14,  # status line: Bright White
    117: 3,   # error messages: Red
    119: 0,   # print preview: Blue
    121: 0,   # background: Black
}
INSERT_MODE_ON = (123, 1)


def record():
    data = bytearray(RECORD_SIZE)
    data[:len(HEADER)] = HEADER

    def text(offset, size, value):
        assert len(value) < size, value
        data[offset:offset + size] = value.ljust(size, b"\0")

    def word(offset, value):
        data[offset:offset + 2] = struct.pack("<H", value)

    text(26, 65, FONT_DIRECTORY)
    for offset, value in GENERAL_WORDS.items():
        word(offset, value)
    data[INSERT_MODE_ON[0]] = INSERT_MODE_ON[1]
    data[125:130] = bytes([2] * 5)
    for i, name in enumerate(ALPHABET_NAMES):
        entry = 132 + 94 * i
        text(entry, 9, name)
        word(entry + 9, i)      # alphabet number
        word(entry + 11, i % 2)  # direction: right to left, left to right
        text(entry + 13, 9, FONT_40COL)
        text(entry + 22, 9, FONT_80COL)
        text(entry + 31, 9, KEYMAP_FILE)
    text(602, 66, PFT_DIRECTORY)
    printer_set = 668
    for k, font in enumerate(PRINTER_FONTS):
        text(printer_set + 9 * k, 9, font)
    text(printer_set + 270, 66, PFT_DIRECTORY)
    return bytes(data)
