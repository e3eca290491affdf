#!/usr/bin/env python3
"""readme_zukcnf.py ZUKCNF README: the README's zukcnf example, run as shown.

The block after "An example, run as shown:" is a transcript: each "$ "
line a command (continued on the next line after a trailing backslash or
pipe), then what it prints on standard output and standard error. The
commands run in bash in a fresh directory with zukcnf first on the PATH;
the transcript they make must be the README's, byte for byte.
"""
import os
import subprocess
import sys
import tempfile

zukcnf, readme = sys.argv[1], sys.argv[2]
lines = open(readme, encoding="utf-8").read().split("\n")
start = lines.index("An example, run as shown:") + 2
block = []
for line in lines[start:]:
    if line and not line.startswith("    "):
        break
    block.append(line[4:])
while block and not block[-1]:
    block.pop()

commands = []
i = 0
while i < len(block):
    if block[i].startswith("$ "):
        command = block[i][2:]
        while command.endswith(("\\", "|")):
            i += 1
            command += "\n" + block[i]
        commands.append(command)
    i += 1

# Each command sees the status of the one before, as at a prompt.
script = "status=0\n"
for command in commands:
    shown = command.replace("'", "'\\''")
    script += f"printf '%s\\n' '$ {shown}'\n(exit $status)\n{command}\nstatus=$?\n"
with tempfile.TemporaryDirectory() as work:
    env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(zukcnf)) + ":" + os.environ["PATH"])
    run = subprocess.run(["bash", "--norc", "-c", script], cwd=work, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
made = run.stdout.rstrip("\n").split("\n")
if made != block:
    import difflib
    sys.stderr.write("readme_zukcnf: the README's example does not run as shown:\n")
    sys.stderr.writelines(l + "\n" for l in difflib.unified_diff(block, made, "README", "run", lineterm=""))
    sys.exit(1)
