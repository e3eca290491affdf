#!/usr/bin/env python3
"""Whole-program benchmark: zukcfg beside dialog and whiptail, each in an
80x25 pty under TERM=xterm-256color and LANG=C.UTF-8, in one run.

Prints the key script of zukcfg with each key's bytes against the minimal
update (minimal.py), then one table of the measures with their ratios to
the peers and the targets. Timings are medians of --repeat runs.

  bench/compare.py [--zukcfg build/zukcfg] [--repeat 7]

Needs dialog, whiptail and python3-pyte (scripts/deps --bench installs them).
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import minimal  # noqa: E402
import pyte_screen  # noqa: E402
from pty_run import Program  # noqa: E402

MENU_TEXT = "Font Assignment Table"
MENU_ITEMS = ["1", "General Configuration", "2", "Font Assignment Table",
              "3", "Exit - save", "4", "Exit - no save"]
PEERS = {
    "dialog --menu": ["dialog", "--menu", "Main Menu", "20", "60", "4"] + MENU_ITEMS,
    "whiptail --menu": ["whiptail", "--menu", "Main Menu", "20", "60", "4"] + MENU_ITEMS,
}
FORM = ["dialog", "--form", "Settings", "12", "60", "3", "Name:", "1", "1", "alpha",
        "1", "10", "30", "0", "Size:", "2", "1", "12", "2", "10", "30", "0",
        "Path:", "3", "1", "/tmp", "3", "10", "30", "0"]
INPUTBOX = ["dialog", "--inputbox", "Font name:", "8", "50", "default"]

# zukcfg's key script: (key, what it does).
SCRIPT = ([("1", "open General Configuration")]
          + [("Down", "focus move")] * 3 + [("Up", "focus move")] * 3
          + [(c, "typed in the font directory") for c in "xyz"]
          + [("Esc", "back to the main menu")]
          + [("2", "open the Font Assignment Table")]
          + [("Down", "table cursor move")] * 5
          + [(c, "typed in a font cell") for c in "abc"]
          + [("Down", "table cursor move")] * 9
          + [("+", "printer step")] * 2
          + [("Esc", "back to the main menu")])
ESC_DELAY_MS = 25


def environment():
    return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/"),
            "LANG": "C.UTF-8", "TERM": "xterm-256color"}


def make_record(zukcfg, folder):
    """A new BENCH.CNF made by zukcfg itself, with a font set in every printer."""
    p = Program([zukcfg], environment(), cwd=folder)
    try:
        p.wait_text("Input File")
        for text, then in (("bench\r", "Create"), ("y", "Output File"), ("\r", MENU_TEXT)):
            p.send(text.encode())
            p.wait_text(then)
        p.quit("3")
    finally:
        p.close()
    path = os.path.join(folder, "BENCH.CNF")
    with open(path, "r+b") as f:
        record = bytearray(f.read())
        for printer in range(11):                     # docs/file-format.md
            base = 668 + 336 * printer
            for alphabet in range(5):
                for font in range(6):
                    at = base + 54 * alphabet + 9 * font
                    record[at:at + 9] = b"P%02dA%dF%d\0" % (printer, alphabet, font)
            record[base + 270:base + 278] = b"C:\\PFT%02d" % printer
        f.seek(0)
        f.write(record)
    return path


class Measured:
    """One program's run: each key's bytes and minimal update, the timings."""

    def __init__(self, argv, cwd, wait_text, keys, quit_key, idle=3.0):
        self.keys = []
        blank = pyte_screen.Screen().snapshot()
        p = Program(argv, environment(), cwd=cwd)
        try:
            t, seen = p.wait_text(wait_text)
            self.first_paint_ms = (t - p.t0) * 1000.0
            rest, _, _ = p.settle()
            self.first_bytes = len(seen) + len(rest)
            self.first_minimal = minimal.minimal_update(blank, p.screen.snapshot(), (-1, -1, False, False))
            for key in keys:
                before, pen, bells = p.screen.snapshot(), p.screen.pen(), p.screen.bells
                out, first_ms, _ = p.key(key)
                cost = minimal.minimal_update(before, p.screen.snapshot(), pen, p.screen.bells - bells)
                self.keys.append((key, len(out), cost, first_ms))
            self.idle_cpu_ms, self.idle_wakeups, self.idle_bytes = p.idle(idle)
            self.peak_kib = p.peak_memory_kib()
            self.quit_ms = p.quit(quit_key)
        finally:
            p.close()


def median(values):
    return statistics.median(values)


def runs(repeat, *args):
    return [Measured(*args) for _ in range(repeat)]


def ratio(a, b):
    return a / b if b else (1.0 if a == 0 else float("inf"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zukcfg", default=os.path.join(here, "..", "build", "zukcfg"))
    ap.add_argument("--repeat", type=int, default=7)
    o = ap.parse_args()
    zukcfg = os.path.abspath(o.zukcfg)
    for tool in ("dialog", "whiptail"):
        if shutil.which(tool) is None:
            sys.exit("compare.py: needs %s (scripts/deps --bench)" % tool)

    folder = tempfile.mkdtemp(prefix="zukcfg-bench-")
    try:
        make_record(zukcfg, folder)
        zuk = runs(o.repeat, [zukcfg, "BENCH"], folder, MENU_TEXT, [k for k, _ in SCRIPT], "4")
        menus = {name: runs(o.repeat, argv, folder, MENU_TEXT, ["Down"] * 3, "Enter")
                 for name, argv in PEERS.items()}
        form = runs(1, FORM, folder, "Path:", ["Down", "Down"], "Enter")[0]
        inputbox = runs(1, INPUTBOX, folder, "Font name:", list("xyz"), "Enter")[0]
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    last = zuk[-1]
    print("nproc %d; %d runs each (timings are medians)\n" % (os.cpu_count(), o.repeat))
    print("| zukcfg key | does | bytes | minimal | ratio |")
    print("|---|---|---|---|---|")
    print("| (start) | first full screen: the main menu | %d | %d | %.2f |"
          % (last.first_bytes, last.first_minimal, ratio(last.first_bytes, last.first_minimal)))
    worst = ratio(last.first_bytes, last.first_minimal)
    for (key, does), (_, n, cost, _) in zip(SCRIPT, last.keys):
        r = ratio(n, cost)
        worst = max(worst, r)
        print("| %s | %s | %d | %d | %.2f |" % (key, does, n, cost, r))

    def per(kind, run=last):
        values = [n for (_, does), (_, n, _, _) in zip(SCRIPT, run.keys) if does == kind]
        return sum(values) / len(values)

    dialog, whiptail = menus["dialog --menu"], menus["whiptail --menu"]
    paint = median([r.first_paint_ms for r in zuk])
    d_paint = median([r.first_paint_ms for r in dialog])
    w_paint = median([r.first_paint_ms for r in whiptail])
    esc = [next(k[3] for k in r.keys[::-1] if k[0] == "Esc") for r in zuk]
    esc_first = [r.keys[SCRIPT.index(("Esc", "back to the main menu"))][3] for r in zuk]
    quit_ms, d_quit = median([r.quit_ms for r in zuk]), median([r.quit_ms for r in dialog])
    peak, d_peak = median([r.peak_kib for r in zuk]), median([r.peak_kib for r in dialog])
    d_down = sum(k[1] for k in form.keys) / len(form.keys)
    d_typed = sum(k[1] for k in inputbox.keys) / len(inputbox.keys)
    wakeups = max(r.idle_wakeups for r in zuk)
    idle_cpu = max(r.idle_cpu_ms for r in zuk)
    esc_ms = median(esc + esc_first)

    rows = [
        ("first paint of the main menu, ms", "%.2f" % paint,
         "dialog --menu %.2f (whiptail %.2f)" % (d_paint, w_paint),
         ratio(paint, d_paint), "<= 0.8", ratio(paint, d_paint) <= 0.8),
        ("first screen bytes (main menu)", "%d" % last.first_bytes,
         "dialog %d (whiptail %d)" % (dialog[-1].first_bytes, whiptail[-1].first_bytes),
         ratio(last.first_bytes, dialog[-1].first_bytes), "", None),
        ("bytes per focus move, General Configuration", "%.1f" % per("focus move"),
         "dialog --form Down %.1f" % d_down, ratio(per("focus move"), d_down), "", None),
        ("bytes per typed character, font cell", "%.1f" % per("typed in a font cell"),
         "dialog --inputbox %.1f" % d_typed, ratio(per("typed in a font cell"), d_typed), "", None),
        ("bytes per typed character, font directory", "%.1f" % per("typed in the font directory"),
         "dialog --inputbox %.1f" % d_typed,
         ratio(per("typed in the font directory"), d_typed), "", None),
        ("worst key against its minimal update", "%.2f" % worst, "", worst, "<= 1.25",
         worst <= 1.25),
        ("idle 3 s: wakeups (most of any run)", "%d" % wakeups,
         "dialog %d" % max(r.idle_wakeups for r in dialog), None, "0", wakeups == 0),
        ("idle 3 s: CPU ms (most of any run)", "%.3f" % idle_cpu,
         "dialog %.3f" % max(r.idle_cpu_ms for r in dialog), None, "0", idle_cpu == 0),
        ("peak memory VmHWM, KiB", "%d" % peak,
         "dialog %d (whiptail %d)" % (d_peak, median([r.peak_kib for r in whiptail])),
         ratio(peak, d_peak), "< 1", peak < d_peak),
        ("Esc to effect, ms", "%.2f" % esc_ms, "delay %d ms" % ESC_DELAY_MS,
         None, "<= %d" % (ESC_DELAY_MS + 5), esc_ms <= ESC_DELAY_MS + 5),
        ("quit to exit, ms", "%.2f" % quit_ms, "dialog %.2f" % d_quit,
         ratio(quit_ms, d_quit), "<= 1", quit_ms <= d_quit),
    ]
    print("\n| measure | zukcfg | peer | ratio | target | met |")
    print("|---|---|---|---|---|---|")
    for name, value, peer, r, target, met in rows:
        print("| %s | %s | %s | %s | %s | %s |" % (
            name, value, peer, "-" if r is None else "%.2f" % r, target or "-",
            "-" if met is None else ("yes" if met else "NO")))
    return 0 if all(row[5] is not False for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
