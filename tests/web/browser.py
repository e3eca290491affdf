"""The browser edition's page in a real browser: Debian's Chromium, headless,
driven through chromedriver by Selenium, on the built site served from
127.0.0.1 with every request the server gets written down. Keys are real
key events (through the DevTools input of chromedriver); the screen is read
back through the page's hook, window.zukcfg."""

import os
import pathlib
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
from serve import serve  # noqa: E402

TIMEOUT = 10.0

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=1280,900"]

NAMED = {"Down": Keys.ARROW_DOWN, "Up": Keys.ARROW_UP, "Left": Keys.ARROW_LEFT,
         "Right": Keys.ARROW_RIGHT, "Enter": Keys.ENTER, "Esc": Keys.ESCAPE, "Tab": Keys.TAB,
         "Home": Keys.HOME, "End": Keys.END, "PgUp": Keys.PAGE_UP, "PgDn": Keys.PAGE_DOWN,
         "Ins": Keys.INSERT, "Del": Keys.DELETE, "Backspace": Keys.BACKSPACE,
         **{f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)}}
MODIFIERS = {"Alt": Keys.ALT, "Ctrl": Keys.CONTROL, "Shift": Keys.SHIFT}


def key_parts(name):
    """"Alt-F1" -> (["Alt"], "F1"); "-" and "+" are keys of their own."""
    parts = name.split("-")
    if len(parts) > 1 and all(part in MODIFIERS for part in parts[:-1]) and parts[-1]:
        return parts[:-1], parts[-1]
    return [], name


def page_url(site, requests):
    """Where the page of SITE is: a folder is served from 127.0.0.1 (the
    server, which writes down every request in REQUESTS, is returned too);
    a file (the single file) is opened from disk, with no server."""
    if os.path.isfile(site):
        return pathlib.Path(site).resolve().as_uri(), None
    server = serve(site, requests=requests)
    return server.url, server


class Page:
    """The page of SITE (the site's folder, or the single file) + QUERY in a
    browser of its own (a fresh profile). BROWSER_FLAGS are Chromium's
    switches beyond the usual; SCRIPTS False turns off JavaScript for pages
    (the driver's own scripts still run); STARTED False does not wait for
    the first screen."""

    def __init__(self, site, query="", downloads=None, browser_flags=(), scripts=True,
                 started=True):
        self.site = site
        self.requests = []
        self.url, self.server = page_url(site, self.requests)
        self.profile = tempfile.TemporaryDirectory()
        options = webdriver.ChromeOptions()
        for flag in FLAGS + list(browser_flags) + [f"--user-data-dir={self.profile.name}"]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        if shutil.which("chromium"):
            options.binary_location = shutil.which("chromium")
        prefs = {}
        if downloads:
            prefs.update({"download.default_directory": downloads,
                          "download.prompt_for_download": False})
        if not scripts:
            prefs["profile.managed_default_content_settings.javascript"] = 2
        if prefs:
            options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")),
                                       options=options)
        try:
            if downloads:
                self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                            {"behavior": "allow", "downloadPath": downloads})
            if started:
                self.load(query)
            else:
                self.driver.get(self.url + query)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self.driver.quit()
        self.stop_server()
        self.profile.cleanup()

    def stop_server(self):
        """No server from now on: the address refuses connections."""
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def load(self, query=""):
        self.driver.get(self.url + query)
        self.wait(lambda: self.js("return !!(window.zukcfg && zukcfg.stats().idle)"),
                  "the page's first screen")

    def offline_ready(self):
        """Waits until the site's service worker has its files and is in
        charge of the page."""
        self.js_async("await navigator.serviceWorker.ready;"
                      "while (!navigator.serviceWorker.controller) {"
                      " await new Promise((later) => setTimeout(later, 10)); }")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        """Runs SCRIPT, an async function body; its result, or its error raised."""
        outcome = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"(async () => {{ {script} }})(...arguments).then("
            "(value) => done({value}), (error) => done({error: String(error)}));", *args)
        if "error" in outcome:
            raise AssertionError(f"in the page: {outcome['error']}")
        return outcome.get("value")

    def wait(self, predicate, what):
        deadline = time.monotonic() + TIMEOUT
        while not predicate():
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not within {TIMEOUT} s; the screen shows:\n" +
                                     "\n".join(self.rows()))
            time.sleep(0.005)

    def settled(self):
        """Waits until the program has taken every key and waits again."""
        self.wait(lambda: self.js("return zukcfg.stats().idle"), "the program waiting")

    def open(self, name, data, handle_script=None):
        """zukcfg.open(NAME, DATA); with a handle that HANDLE_SCRIPT (an
        async function body) returns, as a drop with a file handle."""
        handle = f"const handle = await (async () => {{ {handle_script} }})();" \
            if handle_script else "const handle = undefined;"
        self.js_async(f"{handle} await zukcfg.open(arguments[0], new Uint8Array(arguments[1]),"
                      " handle);", name, list(data))
        self.settled()

    def press(self, *names):
        """Real key presses, by name: "Down", "Alt-F1", "Ctrl-Left", "a", ..."""
        for name in names:
            held, key = key_parts(name)
            chain = ActionChains(self.driver)
            for modifier in held:
                chain.key_down(MODIFIERS[modifier])
            chain.send_keys(NAMED.get(key, key))
            for modifier in reversed(held):
                chain.key_up(MODIFIERS[modifier])
            chain.perform()
            self.settled()

    def type(self, text):
        for character in text:
            self.press(character)

    def rows(self):
        try:
            return [row.rstrip() for row in self.js("return zukcfg.screenText()").split("\n")]
        except Exception as error:  # the page itself is broken
            return [f"(no screen: {error})"]

    def wait_text(self, column, row, text, what=None):
        self.wait(lambda: self.rows()[row][column:column + len(text)] == text,
                  what or f"{text!r} at ({column}, {row})")

    def cells(self):
        return bytes(self.js("return Array.from(zukcfg.cells())"))

    def cursor(self):
        return self.js("return zukcfg.cursor()")

    def saved(self):
        data = self.js("const saved = zukcfg.savedBytes(); return saved && Array.from(saved)")
        return bytes(data) if data is not None else None

    def pixel(self, column, row):
        """The colour of the canvas in the middle of the left edge of a cell,
        where no glyph of the font reaches: its background."""
        return tuple(self.js(
            "const canvas = document.querySelector('#screen canvas');"
            "return Array.from(canvas.getContext('2d')"
            ".getImageData(arguments[0] * 8, arguments[1] * 16 + 1, 1, 1).data.slice(0, 3));",
            column, row))

    def errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]


def run_tests(tests):
    """usage: SCRIPT SITE ZUKCFG ZUKCNF; runs each test(site, zukcfg, zukcnf)
    and reports it by name."""
    site, zukcfg, zukcnf = (os.path.abspath(path) for path in sys.argv[1:4])
    failed = 0
    for test in tests:
        try:
            test(site, zukcfg, zukcnf)
            print(f"ok   {test.__name__}", flush=True)
        except AssertionError as error:
            failed += 1
            print(f"FAIL {test.__name__}: {error}", flush=True)
    print(f"{len(tests) - failed} passed, {failed} failed")
    return 1 if failed else 0
