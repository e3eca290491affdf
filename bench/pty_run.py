"""A program on an 80x25 pty: its output timed as it arrives and played onto
pyte's screen (pyte_screen.Screen), keys typed as xterm sends them, and its
/proc counters."""

import errno
import fcntl
import os
import re
import select
import signal
import struct
import termios
import time

import pyte_screen

KEYS = {"Enter": b"\r", "Esc": b"\x1b", "Tab": b"\t", "Backspace": b"\x7f",
        "Space": b" ", "Up": b"\x1b[A", "Down": b"\x1b[B", "Right": b"\x1b[C",
        "Left": b"\x1b[D", "Home": b"\x1b[H", "End": b"\x1b[F",
        "F10": b"\x1b[21~"}


def key_bytes(name, app_cursor=False):
    """As xterm sends the key, following the cursor-key mode (DECCKM)."""
    data = KEYS.get(name, name.encode())
    if app_cursor and name in ("Up", "Down", "Right", "Left", "Home", "End"):
        data = b"\x1bO" + data[2:]
    return data


class Program:
    def __init__(self, argv, env, cwd=None, columns=80, rows=25):
        self.screen = pyte_screen.Screen(columns, rows, reply=self.send)
        self.nbytes = 0
        self.eof = False
        self.status = None
        self.t_exit = None
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        # Started by posix_spawn (a vfork) rather than a fork of this whole
        # interpreter: the start-up timed is the program's, and one fork
        # of a large process does not dwarf it. Opening the pty in a new
        # session makes it the controlling terminal.
        actions = [(os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
                   (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)]
        here = os.getcwd()
        os.chdir(cwd or here)
        try:
            self.t0 = time.monotonic()
            pid = os.posix_spawnp(argv[0], argv, env, file_actions=actions, setsid=True,
                                  setsigdef=(signal.SIGPIPE,))
        finally:
            os.chdir(here)
        os.close(slave)
        self.pid, self.master = pid, master
        os.set_blocking(master, False)
        self.pidfd = os.pidfd_open(pid)

    # -- output
    def _read(self, timeout):
        """Waits up to timeout s; returns (bytes, time read)."""
        fds = [] if self.eof else [self.master]
        if self.status is None:
            fds.append(self.pidfd)
        if not fds:
            return b"", time.monotonic()
        ready = select.select(fds, [], [], max(0.0, timeout))[0]
        now = time.monotonic()
        data = b""
        if self.master in ready:
            try:
                data = os.read(self.master, 65536)
                self.eof = data == b""
            except BlockingIOError:
                pass
            except OSError as e:               # EIO: the program has gone
                if e.errno != errno.EIO:
                    raise
                self.eof = True
        if self.pidfd in ready and self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status, self.t_exit = status, now
        self.nbytes += len(data)
        return data, now

    def settle(self, quiet=0.05, first_wait=0.5, timeout=10):
        """Reads until quiet for `quiet` s (or nothing came in first_wait s),
        then plays it onto the screen. Returns (bytes, first, last time)."""
        chunks, start = [], time.monotonic()
        deadline = start + timeout
        while not self.eof:
            until = start + first_wait if not chunks else chunks[-1][1] + quiet
            now = time.monotonic()
            if now >= min(until, deadline):
                break
            data, t = self._read(min(until, deadline) - now)
            if data:
                chunks.append((data, t))
        out = b"".join(c for c, _ in chunks)
        self.screen.feed(out)
        return out, (chunks[0][1] if chunks else None), (chunks[-1][1] if chunks else None)

    def wait_text(self, text, quiet=0.01, timeout=10):
        """The time of the chunk after which `text` shows; the bytes up to it.
        Output is only timed while it flows and played onto the screen once
        it pauses, so that the screen's own speed does not count."""
        deadline, seen = time.monotonic() + timeout, b""
        while time.monotonic() < deadline and not self.eof:
            chunks = []
            data, t = self._read(deadline - time.monotonic())
            while data:
                chunks.append((data, t))
                data, t = self._read(quiet)
            for data, t in chunks:
                seen += data
                self.screen.feed(data)
                if self.screen.visible(text):
                    rest = b"".join(c for c, _ in chunks[chunks.index((data, t)) + 1:])
                    self.screen.feed(rest)
                    return t, seen + rest
        raise RuntimeError("%r did not show" % text)

    def send(self, data):
        os.write(self.master, data)

    def key(self, name, quiet=0.05):
        """Types a key; returns (bytes, ms to the first byte, ms to the last)."""
        t = time.monotonic()
        self.send(key_bytes(name, self.screen.app_cursor))
        out, first, last = self.settle(quiet)
        ms = lambda x: None if x is None else (x - t) * 1000.0
        return out, ms(first), ms(last)

    def quit(self, name, timeout=5):
        """Types the key that ends the program; ms until it has exited."""
        t = time.monotonic()
        self.send(key_bytes(name, self.screen.app_cursor))
        deadline = t + timeout
        while self.status is None and time.monotonic() < deadline:
            self._read(deadline - time.monotonic())
        if self.status is None:
            raise RuntimeError("did not exit")
        return (self.t_exit - t) * 1000.0

    # -- /proc
    def counters(self):
        """CPU ms (scheduler run time) and voluntary context switches, all threads."""
        run_ns = switches = 0
        for tid in os.listdir("/proc/%d/task" % self.pid):
            with open("/proc/%d/task/%s/schedstat" % (self.pid, tid)) as f:
                run_ns += int(f.read().split()[0])
            with open("/proc/%d/task/%s/status" % (self.pid, tid)) as f:
                switches += int(re.search(r"voluntary_ctxt_switches:\s+(\d+)", f.read()).group(1))
        return run_ns / 1e6, switches

    def peak_memory_kib(self):
        with open("/proc/%d/status" % self.pid) as f:
            return int(re.search(r"VmHWM:\s+(\d+) kB", f.read()).group(1))

    def idle(self, seconds):
        """CPU ms, wakeups and bytes over `seconds` without input."""
        cpu0, sw0 = self.counters()
        n0, end = self.nbytes, time.monotonic() + seconds
        while time.monotonic() < end and self.status is None:
            data, _ = self._read(end - time.monotonic())
            self.screen.feed(data)
        cpu1, sw1 = self.counters()
        return cpu1 - cpu0, sw1 - sw0, self.nbytes - n0

    def close(self):
        try:
            os.killpg(self.pid, signal.SIGKILL)
        except OSError:
            pass
        if self.status is None:
            os.waitpid(self.pid, 0)
        os.close(self.master)
        os.close(self.pidfd)
