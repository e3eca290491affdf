#!/usr/bin/env python3
"""The pictures of the browser edition (docs/browser/*.png, shown in
docs/browser.md): each screen as the page draws it, at twice its size,
taken from a walk in Chromium over the demonstration file. The page draws its cells itself,
pixel by pixel, from the program's own font, so every engine must draw the
very same pixels.

  pictures.py [--engine NAME] SITE ZUKCFG ZUKCNF   checks that the page
                                          still draws every picture, pixel
                                          for pixel
  pictures.py --update DIR SITE ZUKCNF    draws them anew into DIR"""

import base64
import os
import struct
import sys
import zlib

from browser import Page, Site, arguments, engine_absent, exit_status_absent
from walk import COLOURS, MENU, TABLE, demo_record

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES_DIR = os.path.join(HERE, "..", "..", "docs", "browser")

# (name, query, how to get there: ("open",) or keys, the text then shown).
PICTURES = [
    ("notice", "", [], (25, 1, "ZUK 3.2 Configuration Utility")),
    ("file-prompt", "", ["n", "d", "e", "m", "o", "Enter"], (35, 9, "New File!")),
    ("main-menu", "", ["open"], MENU),
    ("general-configuration", "", ["open", "1", "Down", "Down", "Down", "Down", "Down",
                                   "Down", "+"], (60, 18, "LPT2")),
    ("colour-selection", "", ["open", "1", "F10", "End", "+"], COLOURS),
    ("font-assignment-table", "", ["open", "2"], TABLE),
    ("copy-mode", "", ["open", "2", "Up", "Up", "Alt-F1", "F2", "F2"],
     (51, 22, "C.Itoh DD")),
    ("monochrome", "?mono", ["open", "2"], TABLE),
]

PIXELS = """
    const canvas = document.querySelector('#screen canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 4) {
        text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    }
    return btoa(text);
"""

# How many pixels of the page's picture at twice the size differ from the
# PNG given as base64.
DIFFERENCE = """
    const image = new Image();
    image.src = 'data:image/png;base64,' + arguments[0];
    await image.decode();
    const mine = document.createElement('canvas');
    mine.width = image.width;
    mine.height = image.height;
    const context = mine.getContext('2d');
    context.drawImage(image, 0, 0);
    const wanted = context.getImageData(0, 0, mine.width, mine.height).data;
    const shown = zukcfg.picture();
    const page = new Image();
    page.src = shown;
    await page.decode();
    if (page.width !== image.width || page.height !== image.height) return -1;
    context.clearRect(0, 0, mine.width, mine.height);
    context.drawImage(page, 0, 0);
    const drawn = context.getImageData(0, 0, mine.width, mine.height).data;
    let differing = 0;
    for (let i = 0; i < drawn.length; i += 4) {
        if (drawn[i] !== wanted[i] || drawn[i + 1] !== wanted[i + 1] ||
            drawn[i + 2] !== wanted[i + 2]) ++differing;
    }
    return differing;
"""


def show(page, keys, expected, demo):
    for key in keys:
        if key == "open":
            page.open("demo.cnf", demo)
        else:
            page.press(key)
    page.wait_text(*expected)


def png(width, height, rgb):
    """An indexed-colour PNG of RGB (3 bytes a pixel, row by row), at twice
    its size."""
    pixels = [rgb[i:i + 3] for i in range(0, len(rgb), 3)]
    palette = sorted(set(pixels))
    index = {colour: i for i, colour in enumerate(palette)}
    rows = []
    for y in range(height):
        row = bytes(index[pixels[y * width + x]] for x in range(width) for _ in (0, 1))
        rows += [b"\0" + row] * 2

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", 2 * width, 2 * height, 8, 3, 0, 0, 0)) +
            chunk(b"PLTE", b"".join(palette)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def update(directory, site, zukcnf):
    site = Site(site)
    demo = demo_record(zukcnf)
    os.makedirs(directory, exist_ok=True)
    for name, query, keys, expected in PICTURES:
        with Page(site, query) as page:
            show(page, keys, expected, demo)
            rgb = base64.b64decode(page.js(PIXELS))
        with open(os.path.join(directory, f"{name}.png"), "wb") as f:
            f.write(png(640, 400, rgb))
        print(f"{name}.png")


def check(site, zukcnf):
    demo = demo_record(zukcnf)
    failed = 0
    for name, query, keys, expected in PICTURES:
        with open(os.path.join(PICTURES_DIR, f"{name}.png"), "rb") as f:
            wanted = base64.b64encode(f.read()).decode()
        with Page(site, query) as page:
            if name == "notice" and not page.has_file_handles():
                # The notice adds a line where saves are downloads: the
                # picture in docs/browser.md is of an engine that writes back.
                print(f"skip {name}: in {site.engine} the notice says saves are downloads")
                continue
            show(page, keys, expected, demo)
            differing = page.js_async(DIFFERENCE, wanted)
        if differing:
            failed += 1
            print(f"FAIL {name}: {differing} pixels differ from docs/browser/{name}.png")
        else:
            print(f"ok   {name}")
    if failed:
        print("The pictures are out of date: draw them anew with\n"
              "    tests/web/pictures.py --update docs/browser build-web/site "
              "build/bin/zukcnf")
    return 1 if failed else 0


def main():
    if sys.argv[1] == "--update":
        directory, site, zukcnf = sys.argv[2:5]
        update(os.path.abspath(directory), os.path.abspath(site), os.path.abspath(zukcnf))
        return 0
    site, _, zukcnf = arguments()
    if engine_absent(site.engine):
        return exit_status_absent()
    print(f"in {site.engine}", flush=True)
    return check(site, zukcnf)


if __name__ == "__main__":
    sys.exit(main())
