#!/usr/bin/env python3
"""The page of the browser edition in a browser: the files (the picker, a
drop, saving back into the opened file, a failed save, the terminal's
messages), the edits kept over a reload, the screen (colours through the
palette, the monochrome look, the cursor, the bell, the scaling), and the
keys and buttons.

usage: page_test.py [--engine NAME] SITE ZUKCFG ZUKCNF"""

import os
import subprocess
import sys
import tempfile

from browser import NotHere, Page, run_tests
from walk import GENERAL, MENU, TABLE, demo_record

NOTICE_MESSAGE_ROW = 12

# A handle to a file in the page's private file system: the File System
# Access API's own files, which need no picker and no permission.
PRIVATE_FILE = """
    const directory = await navigator.storage.getDirectory();
    const handle = await directory.getFileHandle("demo.cnf", {create: true});
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(arguments[1]));
    await writable.close();
    return handle;
"""
PRIVATE_BYTES = """
    const directory = await navigator.storage.getDirectory();
    const handle = await directory.getFileHandle("demo.cnf");
    return Array.from(new Uint8Array(await (await handle.getFile()).arrayBuffer()));
"""


def needs_file_handles(page):
    if not page.has_file_handles():
        raise NotHere("no File System Access API here: a save is a download")


def terminal_message(zukcfg, args, files):
    """What zukcfg ARGS prints when it does not start, in a directory of FILES."""
    with tempfile.TemporaryDirectory() as directory:
        for name, data in files.items():
            with open(os.path.join(directory, name), "wb") as f:
                f.write(data)
        done = subprocess.run([zukcfg, *args], cwd=directory, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL)
    assert done.returncode == 1, f"zukcfg {args} ended with {done.returncode}"
    return done.stdout.strip()


def files_that_do_not_open_give_the_terminals_messages(site, zukcfg, zukcnf):
    demo = demo_record(zukcnf)
    cases = [("notes.txt", demo), ("bad.cnf", bytes(10)), ("short.cnf", demo[:4000]),
             ("demo.cnf.bak", demo), ("wrong.cnf", b"X" + demo[1:])]
    with Page(site) as page:
        for name, data in cases:
            expected = terminal_message(zukcfg, [name], {name: data})
            page.open(name, data)
            page.wait_text(5, NOTICE_MESSAGE_ROW, expected, f"{name}: the message")
        page.open("demo.cnf", demo)
        page.wait_text(*MENU)


