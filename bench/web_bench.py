#!/usr/bin/python3
"""The browser edition's speed in each browser engine (tests/web/engines.py),
beside the terminal edition's first paint:

- the site from a server on 127.0.0.1 to its first screen: the program's
  first screen drawn, from the start of the navigation (a fresh browser's
  first load, then the median and the spread of --repeat loads);
- the single file from disk to its first screen, cold: each of --repeat
  loads in a fresh browser;
- the site from its service worker's cache, the server gone (--repeat
  loads);
- key event to repainted screen: for every key of the walk through all the
  screens (tests/web/walk.py), from the key event to the screen drawn anew
  after it; and what of it went to mirroring the screen as text for
  screen readers;
- in Chromium on an emulated slow link (its network conditions: 1.44
  Mbit/s, 562 ms round trip, no cache): the first screen of --repeat
  fresh browsers' first loads, then that of loads past the service
  worker, and the requests before it;
- the single file's size, plain and gzip; the whole transfer of the site;
- the terminal edition's first paint of the main menu in an 80x25 pty
  (bench/pty_run.py), the median of --repeat starts.

  bench/web_bench.py [--site build-web/site] [--single build-web/zukcfg.html]
                     [--zukcfg build/bin/zukcfg] [--zukcnf build/bin/zukcnf]
                     [--repeat 20] [--engine chromium|firefox|webkit]...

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
SINGLE_FILE_KB = 300
SINGLE_FILE_GZIP_KB = 120
CACHED_SITE_MS = 100
SLOW_LINK_MS = 1200
SLOW_LINK_REQUESTS = 3
# 1.44 Mbit/s both ways, 562 ms round trip.
SLOW_LINK = {"offline": False, "latency": 562, "downloadThroughput": 1.44e6 / 8,
             "uploadThroughput": 1.44e6 / 8}
FIRST_SCREEN = "return zukcfg.stats().firstScreen"
# The page and what it fetched before its first screen.
REQUESTS_BEFORE_FIRST_SCREEN = (
    "const first = zukcfg.stats().firstScreen;"
    "return 1 + performance.getEntriesByType('resource')"
    ".filter((entry) => entry.startTime < first).length")


def first_screens(site, repeat):
    """The first load's first screen, and those of REPEAT loads after it."""
    with Page(site) as page:
        first = page.js(FIRST_SCREEN)
        later = []
        for _ in range(repeat):
            page.load()
            later.append(page.js(FIRST_SCREEN))
        return first, later


def cold_loads(site, repeat):
    """The first screen of REPEAT first loads, each in a fresh browser."""
    loads = []
    for _ in range(repeat):
        with Page(site) as page:
            loads.append(page.js(FIRST_SCREEN))
    return loads


def cached_site_loads(site, repeat):
    """The first screen of the site from its service worker's cache, the
    server gone."""
    with Page(site) as page:
        page.offline_ready()
        page.stop_server()
        loads = []
        for _ in range(repeat):
            page.load()
            loads.append(page.js(FIRST_SCREEN))
        return loads


def key_times(site, demo):
    """For each key of the walk: from its event to the screen drawn anew,
    and to the start of the browser's frame that shows it; and how long
    each screen took to mirror as text."""
    with Page(site) as page:
        page.open("demo.cnf", demo)
        for keys, *_ in DEMO_WALK[:-1]:
            page.press(*keys)
        page.js_async("await new Promise((shown) => requestAnimationFrame("
                      "() => requestAnimationFrame(shown)));")
        stats = page.js("return zukcfg.stats()")
        return stats["keyToScreen"], stats["keyToFrame"], stats["mirror"]


def slow_link_loads(site, repeat, fresh):
    """In Chromium on the slow link, with no cache: the first load of each
    of FRESH fresh browsers, then REPEAT loads in the last of them past the
    service worker to the network; each as (its first screen in ms, the
    requests before it)."""
    firsts = []
    for left in range(fresh - 1, -1, -1):
        with Page(site, opened=False) as page:
            driver = page.driver
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
            page.load()
            firsts.append((page.js(FIRST_SCREEN), page.js(REQUESTS_BEFORE_FIRST_SCREEN)))
            if left:
                continue
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            later = []
            for _ in range(repeat):
                page.load()
                later.append((page.js(FIRST_SCREEN), page.js(REQUESTS_BEFORE_FIRST_SCREEN)))
    return firsts, later


def transfer(site):
    """Bytes of each file the site loads, gzip-compressed."""
    with Page(Site(site)) as page:
        page.offline_ready()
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


