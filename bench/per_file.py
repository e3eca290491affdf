"""zukcnf check beside cat over many settings files, as scripts run them:
once per file in a shell loop, and once for all of them.

The files are copies of one valid file, in a folder of their own. The loop
runs in rounds over a share of the files each, so that every round gives a
ratio of its own and the rounds together go over every file once; the
warm-up round goes over the first share."""

import os
import shutil
import subprocess
import time

from spread import interleaved


def copies(source, folder, count):
    """COUNT copies of SOURCE in FOLDER, made anew; their paths."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(source, "rb") as f:
        data = f.read()
    paths = []
    for number in range(count):
        path = os.path.join(folder, "f%05d.cnf" % number)
        with open(path, "wb") as f:
            f.write(data)
        paths.append(path)
    return paths


def _seconds(argv, env):
    start = time.monotonic()
    subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, check=True)
    return time.monotonic() - start


def loop_per_file(command, files, env):
    """Seconds per file of a shell loop that runs COMMAND (a list of words)
    on each file in turn, its output thrown away."""
    script = 'for f in "$@"; do ' + " ".join('"%s"' % w for w in command) + ' "$f"; done'
    return _seconds(["/bin/sh", "-c", script, "sh", *files], env) / len(files)


def one_process_per_file(command, files, env):
    return _seconds([*command, *files], env) / len(files)


def measure(zukcnf, files, env, shares, rounds_together):
    """The loop in SHARES rounds and the one-process form in ROUNDS_TOGETHER
    rounds over all FILES: for each form {"cat": [...], "zukcnf check":
    [...]}, seconds per file round by round."""
    commands = {"cat": [shutil.which("cat") or "/bin/cat"], "zukcnf check": [zukcnf, "check"]}
    size = len(files) // shares
    share = lambda number: files[max(number - 1, 0) * size:max(number, 1) * size]
    looped = interleaved({name: lambda number, c=command: loop_per_file(c, share(number), env)
                          for name, command in commands.items()}, shares)
    together = interleaved({name: lambda number, c=command: one_process_per_file(c, files, env)
                            for name, command in commands.items()}, rounds_together)
    return looped, together
