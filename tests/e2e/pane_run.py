"""One program run in a tmux pane of its own server, with everything the
end-to-end suites look at afterwards: the raw bytes it wrote (tmux's
pipe-pane, set up before the program starts), `stty -g` before and after,
its pid and its exit status. Every end-to-end run of zukcfg is one of
these."""

import os
import shlex
import subprocess
import time

from matrix_capture import row_text
from screen_cells import PaneView
from tmux_pane import TIMEOUT, TmuxPane

# The wrapper waits for the go file, so that the pipe is in place before
# the program writes its first byte; exec keeps the pid it writes. A hang-up
# (the pane killed) or SIGTERM to the job (kill %1 at the shell) ends the
# program but not the wrapper, which records the status still; it also
# keeps the program's process group from being orphaned meanwhile, as the
# shell does for a program run at it (so the terminal's job control still
# applies to the program). No core files. The subshell's own word on a
# signal ("Terminated") goes nowhere, so the terminal gets the program's
# bytes only, and then END_OF_RUN. A held run's wrapper then waits on,
# keeping the pane alive, so that the cursor the program left can be read.
RUN_SH = """\
trap : HUP TERM
ulimit -c 0
stty -g > stty.before
while [ ! -e go ]; do sleep 0.01; done
exec 3>&2
(trap : HUP TERM; sh -c 'echo $$ > pid; exec "$@" 2>&3 3>&-' sh {command}; exit $?) 2>/dev/null
echo $? > rc.tmp
printf '\\033]5379;end of run\\033\\\\'
stty -g > stty.after
mv rc.tmp rc
{hold}"""

# An operating system command no terminal acts on, written by the wrapper
# once the program has ended. tmux hands what a pane writes to the pipe a
# moment after it reads it, and what it still holds is lost when its
# server ends: the output is complete only once this has come through.
END_OF_RUN = b"\x1b]5379;end of run\x1b\\"

# What the wrapper and the recording leave in the run's directory.
WRAPPER_FILES = {"run.sh", "stty.before", "stty.after", "go", "pid", "rc", "raw", "raw.done"}


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls condition() until it gives something true, which is returned;
    an AssertionError naming what once the time is up. The pause between
    polls grows, so a long wait costs little."""
    deadline = time.monotonic() + timeout
    pause = 0.005
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {timeout:.0f} s")
        time.sleep(pause)
        pause = min(pause * 1.5, 0.05)


# Interactive shells with job control and nothing of the user's set-up.
DASH = "sh -i"     # puts back no terminal modes of its own on a stop
BASH = "bash --norc --noprofile -i"


class PaneRun:
    """command (shell words) run in cwd under one terminal type, in a pane
    of ROWS rows, by the pane itself or, with from_shell, typed at an
    interactive shell (DASH or BASH) as its job; held, the pane stays
    alive once the program has ended."""

    def __init__(self, term, command, cwd, env=None, name="matrix", record=True,
                 from_shell=False, viewed=True, rows=25, held=False):
        self.cwd = cwd
        self.recording = record
        self.viewed = viewed
        self.view = None
        with open(self.path("run.sh"), "w") as f:
            f.write(RUN_SH.format(command=command, hold="read -r held\n" if held else ""))
        if from_shell:
            shell = from_shell if isinstance(from_shell, str) else DASH
            self.pane = TmuxPane(term, shell, cwd, env={**(env or {}), "PS1": "$ "},
                                 name=name, rows=rows)
            wait_until(lambda: self.pane.rows()[0].startswith("$"), "the shell's prompt")
        else:
            self.pane = TmuxPane(term, "sh run.sh", cwd, env=env, name=name, rows=rows)
            wait_until(lambda: os.path.exists(self.path("stty.before")), "the wrapper's start")
        if record:
            raw, done = shlex.quote(self.path("raw")), shlex.quote(self.path("raw.done"))
            self.pane.tmux("pipe-pane", "-O", "-t", "main", f"cat > {raw}; touch {done}")
        open(self.path("go"), "w").close()
        if from_shell:
            self.type_command("sh run.sh")
        self.pid = int(wait_until(lambda: self.read("pid"), "the program's pid"))

    def type_command(self, line):
        """A command line typed at the shell."""
        self.pane.send_text(line)
        self.pane.send("Enter")

    def path(self, name):
        return os.path.join(self.cwd, name)

    def read(self, name):
        """The file's text, stripped, or '' while it is missing or empty."""
        try:
            with open(self.path(name)) as f:
                return f.read().strip()
        except FileNotFoundError:
            return ""

    def rows(self):
        """The rows as the user sees them, line drawing included (tmux's
        own text of the pane where the run is not viewed)."""
        if not self.viewed:
            return self.pane.rows()
        grid = self.cells()
        return [row_text(grid, row) for row in range(self.pane.height)]

    def wait_for(self, predicate, what, timeout=TIMEOUT):
        """The pane's rows once predicate(rows) holds."""
        found = []

        def shown():
            rows = self.rows()
            if predicate(rows):
                found.append(rows)
                return True
            return False

        try:
            wait_until(shown, what, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; the pane holds:\n" +
                                 "\n".join(self.rows())) from None
        return found[0]

    def output_so_far(self):
        try:
            with open(self.path("raw"), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def wait_for_output(self, sequence, what):
        """Waits until the program has written sequence (bytes)."""
        wait_until(lambda: sequence in self.output_so_far(), what)

    def cells(self):
        """Every cell with its colours, through an attached client."""
        if self.view is None:
            self.view = PaneView(self.pane, self.cwd)
        return self.view.cells()

    def send(self, *keys):
        self.pane.send(*keys)

    def exit_status(self):
        return wait_until(lambda: self.read("rc"), "the exit status")

    def stty_unchanged(self):
        self.exit_status()
        return self.read("stty.before") == self.read("stty.after")

    def raw_output(self):
        """Everything the program wrote. tmux keeps the pipe of a pane
        whose program has ended open until the pane goes, so this ends
        the server: ask the pane everything else first."""
        self.close_view()
        wait_until(lambda: END_OF_RUN in self.output_so_far(), "the output up to the run's end")
        subprocess.run(["tmux", "-L", self.pane.socket, "kill-server"], capture_output=True)
        wait_until(lambda: os.path.exists(self.path("raw.done")), "the end of the output")
        with open(self.path("raw"), "rb") as f:
            output = f.read()
        return output[:output.rindex(END_OF_RUN)]

    def close_view(self):
        if self.view is not None:
            self.view.close()
            self.view = None

    def format(self, variable):
        return self.pane.tmux("display", "-p", "-t", "main", "#{%s}" % variable).strip()

    def close(self):
        """Ends the server, then waits (a little, without failing) for the
        wrapper and the pipe to write their last files, so that the
        directory can go."""
        self.close_view()
        self.pane.close()
        ends = [lambda: self.read("rc")]
        if self.recording:
            ends.append(lambda: os.path.exists(self.path("raw.done")))
        for ended in ends:
            try:
                wait_until(ended, "the end", timeout=2)
            except AssertionError:
                pass

