"""The seam between the browser edition's program and its page, which no
include shows: the program calls the page as Module.page.NAME inside EM_JS
code, and the page calls the program's exported functions as
module._NAME. web/page_interface.js names both lists; these checks hold the
C++ and the page's scripts to them, both ways."""

import os
import re

INTERFACE = "web/page_interface.js"
PAGE = "web/page.js"
LINK = "web/CMakeLists.txt"

PAGE_CALL = re.compile(r"\bModule\.page\.(\w+)")
PROGRAM_CALL = re.compile(r"\._(\w+)\s*\(")
EXPORTED = re.compile(r'^extern\s+"C"\s+EMSCRIPTEN_KEEPALIVE\s+[\w:<>*&\s]+?\b(\w+)\s*\(', re.M)
LINKED = re.compile(r"-sEXPORTED_FUNCTIONS=(\S+)")
PAGE_OBJECT = re.compile(r"^const page = \{\n(.*?)^\};", re.M | re.S)
PAGE_METHOD = re.compile(r"^    (?:async\s+)?(\w+)\s*[(:]", re.M)


def declared(text, name):
    """The quoted names of `export const NAME = [...]`, or None without it."""
    found = re.search(rf"^export const {name} = \[(.*?)\];", text, re.M | re.S)
    if not found:
        return None
    body = "\n".join(line.split("//", 1)[0] for line in found.group(1).splitlines())
    return re.findall(r'"(\w+)"', body)


def read(top, path):
    with open(os.path.join(top, path), encoding="utf-8", errors="replace") as text:
        return text.read()


def calls(pattern, text, path):
    """(where, name) of each call PATTERN finds outside // comments."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        found += [(f"{path}:{number}", match.group(1)) for match in pattern.finditer(code)]
    return found


def check_seam(top, program_files):
    """The faults of the seam; PROGRAM_FILES are the program's C++ files."""
    sources = {path: read(top, path) for path in program_files}
    page_calls = [call for path, text in sources.items()
                  for call in calls(PAGE_CALL, text, path)]
    exported = {name: path for path, text in sources.items() for name in EXPORTED.findall(text)}
    if not os.path.isfile(os.path.join(top, INTERFACE)):
        return ([f"{where}: calls Module.page.{name}, but {INTERFACE} is missing"
                 for where, name in page_calls] +
                [f"{path}: exports {name}, but {INTERFACE} is missing"
                 for name, path in sorted(exported.items())])
    interface = read(top, INTERFACE)
    page_functions = declared(interface, "PAGE_FUNCTIONS")
    program_functions = declared(interface, "PROGRAM_FUNCTIONS")
    faults = [f"{INTERFACE}: declares no {name} list" for name, value in
              (("PAGE_FUNCTIONS", page_functions), ("PROGRAM_FUNCTIONS", program_functions))
              if value is None]
    if faults:
        return faults

    for where, name in page_calls:
        if name not in page_functions:
            faults.append(f"{where}: calls Module.page.{name}, which {INTERFACE} does not name")
    page_object = PAGE_OBJECT.search(read(top, PAGE)) if os.path.isfile(
        os.path.join(top, PAGE)) else None
    methods = set(PAGE_METHOD.findall(page_object.group(1))) if page_object else set()
    page_called = {name for _, name in page_calls}
    for name in page_functions:
        if name not in methods:
            faults.append(f"{INTERFACE}: {name} is no function of {PAGE}'s page")
        if name not in page_called:
            faults.append(f"{INTERFACE}: {name} is called by no C++ of the program")

    linked = set()
    if os.path.isfile(os.path.join(top, LINK)):
        for listed in LINKED.findall(read(top, LINK)):
            linked.update(name.lstrip("_") for name in listed.split(","))
    scripts = sorted(name for name in os.listdir(os.path.join(top, "web"))
                     if name.endswith(".js") and f"web/{name}" != INTERFACE)
    program_calls = [call for name in scripts
                     for call in calls(PROGRAM_CALL, read(top, f"web/{name}"), f"web/{name}")]
    for where, name in program_calls:
        if name not in program_functions:
            faults.append(f"{where}: calls module._{name}, which {INTERFACE} does not name")
    program_called = {name for _, name in program_calls}
    for name in program_functions:
        if name not in program_called:
            faults.append(f"{INTERFACE}: {name} is called by no script of the page")
        if name not in exported:
            faults.append(f'{INTERFACE}: {name} is no extern "C" EMSCRIPTEN_KEEPALIVE '
                          "function of the program")
        if name not in linked:
            faults.append(f"{INTERFACE}: {name} is not in {LINK}'s -sEXPORTED_FUNCTIONS")
    for name, path in sorted(exported.items()):
        if name not in program_functions:
            faults.append(f"{path}: exports {name}, which {INTERFACE} does not name")
    return faults