def engine_rows(engine, site, single, demo, repeat):
    """The rows of ENGINE's measures, and whether one missed its target."""
    first, loads = first_screens(Site(site, engine), repeat)
    cold = cold_loads(Site(single, engine), repeat)
    cached = cached_site_loads(Site(site, engine), repeat)
    keys, frames, mirror = key_times(Site(site, engine), demo)
    rows = [
        (f"{engine}: site, first screen, a fresh browser's first load, ms", f"{first:.1f}", ""),
        (f"{engine}: site, first screen, median (fastest..slowest) of {len(loads)}, ms",
         spread(loads), f"<= {FIRST_SCREEN_MS}"),
        (f"{engine}: single file from disk, cold, first screen, median of {len(cold)}, ms",
         spread(cold), f"<= {FIRST_SCREEN_MS}"),
        (f"{engine}: site from the service worker's cache, median of {len(cached)}, ms",
         spread(cached), f"<= {CACHED_SITE_MS}"),
        (f"{engine}: key event to repainted screen, median of {len(keys)}, ms",
         spread(keys, 2), f"<= {KEY_MS}"),
        (f"{engine}: key event to the frame that shows it, median, ms", spread(frames, 2), ""),
        (f"{engine}: the screen mirrored as text, median of {len(mirror)}, ms",
         spread(mirror, 3), ""),
    ]
    missed = (max([first] + loads) > FIRST_SCREEN_MS or statistics.median(cold) > FIRST_SCREEN_MS
              or statistics.median(cached) > CACHED_SITE_MS or max(keys) > KEY_MS)
    return rows, missed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--site", default=os.path.join(TOP, "build-web", "site"))
    ap.add_argument("--single", default=os.path.join(TOP, "build-web", "zukcfg.html"))
    ap.add_argument("--zukcfg", default=os.path.join(TOP, "build", "bin", "zukcfg"))
    ap.add_argument("--zukcnf", default=os.path.join(TOP, "build", "bin", "zukcnf"))
    ap.add_argument("--repeat", type=int, default=20)
    ap.add_argument("--engine", action="append", choices=ENGINES)
    o = ap.parse_args()
    site = os.path.abspath(o.site)
    single = os.path.abspath(o.single)
    demo = demo_record(os.path.abspath(o.zukcnf))

    rows = []
    missed = False
    for engine in o.engine or ENGINES:
        if missing(engine):
            print(f"web_bench: {engine} is not installed here: {missing(engine)}")
            missed = True
            continue
        engine_rows_of, engine_missed = engine_rows(engine, site, single, demo, o.repeat)
        rows += engine_rows_of
        missed |= engine_missed
    if not missing("chromium"):
        fresh, slow = slow_link_loads(Site(site), o.repeat, o.repeat)
        fresh_ms = [ms for ms, _ in fresh]
        slow_ms = [ms for ms, _ in slow]
        requests = max(count for _, count in fresh + slow)
        rows += [
            (f"chromium on the slow link: first screen, first loads of {len(fresh)} fresh "
             "browsers, ms", spread(fresh_ms), f"<= {SLOW_LINK_MS}"),
            (f"chromium on the slow link: first screen past the service worker, median of "
             f"{len(slow)}, ms", spread(slow_ms), f"<= {SLOW_LINK_MS}"),
            ("chromium on the slow link: requests before the first screen, most",
             f"{requests}", f"<= {SLOW_LINK_REQUESTS}"),
        ]
        missed |= (statistics.median(fresh_ms) > SLOW_LINK_MS
                   or statistics.median(slow_ms) > SLOW_LINK_MS
                   or requests > SLOW_LINK_REQUESTS)
    with open(single, "rb") as f:
        single_bytes = f.read()
    single_kb = len(single_bytes) / 1000.0
    single_gzip_kb = len(gzip.compress(single_bytes, 9)) / 1000.0
    sizes = transfer(site)
    paints = terminal_first_paints(os.path.abspath(o.zukcfg), demo, o.repeat)
    total_kb = sum(sizes.values()) / 1000.0
    rows += [
        ("single file, KB", f"{single_kb:.1f}", f"<= {SINGLE_FILE_KB}"),
        ("single file, gzip, KB", f"{single_gzip_kb:.1f}", f"<= {SINGLE_FILE_GZIP_KB}"),
        (f"transfer of the {len(sizes)} files the site loads, gzip, KB", f"{total_kb:.1f}",
         f"<= {TRANSFER_KB}"),
        ("terminal edition's first paint of the menu, median, ms",
         f"{statistics.median(paints):.1f}", ""),
    ]
    missed |= (total_kb > TRANSFER_KB or single_kb > SINGLE_FILE_KB
               or single_gzip_kb > SINGLE_FILE_GZIP_KB)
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
