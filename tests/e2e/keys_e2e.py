#!/usr/bin/env python3
"""Every named key the screens use, sent by tmux to keyecho under one
terminal type, must arrive as the BIOS keystroke with its key code.

usage: keys_e2e.py TERM KEYECHO"""

import os
import re
import sys
import tempfile
import time

from matrix_keys import drawn_in_full
from tmux_pane import TmuxPane

# tmux key name(s) sent at once, what the key is, the key code expected.
KEYS = [
    (["Enter"], "Enter", 255),
    (["Escape"], "Esc", 141),
    (["Tab"], "Tab", 245),
    (["BSpace"], "Backspace", 139),
    (["C-h"], "Ctrl-H", 8),
    (["Up"], "Up", 185),
    (["Down"], "Down", 193),
    (["Left"], "Left", 188),
    (["Right"], "Right", 190),
    (["Home"], "Home", 184),
    (["End"], "End", 192),
    (["PPage"], "PgUp", 186),
    (["NPage"], "PgDn", 194),
    (["IC"], "Ins", 195),
    (["DC"], "Del", 196),
    (["F1"], "F1", 172),
    (["F2"], "F2", 173),
    (["F3"], "F3", 174),
    (["F10"], "F10", 181),
    (["M-F1"], "Alt-F1", 217),
    (["M-F2"], "Alt-F2", 218),
    (["M-F3"], "Alt-F3", 219),
    (["M-F4"], "Alt-F4", 220),
    (["C-Left"], "Ctrl-Left", 228),
    (["C-Right"], "Ctrl-Right", 229),
    (["BTab"], "Shift-Tab", 128),
    (["S-F1"], "Shift-F1", 197),
    (["S-F2"], "Shift-F2", 198),
    (["S-F3"], "Shift-F3", 199),
    (["S-F4"], "Shift-F4", 200),
    (["Escape", "F1"], "Esc then F1 at once (Alt-F1)", 217),
    (["Escape", "4"], "Esc then 4 at once (Alt-4)", 236),
    (["M-x"], "Alt-x", 158),
    (["a"], "a", ord("a")),
    (["Z"], "Z", ord("Z")),
    (["+"], "+", ord("+")),
    (["5"], "5", ord("5")),
    (["C-a"], "Ctrl-A", 1),
    (["C-c"], "Ctrl-C", 3),
]

# What a terminal type cannot carry through tmux, by name: reported, not
# failed. (Nothing yet: tmux sends its own xterm-style keys whatever the
# type.)
CANNOT_CARRY = {}

LAST_KEY = re.compile(r"^key (\d+): ascii (\d+) scan (\d+) code (\d+)")


def last_key(rows):
    match = LAST_KEY.match(rows[10])
    return tuple(int(g) for g in match.groups()) if match else None


def main():
    term, keyecho = sys.argv[1], os.path.abspath(sys.argv[2])
    failures = []
    notes = []
    with tempfile.TemporaryDirectory() as cwd, TmuxPane(term, keyecho, cwd,
                                                        name="keys") as pane:
        pane.wait_for(lambda rows: rows[10].startswith("key 0:"), "keyecho's screen")
        count = 0
        for keys, name, code in KEYS:
            count += 1
            pane.send(*keys)
            try:
                # Read the row only once the whole update has arrived: tmux
                # may show the new number beside the old codes for a moment.
                rows = pane.wait_for(
                    lambda rows: (last_key(rows) or (0,))[0] >= count and drawn_in_full(rows),
                    f"{name} (key {count})")
            except AssertionError as error:
                if name in CANNOT_CARRY.get(term, ()):
                    notes.append(f"{term} cannot carry {name}")
                    count -= 1
                    continue
                failures.append(str(error))
                break
            number, ascii_code, scan, got = last_key(rows)
            if number != count:
                failures.append(f"{name}: {number - count + 1} keys arrived instead of one")
                count = number
            elif got != code:
                failures.append(f"{name}: code {got} (ascii {ascii_code}, scan {scan}),"
                                f" expected {code}")
            else:
                print(f"ok   {term:16} {name:32} code {got}")
        # Esc and a digit typed as two presses, the digit after the Esc
        # delay, are two keys.
        pane.send("Escape")
        time.sleep(0.2)
        pane.send("4")
        rows = pane.wait_for(
            lambda rows: (last_key(rows) or (0,))[0] >= count + 2 and drawn_in_full(rows),
            "Esc, then 4")
        previous = rows[12]
        if last_key(rows)[3] != ord("4") or " code 141" not in previous:
            failures.append(f"Esc, then 4 arrived as: {previous!r}, {rows[10]!r}")
        else:
            print(f"ok   {term:16} {'Esc, then 4 a press later: two keys':32}")
        # Alt-Backspace is no key: the key after it is the next to arrive.
        pane.send("M-BSpace")
        pane.send("a")
        rows = pane.wait_for(
            lambda rows: (last_key(rows) or (0,))[0] >= count + 3 and drawn_in_full(rows),
            "Alt-Backspace, then a")
        number, _, _, got = last_key(rows)
        if number != count + 3 or got != ord("a"):
            failures.append(f"Alt-Backspace, then a arrived as: {rows[12]!r}, {rows[10]!r}")
        else:
            print(f"ok   {term:16} {'Alt-Backspace: no key':32}")
        pane.send("Q", "Q")
        pane.wait_for(lambda rows: pane.pane_dead(), "keyecho's exit on QQ")

    print(f"note {term}: the cursor shape cannot be read back through tmux 3.3a")
    for note in notes:
        print(f"note {note}")
    for failure in failures:
        print(f"FAIL {term}: {failure}")
    passed = len(KEYS) + 1 - len(failures) - len(notes)
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
