"""The terminal types of the matrix, what each can carry and show, and the
cells of the matrix (type x locale x NO_COLOR).

Inside tmux the inner TERM decides what the program sends (colours,
cursor styles, the alternate screen, line drawing) and which terminfo key
strings its decoder tries first; the keys tmux itself sends are its own
xterm-style sequences whatever the TERM. So each type is checked twice for
keys: with tmux's keys, and with the type's own terminfo key strings sent
as raw bytes, as that terminal itself would send them."""

import subprocess
from dataclasses import dataclass
from functools import cache


@dataclass(frozen=True)
class TerminalType:
    term: str
    colours: int           # 16, 8 or 0 as the program uses them
    cursor_styles: bool    # Ss/Se (DECSCUSR)
    alternate_screen: bool  # smcup/rmcup
    # Keys this type cannot carry apart, by name: what arrives instead.
    cannot_carry: tuple = ()
    # What else the cell tells about this type.
    notes: tuple = ()


TERMINAL_TYPES = [
    TerminalType("xterm-256color", 16, True, True),
    TerminalType("xterm", 8, True, True,
                 notes=("8 colours: bright foregrounds in bold",)),
    TerminalType("tmux-256color", 16, True, True),
    TerminalType("screen-256color", 16, False, True,
                 notes=("no Ss: the insert cursor by cvvis (\\E[34l)",)),
    TerminalType("screen", 8, False, True,
                 notes=("8 colours: bright foregrounds in bold",
                        "no Ss: the insert cursor by cvvis (\\E[34l)")),
    TerminalType("linux", 8, False, False,
                 notes=("8 colours: bright foregrounds in bold",
                        "no Ss: the insert cursor by cvvis (\\E[?8c); no alternate screen",
                        "its own F1..F5 (\\E[[A..E) and Shift-Tab (\\E\\t) are sent raw",
                        "the console itself takes Alt-F1..F4 (it switches virtual "
                        "consoles): there, Esc then F1..F4 gives them (checked here)")),
    TerminalType("vt220", 0, False, False,
                 cannot_carry=(("Ctrl-H", "kbs is ^H: Ctrl-H arrives as Backspace (139)",
                                139),),
                 notes=("no colours: the monochrome adapter", "no alternate screen")),
]

LOCALES = ["C.UTF-8", "C"]


@dataclass(frozen=True)
class MatrixCell:
    terminal: TerminalType
    locale: str
    no_color: bool

    @property
    def utf8(self):
        return self.locale.endswith("UTF-8")

    @property
    def colours(self):
        """The colours the program shows: none under NO_COLOR."""
        return 0 if self.no_color else self.terminal.colours

    @property
    def name(self):
        return f"{self.terminal.term}/{self.locale}/{'NO_COLOR' if self.no_color else 'colour'}"

    def environment(self):
        env = {"LC_ALL": self.locale}
        if self.no_color:
            env["NO_COLOR"] = "1"
        return env

    def exercises(self):
        """What this cell really shows, in a few words."""
        parts = [{16: "16 colours", 8: "8 colours + bold", 0: "monochrome"}[self.colours]]
        if self.no_color and self.terminal.colours:
            parts[0] += " (NO_COLOR)"
        parts.append("CP437 glyphs" if self.utf8 else "ASCII + line drawing")
        parts.append("Ss cursor" if self.terminal.cursor_styles else "cursor by visibility")
        if not self.terminal.alternate_screen:
            parts.append("no alternate screen")
        return ", ".join(parts)


CELLS = [MatrixCell(terminal, locale, no_color)
         for terminal in TERMINAL_TYPES for locale in LOCALES for no_color in (False, True)]


@cache
def terminfo_string(term, capability, *parameters):
    """The capability's bytes for the type (parameters filled in), or None
    when the type lacks it."""
    result = subprocess.run(["tput", "-T", term, capability, *map(str, parameters)],
                            capture_output=True)
    return result.stdout if result.returncode == 0 and result.stdout else None
