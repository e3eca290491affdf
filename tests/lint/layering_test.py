#!/usr/bin/env python3
"""layering_test.py SOURCE_DIR: the include graph drawn from the code, held
against the floors of cmake/floors.txt.

It fails when a file of the program includes a header of a folder its floor
may not use (or climbs out of its folder with ".."), when a folder of the
program has no floor, when folders include each other round a loop, when
two rooms (a module: its .h and .cpp) include each other, or when the
browser edition's program and page call each other other than as
web/page_interface.js declares (page_seam.py). On success it
prints the folder graph it drew, each folder on the floor the includes put
it on.

layering_test.py --self-test: the same checks on small trees made to break
each rule, which must each fail with its message.
"""

import io
import os
import re
import sys
import tempfile
from collections import defaultdict

from page_seam import check_seam
from source_tree import read_floors, source_files

# Folders outside the floors: they may use whatever they test, and nothing
# of the program may use them.
OUTSIDE = {"tests", "tools", "fuzz", "bench"}
# Headers made by the build.
GENERATED = {"version.h"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^">]+)[">]', re.M)


def unit_of(path):
    """The folder of the program (or the file at the top) a file belongs to."""
    parts = path.split(os.sep)
    return parts[0] if len(parts) > 1 else path


def folder_of(path):
    return os.path.dirname(path) or path


def room_of(path):
    return os.path.splitext(path)[0]


def resolve(top, including, kind, name):
    """The project file an include names, None for a system or generated
    header, or "" when a quoted include names nothing."""
    roots = ["", "tests"]
    candidates = [os.path.join(os.path.dirname(including), name)] if kind == '"' else []
    candidates += [os.path.join(root, name) for root in roots]
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if not candidate.startswith("..") and os.path.isfile(os.path.join(top, candidate)):
            return candidate
    if kind == "<" or name in GENERATED:
        return None
    return ""


def cycles(edges):
    """The strongly connected parts of more than one node (Tarjan)."""
    index, low, stack, on_stack, parts = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for after in sorted(edges.get(node, ())):
            if after not in index:
                visit(after)
                low[node] = min(low[node], low[after])
            elif after in on_stack:
                low[node] = min(low[node], index[after])
        if low[node] == index[node]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == node:
                    break
            if len(part) > 1:
                parts.append(sorted(part))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return parts


def floors_of(edges, nodes):
    """Each node's floor: 0 for what uses nothing, else one above the
    highest floor it uses (the graph has no loop)."""
    floor = {}

    def height(node):
        if node not in floor:
            floor[node] = 0
            floor[node] = 1 + max((height(used) for used in edges.get(node, ())), default=-1)
        return floor[node]

    for node in nodes:
        height(node)
    return floor


