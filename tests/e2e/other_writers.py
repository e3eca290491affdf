"""The other programs a save meets: another save holding the file's lock,
zukcnf run as a process, and a save held back in its flush (strace delays
the flush of its temporary file) so that another program can act then."""

import fcntl
import glob
import os
import shutil
import subprocess
import time

from tmux_pane import TIMEOUT


class HeldLock:
    """The lock another save holds on PATH while the block runs (a lock of
    the process: it conflicts with a save's lock all the same)."""

    def __init__(self, path):
        self.fd = os.open(path, os.O_RDWR)
        fcntl.lockf(self.fd, fcntl.LOCK_EX | fcntl.LOCK_NB)

    def release(self):
        if self.fd >= 0:
            os.close(self.fd)
            self.fd = -1

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.release()


def can_delay_flushes():
    """Whether strace may trace here (ptrace is refused in some containers)."""
    if shutil.which("strace") is None:
        return False
    return subprocess.run(["strace", "-qq", "-o", "/dev/null", "true"],
                          capture_output=True).returncode == 0


def delayed(command, microseconds):
    """COMMAND with its first flush (its temporary file's) MICROSECONDS late."""
    if microseconds <= 0:
        return list(command)
    # LeakSanitizer cannot work under ptrace; the other sanitizers can.
    asan = os.environ.get("ASAN_OPTIONS", "")
    asan = f"{asan}:detect_leaks=0" if asan else "detect_leaks=0"
    return ["env", f"ASAN_OPTIONS={asan}", "strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
            f"inject=fsync:delay_enter={microseconds}:when=1", *command]


def delayed_script(directory, program, microseconds):
    """A script that runs PROGRAM with its first flush delayed, for a pane."""
    path = os.path.join(directory, "delayed.sh")
    with open(path, "w") as f:
        words = " ".join(delayed([program], microseconds))
        f.write(f'#!/bin/sh\nexec {words} "$@"\n')
    os.chmod(path, 0o755)
    return path


def temporary_files(directory):
    return glob.glob(os.path.join(directory, ".zukcfg-*.tmp"))


def wait_for_flush(directory, what):
    """Until a save in DIRECTORY has written its temporary file whole, and
    so is flushing it."""
    deadline = time.monotonic() + TIMEOUT
    while not any(os.path.getsize(p) == 4364 for p in temporary_files(directory)
                  if os.path.exists(p)):
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: no save began to flush")
        time.sleep(0.001)


def zukcnf(binary, cwd, *args, flush_delay=0, wait=True):
    """zukcnf ARGS in CWD: the finished process (stdout and stderr as text),
    or the running one when not WAIT."""
    command = delayed([binary, *args], flush_delay)
    if not wait:
        return subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=60)


def get(binary, cwd, name, *settings):
    done = zukcnf(binary, cwd, "get", name, *settings)
    assert done.returncode == 0, done.stderr
    return done.stdout.splitlines()
