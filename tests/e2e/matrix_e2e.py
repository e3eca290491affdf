#!/usr/bin/env python3
"""The terminal matrix: every terminal type x locale x NO_COLOR, each cell
in tmux servers of its own, the cells in parallel.

In each cell keyecho receives every named key (as tmux sends it and as
the type's own terminfo string), and zukcfg draws its screens from a
settings file full of control bytes; see matrix_keys and matrix_walk for
what is checked. What a type cannot carry is said by name.

usage: matrix_e2e.py KEYECHO ZUKCFG [TERM...]
The environment variable MATRIX_JOBS sets how many cells run at once."""

import os
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

from matrix_keys import KeyCheck
from matrix_terminals import CELLS, TERMINAL_TYPES
from matrix_walk import Walk

WHAT_TMUX_DOES = """\
What the cells exercise: tmux is the terminal. The inner TERM decides what
zukcfg sends (colours, cursor styles, alternate screen, line drawing) and
which terminfo key strings its decoder tries first; tmux's own keys are
xterm-style whatever TERM says, so each type's own terminfo key strings are
also sent raw. The locale picks glyphs (UTF-8) or ASCII and line drawing
(C); NO_COLOR the monochrome adapter. A national character is typed in the
UTF-8 cells only: tmux sends UTF-8, which the C locale reads byte by byte."""


def run_cell(cell, keyecho, zukcfg):
    """(cell, key results, screen results, seconds); a result is (ok, text)
    with ok None for a note."""
    started = time.monotonic()
    outcome = {}
    for part, make in (("keys", lambda d: KeyCheck(cell, keyecho, d)),
                       ("screens", lambda d: Walk(cell, zukcfg, d))):
        with tempfile.TemporaryDirectory(prefix="zukcfg-matrix-",
                                         ignore_cleanup_errors=True) as cwd:
            check = None
            try:
                check = make(cwd)
                outcome[part] = check.check() if part == "keys" else check.walk()
            except AssertionError as error:
                outcome[part] = (getattr(check, "results", []) +
                                 [(False, f"{str(error).splitlines()[0]} "
                                          f"(after {time.monotonic() - started:.1f}s)")])
            finally:
                if check is not None:
                    check.close()
    return cell, outcome["keys"], outcome["screens"], time.monotonic() - started


def tally(results):
    passed = sum(1 for ok, _ in results if ok is True)
    failed = sum(1 for ok, _ in results if ok is False)
    return passed, failed


def main():
    keyecho, zukcfg = (os.path.abspath(p) for p in sys.argv[1:3])
    terms = set(sys.argv[3:]) or {t.term for t in TERMINAL_TYPES}
    cells = [cell for cell in CELLS if cell.terminal.term in terms]
    jobs = int(os.environ.get("MATRIX_JOBS", "8"))
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        outcomes = list(pool.map(lambda cell: run_cell(cell, keyecho, zukcfg), cells))

    print(WHAT_TMUX_DOES)
    notes = {}
    any_failed = False
    rows = []
    for cell, keys, walk, seconds in outcomes:
        for ok, text in keys + walk:
            if ok is None:
                notes.setdefault(cell.terminal.term, []).append(text)
            elif not ok:
                any_failed = True
                print(f"FAIL {cell.name}: {text}")
        (kp, kf), (sp, sf) = tally(keys), tally(walk)
        rows.append((cell.name, cell.exercises(), f"{kp}/{kp + kf}", f"{sp}/{sp + sf}",
                     "ok" if kf + sf == 0 else "FAIL", f"{seconds:.1f}s"))

    print()
    for terminal in TERMINAL_TYPES:
        said = list(dict.fromkeys(notes.get(terminal.term, []) + list(terminal.notes)))
        for text in said:
            print(f"note {terminal.term}: {text}")
    print()
    header = ("cell", "exercises", "keys", "screens", "result", "time")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for row in [header] + rows:
        print("  ".join(str(v).ljust(w) for v, w in zip(row, widths)).rstrip())
    print(f"\n{len(cells)} cells in {time.monotonic() - started:.1f}s, "
          f"{sum(1 for r in rows if r[4] == 'ok')} passed")
    return 1 if any_failed else 0


if __name__ == "__main__":
    sys.exit(main())
