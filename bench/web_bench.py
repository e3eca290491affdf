#!/usr/bin/python3
"""The browser edition's speed in each browser engine (tests/web/engines.py)
from a server on 127.0.0.1, beside the terminal edition's first paint:

- page load to the first screen: the program's first screen drawn, from the
  start of the navigation (a fresh browser's first load, then the median
  and the spread of --repeat loads), in each engine;
- key event to repainted screen: for every key of the walk through all the
  screens (tests/web/walk.py), from the key event to the screen drawn anew
  after it, in each engine; and what of it went to mirroring the screen
  as text for screen readers;
- on a slow link (Chromium's network conditions: 1.44 Mbit/s, 562 ms round
  trip, no cache): the first screen, and the requests made for it;
- the whole transfer: every file the page loads, gzip-compressed;
- the terminal edition's first paint of the main menu in an 80x25 pty
  (bench/pty_run.py), the median of --repeat starts.

  bench/web_bench.py [--site build-web/site] [--zukcfg build/zukcfg]
                     [--zukcnf build/zukcnf/zukcnf] [--repeat 20]
                     [--engine chromium|firefox|webkit]...

Needs the browser edition built (scripts/web build), the native one, and
the engines (scripts/deps --test); exits 1 when a measure misses its
target."""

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
from browser import Page, Site  # noqa: E402
from engines import ENGINES, missing  # noqa: E402
from pty_run import Program  # noqa: E402
from walk import DEMO_WALK, demo_record  # noqa: E402

FIRST_SCREEN_MS = 300
KEY_MS = 16
TRANSFER_KB = 250
SLOW_LINK_MS = 1200
SLOW_LINK_REQUESTS = 3
# 1.44 Mbit/s both ways, 562 ms round trip.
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
        return stats["keyToScreen"], stats["keyToFrame"], stats["mirror"]


def slow_link(site, repeat):
    """In Chromium on the slow link, with no cache: for each of REPEAT
    loads, its first screen (ms) and the requests it made."""
    loads = []
    with Page(site) as page:
        driver = page.browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
        for _ in range(repeat):
            before = len(page.requests)
            page.load()
            loads.append((page.js("return zukcfg.stats().firstScreen"),
                          len(page.requests) - before))
    return loads


def transfer(site):
    """Bytes of each file the page loads, gzip-compressed; and the files
    the server was asked for, which must be all of them."""
    requests = []
    with Page(Site(site)) as page:
        requests = sorted(set(page.requests))
    sizes = {}
    for path in requests:
        name = "index.html" if path == "/" else path.lstrip("/")
        with open(os.path.join(site, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    return sizes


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


def spread(values, digits=1):
    return (f"{statistics.median(values):.{digits}f} "
            f"({min(values):.{digits}f}..{max(values):.{digits}f})")


def engine_rows(engine, site, demo, repeat):
    """The rows of ENGINE's measures, and whether one missed its target."""
    first, loads = first_screens(Site(site, engine), repeat)
    keys, frames, mirror = key_times(Site(site, engine), demo)
    slowest_load = max([first] + loads)
    rows = [
        (f"{engine}: first screen, a fresh browser's first load, ms", f"{first:.1f}", ""),
        (f"{engine}: first screen, median (fastest..slowest) of {len(loads)} loads, ms",
         spread(loads), f"<= {FIRST_SCREEN_MS}"),
        (f"{engine}: key event to repainted screen, median (..slowest) of {len(keys)}, ms",
         spread(keys, 2), f"<= {KEY_MS}"),
        (f"{engine}: key event to the frame that shows it, median (..slowest), ms",
         spread(frames, 2), ""),
        (f"{engine}: the screen mirrored as text, median (..slowest) of {len(mirror)}, ms",
         spread(mirror, 3), ""),
    ]
    return rows, slowest_load > FIRST_SCREEN_MS or max(keys) > KEY_MS


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--site", default=os.path.join(TOP, "build-web", "site"))
    ap.add_argument("--zukcfg", default=os.path.join(TOP, "build", "zukcfg"))
    ap.add_argument("--zukcnf", default=os.path.join(TOP, "build", "zukcnf", "zukcnf"))
    ap.add_argument("--repeat", type=int, default=20)
    ap.add_argument("--engine", action="append", choices=ENGINES)
    o = ap.parse_args()
    site = os.path.abspath(o.site)
    demo = demo_record(os.path.abspath(o.zukcnf))

    rows = []
    missed = False
    for engine in o.engine or ENGINES:
        if missing(engine):
            print(f"web_bench: {engine} is not installed here: {missing(engine)}")
            missed = True
            continue
        engine_rows_of, engine_missed = engine_rows(engine, site, demo, o.repeat)
        rows += engine_rows_of
        missed |= engine_missed
    if not missing("chromium"):
        slow = slow_link(Site(site), max(3, o.repeat // 4))
        slow_ms = [ms for ms, _ in slow]
        requests = max(count for _, count in slow)
        rows += [
            (f"chromium on the slow link: first screen, median (..slowest) of {len(slow)}, ms",
             spread(slow_ms), f"<= {SLOW_LINK_MS}"),
            ("chromium on the slow link: requests before the first screen", f"{requests}",
             f"<= {SLOW_LINK_REQUESTS}"),
        ]
        missed |= max(slow_ms) > SLOW_LINK_MS or requests > SLOW_LINK_REQUESTS
    sizes = transfer(site)
    paints = terminal_first_paints(os.path.abspath(o.zukcfg), demo, o.repeat)
    total_kb = sum(sizes.values()) / 1000.0
    rows += [
        ("terminal edition's first paint of the menu, median, ms",
         f"{statistics.median(paints):.1f}", ""),
        (f"transfer of the {len(sizes)} files the page loads, gzip, KB", f"{total_kb:.1f}",
         f"<= {TRANSFER_KB}"),
    ]
    missed |= total_kb > TRANSFER_KB
    width = max(len(name) for name, _, _ in rows)
    for name, value, target in rows:
        print(f"{name:{width}}  {value:>22}  {target}")
    print("  " + ", ".join(f"{name} {size / 1000:.1f}" for name, size in sizes.items()))
    if missed:
        print("web_bench: a target is missed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
