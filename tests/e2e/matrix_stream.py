"""The raw bytes a program wrote to its terminal, taken apart: the escape
sequences, the control bytes between them and the text the user sees.

zukcfg may send only what a full-screen program over terminfo sends:
cursor motion, erasing, SGR, scrolling regions, modes, cursor styles and
character set switches. Anything else (a title or other string sequence,
a reset, a report request, a bell that was not asked for, a NUL, DEL or an
8-bit control) can only have come from a cell."""

import re
from dataclasses import dataclass, field

from matrix_terminals import terminfo_string

UNDERLINE_STYLE, BLOCK_STYLE = 4, 2  # DECSCUSR numbers

# CSI final bytes the front end's sequences end with: cursor motion and
# position (H f A B C D E F G d), erasing (J K X), editing (P @ L M),
# scrolling (S T r), SGR (m), modes (h l), window size reports of
# xterm's smcup (t), repeat (b) and, after a space, DECSCUSR (q).
CSI_FINALS = set("HfABCDEFGdJKXP@LMSTrmhltb")
# After "?": private modes, and the Linux console's cursor shape (c).
PRIVATE_FINALS = set("hlc")
# ESC and one byte: keypad modes, save/restore cursor, index, reverse
# index, next line.
SHORT_ESCAPES = set("=>78DME")
CHARSETS = {"(B", "(0", ")0", ")B"}
# Controls that move the cursor or switch character sets.
MOTION_CONTROLS = set("\r\n\b\t\x0e\x0f")

# The DEC special graphics set: the letter a program sends after
# switching to it, and the glyph the terminal shows.
DEC_GRAPHICS = dict(zip("`afgjklmnopqrstuvwxyz{|}~",
                        "◆▒°±┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))

CSI = re.compile(r"\x1b\[([\x30-\x3f]*)([\x20-\x2f]*)([\x40-\x7e])")


@dataclass
class Stream:
    chars: str = ""          # the output decoded
    sequences: list = field(default_factory=list)  # (position in chars, text)
    text: str = ""           # what shows, line drawing as its glyphs
    text_end: int = 0        # position just past the last shown character
    problems: list = field(default_factory=list)


def take_apart(data, utf8):
    """The stream of data (bytes) as a program in a UTF-8 locale (or the C
    locale) wrote it."""
    stream = Stream()
    if utf8:
        try:
            chars = data.decode("utf-8")
        except UnicodeDecodeError as error:
            stream.problems.append(f"not UTF-8: {error}")
            chars = data.decode("utf-8", "replace")
    else:
        high = [b for b in data if b >= 0x80]
        if high:
            stream.problems.append(f"{len(high)} 8-bit bytes in the C locale, "
                                   f"first 0x{high[0]:02x}")
        chars = data.decode("latin-1")
    stream.chars = chars
    g0_lines = g1_lines = shifted = False
    shown = []
    i = 0
    while i < len(chars):
        ch = chars[i]
        if ch == "\x1b":
            length, problem = _escape(chars, i)
            sequence = chars[i:i + length]
            if problem:
                stream.problems.append(f"{problem} {sequence!r} at byte {i}")
            stream.sequences.append((i, sequence))
            if sequence[1:] in CHARSETS:
                if sequence[1] == "(":
                    g0_lines = sequence[2] == "0"
                else:
                    g1_lines = sequence[2] == "0"
            i += length
            continue
        if ch in MOTION_CONTROLS:
            if ch == "\x0e":
                shifted = True
            elif ch == "\x0f":
                shifted = False
        elif ord(ch) < 0x20 or ch == "\x7f" or 0x80 <= ord(ch) <= 0x9f:
            stream.problems.append(f"raw control 0x{ord(ch):02x} at byte {i}")
        else:
            lines = g1_lines if shifted else g0_lines
            shown.append(DEC_GRAPHICS.get(ch, ch) if lines else ch)
            stream.text_end = i + 1
        i += 1
    stream.text = "".join(shown)
    return stream


def _escape(chars, i):
    """The length of the escape sequence at chars[i], and what is wrong
    with it (None for a sequence the front end sends)."""
    match = CSI.match(chars, i)
    if match:
        parameters, intermediates, final = match.groups()
        private = parameters[:1] in ("?", ">", "<", "=")
        if intermediates:
            ok = intermediates == " " and final == "q" and not private
        elif private:
            ok = parameters[0] == "?" and final in PRIVATE_FINALS
        else:
            ok = final in CSI_FINALS
        return match.end() - i, None if ok else "a CSI sequence zukcfg never sends:"
    following = chars[i + 1:i + 2]
    if following in ("(", ")"):
        sequence = chars[i + 1:i + 3]
        return 3, None if sequence in CHARSETS else "a character set zukcfg never uses:"
    if following in SHORT_ESCAPES:
        return 2, None
    if following == "[":
        return len(chars) - i, "an unfinished CSI sequence"
    return 2, "an escape sequence zukcfg never sends:"


def positions(data_text, needle):
    """Every position of needle in the decoded stream."""
    found, start = [], 0
    while needle:
        at = data_text.find(needle, start)
        if at < 0:
            return found
        found.append(at)
        start = at + 1
    return found


def capability(term, name, *parameters):
    """The capability as text, as it shows in a decoded stream; None
    when the type lacks it."""
    value = terminfo_string(term, name, *parameters)
    return value.decode("latin-1") if value else None


def given_back(stream, terminal):
    """What is wrong with how the stream ends: after the last character
    shown, the terminal's own cursor style (Se), a cursor that is not
    hidden, and the normal screen (rmcup) must be sent."""
    def last(sequence):
        found = positions(stream.chars, sequence) if sequence else []
        return found[-1] if found else -1

    term = terminal.term
    problems = []
    if terminal.cursor_styles:
        reset = capability(term, "Se")
        styles = [(at, text) for at, text in stream.sequences if text.endswith(" q")]
        if not styles or styles[-1][1] != reset or styles[-1][0] < stream.text_end:
            problems.append(f"the last cursor style is not Se {reset!r} after the screen")
    normal = last(capability(term, "cnorm"))
    for name, what in (("civis", "hidden"), ("cvvis", "very visible")):
        if last(capability(term, name)) > normal:
            problems.append(f"the cursor is left {what} ({name} after the last cnorm)")
    if terminal.alternate_screen and last(capability(term, "rmcup")) < stream.text_end:
        problems.append("rmcup is not sent after the screen")
    return problems
