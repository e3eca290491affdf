"""Runs end-to-end tests over terminal types, in parallel, each test in a
fresh directory and tmux server of its own, and prints one table: a row
per test, a column per terminal type.

A test is test(terminal, zukcfg, cwd): it raises AssertionError when it
fails and may return a note (text) that is printed with the table."""

import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from matrix_terminals import TERMINAL_TYPES


def run_one(test, terminal, zukcfg):
    with tempfile.TemporaryDirectory(prefix="zukcfg-e2e-", ignore_cleanup_errors=True) as cwd:
        try:
            return True, test(terminal, zukcfg, cwd)
        except AssertionError as error:
            return False, str(error)


def run_suite(tests, argv, types=TERMINAL_TYPES):
    """argv: ZUKCFG [TERM...]; the exit status."""
    zukcfg = os.path.abspath(argv[0])
    terms = set(argv[1:]) or {t.term for t in types}
    terminals = [t for t in types if t.term in terms]
    jobs = int(os.environ.get("MATRIX_JOBS", "8"))
    work = [(test, terminal) for test in tests for terminal in terminals]
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        outcomes = list(pool.map(lambda job: run_one(*job, zukcfg), work))
    results = dict(zip(((t.__name__, term.term) for t, term in work), outcomes))

    failed = 0
    notes = {}
    for (name, term), (ok, text) in results.items():
        if not ok:
            failed += 1
            print(f"FAIL {term:16} {name}: {text}")
        elif text:
            notes.setdefault((name, text), []).append(term)
    for (name, text), terms_noted in notes.items():
        said = "every type" if len(terms_noted) == len(terminals) else ", ".join(terms_noted)
        print(f"note {name} ({said}): {text}")
    width = max(len(t.__name__) for t in tests)
    print("\n" + "test".ljust(width) + "  " + "  ".join(t.term for t in terminals))
    for test in tests:
        cells = ("ok" if results[(test.__name__, t.term)][0] else "FAIL" for t in terminals)
        print(test.__name__.ljust(width) + "  " +
              "  ".join(c.ljust(len(t.term)) for c, t in zip(cells, terminals)).rstrip())
    print(f"\n{len(work) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main(tests, types=TERMINAL_TYPES):
    sys.exit(run_suite(tests, sys.argv[1:], types))
