#!/usr/bin/env python3
"""Whole-program benchmark: zukcfg and zukcnf as installed, each build
beside a floor program linked as it is, and beside dialog and whiptail,
each in an 80x25 pty under TERM=xterm-256color and LANG=C.UTF-8. Several
builds (the Debian package's, linked against the shared libraries, and
the portable one, linked statically) are measured in the same rounds,
each against its own targets.

Every timing is taken in interleaved rounds (spread.py): each program once
a round in a shuffled order, after a warm-up round for every program, so
that the machine's load falls on all of them alike. The programs built for
the run start as the installed ones beside them do, read from the disk
(as_after_a_reboot). A comparison is made
round by round (zukcfg's first paint less the floor program's of the same
round, its ratio to dialog's) and reported as the median with its spread:
the middle half and the whole range of the rounds, and the range the
median lies in with 95% confidence. A target is met ("yes") or missed
("NO") only where that range lies wholly on one side of it, else
"unclear". The floor program (floor.c) only prints one line and waits for
a key: what zukcfg takes above it is zukcfg's own.

Also: the key script of zukcfg with each key's bytes against the minimal
update (minimal.py), keys typed ahead (type_ahead.py) and idle wakeups,
for the first build; and zukcnf check of every build beside cat once per
file and once for all files (per_file.py).

  bench/compare.py --build NAME:DIR:FLOOR:PAINT:LOOP[:BATCH] [--build ...]
                   [--rounds 150] [--files 10000]

DIR is where the build is installed (DIR/bin/zukcfg, DIR/bin/zukcnf),
FLOOR the floor program linked as it is; its targets: the first paint at
most PAINT ms above the floor's, zukcnf's per-file loop at most LOOP
times cat's, the one-process form at most BATCH times cat's (none where
left out). Needs dialog, whiptail and python3-pyte (scripts/deps --bench
installs them).
"""

import argparse
import os
import platform
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import minimal  # noqa: E402
import per_file  # noqa: E402
import pyte_screen  # noqa: E402
import type_ahead  # noqa: E402
from pty_run import Program  # noqa: E402
from spread import Spread, differences, interleaved, ratios  # noqa: E402

MENU_TEXT = "Font Assignment Table"
FLOOR_TEXT = "floor: ready"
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
TYPE_AHEAD_FRAMES = 2


class Build:
    """One build of the two programs, as --build gives it."""

    def __init__(self, text):
        words = text.split(":")
        if len(words) not in (5, 6):
            raise argparse.ArgumentTypeError("--build NAME:DIR:FLOOR:PAINT:LOOP[:BATCH]")
        self.name = words[0]
        self.prefix = os.path.abspath(words[1])
        self.zukcfg = os.path.join(self.prefix, "bin", "zukcfg")
        self.zukcnf = os.path.join(self.prefix, "bin", "zukcnf")
        self.floor = os.path.abspath(words[2])
        self.paint_target = float(words[3])
        self.loop_target = float(words[4])
        self.batch_target = float(words[5]) if len(words) == 6 else None


def environment():
    return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/"),
            "LANG": "C.UTF-8", "TERM": "xterm-256color"}


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def as_after_a_reboot(paths):
    """Drops what the page cache holds of PATHS, so that they are read from
    the disk as after a reboot, like the system's programs they are set
    against: how a file came into the page cache changes how the kernel
    maps it, and zukcfg copied by cp started 0.15 ms sooner than it does
    after a reboot or just installed."""
    for path in paths:
        fd = os.open(path, os.O_RDONLY)
        try:
            os.fsync(fd)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)


