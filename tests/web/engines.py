"""The three browser engines the page is tested in, behind one small
interface (tests/web/browser.py builds its Page on it):

  chromium  Debian's chromium, headless, through chromedriver (Selenium);
  firefox   Debian's firefox-esr, headless, over WebDriver BiDi: a node
            process of puppeteer-core (engines/firefox_bridge.mjs), spoken
            to in JSON lines;
  webkit    Debian's WebKitWebDriver and its MiniBrowser (Selenium), on an
            X server of its own (Xvfb).

Each takes key presses by their DOM key names ("ArrowDown", "F1", "a")
with the modifiers held ("Alt", "Control", "Shift"), runs scripts as
function bodies with `arguments`, clicks, hands a file to a file input,
sizes its window, runs a script before each document's own where it can
(before_scripts), and says what the page wrote to its console as errors
(None where the engine does not tell). What an engine cannot do raises
NotHere."""

import atexit
import json
import os
import shutil
import subprocess
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.file_detector import UselessFileDetector
from selenium.webdriver.webkitgtk.service import Service as WebKitService

HERE = os.path.dirname(os.path.abspath(__file__))
NODE_PROJECT = os.path.join(HERE, "engines")
WINDOW = (1280, 900)
ENGINES = ("chromium", "firefox", "webkit")

SELENIUM_KEYS = {"ArrowDown": Keys.ARROW_DOWN, "ArrowUp": Keys.ARROW_UP,
                 "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT,
                 "Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Tab": Keys.TAB, "Home": Keys.HOME,
                 "End": Keys.END, "PageUp": Keys.PAGE_UP, "PageDown": Keys.PAGE_DOWN,
                 "Insert": Keys.INSERT, "Delete": Keys.DELETE, "Backspace": Keys.BACKSPACE,
                 "Alt": Keys.ALT, "Control": Keys.CONTROL, "Shift": Keys.SHIFT,
                 **{f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)}}

# What each engine needs on the machine (scripts/deps --test installs it).
NEEDS = {"chromium": ["chromium", "chromedriver"], "firefox": ["firefox-esr", "node"],
         "webkit": ["WebKitWebDriver", "Xvfb"]}
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class NotHere(Exception):
    """A test that does not apply to an engine (what it tests is not
    there), with why."""


def missing(engine):
    """What ENGINE lacks here, in words; "" when it has everything."""
    lacking = [tool for tool in NEEDS[engine] if not shutil.which(tool)]
    if engine == "firefox" and not os.path.isdir(os.path.join(NODE_PROJECT, "node_modules")):
        lacking.append("puppeteer-core (npm ci in tests/web/engines)")
    if engine == "webkit" and not os.path.exists(MINIBROWSER):
        lacking.append(MINIBROWSER)
    return ", ".join(lacking)


class Selenium:
    """What Chromium and WebKit share: Selenium's WebDriver."""

    driver = None

    def get(self, url):
        self.driver.get(url)

    def js(self, script, args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, args):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"(async () => {{ {script} }})(...arguments).then("
            "(value) => done({value}), (error) => done({error: String(error)}));", *args)

    def press(self, held, key):
        chain = ActionChains(self.driver)
        for modifier in held:
            chain.key_down(SELENIUM_KEYS[modifier])
        chain.send_keys(SELENIUM_KEYS.get(key, key))
        for modifier in reversed(held):
            chain.key_up(SELENIUM_KEYS[modifier])
        chain.perform()

    def click(self, selector):
        self.driver.find_element("css selector", selector).click()

    def upload(self, selector, path):
        self.driver.find_element("css selector", selector).send_keys(path)

    def resize(self, width, height):
        self.driver.set_window_size(width, height)

    def quit(self):
        self.driver.quit()


class Chromium(Selenium):
    name = "chromium"
    FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", f"--window-size={WINDOW[0]},{WINDOW[1]}"]

    def __init__(self, profile, downloads, flags, scripts):
        options = webdriver.ChromeOptions()
        for flag in self.FLAGS + list(flags) + [f"--user-data-dir={profile}"]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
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
        self.driver = webdriver.Chrome(service=ChromeService(shutil.which("chromedriver")),
                                       options=options)
        if downloads:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": downloads})

    def before_scripts(self, source):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]


