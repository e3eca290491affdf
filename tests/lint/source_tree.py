"""What the checks of tests/lint/ walk: the C++ sources of the tree and the
folders of the program."""

import os


def source_files(top):
    """Every .h and .cpp below top, relative to it, leaving out hidden
    folders and build trees."""
    found = []
    for folder, subfolders, files in os.walk(top):
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.startswith(".")
            and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                found.append(os.path.relpath(os.path.join(folder, name), top))
    return found


def read_floors(top):
    """cmake/floors.txt: each folder of the program and the folders it may use."""
    uses = {}
    with open(os.path.join(top, "cmake", "floors.txt"), encoding="utf-8") as text:
        for line in text:
            line = line.split("#", 1)[0].strip()
            if line:
                name, _, used = line.partition(":")
                uses[name.strip()] = used.split()
    return uses