def check(top, out):
    """Prints the graph or the faults; True when the code keeps its floors."""
    uses = read_floors(top)
    faults = []

    for part in cycles({name: set(used) for name, used in uses.items()}):
        faults.append(f"cmake/floors.txt: the floors form a loop: {' -> '.join(part)}")
    for name, used in sorted(uses.items()):
        for other in used:
            if other not in uses:
                faults.append(f"cmake/floors.txt: {name} uses {other}, which has no floor")

    files = source_files(top)
    folder_edges = defaultdict(set)
    room_edges = defaultdict(set)
    unit_edges = defaultdict(set)
    include_count = 0
    for path in files:
        unit = unit_of(path)
        in_program = unit not in OUTSIDE
        if in_program and unit not in uses:
            faults.append(f"{path}: {unit} has no floor in cmake/floors.txt")
            continue
        with open(os.path.join(top, path), encoding="utf-8", errors="replace") as text:
            source = text.read()
        for match in INCLUDE.finditer(source):
            line = source.count("\n", 0, match.start()) + 1
            kind, name = match.group(1), match.group(2)
            closing = '"' if kind == '"' else ">"
            where = f"{path}:{line}: {kind}{name}{closing}"
            if in_program and ".." in name.split("/"):
                faults.append(f"{where}: an include climbs out of its folder")
                continue
            target = resolve(top, path, kind, name)
            if target is None:
                continue
            if target == "":
                faults.append(f"{where}: names no file of the project")
                continue
            include_count += 1
            if folder_of(target) != folder_of(path):
                folder_edges[folder_of(path)].add(folder_of(target))
            if room_of(target) != room_of(path):
                room_edges[room_of(path)].add(room_of(target))
            used_unit = unit_of(target)
            if in_program and used_unit != unit:
                if used_unit not in uses.get(unit, []):
                    allowed = ", ".join(f"{u}/" for u in uses[unit]) or "nothing else"
                    faults.append(f"{where}: {unit}/ may include {allowed}; "
                                  f"not {used_unit}/")
                unit_edges[unit].add(used_unit)

    faults += check_seam(top, [path for path in files if unit_of(path) not in OUTSIDE])

    for part in cycles(folder_edges):
        faults.append(f"folders include each other round a loop: {' -> '.join(part)}")

    for room, used in sorted(room_edges.items()):
        for other in sorted(used):
            if room < other and room in room_edges.get(other, ()):
                faults.append(f"rooms include each other: {room} <-> {other}")

    if faults:
        for fault in faults:
            print(fault, file=out)
        print(f"layering: {len(faults)} fault(s)", file=out)
        return False

    program = sorted(set(uses) & ({unit_of(path) for path in files}))
    floor = floors_of(unit_edges, program)
    print("The program's folders as their includes stack them "
          "(a folder over the folders it includes):", file=out)
    for unit in sorted(program, key=lambda u: (-floor[u], u)):
        used = ", ".join(sorted(unit_edges.get(unit, ()))) or "-"
        print(f"  floor {floor[unit]}  {unit:10} -> {used}", file=out)
    print(f"layering: {len(files)} files, {include_count} includes of the project; "
          "every floor kept", file=out)
    return True


# The self-test: each tree breaks one rule, and its message must say so.

# A seam between program and page that keeps every rule; the trees below
# break it one way each.
SEAM_CALLS = "// The page's side.\n{ Module.page.show(); }\n"
PAGE_SEAM = {
    "web/page_interface.js": 'export const PAGE_FUNCTIONS = [\n    "show",  // a screen\n'
                             '    "takeKey",\n];\n'
                             'export const PROGRAM_FUNCTIONS = ["zukcfg_keystroke"];\n',
    "web/page.js": "// What the program calls.\nconst page = {\n    show(frame) {\n"
                   "        draw({ cells: 1 });\n    },\n    async takeKey() {},\n};\n",
    "web/keys.js": "// this.module._zukcfg_old() no more\nthis.module._zukcfg_keystroke(1);\n",
    "web/CMakeLists.txt": "  -sEXPORTED_FUNCTIONS=_main,_zukcfg_keystroke,_malloc\n",
    "web/main.cpp": "{ Module.page.takeKey(); }\n"
                    'extern "C" EMSCRIPTEN_KEEPALIVE int zukcfg_keystroke(const char* code) {}\n',
    "browser/browser.cpp": SEAM_CALLS,
}

