#!/usr/bin/env python3
"""The browser edition as its users get it, in each engine: the single file
opened from disk (hostile files as the site takes them), the site from its
service worker's cache with the server gone, its updates (a new version
says so, a failed one leaves the old one working), and installable; a page
that cannot start says what to do without any script, and an error after
the start shows on the page.

usage: delivery_test.py [--engine NAME] SITE ZUKCFG ZUKCNF"""

import os
import shutil
import subprocess
import sys
import tempfile

from browser import Page, run_tests
from page_test import NOTICE_MESSAGE_ROW
from walk import MENU, demo_record
from walk_test import single_file

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = os.path.join(HERE, "..", "..", "web", "bundle.py")


def pick(page, path):
    """PATH through the page's file input, as the user picks it."""
    page.upload("#picker", path)
    page.settled()


def the_single_file_takes_hostile_files_as_the_site(site, zukcfg, zukcnf):
    demo = demo_record(zukcnf)
    big = 100 * 1024 * 1024
    refused = [("empty.cnf", 0), ("huge.cnf", big), ("short.cnf", 4000), ("long.cnf", 4365),
               ("dots..cnf", 4364)]
    odd = ["a b.cnf", "x;y'$(z).cnf", "-n.cnf", "ä.cnf", "n" * 200 + ".cnf"]
    with tempfile.TemporaryDirectory() as folder, Page(single_file(site)) as page:
        for name, size in refused:
            path = os.path.join(folder, name)
            with open(path, "wb") as f:
                f.truncate(size)
            expected = terminal_message_in(zukcfg, folder, name)
            pick(page, path)
            page.wait_text(5, NOTICE_MESSAGE_ROW, expected, f"{name}: the message")
        for name in odd:
            path = os.path.join(folder, name)
            with open(path, "wb") as f:
                f.write(demo)
            pick(page, path)
            page.wait_text(*MENU, f"{name!r} opened")
            if name.isascii():
                shown = ("File: " + name.upper().removesuffix(".CNF") + ".CNF")[:80]
                assert page.rows()[0].startswith(shown.rstrip()[:60]), \
                    f"{name!r}: the title row {page.rows()[0]!r}"
            page.press("4")
            page.wait_text(5, NOTICE_MESSAGE_ROW, "Left without saving.")
        assert not page.errors(), f"the page's console: {page.errors()}"


def terminal_message_in(zukcfg, folder, name):
    """What zukcfg NAME prints in FOLDER when it does not start."""
    done = subprocess.run([zukcfg, name], cwd=folder, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL)
    assert done.returncode == 1, f"zukcfg {name} ended with {done.returncode}"
    return done.stdout.strip()


def the_single_file_says_what_this_browser_cannot_do_from_disk(site, zukcfg, zukcnf):
    """A browser that keeps nothing for a page opened from disk and has no
    File System Access API (both taken away here, as some engines are)
    says so on the notice before anything is open, and saves as a
    download."""
    del zukcfg
    demo = demo_record(zukcnf)
    with tempfile.TemporaryDirectory() as downloads, \
            Page(single_file(site), downloads=downloads, started=False) as page:
        page.before_scripts(
            "delete window.showOpenFilePicker; delete Window.prototype.showOpenFilePicker;"
            "Object.defineProperty(window, 'indexedDB', {value: undefined});")
        page.load()
        for line in ("Opened from disk, this browser keeps no edits: save (3) before you close.",
                     "Saves are downloads: this browser cannot write into the file you open."):
            page.wait(lambda: any(row.strip() == line for row in page.rows()), line)
        page.open("demo.cnf", demo)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc", "3")
        page.wait_text(5, NOTICE_MESSAGE_ROW, "Saved as demo.cnf (a download).")
        page.wait(lambda: os.listdir(downloads) == ["demo.cnf"], "the download")
        with open(os.path.join(downloads, "demo.cnf"), "rb") as f:
            assert f.read() == page.saved()


