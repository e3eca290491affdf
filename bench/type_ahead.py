"""Keys typed ahead: N Downs in one write, as a paste or keys held down over
a slow link bring them, and the bytes the program sends for them with the
time from the write to the last of them. A frame is what one Down alone
costs on the same screen; a program that draws only once the input has run
dry sends about one frame for any N."""

import time

from pty_run import Program, key_bytes

COUNTS = (1, 10, 100, 1000)


def burst(argv, env, folder, wait_text, keys_before, count):
    """ARGV on a pty, KEYS_BEFORE typed one by one once WAIT_TEXT shows,
    then COUNT Downs in one write: (bytes sent for them, ms to the last)."""
    p = Program(argv, env, cwd=folder)
    try:
        p.wait_text(wait_text)
        p.settle(quiet=0.02, first_wait=0.02)
        for key in keys_before:
            p.key(key)
        start = time.monotonic()
        p.send(key_bytes("Down", p.screen.app_cursor) * count)
        out, _, last = p.settle(quiet=0.05)
        return len(out), (last - start) * 1000.0 if last is not None else 0.0
    finally:
        p.close()