BROKEN_TREES = [
    ("a screen folder including a floor above it",
     {"screen/video.h": '#include "shell/run.h"\n', "shell/run.h": ""},
     "screen/video.h:1: \"shell/run.h\": screen/ may include console/; not shell/"),
    ("the field editor reaching into the record",
     {"screen/field_editor.h": '#include "record/char_rules.h"\n',
      "record/char_rules.h": ""},
     "screen/ may include console/; not record/"),
    ("zukcnf taking a rule from a screen",
     {"zukcnf/show.cpp": '#include "fonttable/layout.h"\n', "fonttable/layout.h": ""},
     "zukcnf/ may include record/; not fonttable/"),
    ("the program using a test header",
     {"record/a.cpp": '#include "support/records.h"\n', "tests/support/records.h": ""},
     "record/ may include nothing else; not tests/"),
    ("a climb out of the folder",
     {"record/a.cpp": '#include "../console/cp437.h"\n', "console/cp437.h": ""},
     "an include climbs out of its folder"),
    ("a folder without a floor",
     {"gui/window.cpp": '#include "shell/run.h"\n', "shell/run.h": ""},
     "gui has no floor in cmake/floors.txt"),
    ("an include of nothing",
     {"record/a.cpp": '#include "record/gone.h"\n'},
     "names no file of the project"),
    ("two rooms including each other",
     {"options/a.h": "", "options/a.cpp": '#include "options/b.h"\n',
      "options/b.h": "", "options/b.cpp": '#include "options/a.h"\n'},
     "rooms include each other: options/a <-> options/b"),
    ("test folders round a loop",
     {"tests/x/a.h": '#include "tests/y/b.h"\n', "tests/y/b.h": '#include "tests/x/c.h"\n',
      "tests/x/c.h": ""},
     "folders include each other round a loop: tests/x -> tests/y"),
    ("the terminal front end reaching into the browser's",
     {"terminal/renderer.cpp": '#include "browser/browser_look.h"\n',
      "browser/browser_look.h": ""},
     "terminal/ may include console/; not browser/"),
    ("the browser front end reaching into the terminal's",
     {"browser/browser.cpp": '#include "terminal/write_all.h"\n',
      "terminal/write_all.h": ""},
     "browser/ may include console/; not terminal/"),
    ("the program calling the page by a name the seam does not declare",
     {**PAGE_SEAM, "browser/browser.cpp": SEAM_CALLS + "{ Module.page.flash(); }\n"},
     "browser/browser.cpp:3: calls Module.page.flash, which web/page_interface.js does not name"),
    ("the seam declaring what the page does not have",
     {**PAGE_SEAM, "web/page.js": "const page = {\n    show() {},\n};\n"},
     "web/page_interface.js: takeKey is no function of web/page.js's page"),
    ("the seam declaring what the program never calls",
     {**PAGE_SEAM, "web/main.cpp": PAGE_SEAM["web/main.cpp"].replace("takeKey", "show")},
     "web/page_interface.js: takeKey is called by no C++ of the program"),
    ("the page calling the program by a name the seam does not declare",
     {**PAGE_SEAM, "web/keys.js": "module._zukcfg_keystroke(1);\nmodule._zukcfg_reset();\n"},
     "web/keys.js:2: calls module._zukcfg_reset, which web/page_interface.js does not name"),
    ("the seam declaring a program function the link does not export",
     {**PAGE_SEAM, "web/CMakeLists.txt": "-sEXPORTED_FUNCTIONS=_main\n"},
     "zukcfg_keystroke is not in web/CMakeLists.txt's -sEXPORTED_FUNCTIONS"),
    ("the program exporting a function the seam does not declare",
     {**PAGE_SEAM, "web/main.cpp": PAGE_SEAM["web/main.cpp"] +
      'extern "C" EMSCRIPTEN_KEEPALIVE void zukcfg_reset() {}\n'},
     "web/main.cpp: exports zukcfg_reset, which web/page_interface.js does not name"),
    ("the program calling the page with no seam declared",
     {"web/main.cpp": "{ Module.page.show(); }\n"},
     "web/main.cpp:1: calls Module.page.show, but web/page_interface.js is missing"),
    ("floors round a loop",
     {"cmake/floors.txt": "console:\nrecord: screen\nscreen: record\nsession:\noptions:\n"
                          "fonttable:\nshell:\nmain.cpp:\nzukcnf:\n"},
     "the floors form a loop: record -> screen"),
]

def check_tree(files, floors):
    """check() on a tree of FILES (path: text): whether it kept the rules,
    and what it said."""
    with tempfile.TemporaryDirectory() as tree:
        for path, text in {"cmake/floors.txt": floors, **files}.items():
            os.makedirs(os.path.join(tree, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(tree, path), "w", encoding="utf-8") as out:
                out.write(text)
        said = io.StringIO()
        return check(tree, said), said.getvalue()


def self_test(top):
    with open(os.path.join(top, "cmake", "floors.txt"), encoding="utf-8") as text:
        real_floors = text.read()
    failed = 0
    kept, said = check_tree(PAGE_SEAM, real_floors)
    if not kept:
        failed += 1
        print(f"FAIL a seam that keeps every rule: faults found:\n{said}")
    for what, files, expected in BROKEN_TREES:
        kept, said = check_tree(files, real_floors)
        if kept or expected not in said:
            failed += 1
            print(f"FAIL {what}: wanted a fault with {expected!r}, got:\n{said}")
        else:
            print(f"ok   {what}: {expected}")
    return failed == 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-test":
        return 0 if self_test(argv[2]) else 1
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return 0 if check(argv[1], sys.stdout) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
