#!/usr/bin/env python3
"""Several saves of one file at once, round after round: zukcnf set of
different settings, alone and with a scripted zukcfg save (in a tmux pane),
each save's flush delayed by a different few milliseconds where strace may
trace. In every round each change whose writer exited 0 (or whose zukcfg
ended by its save) is in the file, each writer that lost exited 1 (zukcfg:
showed why and kept the edits) with its change not there, the file passes
zukcnf check, and no temporary file is left.

usage: concurrent_saves_e2e.py ZUKCFG ZUKCNF"""

import os
import random
import sys
import tempfile
import time

from other_writers import can_delay_flushes, delayed_script, get, temporary_files, zukcnf
from zukcfg_session import MENU_TITLE, ZukcfgRun

TERM = "xterm-256color"
ZUKCNF_ROUNDS = 60
ZUKCFG_ROUNDS = 20
# Each writer's setting, its value in a new file and the value it sets.
CHANGES = [("printer_port", "LPT1", "LPT2"), ("paper_size", "American", "European"),
           ("insert_mode", "On", "Off"), ("beep_on_invalid_key", "Yes", "No"),
           ("startup_columns", "80", "40")]
ZUKCFG_CHANGE = ("font_directory", "", "ZUKCFG")
NOTICES = ("File Changed on Disk! Press 3 Again to Overwrite",
           "File Is Being Saved by Another Program! Press 3 to Try Again")
MAX_FLUSH_DELAY = 30_000  # microseconds


def new_file(zukcnf_binary):
    """The bytes of a new settings file."""
    with tempfile.TemporaryDirectory() as cwd:
        done = zukcnf(zukcnf_binary, cwd, "new", "r.cnf")
        assert done.returncode == 0, done.stderr
        with open(os.path.join(cwd, "r.cnf"), "rb") as f:
            return f.read()


def flush_delay(delays):
    return random.randrange(MAX_FLUSH_DELAY) if delays else 0


class Round:
    """r.cnf in CWD (written there as FRESH unless None), and the zukcnf set
    of each change."""

    def __init__(self, zukcnf_binary, cwd, fresh, delays):
        self.zukcnf = zukcnf_binary
        self.cwd = cwd
        self.delays = delays
        if fresh is not None:
            with open(os.path.join(cwd, "r.cnf"), "wb") as f:
                f.write(fresh)

    def start_writers(self):
        return [zukcnf(self.zukcnf, self.cwd, "set", "r.cnf", f"{name}={value}",
                       flush_delay=flush_delay(self.delays), wait=False)
                for name, _, value in CHANGES]

    def check(self, writers, outcomes):
        """outcomes: (change, won) of writers other than these processes."""
        for (name, old, new), writer in zip(CHANGES, writers):
            _, err = writer.communicate(timeout=60)
            assert writer.returncode in (0, 1), f"set {name}: exit {writer.returncode}: {err}"
            assert writer.returncode == 0 or "it is left as it was" in err, err
            outcomes.append(((name, old, new), writer.returncode == 0))
        checked = zukcnf(self.zukcnf, self.cwd, "check", "r.cnf")
        assert checked.returncode == 0, f"zukcnf check: {checked.stdout}{checked.stderr}"
        names = [change[0] for change, _ in outcomes]
        values = get(self.zukcnf, self.cwd, "r.cnf", *names)
        for ((name, old, new), won), value in zip(outcomes, values):
            expected = new if won else old
            assert value == expected, (f"{name} is {value!r}, not {expected!r}: its writer "
                                       f"{'won' if won else 'lost'}")
        assert not temporary_files(self.cwd), "a temporary file is left"
        assert any(won for _, won in outcomes), "no writer won"
        return sum(won for _, won in outcomes)


def zukcnf_alone(zukcnf_binary, fresh, delays):
    winners = 0
    for _ in range(ZUKCNF_ROUNDS):
        with tempfile.TemporaryDirectory() as cwd:
            saves = Round(zukcnf_binary, cwd, fresh, delays)
            winners += saves.check(saves.start_writers(), [])
    return winners


def menu_ended(run):
    """The rows once the save has ended the run (the wrapper wrote its
    status) or the menu shows why it did not save."""
    def ended(rows):
        return os.path.exists(run.path("rc")) or rows[24] in NOTICES
    return ended


def with_zukcfg(zukcfg, zukcnf_binary, fresh, delays):
    """The writers that won, and how often zukcfg was one."""
    winners = 0
    menu_won = 0
    for _ in range(ZUKCFG_ROUNDS):
        with tempfile.TemporaryDirectory() as scripts:
            program = delayed_script(scripts, zukcfg, flush_delay(delays))
            with ZukcfgRun(TERM, program, args=["r"], files={"r.cnf": fresh}) as run:
                saves = Round(zukcnf_binary, run.cwd, None, delays)
                run.wait_text(*MENU_TITLE, "the main menu")
                run.send("1")
                run.wait_text(25, 0, "ZUK 3.2 General Configuration", "the General screen")
                run.send_text(ZUKCFG_CHANGE[2])
                run.wait_text(10, 6, ZUKCFG_CHANGE[2])
                run.send("Escape")
                run.wait_text(*MENU_TITLE, "the main menu again")
                # The writers start a little before or after the menu's save.
                lead = random.uniform(-0.03, 0.03)
                if lead < 0:
                    run.send("3")
                    time.sleep(-lead)
                writers = saves.start_writers()
                if lead >= 0:
                    time.sleep(lead)
                    run.send("3")
                rows = run.wait_for(menu_ended(run), "the end of the save")
                won = rows[24] not in NOTICES
                menu_won += won
                if not won:
                    run.send("4")
                run.assert_saved_and_ended()
                winners += saves.check(writers, [(ZUKCFG_CHANGE, won)])
    return winners, menu_won


def main():
    zukcfg, zukcnf_binary = (os.path.abspath(a) for a in sys.argv[1:3])
    delays = can_delay_flushes()
    if not delays:
        print("strace cannot trace here: the flushes are not delayed")
    started = time.monotonic()
    try:
        fresh = new_file(zukcnf_binary)
        alone = zukcnf_alone(zukcnf_binary, fresh, delays)
        together, menu_won = with_zukcfg(zukcfg, zukcnf_binary, fresh, delays)
    except AssertionError as error:
        print(f"FAIL {error}")
        return 1
    print(f"ok   {ZUKCNF_ROUNDS} rounds of {len(CHANGES)} zukcnf set: {alone} won; "
          f"{ZUKCFG_ROUNDS} rounds with zukcfg: {together} won, zukcfg {menu_won} times "
          f"({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
