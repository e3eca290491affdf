"""The browser edition's page in a real browser, in any of the three
engines (tests/web/engines.py): the built site served from 127.0.0.1 with
every request the server gets written down, or the single file opened from
disk. Keys are real key events
(WebDriver's input); the screen is read back through the page's hook,
window.zukcfg. Each test is written once, against Page, and runs in every
engine: `SCRIPT [--engine NAME] SITE ZUKCFG ZUKCNF`."""

import faulthandler
import os
import pathlib
import sys
import time

import engines
from engines import NotHere  # noqa: F401 (the tests take it from here)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
from serve import serve  # noqa: E402

TIMEOUT = 10.0
# Seconds after which a run still going has hung (ctest ends it at 300).
HUNG_AFTER = 270

# The tests' key names, as the DOM names them.
NAMED = {"Down": "ArrowDown", "Up": "ArrowUp", "Left": "ArrowLeft", "Right": "ArrowRight",
         "Enter": "Enter", "Esc": "Escape", "Tab": "Tab", "Home": "Home", "End": "End",
         "PgUp": "PageUp", "PgDn": "PageDown", "Ins": "Insert", "Del": "Delete",
         "Backspace": "Backspace", **{f"F{n}": f"F{n}" for n in range(1, 13)}}
MODIFIERS = {"Alt": "Alt", "Ctrl": "Control", "Shift": "Shift"}


class Site:
    """The built site (a folder) or the single file, and the engine to open
    it in; a path to os and shutil."""

    def __init__(self, path, engine="chromium"):
        self.path = os.fspath(path)
        self.engine = engine

    def __fspath__(self):
        return self.path

    def at(self, path):
        """The page at PATH (a copy, the single file), in the same engine."""
        return Site(path, self.engine)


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
    """The page of SITE (a Site, or a path opened in Chromium) + QUERY in a
    browser of its own (a fresh profile), in SITE's engine. BROWSER_FLAGS
    are Chromium's switches beyond the usual; SCRIPTS False turns off
    JavaScript for pages (the driver's own scripts still run); STARTED
    False does not wait for the first screen; OPENED False does not open
    the page at all (load() opens it)."""

    def __init__(self, site, query="", downloads=None, browser_flags=(), scripts=True,
                 started=True, opened=True):
        self.site = site if isinstance(site, Site) else Site(site)
        self.engine = self.site.engine
        if browser_flags and self.engine != "chromium":
            raise NotHere(f"Chromium's switches {list(browser_flags)}: not {self.engine}'s")
        self.requests = []
        self.url, self.server = page_url(self.site.path, self.requests)
        try:
            self.browser, self.profile = engines.launch(self.engine, downloads,
                                                        flags=browser_flags, scripts=scripts)
        except BaseException:
            self.stop_server()
            raise
        try:
            if opened and started:
                self.load(query)
            elif opened:
                self.browser.get(self.url + query)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self.browser.quit()
        self.stop_server()
        self.profile.cleanup()

    def stop_server(self):
        """No server from now on: the address refuses connections."""
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def load(self, query=""):
        self.browser.get(self.url + query)
        self.wait(lambda: self.js("return !!(window.zukcfg && zukcfg.stats().idle)"),
                  "the page's first screen")

    def offline_ready(self):
        """Waits until the site's service worker has its files and is in
        charge of the page."""
        self.js_async("await navigator.serviceWorker.ready;"
                      "while (!navigator.serviceWorker.controller) {"
                      " await new Promise((later) => setTimeout(later, 10)); }")

    @property
    def driver(self):
        """Selenium's driver, for what only Chromium's tests do (its tabs,
        its DevTools commands)."""
        if self.engine != "chromium":
            raise NotHere(f"Chromium's own driver: {self.engine} is not driven by it")
        return self.browser.driver

    def before_scripts(self, source):
        """SOURCE runs in every document from now on before the page's own
        scripts (to take a feature away, as some browsers lack it)."""
        self.browser.before_scripts(source)

    def js(self, script, *args):
        """Runs SCRIPT, a function body of ARGS (`arguments`); its result."""
        return self.browser.js(script, args)

    def js_async(self, script, *args):
        """Runs SCRIPT, an async function body; its result, or its error raised."""
        outcome = self.browser.js_async(script, args)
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
            self.browser.press([MODIFIERS[modifier] for modifier in held], NAMED.get(key, key))
            self.settled()

    def click(self, selector):
        """A real click on the element SELECTOR finds."""
        self.browser.click(selector)

    def upload(self, selector, path):
        """The file at PATH chosen in the file input SELECTOR finds."""
        self.browser.upload(selector, path)

    def resize(self, width, height):
        self.browser.resize(width, height)

    def has_file_handles(self):
        """Whether the engine has the File System Access API's picker, and
        so saves back into the file opened."""
        return self.js("return !!window.showOpenFilePicker")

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
        """What the page wrote to its console as errors; None where the
        engine does not tell."""
        return self.browser.errors()


def arguments():
    """[--engine NAME] SITE ZUKCFG ZUKCNF: (the Site, zukcfg, zukcnf)."""
    words = sys.argv[1:]
    engine = "chromium"
    if words[:1] == ["--engine"]:
        engine = words[1]
        words = words[2:]
    if engine not in engines.ENGINES:
        sys.exit(f"unknown engine {engine} (one of {', '.join(engines.ENGINES)})")
    site, zukcfg, zukcnf = (os.path.abspath(path) for path in words[:3])
    return Site(site, engine), zukcfg, zukcnf


# The exit status of a run skipped (ctest's SKIP_RETURN_CODE).
SKIPPED = 77


def engine_absent(engine):
    """Whether ENGINE is missing here, said: a run without it is skipped,
    or fails where ZUKCFG_REQUIRE_BROWSERS is set (scripts/test installs
    the three, and sets it)."""
    lacking = engines.missing(engine)
    if lacking:
        required = bool(os.environ.get("ZUKCFG_REQUIRE_BROWSERS"))
        print(f"{'FAIL' if required else 'skip'}: {engine} cannot run here: no {lacking} "
              "(scripts/deps --test installs it)", flush=True)
    return bool(lacking)


def exit_status_absent():
    return 1 if os.environ.get("ZUKCFG_REQUIRE_BROWSERS") else SKIPPED


def run_tests(tests):
    """usage: SCRIPT [--engine NAME] SITE ZUKCFG ZUKCNF; runs each
    test(site, zukcfg, zukcnf) and reports it by name."""
    site, zukcfg, zukcnf = arguments()
    if engine_absent(site.engine):
        return exit_status_absent()
    print(f"in {site.engine}", flush=True)
    # A browser or driver that hangs: where it hung, before ctest's timeout
    # ends the run without a word.
    faulthandler.dump_traceback_later(HUNG_AFTER, exit=True)
    failed = skipped = 0
    for test in tests:
        try:
            test(site, zukcfg, zukcnf)
            print(f"ok   {test.__name__}", flush=True)
        except NotHere as why:
            skipped += 1
            print(f"skip {test.__name__}: {why}", flush=True)
        except AssertionError as error:
            failed += 1
            print(f"FAIL {test.__name__}: {error}", flush=True)
        except Exception as error:  # the browser or its driver broke: the next test goes on
            failed += 1
            print(f"FAIL {test.__name__}: {type(error).__name__}: {error}", flush=True)
    print(f"{len(tests) - failed - skipped} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0
