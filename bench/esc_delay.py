#!/usr/bin/env python3
"""How long a lone Esc takes to act: zukcfg on a pty (xterm-256color,
80x25), on the General Configuration screen; Esc is written and the clock
runs until the main menu's title has been drawn. The same for a key that
waits for nothing ('1', menu to General screen) gives the drawing time
alone, so the difference is the Esc delay itself.

usage: esc_delay.py ZUKCFG [ROUNDS]
Each ESCDELAY setting (unset, then 0, 10, 100 ms) runs ROUNDS times
(default 20); the figures are the median, lowest and highest, in ms."""

import fcntl
import os
import pty
import select
import statistics
import struct
import sys
import tempfile
import termios
import time

HEADER = b"ZUK 3.00 Configuration \r\n\0"
RECORD_SIZE = 4364
MENU_TITLE = b"Configuration Utility Main Menu"
GENERAL_TITLE = b"ZUK 3.2 General Configuration"
SETTINGS = [None, "0", "10", "100"]


class Session:
    """zukcfg a, in a directory of its own, on a pty of 25 rows."""

    def __init__(self, zukcfg, cwd, esc_delay):
        with open(os.path.join(cwd, "A.CNF"), "wb") as f:
            f.write(HEADER + bytes(RECORD_SIZE - len(HEADER)))
        env = {k: v for k, v in os.environ.items() if k != "ESCDELAY"}
        env.update(TERM="xterm-256color", LC_ALL="C.UTF-8")
        if esc_delay is not None:
            env["ESCDELAY"] = esc_delay
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.chdir(cwd)
            os.execve(zukcfg, [zukcfg, "a"], env)
        self.pending = b""

    def until(self, marker, timeout=10.0):
        """Reads output until marker has arrived; the time it did."""
        deadline = time.monotonic() + timeout
        while marker not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise TimeoutError(f"{marker!r} never arrived")
            self.pending += os.read(self.fd, 65536)
        now = time.monotonic()
        self.pending = self.pending[self.pending.index(marker) + len(marker):]
        return now

    def timed(self, key, marker):
        """Milliseconds from writing key to marker's arrival."""
        self.pending = b""
        start = time.monotonic()
        os.write(self.fd, key)
        return (self.until(marker) - start) * 1000

    def close(self):
        os.write(self.fd, b"4")
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def measure(zukcfg, esc_delay, rounds):
    with tempfile.TemporaryDirectory() as cwd:
        session = Session(zukcfg, cwd, esc_delay)
        try:
            session.until(MENU_TITLE)
            to_general, to_menu = [], []
            for _ in range(rounds):
                to_general.append(session.timed(b"1", GENERAL_TITLE))
                time.sleep(0.05)  # the General screen waits for its key
                to_menu.append(session.timed(b"\x1b", MENU_TITLE))
            return to_general, to_menu
        finally:
            session.close()


def figures(samples):
    return (f"{statistics.median(samples):7.1f} {min(samples):7.1f} "
            f"{max(samples):7.1f}")


def main():
    zukcfg = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    print(f"{'ESCDELAY':>10}  {'Esc to menu (median low high)':>31}  "
          f"{'1 to General (median low high)':>32}")
    for setting in SETTINGS:
        to_general, to_menu = measure(zukcfg, setting, rounds)
        name = "unset" if setting is None else f"{setting} ms"
        print(f"{name:>10}  {figures(to_menu):>31}  {figures(to_general):>32}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
