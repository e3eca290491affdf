#!/usr/bin/env python3
"""Makes the browser edition's two forms from the linked program (zukcfg.js
and zukcfg.wasm) and the page's own files:

- the single file (zukcfg.html): one page that holds everything (the
  program as gzip in base64, its loader, the page's modules as one script,
  the style sheet), which opens from disk with no server;
- the site (a folder): the same page as index.html, with the web app
  manifest, its icons and the service worker that keeps the site's files
  for offline visits.

Both are one request to their first screen. Their content security policy
allows the one inline script and style sheet by their hashes and nothing
from anywhere else.

usage: bundle.py PROGRAM-DIR SOURCE-DIR VERSION SITE-DIR SINGLE-FILE"""

import base64
import gzip
import hashlib
import json
import os
import re
import struct
import sys
import zlib

ENTRY = "page.js"
LOADER = "zukcfg.js"      # emscripten's loader, an ES module
BUILD_DATA = "build.js"   # written here: the program's bytes and the version

IMPORT = re.compile(r'^import\s+(.+?)\s+from\s+"\./([\w.]+)";[ \t]*$', re.M | re.S)
EXPORT = re.compile(r"^export\s+(?:async\s+function\*?|function\*?|class|const|let)\s+(\w+)", re.M)

SITE_FILES = ["manifest.webmanifest", "icon-192.png", "icon-512.png"]


def bindings(clause, module):
    """An import clause as the declaration that takes it from MODULE's
    exports object."""
    clause = clause.strip()
    if clause.startswith("* as "):
        return f"const {clause[5:].strip()} = {module};"
    if clause.startswith("{"):
        names = [part.strip() for part in clause.strip("{} \n").split(",") if part.strip()]
        renamed = [name.replace(" as ", ": ") for name in names]
        return f"const {{ {', '.join(renamed)} }} = {module};"
    return f"const {clause} = {module}.default;"


def variable(name):
    return "module_" + re.sub(r"\W", "_", name)


def read_modules(sources):
    """Every module the entry reaches, dependencies first."""
    ordered = []

    def visit(name, path):
        if name in (done for done, _ in ordered):
            return
        if name in path:
            sys.exit(f"bundle: {' -> '.join(path + [name])}: an import loop")
        text = sources[name]
        for _, dependency in IMPORT.findall(text):
            if dependency not in sources:
                sys.exit(f"bundle: {name} imports {dependency}, which is not there")
            visit(dependency, path + [name])
        ordered.append((name, text))

    visit(ENTRY, [])
    return ordered


def as_function(name, text):
    """A module as a function's body that returns its exports; the entry
    stays at the top level (it awaits there)."""
    body = IMPORT.sub(lambda m: bindings(m.group(1), variable(m.group(2))), text)
    if name == LOADER:
        # emscripten's one export, at its end.
        body, found = re.subn(r"\bexport default (\w+);\s*$", r"return { default: \1 };", body)
        if found != 1:
            sys.exit("bundle: the loader's export is not where it was")
        return f"const {variable(name)} = (() => {{\n{body}\n}})();\n"
    exported = EXPORT.findall(body)
    body = EXPORT.sub(lambda m: m.group(0)[len("export "):], body)
    if re.search(r"^export\b", body, re.M):
        sys.exit(f"bundle: {name}: an export of a kind this bundle does not know")
    if name == ENTRY:
        return body
    return f"const {variable(name)} = (() => {{\n{body}\nreturn {{ {', '.join(exported)} }};\n}})();\n"