def make_record(zukcnf, folder):
    """BENCH.CNF: a new file with a font and a directory set for every
    printer, by zukcnf set; refused unless zukcnf check passes it."""
    path = os.path.join(folder, "BENCH.CNF")
    settings = []
    for printer in range(11):                      # docs/file-format.md
        for alphabet in range(5):
            for font in range(6):
                settings.append("printer[%d].font[%d][%d]=P%02dA%dF%d"
                                % (printer, alphabet, font, printer, alphabet, font))
        settings.append("printer[%d].directory=C:\\PFT%02d" % (printer, printer))
    subprocess.run([zukcnf, "new", path], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([zukcnf, "set", path, *settings], check=True, stdout=subprocess.DEVNULL)
    checked = subprocess.run([zukcnf, "check", path], capture_output=True, text=True)
    if checked.returncode != 0 or checked.stdout.strip() != path + ": ok":
        sys.exit("compare.py: the test file is not valid: " + checked.stdout + checked.stderr)
    return path


class Start:
    """One start of a program: its first paint, the bytes of its first
    screen, its peak memory, the time from its quit key to its exit."""

    def __init__(self, argv, cwd, wait_text, quit_key):
        p = Program(argv, environment(), cwd=cwd)
        try:
            t, seen = p.wait_text(wait_text)
            self.first_paint_ms = (t - p.t0) * 1000.0
            rest, _, _ = p.settle(quiet=0.02, first_wait=0.02)
            self.first_bytes = len(seen) + len(rest)
            self.peak_kib = p.peak_memory_kib()
            self.quit_ms = p.quit(quit_key)
        finally:
            p.close()


class Script:
    """One run of a key script: each key's bytes, its minimal update and the
    ms to its first byte; the first screen's bytes against its minimal."""

    def __init__(self, argv, cwd, wait_text, keys, quit_key, idle=0.0):
        self.keys = []
        blank = pyte_screen.Screen().snapshot()
        p = Program(argv, environment(), cwd=cwd)
        try:
            _, seen = p.wait_text(wait_text)
            rest, _, _ = p.settle()
            self.first_bytes = len(seen) + len(rest)
            self.first_minimal = minimal.minimal_update(blank, p.screen.snapshot(),
                                                        (-1, -1, False, False))
            for key in keys:
                before, pen, bells = p.screen.snapshot(), p.screen.pen(), p.screen.bells
                out, first_ms, _ = p.key(key)
                cost = minimal.minimal_update(before, p.screen.snapshot(), pen,
                                              p.screen.bells - bells)
                self.keys.append((key, len(out), cost, first_ms))
            if idle:
                self.idle_cpu_ms, self.idle_wakeups, self.idle_bytes = p.idle(idle)
            p.quit(quit_key)
        finally:
            p.close()


def ratio(a, b):
    return a / b if b else (1.0 if a == 0 else float("inf"))


def table(header, rows):
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()


def spread_row(name, values, target=None, at_most=True, digits=2):
    """A measure taken round by round: its spread and its verdict."""
    s = Spread(values)
    verdict = s.verdict(target, at_most) if target is not None else "-"
    wanted = "-" if target is None else ("<= " if at_most else ">= ") + ("%g" % target)
    return [name] + s.cells(digits) + [wanted, verdict]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", type=Build, action="append", required=True,
                    help="NAME:DIR:FLOOR:PAINT:LOOP[:BATCH], a build and its targets")
    ap.add_argument("--library-floor", metavar="BUILD:FLOOR", action="append", default=[],
                    help="a floor program that loads the shared libraries BUILD's programs "
                         "load: how much of BUILD's margin over its floor is their loading")
    ap.add_argument("--rounds", type=int, default=150, help="rounds of the start-up measures")
    ap.add_argument("--files", type=int, default=10000, help="settings files for zukcnf")
    ap.add_argument("--shares", type=int, default=25,
                    help="rounds of the per-file loop, each over its share of the files")
    o = ap.parse_args()
    builds = o.build
    # The key script, keys typed ahead and idle wakeups: the first build's.
    zukcfg, zukcnf = builds[0].zukcfg, builds[0].zukcnf
    for tool in ("dialog", "whiptail"):
        if shutil.which(tool) is None:
            sys.exit("compare.py: needs %s (scripts/deps --bench)" % tool)

    library_floors = [(text.split(":", 1)[0], os.path.abspath(text.split(":", 1)[1]))
                      for text in o.library_floor]
    as_after_a_reboot([path for b in builds for path in (b.zukcfg, b.zukcnf, b.floor)]
                      + [path for _, path in library_floors])
    load_before = load()
    folder = tempfile.mkdtemp(prefix="zukcfg-bench-")
    try:
        make_record(zukcnf, folder)
        programs = {}
        for b in builds:
            programs["floor program (%s)" % b.name] = ([b.floor], FLOOR_TEXT, "q")
            programs["zukcfg (%s)" % b.name] = ([b.zukcfg, "BENCH"], MENU_TEXT, "4")
        for name, path in library_floors:
            programs["floor program (%s, its libraries)" % name] = ([path], FLOOR_TEXT, "q")
        programs.update({name: (argv, MENU_TEXT, "Enter") for name, argv in PEERS.items()})
        starts = interleaved({name: lambda _, p=p: Start(p[0], folder, p[1], p[2])
                              for name, p in programs.items()}, o.rounds)
        scripts = interleaved({"zukcfg": lambda _: Script([zukcfg, "BENCH"], folder, MENU_TEXT,
                                                          [k for k, _ in SCRIPT], "4")}, 5)["zukcfg"]
        idle_zukcfg = Script([zukcfg, "BENCH"], folder, MENU_TEXT, [], "4", idle=3.0)
        idle_dialog = Script(PEERS["dialog --menu"], folder, MENU_TEXT, [], "Enter", idle=3.0)
        form = Script(FORM, folder, "Path:", ["Down", "Down"], "Enter")
        inputbox = Script(INPUTBOX, folder, "Font name:", list("xyz"), "Enter")
        bursts = interleaved(
            {(name, count): lambda _, a=argv, b=before, c=count:
                type_ahead.burst(a, environment(), folder, MENU_TEXT, b, c)
             for name, argv, before in (("zukcfg", [zukcfg, "BENCH"], ["2"]),
                                        ("dialog --menu", PEERS["dialog --menu"], []))
             for count in type_ahead.COUNTS}, 7)
        copies = os.path.join(folder, "files")
        files = per_file.copies(os.path.join(folder, "BENCH.CNF"), copies, o.files)
        looped, together = per_file.measure({b.name: b.zukcnf for b in builds}, copies, files,
                                            environment(), o.shares, 15)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    load_after = load()

    print("nproc %d, %s; load average (1, 5, 15 min) %s before, %s after"
          % (os.cpu_count(), platform.release(), load_before, load_after))
    print("zukcfg and zukcnf as installed: %s; %d rounds of each start, shuffled, after a "
          "warm-up round\n" % (", ".join("%s in %s" % (b.name, b.prefix) for b in builds),
                                o.rounds))

    # -- each program's start
    rows = []
    for name in programs:
        values = starts[name]
        rows.append([name] + Spread([s.first_paint_ms for s in values]).cells()
                    + ["%d" % values[-1].first_bytes,
                       "%d" % Spread([s.peak_kib for s in values]).median,
                       "%.2f" % Spread([s.quit_ms for s in values]).median])
    table(["start", "first paint ms: median", "middle half", "range", "median within",
           "first screen bytes", "peak KiB", "quit ms"], rows)

    # -- zukcfg's keys against the minimal update
    last = scripts[-1]
    key_rows = [["(start)", "first full screen: the main menu", "%d" % last.first_bytes,
                 "%d" % last.first_minimal, "%.2f" % ratio(last.first_bytes, last.first_minimal)]]
    worst = ratio(last.first_bytes, last.first_minimal)
    for (key, does), (_, n, cost, _) in zip(SCRIPT, last.keys):
        worst = max(worst, ratio(n, cost))
        key_rows.append([key, does, "%d" % n, "%d" % cost, "%.2f" % ratio(n, cost)])
    table(["zukcfg key (%s)" % builds[0].name, "does", "bytes", "minimal", "ratio"], key_rows)

    # -- keys typed ahead
    frame = {name: Spread([b for b, _ in bursts[(name, 1)]]).median
             for name in ("zukcfg", "dialog --menu")}
    burst_rows = []
    for count in type_ahead.COUNTS:
        row = ["%d Downs in one write" % count]
        for name in ("zukcfg", "dialog --menu"):
            sent = Spread([b for b, _ in bursts[(name, count)]])
            ms = Spread([t for _, t in bursts[(name, count)]])
            row += ["%d" % sent.median, "%.1f" % ratio(sent.median, frame[name]),
                    "%.2f (%.2f .. %.2f)" % (ms.median, ms.low, ms.high)]
        burst_rows.append(row)
    table(["keys typed ahead", "zukcfg bytes", "frames", "ms to the last byte",
           "dialog bytes", "frames", "ms to the last byte"], burst_rows)

    # -- the measures with their targets
    dialog_paint = [s.first_paint_ms for s in starts["dialog --menu"]]
    whiptail_paint = [s.first_paint_ms for s in starts["whiptail --menu"]]
    esc = [next(k[3] for k in r.keys[::-1] if k[0] == "Esc") for r in scripts]
    esc += [r.keys[SCRIPT.index(("Esc", "back to the main menu"))][3] for r in scripts]
    per_key = lambda kind: [n for (_, does), (_, n, _, _) in zip(SCRIPT, last.keys) if does == kind]
    mean = lambda values: sum(values) / len(values)
    d_down = mean([k[1] for k in form.keys])
    d_typed = mean([k[1] for k in inputbox.keys])
    burst_frames = [b / frame["zukcfg"] for b, _ in bursts[("zukcfg", 1000)]]
    fixed = lambda name, value, target, met: [name, value, "-", "-", "-", target, met]
    yes = lambda met: "yes" if met else "NO"
    rows = []
    for b in builds:
        mine = starts["zukcfg (%s)" % b.name]
        paint = [s.first_paint_ms for s in mine]
        floor_paint = [s.first_paint_ms for s in starts["floor program (%s)" % b.name]]
        rows += [
            spread_row("%s: first paint above its floor program's, ms" % b.name,
                       differences(paint, floor_paint), b.paint_target),
            spread_row("%s: first paint / dialog --menu's" % b.name,
                       ratios(paint, dialog_paint), 0.8),
            spread_row("%s: first paint / whiptail --menu's" % b.name,
                       ratios(paint, whiptail_paint)),
            spread_row("%s: peak memory (VmHWM) / dialog's" % b.name,
                       ratios([s.peak_kib for s in mine],
                              [s.peak_kib for s in starts["dialog --menu"]]), 1.0),
            spread_row("%s: quit to exit / dialog's" % b.name,
                       ratios([s.quit_ms for s in mine],
                              [s.quit_ms for s in starts["dialog --menu"]]), 1.0),
        ]
    for name, _ in library_floors:
        floor_paint = [s.first_paint_ms for s in starts["floor program (%s)" % name]]
        rows.append(spread_row(
            "%s: the floor program loading its libraries, above its floor's, ms" % name,
            differences([s.first_paint_ms
                         for s in starts["floor program (%s, its libraries)" % name]],
                        floor_paint)))
    rows += [
        spread_row("1000 Downs typed ahead, frames of output", burst_frames, TYPE_AHEAD_FRAMES),
        spread_row("Esc to effect, ms (delay %d)" % ESC_DELAY_MS, esc, ESC_DELAY_MS + 5),
        fixed("worst key against its minimal update", "%.2f" % worst, "<= 1.25",
              yes(worst <= 1.25)),
        fixed("bytes per focus move / dialog --form Down's",
              "%.2f" % ratio(mean(per_key("focus move")), d_down), "-", "-"),
        fixed("bytes per character typed in a font cell / dialog --inputbox's",
              "%.2f" % ratio(mean(per_key("typed in a font cell")), d_typed), "-", "-"),
        fixed("idle 3 s: wakeups (dialog %d)" % idle_dialog.idle_wakeups,
              "%d" % idle_zukcfg.idle_wakeups, "0", yes(idle_zukcfg.idle_wakeups == 0)),
        fixed("idle 3 s: CPU ms (dialog %.3f)" % idle_dialog.idle_cpu_ms,
              "%.3f" % idle_zukcfg.idle_cpu_ms, "0", yes(idle_zukcfg.idle_cpu_ms == 0)),
    ]
    table(["measure, round by round", "median", "middle half", "range", "median within",
           "target", "met"], rows)

    # -- zukcnf per file
    us = lambda values: ["%.1f" % (Spread(values).median * 1e6)]
    file_rows = []
    for b in builds:
        for form_name, results, target in (
                ("%s: a shell loop, once per file (%d files in %d rounds)"
                 % (b.name, o.files, o.shares), looped, b.loop_target),
                ("%s: one process for all %d files (15 rounds)" % (b.name, o.files), together,
                 b.batch_target)):
            mine = results["zukcnf check (%s)" % b.name]
            row = spread_row(form_name, ratios(mine, results["cat"]), target)
            file_rows.append(row[:1] + us(results["cat"]) + us(mine) + row[1:])
    table(["zukcnf check beside cat", "cat us/file", "zukcnf us/file", "ratio: median",
           "middle half", "range", "median within", "target", "met"], file_rows)

    verdicts = [row[-1] for row in rows + file_rows]
    return 1 if "NO" in verdicts else 0


if __name__ == "__main__":
    sys.exit(main())