def the_site_opens_from_its_cache_with_the_server_gone(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with tempfile.TemporaryDirectory() as downloads, Page(site, downloads=downloads) as page:
        page.offline_ready()
        if page.engine == "chromium":  # the one engine here that tells
            installable = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            assert installable["installabilityErrors"] == [], f"not installable: {installable}"
        page.stop_server()
        for query in ("", "?mono"):
            page.load(query)
            page.open("demo.cnf", demo)
            page.wait_text(*MENU)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc", "3")
        page.wait_text(5, NOTICE_MESSAGE_ROW, "Saved as demo.cnf (a download).")
        page.wait(lambda: os.listdir(downloads) == ["demo.cnf"], "the download")
        assert not page.errors(), f"the page's console: {page.errors()}"


def rebundle(folder, site, version):
    """The site built anew into FOLDER as VERSION: a new build."""
    program = os.path.join(os.path.dirname(site), "program")
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([sys.executable, BUNDLE, program, os.path.dirname(BUNDLE), version, folder,
                        os.path.join(scratch, "zukcfg.html")], check=True)


def update_settled(page):
    """Waits until no new worker is being installed."""
    page.js_async("const registration = await navigator.serviceWorker.getRegistration();"
                  "while (registration.installing) {"
                  " await new Promise((later) => setTimeout(later, 10)); }")


def a_new_version_replaces_the_old_and_a_failed_one_does_not(site, zukcfg, zukcnf):
    del zukcfg, zukcnf
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "site")
        shutil.copytree(site, copy)
        with Page(site.at(copy)) as page:
            page.offline_ready()
            old = page.js("return zukcfg.version()")
            # An update that cannot be fetched whole: the old version stays.
            rebundle(copy, site, "9.9.9")
            os.remove(os.path.join(copy, "icon-512.png"))
            before = len(page.requests)
            page.load()
            page.wait(lambda: "/sw.js" in page.requests[before:], "the update asked for")
            update_settled(page)
            page.load()
            assert page.js("return zukcfg.version()") == old, "a half update took over"
            assert not any("updated" in line for line in page.js("return zukcfg.notes()"))
            # The whole update: the page takes it, and says so.
            rebundle(copy, site, "9.9.9")
            page.load()
            page.wait(lambda: page.js("return window.zukcfg?.version().version") == "9.9.9",
                      "the new version")
            page.settled()
            page.wait(lambda: any("zukcfg was updated: this is version 9.9.9" in row
                                  for row in page.rows()), "the notice saying so")
            page.stop_server()
            page.load()
            assert page.js("return zukcfg.version().version") == "9.9.9", "offline: not the new"


# The messages for a page that cannot start, as shown.
SHOWN = "return [...document.querySelectorAll('.cannot-start')]" \
    ".filter((e) => e.checkVisibility?.() ?? e.offsetParent).map((e) => e.innerText)"


def a_page_without_scripts_or_webassembly_says_what_to_do(site, zukcfg, zukcnf):
    del zukcfg, zukcnf
    # Scripts off: the noscript message, at once.
    with Page(site, scripts=False, started=False) as page:
        page.wait(lambda: any("needs JavaScript" in text for text in page.js(SHOWN)),
                  "the message for scripts off")
    # No WebAssembly: the message, and why.
    with Page(single_file(site), started=False) as page:
        page.before_scripts("delete globalThis.WebAssembly;")
        page.browser.get(page.url)
        page.wait(lambda: any("runs no WebAssembly" in text for text in page.js(SHOWN)),
                  "the message for no WebAssembly")


def a_page_that_cannot_start_says_what_to_do(site, zukcfg, zukcnf):
    del zukcfg, zukcnf
    # The script refused (a copy whose script is not the one its policy
    # names, as an extension or a proxy may leave it): the static message.
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "site")
        shutil.copytree(site, copy)
        page_file = os.path.join(copy, "index.html")
        with open(page_file, encoding="utf-8") as f:
            text = f.read()
        with open(page_file, "w", encoding="utf-8") as f:
            f.write(text.replace("<script type=\"module\">", "<script type=\"module\">;", 1))
        with Page(site.at(copy), started=False) as page:
            page.wait(lambda: any("has not started" in text for text in page.js(SHOWN)),
                      "the message for a script refused")
    # Started: no message, and an error later shows on the page.
    with Page(site) as page:
        assert page.js(SHOWN) == [], f"shown on a page that started: {page.js(SHOWN)}"
        # A drop event without its data, which the page's handler does not
        # expect: an error in the page's own script.
        page.js("document.body.dispatchEvent(new DragEvent('drop', {bubbles: true}))")
        failure = "const failure = document.getElementById('failure');" \
            "return failure.hidden ? '' : failure.textContent"
        page.wait(lambda: "The page hit an error (" in page.js(failure), "the error on the page")
        assert "null" in page.js(failure), f"the error not named: {page.js(failure)}"


TESTS = [the_single_file_takes_hostile_files_as_the_site,
         the_single_file_says_what_this_browser_cannot_do_from_disk,
         the_site_opens_from_its_cache_with_the_server_gone,
         a_new_version_replaces_the_old_and_a_failed_one_does_not,
         a_page_without_scripts_or_webassembly_says_what_to_do,
         a_page_that_cannot_start_says_what_to_do]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