class XServer:
    """An X server of the process's own for the engines that need one,
    started once and ended with the process: Xvfb picks a free display
    itself (-displayfd), so tests running at once never race for one."""

    display = None

    @classmethod
    def start(cls):
        if cls.display is None:
            read, write = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24",
                 "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as answer:
                number = answer.readline().strip()
            if not number:
                raise AssertionError("Xvfb did not start")
            atexit.register(server.terminate)
            cls.display = f":{number}"
        return cls.display


class WebKit(Selenium):
    name = "webkit"

    def __init__(self, profile, downloads, flags, scripts):
        del flags
        if not scripts:
            raise NotHere("WebKitWebDriver's MiniBrowser cannot turn off scripts")
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        # GLib finds the downloads folder in the home's user-dirs.dirs.
        with open(os.path.join(profile, "user-dirs.dirs"), "w", encoding="utf-8") as f:
            f.write(f'XDG_DOWNLOAD_DIR="{downloads or profile}"\n')
        env = {**os.environ, "DISPLAY": XServer.start(), "HOME": profile,
               "XDG_CONFIG_HOME": profile,
               "XDG_DATA_HOME": profile, "XDG_CACHE_HOME": profile,
               "MESA_SHADER_CACHE_DISABLE": "true"}
        # The driver's own environment: its display, and a home of the
        # profile's own, where MiniBrowser keeps its storage and downloads.
        self.service = WebKitService(shutil.which("WebKitWebDriver"), env=env,
                                     log_path=os.devnull)
        self.service.start()
        try:
            self.driver = webdriver.Remote(command_executor=self.service.service_url,
                                           options=options)
            # The driver runs here: a file is handed over by its path.
            self.driver.file_detector = UselessFileDetector()
            self.driver.set_window_size(*WINDOW)
        except BaseException:
            self.service.stop()
            raise

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.service.stop()

    def before_scripts(self, source):
        raise NotHere("WebKitWebDriver runs no script before a page's own")

    def errors(self):
        return None  # WebKitWebDriver keeps no console log


class Firefox:
    name = "firefox"

    def __init__(self, profile, downloads, flags, scripts):
        del flags
        options = {"downloads": downloads, "scripts": scripts}
        self.bridge = subprocess.Popen(
            [shutil.which("node"), os.path.join(NODE_PROJECT, "firefox_bridge.mjs"),
             shutil.which("firefox-esr"), profile, json.dumps(options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, cwd=NODE_PROJECT)

    def ask(self, op, **args):
        self.bridge.stdin.write(json.dumps({"op": op, **args}) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise AssertionError(f"the Firefox bridge ended (status {self.bridge.wait()})")
        return json.loads(line)

    def value(self, op, **args):
        answer = self.ask(op, **args)
        if "error" in answer:
            raise AssertionError(f"Firefox: {op}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.value("goto", url=url)

    def js(self, script, args):
        return self.value("evaluate", expression=f"(function () {{ {script} }})"
                                                 f".apply(null, {json.dumps(list(args))})")

    def js_async(self, script, args):
        answer = self.ask("evaluate", expression=f"(async function () {{ {script} }})"
                                                 f".apply(null, {json.dumps(list(args))})")
        return {"error": answer["error"]} if "error" in answer else {"value": answer["value"]}

    def press(self, held, key):
        self.value("press", held=list(held), key=key)

    def click(self, selector):
        self.value("click", selector=selector)

    def upload(self, selector, path):
        self.value("upload", selector=selector, path=path)

    def resize(self, width, height):
        self.value("viewport", width=width, height=height)

    def before_scripts(self, source):
        self.value("preload", source=source)

    def errors(self):
        return self.value("errors")

    def quit(self):
        try:
            self.bridge.stdin.write(json.dumps({"op": "close"}) + "\n")
            self.bridge.stdin.close()
            self.bridge.wait(timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            self.bridge.kill()
            self.bridge.wait()


BACKENDS = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def launch(engine, downloads=None, flags=(), scripts=True):
    """ENGINE with a fresh profile; (its backend, the profile folder to
    remove when done). FLAGS: Chromium's switches; SCRIPTS False: no
    JavaScript for pages."""
    lacking = missing(engine)
    if lacking:
        raise AssertionError(f"{engine} cannot run here: no {lacking} "
                             "(scripts/deps --test installs it)")
    # What a browser still writes while it ends is no failure of the test.
    profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    try:
        return BACKENDS[engine](profile.name, downloads, flags, scripts), profile
    except BaseException:
        profile.cleanup()
        raise
