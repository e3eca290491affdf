#!/usr/bin/python3
"""The browser edition's speed, in Chromium from a server on 127.0.0.1, beside
the terminal edition's first paint:

- page load to the first screen: the program's first screen drawn, from the
  start of the navigation (a fresh browser's first load, then the median
  and the slowest of --repeat loads);
- key event to repainted screen: for every key of the walk through all the
  screens (tests/web/walk.py), from the key event to the screen drawn anew
  after it;
- the whole transfer: every file the page loads, gzip-compressed;
- the single file: its size and its size compressed, and its first screen
  opened from disk; the site's requests before its first screen, its first
  screen on an emulated slow link (1.44 Mbit/s, 562 ms round trip: the
  first load, then the median of loads past the service worker), and from
  the service worker's cache;
- the terminal edition's first paint of the main menu in an 80x25 pty
  (bench/pty_run.py), the median of --repeat starts.

  bench/web_bench.py [--site build-web/site] [--zukcfg build/bin/zukcfg]
                     [--zukcnf build/bin/zukcnf] [--repeat 15]

Needs the browser edition built (scripts/web build) and the native one;
exits 1 when a measure misses its target."""

import argparse
import gzip
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.join(HERE, "..")
sys.path.insert(0, os.path.join(TOP, "tests", "web"))
sys.path.insert(0, HERE)
from browser import Page  # noqa: E402
from pty_run import Program  # noqa: E402
from walk import DEMO_WALK, demo_record  # noqa: E402

FIRST_SCREEN_MS = 300
KEY_MS = 16
TRANSFER_KB = 250
SINGLE_FILE_KB = 300
SINGLE_FILE_GZIP_KB = 120
REQUESTS_BEFORE_FIRST_SCREEN = 3
SLOW_LINK_MS = 1200
CACHED_SITE_MS = 100
SLOW_LINK = {"offline": False, "latency": 562, "downloadThroughput": 1.44e6 / 8,
             "uploadThroughput": 1.44e6 / 8}


def first_screens(site, repeat):
    """The first load's first screen, and those of REPEAT loads after it."""
    with Page(site) as page:
        first = page.js("return zukcfg.stats().firstScreen")
        later = []
        for _ in range(repeat):
            page.load()
            later.append(page.js("return zukcfg.stats().firstScreen"))
        return first, later


def key_times(site, demo):
    """For each key of the walk: from its event to the screen drawn anew,
    and to the start of the browser's frame that shows it."""
    with Page(site) as page:
        page.open("demo.cnf", demo)
        for keys, *_ in DEMO_WALK[:-1]:
            page.press(*keys)
        page.js_async("await new Promise((shown) => requestAnimationFrame("
                      "() => requestAnimationFrame(shown)));")
        stats = page.js("return zukcfg.stats()")
        return stats["keyToScreen"], stats["keyToFrame"]


