#!/usr/bin/env python3
"""The browser edition against the terminal edition: the same walks through
the prompt, the menu, the General screen, the colour screen and the Font
Assignment Table, with real key events in a browser and the same keys sent
to zukcfg in tmux. After every step both show the same 25 rows, and the
saved files are the same byte for byte, in the site served and in the
single file opened from disk. Nothing reaches the network once the page
has loaded (the site: its page, then its service worker's files).

usage: walk_test.py [--engine NAME] SITE ZUKCFG ZUKCNF"""

import os
import sys
import tempfile

from browser import Page, run_tests
from walk import DEMO_WALK, NEW_WALK, TerminalWalk, demo_record

# The page is one request; the service worker, its manifest and icons come
# after its first screen.
SITE_FILES = {"/", "/sw.js", "/manifest.webmanifest", "/icon-192.png", "/icon-512.png"}


def play(page, walk):
    """The walk's keys in the browser, each step's expected text and key bar
    checked; the screens after each step (the last, which ends the run,
    left out)."""
    screens = [page.rows()]
    for keys, expected, bar in walk:
        page.press(*keys)
        if expected:
            column, row, text = expected
            page.wait_text(column, row, text, f"after {keys}: {text!r} at ({column}, {row})")
        if bar is not None:
            shown = page.js("return zukcfg.keyBar()")
            assert shown == bar, f"after {keys}: the key bar {shown!r}, not {bar!r}"
            assert page.js("return document.getElementById('key-bar').textContent") == bar, \
                f"after {keys}: the page's key bar is not {bar!r}"
        screens.append(page.rows())
    return screens[:-1]


def replay(terminal, walk, screens):
    terminal.step([], screens[0], "the first screen")
    for (keys, _, _), screen in zip(walk, screens[1:]):
        terminal.step(keys, screen, f"after {keys}")
    terminal.press(walk[-1][0][-1])
    terminal.ended()


def assert_same_bytes(browser, terminal):
    assert browser is not None, "the browser saved nothing"
    assert len(browser) == len(terminal), f"{len(browser)} bytes, the terminal {len(terminal)}"
    wrong = [i for i in range(len(browser)) if browser[i] != terminal[i]]
    assert not wrong, f"{len(wrong)} bytes differ, from offset {wrong[0]}"


def single_file(site):
    """The single file, built beside the site, in SITE's engine."""
    return site.at(os.path.join(os.path.dirname(site.path), "zukcfg.html"))


def demo_walk_saves_what_the_terminal_saves(site, zukcfg, zukcnf):
    for form in (site, single_file(site)):
        demo_walk_in(form, zukcfg, zukcnf)


def demo_walk_in(site, zukcfg, zukcnf):
    demo = demo_record(zukcnf)
    with tempfile.TemporaryDirectory() as downloads, Page(site, downloads=downloads) as page:
        if page.server:
            assert page.requests[:1] == ["/"], f"the page loaded {page.requests}"
            page.offline_ready()
            assert set(page.requests) == SITE_FILES, f"the site loaded {sorted(page.requests)}"
        loaded = list(page.requests)
        page.open("demo.cnf", demo)
        screens = play(page, DEMO_WALK)
        saved = page.saved()
        page.wait(lambda: os.listdir(downloads) == ["demo.cnf"], "the download demo.cnf")
        with open(os.path.join(downloads, "demo.cnf"), "rb") as f:
            assert f.read() == saved, "the download differs from the bytes saved"
        assert page.requests == loaded, f"requests after the load: {page.requests[len(loaded):]}"
        resources = page.js("return performance.getEntriesByType('resource')"
                            ".map((entry) => entry.name)")
        strangers = [url for url in resources if not url.startswith(page.url)]
        assert not strangers, f"the page reached elsewhere: {strangers}"
        errors = page.errors()  # None: the engine does not tell
        assert not errors, f"the page's console: {errors}"
    with TerminalWalk(zukcfg, ["demo"], {"demo.cnf": demo}) as terminal:
        replay(terminal, DEMO_WALK, screens)
        assert terminal.names() == ["demo.cnf"]
        assert_same_bytes(saved, terminal.read("demo.cnf"))
    assert saved != demo, "the walk changed nothing"


def new_file_walk_saves_what_the_terminal_saves(site, zukcfg, zukcnf):
    del zukcnf
    with tempfile.TemporaryDirectory() as downloads, Page(site, downloads=downloads) as page:
        page.press("n")
        page.wait_text(5, 7, "Please Enter Input File")
        screens = play(page, NEW_WALK)
        saved = page.saved()
        page.wait(lambda: os.listdir(downloads) == ["FRESH.CNF"], "the download FRESH.CNF")
    with TerminalWalk(zukcfg) as terminal:
        replay(terminal, NEW_WALK, screens)
        assert terminal.names() == ["FRESH.CNF"]
        assert_same_bytes(saved, terminal.read("FRESH.CNF"))


TESTS = [demo_walk_saves_what_the_terminal_saves, new_file_walk_saves_what_the_terminal_saves]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
