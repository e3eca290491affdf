#!/usr/bin/env python3
"""zukcnf_examples.py ZUKCNF DOCUMENT: the document's zukcnf sessions, run as
shown (docs/zukcnf.md).

A session is an indented block whose first line begins with "$ ": each
"$ " line a command (continued on the next line after a trailing backslash
or pipe), then what it prints on standard output and standard error. The
sessions run one after the other in bash in one fresh directory, with
zukcnf first on the PATH, each seeing the files the ones before it made;
the transcript each makes must be the document's, byte for byte.
"""
import difflib
import os
import subprocess
import sys
import tempfile


def sessions(lines):
    """The document's sessions: (line number, lines without their indent)."""
    found = []
    i = 0
    while i < len(lines):
        starts_block = lines[i].startswith("    $ ") and (i == 0 or not lines[i - 1].strip())
        if not starts_block:
            i += 1
            continue
        first = i
        block = []
        while i < len(lines) and (not lines[i] or lines[i].startswith("    ")):
            block.append(lines[i][4:])
            i += 1
        while block and not block[-1]:
            block.pop()
        found.append((first + 1, block))
    return found


def commands(block):
    found = []
    i = 0
    while i < len(block):
        if block[i].startswith("$ "):
            command = block[i][2:]
            while command.endswith(("\\", "|")):
                i += 1
                command += "\n" + block[i]
            found.append(command)
        i += 1
    return found


def script(block):
    # Each command sees the status of the one before, as at a prompt.
    text = "status=0\n"
    for command in commands(block):
        shown = command.replace("'", "'\\''")
        text += f"printf '%s\\n' '$ {shown}'\n(exit $status)\n{command}\nstatus=$?\n"
    return text


def main():
    zukcnf, document = sys.argv[1], sys.argv[2]
    name = os.path.basename(document)
    found = sessions(open(document, encoding="utf-8").read().split("\n"))
    if not found:
        sys.stderr.write(f"zukcnf_examples: {name} has no session to run\n")
        return 1
    env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(zukcnf)) + ":" + os.environ["PATH"])
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for line, block in found:
            run = subprocess.run(["bash", "--norc", "-c", script(block)], cwd=work, env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            made = run.stdout.rstrip("\n").split("\n")
            if made != block:
                failed = True
                sys.stderr.write(f"zukcnf_examples: the session at {name}:{line} does not run as shown:\n")
                sys.stderr.writelines(l + "\n" for l in difflib.unified_diff(
                    block, made, name, "run", lineterm=""))
    if failed:
        return 1
    print(f"{len(found)} sessions of {name} run as shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