def a_save_goes_back_into_the_opened_file(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with tempfile.TemporaryDirectory() as downloads, Page(site, downloads=downloads) as page:
        needs_file_handles(page)
        page.open("demo.cnf", demo, PRIVATE_FILE)
        page.wait_text(*MENU)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc", "3")
        page.wait_text(5, NOTICE_MESSAGE_ROW, "Saved into demo.cnf.")
        written = bytes(page.js_async(PRIVATE_BYTES))
        assert written == page.saved(), "the file holds other bytes than the save"
        assert written != demo and len(written) == len(demo)
        assert os.listdir(downloads) == [], f"downloaded {os.listdir(downloads)} as well"


def a_file_changed_meanwhile_is_overwritten_only_on_a_second_save(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    other = bytearray(demo)
    other[26] = ord("X")  # the font directory, as another program saved it
    with Page(site) as page:
        needs_file_handles(page)
        page.open("demo.cnf", demo, PRIVATE_FILE)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc")
        page.js_async("await new Promise((later) => setTimeout(later, 20));" +
                      PRIVATE_FILE.replace("return handle;", ""), None, list(other))
        page.js("window.dispatchEvent(new Event('focus'))")
        page.wait(lambda: page.js_async(PRIVATE_BYTES) == list(other), "the other save")
        page.settled()
        page.press("3")
        page.wait_text(0, 24, "File Changed on Disk! Press 3 Again to Overwrite")
        assert bytes(page.js_async(PRIVATE_BYTES)) == other, "overwritten at the first 3"
        page.press("3")
        page.wait_text(5, NOTICE_MESSAGE_ROW, "Saved into demo.cnf.")
        written = bytes(page.js_async(PRIVATE_BYTES))
        assert written == page.saved() and written[26] == demo[26], "not the edits saved"


# Handles whose file cannot be written, or whose permission the user refuses.
FAILING_HANDLE = """
    return {kind: "file", queryPermission: async () => "granted",
            createWritable: async () => {
                throw new DOMException("no room", "QuotaExceededError"); }};
"""
REFUSED_HANDLE = """
    return {kind: "file", queryPermission: async () => "prompt",
            requestPermission: async () => "denied",
            createWritable: async () => { throw new Error("never asked"); }};
"""


def a_failed_save_returns_to_the_menu_with_the_edits(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    for handle in (FAILING_HANDLE, REFUSED_HANDLE):
        with Page(site) as page:
            page.open("demo.cnf", demo, handle)
            page.press("1", "Down", "Down", "Down", "Down", "-")
            page.wait_text(60, 14, "2")
            page.press("Esc", "3")
            page.wait_text(0, 24, "Disk Error!", "the menu saying so")
            page.wait_text(*MENU)
            assert page.saved() is None
            page.press("1")
            page.wait_text(60, 14, "2", "the edit still there")
            page.press("Esc", "4")
            page.wait_text(5, NOTICE_MESSAGE_ROW, "Left without saving.")


def the_edits_are_kept_over_a_reload(site, zukcfg, zukcnf):
    """With a handle to the file where the engine gives one, and saved back
    into it; elsewhere saved as a download."""
    del zukcfg
    demo = demo_record(zukcnf)
    with tempfile.TemporaryDirectory() as downloads, Page(site, downloads=downloads) as page:
        handles = page.has_file_handles()
        page.open("demo.cnf", demo, PRIVATE_FILE if handles else None)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc")
        page.wait_text(*MENU)
        page.load()
        page.wait_text(8, 8, "R   restore the edits of DEMO.CNF", "the offer to restore")
        page.press("r")
        page.wait_text(*MENU)
        page.press("1")
        page.wait_text(60, 14, "2", "the restored edit")
        page.press("Esc", "3")
        if handles:
            page.wait_text(5, NOTICE_MESSAGE_ROW, "Saved into demo.cnf.", "saved into the file")
            written = bytes(page.js_async(PRIVATE_BYTES))
        else:
            page.wait_text(5, NOTICE_MESSAGE_ROW, "Saved as demo.cnf (a download).")
            written = page.saved()
        assert written == page.saved() and written != demo
        page.load()
        assert "restore" not in "\n".join(page.rows()), "saved edits are offered again"


def leaving_without_saving_offers_another_file(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with Page(site) as page:
        page.open("demo.cnf", demo)
        page.press("4")
        page.wait_text(5, NOTICE_MESSAGE_ROW, "Left without saving.")
        page.wait_text(8, 6, "O   open a settings file")
        assert page.saved() is None
        # The file input (where the browser has no File System Access API),
        # and a drop.
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "other.cnf")
            with open(path, "wb") as f:
                f.write(demo)
            page.upload("#picker", path)
            page.settled()
            page.wait_text(0, 0, "File: OTHER.CNF")
        page.press("4")
        page.js("const transfer = new DataTransfer();"
                "transfer.items.add(new File([new Uint8Array(arguments[0])], 'dropped.cnf'));"
                "document.body.dispatchEvent(new DragEvent('drop',"
                " {dataTransfer: transfer, bubbles: true, cancelable: true}));", list(demo))
        page.settled()
        page.wait_text(0, 0, "File: DROPPED.CNF")
        # A file dropped while one is open waits: nothing of the open one is lost.
        page.js("const transfer = new DataTransfer();"
                "transfer.items.add(new File([new Uint8Array(4364)], 'late.cnf'));"
                "document.body.dispatchEvent(new DragEvent('drop',"
                " {dataTransfer: transfer, bubbles: true, cancelable: true}));")
        status = "return document.getElementById('status').textContent"
        page.wait(lambda: "leave it first" in page.js(status), "the page saying a file is open")
        page.wait_text(0, 0, "File: DROPPED.CNF")


def colours_show_through_the_palette(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with Page(site) as page:
        page.open("demo.cnf", demo)
        page.press("1", "F10", "End", "+")
        page.wait_text(60, 24, "Blue")
        blank = (2, 20)
        assert page.pixel(*blank) == (0, 0, 0xAA), \
            f"the preview's background is {page.pixel(*blank)}, not blue"
        attr = page.cells()[2 * (blank[1] * 80 + blank[0]) + 1]
        assert attr >> 4 == 0, "the cell itself keeps background colour 0"
        page.press("Esc")
        page.wait_text(*GENERAL)
        assert page.pixel(*blank) == (0, 0, 0), "the palette put back on leaving"


def the_monochrome_look(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with Page(site, "?mono") as page:
        page.open("demo.cnf", demo)
        page.press("2")
        page.wait_text(*TABLE)
        colours = set(page.js(
            "const data = document.querySelector('#screen canvas').getContext('2d')"
            ".getImageData(0, 0, 640, 400).data; const seen = new Set();"
            "for (let i = 0; i < data.length; i += 4) seen.add(data[i] + ',' + data[i + 1] +"
            " ',' + data[i + 2]); return [...seen];"))
        assert len(colours) <= 3 and "0,0,0" in colours, f"colours on the screen: {colours}"
        assert all(int(c.split(",")[1]) >= int(c.split(",")[0]) for c in colours), \
            f"not the green phosphor: {colours}"
        attrs = set(page.cells()[1::2])
        assert attrs <= {0x07, 0x70, 0x0F, 0x00}, f"attributes of a colour display: {attrs}"
        assert page.cursor()["shape"] == "underline"


def the_cursor_shapes(site, zukcfg, zukcnf):
    del zukcfg
    with Page(site) as page:
        assert page.cursor()["shape"] == "hidden", "a cursor on the notice"
        page.open("demo.cnf", demo_record(zukcnf))
        assert page.cursor() == {"column": 42, "row": 14, "shape": "underline"}
        page.press("1", "Ins")
        assert page.cursor()["shape"] == "block", "insert mode"
        page.press("Ins")
        assert page.cursor()["shape"] == "underline"
        look = page.js("const cursor = document.querySelector('.cursor');"
                       "const style = getComputedStyle(cursor);"
                       "return [style.display, style.animationName];")
        assert look == ["block", "blink"], f"the cursor element: {look}"


def the_bell_flashes_the_screen(site, zukcfg, zukcnf):
    del zukcfg
    with Page(site) as page:
        page.js("window.flashes = 0; new MutationObserver(() => {"
                " if (document.getElementById('screen').classList.contains('bell'))"
                " window.flashes += 1; }).observe(document.getElementById('screen'),"
                " {attributes: true});")
        page.open("demo.cnf", demo_record(zukcnf))
        page.press("2", "Down", "Down", "2", "0", "0", "Enter")
        page.wait_text(24, 24, "Spacing numbers are between 0 and 127!")
        page.wait(lambda: page.js("return window.flashes") == 1, "one flash")
        assert page.js("return window.AudioContext && document.getElementById('sound')"
                       ".checked") is False, "sound on without being asked for"


def the_keys_a_browser_would_take_stay_the_pages(site, zukcfg, zukcnf):
    del zukcfg
    with Page(site) as page:
        page.open("demo.cnf", demo_record(zukcnf))
        page.press("1")
        before = page.rows()
        page.press("Alt-a", "Alt-x", "Alt-1")
        assert page.rows() == before, "Alt with a letter did something"
        page.js("window.kept = []; document.addEventListener('keydown', (event) =>"
                " window.kept.push([event.key, event.defaultPrevented]));")
        keys = ["F1", "F3", "F5", "F10", "F12", "Tab", "Backspace", "Ctrl-r", "Ctrl-s",
                "Ctrl-f", "Alt-Left", "Alt-F4", "Esc", "Esc"]
        page.press(*keys)
        page.wait_text(*MENU)
        kept = page.js("return window.kept")
        pressed = [key for key, _ in kept if key not in ("Control", "Alt", "Shift")]
        assert len(pressed) == len(keys), f"keys seen: {kept}"
        taken = [key for key, prevented in kept if not prevented
                 and key not in ("Control", "Shift")]
        assert not taken, f"left to the browser: {taken}"


def alt_with_punctuation_gives_no_key(site, zukcfg, zukcnf):
    """In a field, Alt with a punctuation key does nothing (Alt-[ was once
    Backspace); Alt-Space is the space bar, as on the PC."""
    del zukcfg
    with Page(site) as page:
        page.open("demo.cnf", demo_record(zukcnf))
        page.press("1", "End")
        before = page.rows()
        page.press(*(f"Alt-{key}" for key in "[];'`\\,./"))
        assert page.rows() == before, "Alt with punctuation changed the screen"
        assert page.cursor()["column"] == 22, f"the cursor moved: {page.cursor()}"
        page.press("Alt- ", "x")
        page.wait_text(10, 6, r"C:\ZUK\FONTS x", "Alt-Space typing a blank")


def option_on_a_mac_types_what_the_layout_puts_there(site, zukcfg, zukcnf):
    """The key events of a German Mac layout, as Safari and Firefox send
    them there: Option-L types @ into a field; Option-A, with the key's
    plain letter, is Alt-A and types nothing."""
    del zukcfg
    with Page(site) as page:
        page.js("for (const name of ['platform', 'userAgentData']) {"
                " Object.defineProperty(Navigator.prototype, name,"
                " {get: () => (name === 'platform' ? 'MacIntel' : undefined)}); }")
        page.open("demo.cnf", demo_record(zukcnf))
        page.press("1", "End")
        press = ("for (const [key, code] of arguments[0]) document.dispatchEvent("
                 "new KeyboardEvent('keydown', {key, code, altKey: true, bubbles: true,"
                 " cancelable: true}));")
        page.js(press, [["a", "KeyA"], ["@", "KeyL"]])
        page.settled()
        page.wait_text(10, 6, r"C:\ZUK\FONTS@", "Option-L typing @, Option-A nothing")


def the_buttons_send_their_keys(site, zukcfg, zukcnf):
    del zukcfg
    with Page(site) as page:
        page.open("demo.cnf", demo_record(zukcnf))
        page.press("2", "Up", "Up")
        page.click("button[data-key='Alt-F1']")
        page.settled()
        page.wait_text(0, 24, "    Use F1 and F2 to select printer, Alt-F3 to Copy")
        assert page.js("return document.activeElement === document.body"), \
            "the button took the focus"
        page.click("button[data-key='Esc']")
        page.settled()
        page.wait_text(0, 22, "Printer       : Epson LQ / NEC P5")
        # Shift-F1 for Alt-F1, which the desktop may keep.
        page.press("Shift-F1")
        page.wait_text(0, 24, "    Use F1 and F2 to select printer, Alt-F3 to Copy")
        page.press("Esc")
        page.wait_text(0, 22, "Printer       : Epson LQ / NEC P5")
        page.click("button[data-key='Esc']")
        page.settled()
        page.wait_text(*MENU)
        page.js("document.getElementById('touch-keys').hidden = false")
        page.click("button[data-key='Down']")
        page.settled()
        page.wait_text(42, 14, " ")


def the_screen_fills_the_window_at_its_aspect(site, zukcfg, zukcnf):
    del zukcfg
    with Page(site) as page:
        # The widest key bar, the Font Assignment Table's.
        page.open("demo.cnf", demo_record(zukcnf))
        page.press("2")
        page.wait_text(*TABLE)
        for width, height in [(1280, 900), (700, 1000), (1920, 700), (500, 400)]:
            page.resize(width, height)
            box = page.js_async(
                "await new Promise((shown) => requestAnimationFrame("
                "() => requestAnimationFrame(shown)));"
                "const canvas = document.querySelector('#screen canvas');"
                "const r = canvas.getBoundingClientRect();"
                "return [r.width, r.height, innerWidth, innerHeight,"
                " getComputedStyle(canvas).imageRendering];")
            shown_width, shown_height, inner_width, inner_height, rendering = box
            # The key bar under the screen and above the buttons, all of it
            # shown; the canvas keeps its 80x25 cells.
            bar = page.js(
                "const box = (selector) => document.querySelector(selector)"
                ".getBoundingClientRect();"
                "const bar = document.getElementById('key-bar');"
                "return [box('#screen').bottom, box('#key-bar').top, box('#key-bar').bottom,"
                " box('.keys').top, box('.bar').bottom, bar.scrollWidth <= bar.clientWidth,"
                " document.querySelector('#screen canvas').width,"
                " document.querySelector('#screen canvas').height];")
            screen_bottom, bar_top, bar_bottom, keys_top, page_bottom, fits, *canvas = bar
            assert screen_bottom <= bar_top < bar_bottom <= keys_top, \
                f"{width}x{height}: the key bar is not between the screen and the buttons: {bar}"
            assert fits and page_bottom <= inner_height, f"{width}x{height}: cut off: {bar}"
            assert canvas == [640, 400], f"the canvas is {canvas}"
            assert abs(shown_width / shown_height - 1.6) < 0.01, f"{width}x{height}: {box}"
            assert shown_width <= inner_width and shown_height <= inner_height, \
                f"{width}x{height}: the screen does not fit: {box}"
            # As wide as the window, or as high as it is less the buttons under it.
            assert shown_width >= inner_width - 24 or shown_height >= inner_height - 130, \
                f"{width}x{height}: the screen does not fill the window: {box}"
            # Crisp blocks of pixels scaled up; scaled down, where lines of one
            # pixel would drop out, smoothed.
            wanted = "pixelated" if shown_width * page.js("return devicePixelRatio") >= 640 \
                else "auto"
            assert rendering == wanted, f"{width}x{height}: scaled with {rendering}"


TESTS = [files_that_do_not_open_give_the_terminals_messages,
         a_save_goes_back_into_the_opened_file,
         a_file_changed_meanwhile_is_overwritten_only_on_a_second_save,
         a_failed_save_returns_to_the_menu_with_the_edits,
         the_edits_are_kept_over_a_reload,
         leaving_without_saving_offers_another_file,
         colours_show_through_the_palette,
         the_monochrome_look,
         the_cursor_shapes,
         the_bell_flashes_the_screen,
         the_keys_a_browser_would_take_stay_the_pages,
         alt_with_punctuation_gives_no_key,
         option_on_a_mac_types_what_the_layout_puts_there,
         the_buttons_send_their_keys,
         the_screen_fills_the_window_at_its_aspect]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
