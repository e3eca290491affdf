#!/usr/bin/env python3
"""The edits the page keeps in its storage, in Chromium: a damaged record is
dropped with one line on the notice and the page stays usable; each tab's
run keeps a record of its own, a tab offers only the records no open tab
runs, and leaving one file never drops another run's edits.

usage: kept_test.py SITE ZUKCFG ZUKCNF"""

import sys

from browser import Page, run_tests
from page_test import NOTICE_MESSAGE_ROW
from walk import MENU, demo_record

DROPPED = "A damaged record of kept edits was found and dropped."
OFFER = (8, 8)

# Puts VALUE (an expression of a good record, GOOD, whose bytes are
# arguments[0]) into the page's storage under the key arguments[1].
PUT = """
    const good = {input: "GOOD.CNF", output: "GOOD.CNF", bytes: new Uint8Array(arguments[0]),
                  file: null, time: Date.now()};
    const value = VALUE;
    const database = await new Promise((opened, failed) => {
        const opening = indexedDB.open("zukcfg", 1);
        opening.onupgradeneeded = () => opening.result.createObjectStore("kept");
        opening.onsuccess = () => opened(opening.result);
        opening.onerror = () => failed(opening.error);
    });
    await new Promise((done, failed) => {
        const transaction = database.transaction("kept", "readwrite");
        transaction.objectStore("kept").put(value, arguments[1]);
        transaction.oncomplete = done;
        transaction.onerror = () => failed(transaction.error);
    });
    database.close();
"""
KEYS = """
    const database = await new Promise((opened) => {
        const opening = indexedDB.open("zukcfg", 1);
        opening.onsuccess = () => opened(opening.result);
    });
    const keys = await new Promise((done) => {
        const reading = database.transaction("kept").objectStore("kept").getAllKeys();
        reading.onsuccess = () => done(reading.result);
    });
    database.close();
    return keys;
"""

# What is put beside a good record, as a JavaScript expression of it.
DAMAGED = [
    ("without bytes", "{...good, bytes: undefined}"),
    ("bytes of the wrong size", "{...good, bytes: new Uint8Array(10)}"),
    ("without an output name", "(({output, ...rest}) => rest)(good)"),
    ("../ in the output name", "{...good, output: '../EVIL.CNF'}"),
    ("../ in the file's name", "{...good, file: {name: '../evil.cnf', handle: null}}"),
    ("a number", "42"),
    ("no time", "{...good, time: 'soon'}"),
]


def put(page, value, demo, key):
    page.js_async(PUT.replace("VALUE", value), list(demo), key)


def notice_text(page):
    return "\n".join(page.rows())


def a_damaged_record_is_dropped_and_the_page_stays_usable(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    # Not the program's record: under a key the page does not give.
    with Page(site) as page:
        for what, value in DAMAGED:
            put(page, "good", demo, "good-record")
            put(page, value, demo, "damaged-record")
            page.load()
            page.wait(lambda: DROPPED in notice_text(page), f"{what}: the line on the notice")
            assert notice_text(page).count(DROPPED) == 1
            assert sorted(page.js_async(KEYS)) == ["good-record"], \
                f"{what}: kept {page.js_async(KEYS)}"
            page.wait_text(*OFFER, "R   restore the edits of GOOD.CNF", f"{what}: the good one")
            page.press("r")
            page.wait_text(*MENU, f"{what}: the good record restored")
            page.press("4")
            page.wait_text(5, NOTICE_MESSAGE_ROW, "Left without saving.")
            page.open("demo.cnf", demo)
            page.wait_text(*MENU, f"{what}: a file opened after it")
            page.press("4")
            page.load()
            assert DROPPED not in notice_text(page), f"{what}: dropped again"
            assert "restore" not in notice_text(page)


def each_tab_keeps_its_own_edits(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with Page(site) as page:
        driver = page.driver
        page.open("ALPHA.CNF", demo)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc")
        page.wait_text(*MENU)
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        page.load()
        assert "restore" not in notice_text(page), "offers the edits another tab runs"
        page.open("BETA.CNF", demo)
        page.press("1", "Down", "Down", "Down", "Down", "-", "Esc", "4")
        page.wait_text(5, NOTICE_MESSAGE_ROW, "Left without saving.")
        second = driver.current_window_handle
        driver.switch_to.window(first)
        driver.close()
        driver.switch_to.window(second)
        page.load()
        page.wait_text(*OFFER, "R   restore the edits of ALPHA.CNF", "the closed tab's edits")
        assert "BETA" not in notice_text(page), "offers the edits left without saving"
        page.press("r")
        page.wait_text(*MENU)
        page.press("1")
        page.wait_text(60, 14, "2", "ALPHA's edit")
        # Another tab now: the edits are this one's again.
        driver.switch_to.new_window("tab")
        page.load()
        assert "restore" not in notice_text(page), "offers the edits another tab runs"


def several_kept_records_are_numbered(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    with Page(site) as page:
        put(page, "{...good, output: 'OLDER.CNF', time: good.time - 60000}", demo, "older")
        put(page, "{...good, output: 'NEWER.CNF'}", demo, "newer")
        page.load()
        page.wait_text(*OFFER, "1   restore the edits of NEWER.CNF")
        page.wait_text(8, 9, "2   restore the edits of OLDER.CNF")
        page.press("2")
        page.wait_text(0, 0, "File: OLDER.CNF")
        page.press("4")
        page.wait_text(*OFFER, "R   restore the edits of NEWER.CNF", "the other kept")


TESTS = [a_damaged_record_is_dropped_and_the_page_stays_usable,
         each_tab_keeps_its_own_edits,
         several_kept_records_are_numbered]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
