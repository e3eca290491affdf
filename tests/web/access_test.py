#!/usr/bin/env python3
"""The page for a user who does not see it: the screen's rows are text in
the page and the live region says what changed (the screen's title, the
item with the cursor, the message line); every function is reached from
the keyboard; and axe-core finds nothing serious or critical on any
screen.

usage: access_test.py [--engine NAME] SITE ZUKCFG ZUKCNF"""

import os
import sys

from browser import NotHere, Page, run_tests
from engines import NODE_PROJECT
from pictures import PICTURES, show
from walk import demo_record

AXE = os.path.join(NODE_PROJECT, "node_modules", "axe-core", "axe.min.js")

# The rows as text beside the screen's, read at one moment (the notice may
# be drawn again between two reads).
MIRROR = """return [Array.from(document.getElementById('screen-text').children,
                   (row) => row.textContent.trimEnd()),
                   zukcfg.screenText().split("\\n").map((row) => row.trimEnd())];"""
SPOKEN = "return document.getElementById('spoken').textContent"

FINDINGS = """
    const result = await axe.run(document, {resultTypes: ["violations"]});
    return result.violations.filter((v) => ["serious", "critical"].includes(v.impact))
        .map((v) => `${v.impact} ${v.id}: ${v.help} (${v.nodes.map(
            (node) => node.target.join(" ")).slice(0, 3).join(", ")})`);
"""


def the_screens_text_is_in_the_page_and_its_changes_are_said(site, zukcfg, zukcnf):
    del zukcfg
    with Page(site) as page:
        mirrored, shown = page.js(MIRROR)
        assert mirrored == shown, f"the notice's text: {mirrored} for {shown}"
        page.open("demo.cnf", demo_record(zukcnf))
        # (keys, what the live region then says, in part)
        steps = [
            (["1"], ["ZUK 3.2 General Configuration", r"C:\ZUK\FONTS"]),
            (["Down"], ["80 + 40, in: Screen Columns : 80 + 40"]),
            (["Down", "Down", "Down", "Down"], ["Printer / Printer Fonts : Epson LQ / NEC P5"]),
            (["Esc", "2", "Down", "Down", "2", "0", "0", "Enter"],
             ["Spacing numbers are between 0 and 127!"]),
        ]
        for keys, said in steps:
            page.press(*keys)
            mirrored, shown = page.js(MIRROR)
            assert mirrored == shown, f"after {keys}: the rows as text differ"
            spoken = page.js(SPOKEN)
            for words in said:
                assert words in spoken, f"after {keys}: {words!r} not said, but {spoken!r}"
        # What did not change is not said again.
        page.js("document.getElementById('spoken').textContent = ''")
        page.press("Esc")
        assert "Spacing numbers" not in page.js(SPOKEN)


def every_function_is_reached_from_the_keyboard(site, zukcfg, zukcnf):
    """At the notice Tab goes through the page's buttons and boxes, and
    Space and Enter work them; the buttons under the screen send keys that
    the keyboard has (Shift-F1..F4 for Alt-F1..F4), so they take no focus."""
    del zukcfg, zukcnf
    with Page(site) as page:
        focused = "return document.activeElement.id"
        seen = []
        for _ in range(4):
            page.browser.press([], "Tab")
            seen.append(page.js(focused))
        assert seen == ["open", "new", "mono", "sound"], f"Tab went through {seen}"
        # The page leaves Space and Enter on a control to the control. (Key
        # input over Firefox's WebDriver BiDi works no control on any page:
        # there the page's part is what is checked.)
        page.js("window.prevented = []; document.addEventListener('keydown', (event) => {"
                " if ([' ', 'Enter'].includes(event.key)) prevented.push(event.defaultPrevented);"
                " })")
        works = site.engine != "firefox"
        page.browser.press([], " ")
        page.browser.press([], " ")
        page.browser.press(["Shift"], "Tab")
        page.browser.press([], " ")
        if works:
            assert page.js("return document.getElementById('mono').checked"), \
                "Space on Monochrome"
        page.browser.press(["Shift"], "Tab")
        page.browser.press([], "Enter")
        assert page.js("return window.prevented") == [False] * 4, "Space or Enter taken"
        if works:
            page.settled()
            page.wait_text(5, 7, "Please Enter Input File", "Enter on New")
        labels = page.js("return Array.from(document.querySelectorAll('button'),"
                         " (b) => b.getAttribute('aria-label') || b.textContent.trim())")
        # A name to say: not a symbol (the arrows, the erase sign).
        assert all(label and not any("\u2190" <= c <= "\u23ff" for c in label)
                   for label in labels), f"button names: {labels}"


def no_screen_has_a_serious_finding(site, zukcfg, zukcnf):
    del zukcfg
    if site.engine != "chromium":
        raise NotHere("axe-core's findings are taken in Chromium")
    with open(AXE, encoding="utf-8") as f:
        axe = f.read()
    demo = demo_record(zukcnf)
    found = []
    for name, query, keys, expected in PICTURES:
        with Page(site, query) as page:
            show(page, keys, expected, demo)
            page.js(axe + "; return true;")
            found += [f"{name}: {finding}" for finding in page.js_async(FINDINGS)]
    assert not found, "axe-core found:\n" + "\n".join(found)


TESTS = [the_screens_text_is_in_the_page_and_its_changes_are_said,
         every_function_is_reached_from_the_keyboard,
         no_screen_has_a_serious_finding]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