def script_of(source_dir, program_dir, version, page_parts):
    sources = {}
    for name in os.listdir(source_dir):
        if name.endswith(".js") and name != "sw.js":
            with open(os.path.join(source_dir, name), encoding="utf-8") as f:
                sources[name] = f.read()
    with open(os.path.join(program_dir, LOADER), encoding="utf-8") as f:
        sources[LOADER] = f.read()
    with open(os.path.join(program_dir, "zukcfg.wasm"), "rb") as f:
        wasm = f.read()
    packed = base64.b64encode(gzip.compress(wasm, 9, mtime=0)).decode("ascii")
    # Whatever makes the page: a new build is a new service worker.
    everything = [version, *page_parts, *(sources[name] for name in sorted(sources))]
    build = hashlib.sha256(wasm + "\0".join(everything).encode()).hexdigest()[:12]
    sources[BUILD_DATA] = (f"export const VERSION = {json.dumps(version)};\n"
                           f"export const BUILD = {json.dumps(build)};\n"
                           f"export const PROGRAM = \"{packed}\";\n")
    script = "\n".join(as_function(name, text) for name, text in read_modules(sources))
    if "</script" in script.lower():
        sys.exit("bundle: the script holds </script, which would end it in the page")
    return script, build


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def page(template, style, script, edition):
    """The page of EDITION ("site" or "file")."""
    sources = [f"script-src {digest(script)} 'wasm-unsafe-eval'", f"style-src {digest(style)}"]
    if edition == "site":
        # The manifest, its icons and the service worker are the site's own files.
        sources += ["img-src 'self' data: blob:", "manifest-src 'self'", "worker-src 'self'"]
    else:
        sources += ["img-src data: blob:"]
    policy = "; ".join(["default-src 'none'"] + sources + ["base-uri 'none'", "form-action 'none'"])
    parts = {"{{policy}}": policy, "{{edition}}": edition, "{{style}}": style,
             "{{script}}": script}
    for token, text in parts.items():
        if template.count(token) != 1:
            sys.exit(f"bundle: the page's template has {token} {template.count(token)} times")
    # One pass, so that nothing inserted is taken for a token.
    return re.sub(r"\{\{\w+\}\}", lambda m: parts[m.group(0)], template)


def png(width, height, rows):
    """A PNG of ROWS (each a list of (r, g, b))."""
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + \
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The icon: a text-mode screen, a title line and lines of text on blue, as
# cells of a 16x16 grid.
ICON = ["................",
        ".##############.",
        ".#cccccccccccc#.",
        ".#bbbbbbbbbbbb#.",
        ".#bwwwwwwwbbbb#.",
        ".#bbbbbbbbbbbb#.",
        ".#bwwwwbwwwwbb#.",
        ".#bbbbbbbbbbbb#.",
        ".#bwwwwwwbbbbb#.",
        ".#bbbbbbbbbbbb#.",
        ".#bwwwbwwwwwbb#.",
        ".#bbbbbbbbbbbb#.",
        ".#yyyyyyyyyyyy#.",
        ".##############.",
        "................",
        "................"]
ICON_COLOURS = {".": (32, 32, 32), "#": (170, 170, 170), "c": (0, 170, 170), "b": (0, 0, 170),
                "w": (255, 255, 255), "y": (255, 255, 85)}


def icon(size):
    cell = size / len(ICON)
    rows = [[ICON_COLOURS[ICON[int(y / cell)][int(x / cell)]] for x in range(size)]
            for y in range(size)]
    return png(size, size, rows)


def manifest():
    return json.dumps({
        "name": "zukcfg: the ZUK 3.2 configuration utility",
        "short_name": "zukcfg",
        "description": "Edits a ZUK 3.2 settings file (.cnf) in the browser, offline.",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#202020",
        "theme_color": "#202020",
        "icons": [{"src": "icon-192.png", "sizes": "192x192", "type": "image/png"},
                  {"src": "icon-512.png", "sizes": "512x512", "type": "image/png",
                   "purpose": "any"}],
    }, indent=2) + "\n"


def write(path, data):
    """Written anew only when it changed (the build then sees no change)."""
    data = data.encode() if isinstance(data, str) else data
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.replace(path + ".new", path)


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__.split("\n\n")[-1])
    program_dir, source_dir, version, site, single = sys.argv[1:]
    with open(os.path.join(source_dir, "index.html"), encoding="utf-8") as f:
        template = f.read()
    with open(os.path.join(source_dir, "style.css"), encoding="utf-8") as f:
        style = f.read()
    with open(os.path.join(source_dir, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    script, build = script_of(source_dir, program_dir, version, [template, style, worker])
    os.makedirs(site, exist_ok=True)
    for stale in set(os.listdir(site)) - {"index.html", "sw.js", *SITE_FILES}:
        os.remove(os.path.join(site, stale))
    write(single, page(template, style, script, "file"))
    write(os.path.join(site, "index.html"), page(template, style, script, "site"))
    write(os.path.join(site, "manifest.webmanifest"), manifest())
    write(os.path.join(site, "icon-192.png"), icon(192))
    write(os.path.join(site, "icon-512.png"), icon(512))
    files = json.dumps(["./"] + SITE_FILES)
    write(os.path.join(site, "sw.js"),
          worker.replace("\"{{build}}\"", json.dumps(build)).replace("[\"{{files}}\"]", files))


if __name__ == "__main__":
    main()
