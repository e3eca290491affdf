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
    """COUNT copies of SOURCE in FOLDER, made anew; their names there. The
    programs run in FOLDER and are given the names, as a script that loops
    over *.cnf gives them."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(source, "rb") as f:
        data = f.read()
    names = []
    for number in range(count):
        name = "f%05d.cnf" % number
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        names.append(name)
    return names


def _seconds(argv, env, folder):
    start = time.monotonic()
    subprocess.run(argv, env=env, cwd=folder, stdout=subprocess.DEVNULL, check=True)
    return time.monotonic() - start


def loop_per_file(command, files, env, folder):
    """Seconds per file of a shell loop that runs COMMAND (a list of words)
    on each file in turn, its output thrown away."""
    script = 'for f in "$@"; do ' + " ".join('"%s"' % w for w in command) + ' "$f"; done'
    return _seconds(["/bin/sh", "-c", script, "sh", *files], env, folder) / len(files)


def one_process_per_file(command, files, env, folder):
    return _seconds([*command, *files], env, folder) / len(files)


def measure(zukcnfs, folder, files, env, shares, rounds_together):
    """The loop in SHARES rounds and the one-process form in ROUNDS_TOGETHER
    rounds over all FILES (names in FOLDER), for each of ZUKCNFS ({build:
    path}) in the same rounds: for each form {"cat": [...], "zukcnf check
    (BUILD)": [...], ...}, seconds per file round by round."""
    commands = {"cat": [shutil.which("cat") or "/bin/cat"],
                **{"zukcnf check (%s)" % name: [path, "check"] for name, path in zukcnfs.items()}}
    size = len(files) // shares
    share = lambda number: files[max(number - 1, 0) * size:max(number, 1) * size]
    looped = interleaved(
        {name: lambda number, c=command: loop_per_file(c, share(number), env, folder)
         for name, command in commands.items()}, shares)
    together = interleaved(
        {name: lambda number, c=command: one_process_per_file(c, files, env, folder)
         for name, command in commands.items()}, rounds_together)
    return looped, together