def transfer(site):
    """Bytes of each file the page loads, gzip-compressed; and the files
    the server was asked for, which must be all of them."""
    requests = []
    with Page(site) as page:
        requests = sorted(set(page.requests))
    sizes = {}
    for path in requests:
        name = "index.html" if path == "/" else path.lstrip("/")
        with open(os.path.join(site, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    return sizes


def single_file_loads(single, repeat):
    """The single file from disk: its first load's first screen, and the
    later loads'."""
    return first_screens(single, repeat)


def requests_before_first_screen(site):
    """The page and what it fetched before its first screen, in a fresh
    browser."""
    with Page(site) as page:
        return page.js("const first = zukcfg.stats().firstScreen;"
                       "return 1 + performance.getEntriesByType('resource')"
                       ".filter((entry) => entry.startTime < first).length")


def slow_link_loads(site, repeat):
    """The first screen on the slow link: a fresh browser's first load, then
    loads that go past the service worker to the network."""
    with Page(site, started=False) as page:
        page.driver.execute_cdp_cmd("Network.enable", {})
        page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
        page.load()
        first = page.js("return zukcfg.stats().firstScreen")
        page.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        later = []
        for _ in range(repeat):
            page.load()
            later.append(page.js("return zukcfg.stats().firstScreen"))
        return first, later


def cached_site_loads(site, repeat):
    """The first screen of the site from its service worker's cache, the
    server gone."""
    with Page(site) as page:
        page.offline_ready()
        page.stop_server()
        loads = []
        for _ in range(repeat):
            page.load()
            loads.append(page.js("return zukcfg.stats().firstScreen"))
        return loads


def terminal_first_paints(zukcfg, demo, repeat):
    paints = []
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "demo.cnf"), "wb") as f:
            f.write(demo)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
               "TERM": "xterm-256color", "HOME": os.environ.get("HOME", "/")}
        for _ in range(repeat):
            program = Program([zukcfg, "demo"], env, cwd=folder)
            try:
                t, _ = program.wait_text("Main Menu")
                paints.append((t - program.t0) * 1000.0)
                program.quit("4")
            finally:
                program.close()
    return paints


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--site", default=os.path.join(TOP, "build-web", "site"))
    ap.add_argument("--single", default=os.path.join(TOP, "build-web", "zukcfg.html"))
    ap.add_argument("--zukcfg", default=os.path.join(TOP, "build", "bin", "zukcfg"))
    ap.add_argument("--zukcnf", default=os.path.join(TOP, "build", "bin", "zukcnf"))
    ap.add_argument("--repeat", type=int, default=15)
    o = ap.parse_args()
    site = os.path.abspath(o.site)
    demo = demo_record(os.path.abspath(o.zukcnf))

    first, loads = first_screens(site, o.repeat)
    keys, frames = key_times(site, demo)
    sizes = transfer(site)
    paints = terminal_first_paints(os.path.abspath(o.zukcfg), demo, o.repeat)
    single = os.path.abspath(o.single)
    with open(single, "rb") as f:
        single_bytes = f.read()
    single_kb = len(single_bytes) / 1000.0
    single_gzip_kb = len(gzip.compress(single_bytes, 9)) / 1000.0
    single_first, single_loads = single_file_loads(single, o.repeat)
    requests = requests_before_first_screen(site)
    slow_first, slow_loads = slow_link_loads(site, max(3, o.repeat // 3))
    cached = cached_site_loads(site, o.repeat)
    slowest_single = max([single_first] + single_loads)

    slowest_load = max([first] + loads)
    total_kb = sum(sizes.values()) / 1000.0
    rows = [
        ("page load to first screen, first load, ms", f"{first:.1f}", ""),
        (f"page load to first screen, median of {len(loads)} loads, ms",
         f"{statistics.median(loads):.1f}", ""),
        ("page load to first screen, slowest, ms", f"{slowest_load:.1f}",
         f"<= {FIRST_SCREEN_MS}"),
        ("terminal edition's first paint of the menu, median, ms",
         f"{statistics.median(paints):.1f}", ""),
        (f"key event to repainted screen, median of {len(keys)} keys, ms",
         f"{statistics.median(keys):.2f}", ""),
        ("key event to repainted screen, slowest key, ms", f"{max(keys):.2f}", f"<= {KEY_MS}"),
        ("key event to the frame that shows it, median, ms", f"{statistics.median(frames):.2f}",
         ""),
        ("key event to the frame that shows it, slowest key, ms", f"{max(frames):.2f}", ""),
        (f"transfer of the {len(sizes)} files the page loads, gzip, KB", f"{total_kb:.1f}",
         f"<= {TRANSFER_KB}"),
        ("single file, KB", f"{single_kb:.1f}", f"<= {SINGLE_FILE_KB}"),
        ("single file, gzip, KB", f"{single_gzip_kb:.1f}", f"<= {SINGLE_FILE_GZIP_KB}"),
        ("single file from disk to first screen, first load, ms", f"{single_first:.1f}", ""),
        (f"single file from disk to first screen, median of {len(single_loads)}, ms",
         f"{statistics.median(single_loads):.1f}", ""),
        ("single file from disk to first screen, slowest, ms", f"{slowest_single:.1f}",
         f"<= {FIRST_SCREEN_MS}"),
        ("site: requests before the first screen", f"{requests}",
         f"<= {REQUESTS_BEFORE_FIRST_SCREEN}"),
        ("site on the slow link to first screen, first load, ms", f"{slow_first:.1f}",
         f"<= {SLOW_LINK_MS}"),
        (f"site on the slow link to first screen, median of {len(slow_loads)}, ms",
         f"{statistics.median(slow_loads):.1f}", ""),
        (f"site from the service worker's cache, median of {len(cached)}, ms",
         f"{statistics.median(cached):.1f}", f"<= {CACHED_SITE_MS}"),
    ]
    width = max(len(name) for name, _, _ in rows)
    for name, value, target in rows:
        print(f"{name:{width}}  {value:>8}  {target}")
    print("  " + ", ".join(f"{name} {size / 1000:.1f}" for name, size in sizes.items()))
    missed = [slowest_load > FIRST_SCREEN_MS, max(keys) > KEY_MS, total_kb > TRANSFER_KB,
              single_kb > SINGLE_FILE_KB, single_gzip_kb > SINGLE_FILE_GZIP_KB,
              slowest_single > FIRST_SCREEN_MS, requests > REQUESTS_BEFORE_FIRST_SCREEN,
              slow_first > SLOW_LINK_MS, statistics.median(cached) > CACHED_SITE_MS]
    if any(missed):
        print("web_bench: a target is missed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
