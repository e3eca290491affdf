"""One tmux server of its own (a private socket) with one pane, 80x25
unless asked otherwise, for driving the real terminal front end from
end-to-end tests."""

import os
import shlex
import subprocess
import tempfile
import time

TIMEOUT = 10.0  # seconds any awaited screen or file may take


class TmuxPane:
    def __init__(self, term, command, cwd, env=None, name="e2e", rows=25):
        self.socket = f"zukcfg-{name}-{os.getpid()}-{time.monotonic_ns()}"
        self.config = tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False)
        self.config.write("set -g status off\n")
        self.config.write(f'set -g default-terminal "{term}"\n')
        self.config.write("set -g remain-on-exit on\n")
        self.config.close()
        self.env = {k: v for k, v in os.environ.items() if k not in ("TMUX", "TERM")}
        self.env.update(env or {})
        exports = " ".join(f"{k}={shlex.quote(v)}" for k, v in (env or {}).items())
        shell_command = f"env {exports} {command}" if exports else command
        self.height = rows
        self.tmux("new-session", "-d", "-x", "80", "-y", str(rows), "-s", "main",
                  "-c", cwd, shell_command)

    def tmux(self, *args):
        return subprocess.run(
            ["tmux", "-u", "-L", self.socket, "-f", self.config.name, *args],
            env=self.env, check=True, capture_output=True, text=True).stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"],
                       env=self.env, capture_output=True)
        os.unlink(self.config.name)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, *keys):
        self.tmux("send-keys", "-t", "main", *keys)

    def send_text(self, text):
        # "--": a text such as "-" or "--" is typed, not taken for flags.
        self.tmux("send-keys", "-t", "main", "-l", "--", text)

    def rows(self):
        """The rows of the pane, trailing blanks taken off."""
        text = self.tmux("capture-pane", "-p", "-t", "main")
        rows = [row.rstrip() for row in text.split("\n")[:self.height]]
        return rows + [""] * (self.height - len(rows))

    def pane_dead(self):
        return self.tmux("display", "-p", "-t", "main", "#{pane_dead}").strip() == "1"

    def wait_for(self, predicate, what):
        """Polls the pane until predicate(rows) holds; the rows, or an
        AssertionError naming what did not show."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            rows = self.rows()
            if predicate(rows):
                return rows
            if time.monotonic() > deadline:
                raise AssertionError(f"{what} did not show; the pane holds:\n" +
                                     "\n".join(rows))
            time.sleep(0.01)


def wait_for_file(path, what):
    deadline = time.monotonic() + TIMEOUT
    while not (os.path.exists(path) and os.path.getsize(path) > 0):
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: {path} never appeared")
        time.sleep(0.01)
    with open(path) as f:
        return f.read().strip()
