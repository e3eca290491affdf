#!/usr/bin/env python3
"""Saves of zukcfg (in a tmux pane) and zukcnf (as a process) that meet
another writer: while another save holds the file's lock they wait, then
say so and keep the edits; a file that appears where there was none is a
changed file; a change made while a save flushes is found before the
rename and kept.

usage: saving_e2e.py ZUKCFG ZUKCNF"""

import os
import sys
import tempfile
import time

from other_writers import (HeldLock, can_delay_flushes, delayed_script, get,
                           temporary_files, wait_for_flush, zukcnf)
from zukcfg_session import MENU_TITLE, ZukcfgRun, blank_record

TERM = "xterm-256color"
CHANGED_NOTICE = "File Changed on Disk! Press 3 Again to Overwrite"
BUSY_NOTICE = "File Is Being Saved by Another Program! Press 3 to Try Again"
FLUSH_DELAY = 1_500_000  # microseconds: time enough for the other program


def read(directory, name):
    with open(os.path.join(directory, name), "rb") as f:
        return f.read()


def notice_shown(run, notice):
    run.wait_for(lambda rows: rows[24] == notice, f"the notice {notice!r} on row 24")


def other_file(zukcnf_binary, cwd, name):
    """Another program's settings file NAME (printer port LPT3), its bytes."""
    path = os.path.join(cwd, "elsewhere")
    os.makedirs(path, exist_ok=True)
    assert zukcnf(zukcnf_binary, path, "new", name).returncode == 0
    assert zukcnf(zukcnf_binary, path, "set", name, "printer_port=LPT3").returncode == 0
    with open(os.path.join(path, name), "rb") as f:
        return f.read()


def edit_font_directory(run, text="ZUKCFG"):
    run.send("1")
    run.wait_text(25, 0, "ZUK 3.2 General Configuration", "the General Configuration screen")
    run.send_text(text)
    run.wait_text(10, 6, text)
    run.send("Escape")
    run.wait_text(*MENU_TITLE, "the main menu again")


def a_file_created_after_new_file_is_changed(zukcfg, zukcnf_binary):
    with ZukcfgRun(TERM, zukcfg) as run:
        run.wait_text(5, 9, "Input File:", "the input prompt")
        run.send_text("demo")
        run.wait_text(19, 9, "demo")
        run.send("Enter")
        run.wait_text(35, 9, "New File!", "the create question")
        run.send_text("y")
        run.send("Enter")
        run.wait_text(*MENU_TITLE, "the main menu")
        theirs = other_file(zukcnf_binary, run.cwd, "DEMO.CNF")
        os.rename(os.path.join(run.cwd, "elsewhere", "DEMO.CNF"), run.path("DEMO.CNF"))
        run.send("3")
        notice_shown(run, CHANGED_NOTICE)
        assert run.read("DEMO.CNF") == theirs, "the file created meanwhile was replaced"
        run.send("3")
        run.assert_saved_and_ended()
        assert get(zukcnf_binary, run.cwd, "DEMO.CNF", "printer_port") == ["LPT1"]


def zukcnf_new_onto_a_name_that_appeared_meanwhile_is_refused(zukcfg, zukcnf_binary):
    del zukcfg
    with tempfile.TemporaryDirectory() as cwd:
        theirs = other_file(zukcnf_binary, cwd, "x.cnf")
        writing = zukcnf(zukcnf_binary, cwd, "new", "x.cnf", flush_delay=FLUSH_DELAY, wait=False)
        wait_for_flush(cwd, "zukcnf new")
        os.rename(os.path.join(cwd, "elsewhere", "x.cnf"), os.path.join(cwd, "x.cnf"))
        _, err = writing.communicate(timeout=60)
        assert writing.returncode == 1, f"zukcnf new exited {writing.returncode}"
        assert err == "zukcnf: x.cnf: appeared while zukcnf worked; it is left as it was\n", err
        assert read(cwd, "x.cnf") == theirs, "the file that appeared was replaced"
        assert not temporary_files(cwd), "a temporary file is left"


def while_another_save_holds_the_lock_zukcfg_waits_then_says_so(zukcfg, zukcnf_binary):
    del zukcnf_binary
    with ZukcfgRun(TERM, zukcfg, args=["conf"], files={"conf.cnf": blank_record()}) as run:
        run.wait_text(*MENU_TITLE, "the main menu")
        edit_font_directory(run)
        with HeldLock(run.path("conf.cnf")):
            started = time.monotonic()
            run.send("3")
            notice_shown(run, BUSY_NOTICE)
            assert time.monotonic() - started >= 1.5, "the save did not wait"
            assert run.read("conf.cnf") == bytes(blank_record()), "written while locked"
        run.send("3")
        run.assert_saved_and_ended()
        assert run.read("conf.cnf")[26:32] == b"ZUKCFG", "the edit was not kept for the retry"


def while_another_save_holds_the_lock_zukcnf_waits_then_is_refused(zukcfg, zukcnf_binary):
    del zukcfg
    with tempfile.TemporaryDirectory() as cwd:
        with open(os.path.join(cwd, "conf.cnf"), "wb") as f:
            f.write(blank_record())
        with HeldLock(os.path.join(cwd, "conf.cnf")):
            done = zukcnf(zukcnf_binary, cwd, "set", "conf.cnf", "printer_port=LPT2")
        assert done.returncode == 1, f"exit {done.returncode}"
        assert done.stderr == ("zukcnf: conf.cnf: is being saved by another program; "
                               "it is left as it was\n"), done.stderr
        assert read(cwd, "conf.cnf") == bytes(blank_record()), "written while locked"
        assert zukcnf(zukcnf_binary, cwd, "set", "conf.cnf", "printer_port=LPT2").returncode == 0


def zukcnf_set_during_the_menus_flush_loses_and_says_so(zukcfg, zukcnf_binary):
    with tempfile.TemporaryDirectory() as scripts:
        program = delayed_script(scripts, zukcfg, FLUSH_DELAY)
        with ZukcfgRun(TERM, program, args=["conf"], files={"conf.cnf": blank_record()}) as run:
            run.wait_text(*MENU_TITLE, "the main menu")
            edit_font_directory(run)
            run.send("3")
            wait_for_flush(run.cwd, "zukcfg's save")
            done = zukcnf(zukcnf_binary, run.cwd, "set", "conf.cnf", "printer_port=LPT2")
            run.assert_saved_and_ended()
            assert done.returncode == 1, f"zukcnf set exited {done.returncode}: {done.stderr}"
            assert done.stderr == ("zukcnf: conf.cnf: changed on disk while zukcnf worked; "
                                   "it is left as it was\n"), done.stderr
            assert get(zukcnf_binary, run.cwd, "conf.cnf", "font_directory", "printer_port") == \
                ["ZUKCFG", "LPT1"]


def a_change_without_a_lock_during_the_menus_flush_is_kept(zukcfg, zukcnf_binary):
    with tempfile.TemporaryDirectory() as scripts:
        program = delayed_script(scripts, zukcfg, FLUSH_DELAY)
        with ZukcfgRun(TERM, program, args=["conf"], files={"conf.cnf": blank_record()}) as run:
            run.wait_text(*MENU_TITLE, "the main menu")
            edit_font_directory(run)
            theirs = other_file(zukcnf_binary, run.cwd, "conf.cnf")
            run.send("3")
            wait_for_flush(run.cwd, "zukcfg's save")
            # As a word processor saves: in place, without a lock.
            with open(run.path("conf.cnf"), "r+b") as f:
                f.write(theirs)
            notice_shown(run, CHANGED_NOTICE)
            assert run.read("conf.cnf") == theirs, "the other program's change was lost"
            run.send("3")
            run.assert_saved_and_ended()
            assert get(zukcnf_binary, run.cwd, "conf.cnf", "font_directory") == ["ZUKCFG"]


TESTS = [a_file_created_after_new_file_is_changed,
         while_another_save_holds_the_lock_zukcfg_waits_then_says_so,
         while_another_save_holds_the_lock_zukcnf_waits_then_is_refused]
DELAYED_TESTS = [zukcnf_new_onto_a_name_that_appeared_meanwhile_is_refused,
                 zukcnf_set_during_the_menus_flush_loses_and_says_so,
                 a_change_without_a_lock_during_the_menus_flush_is_kept]


def main():
    zukcfg, zukcnf_binary = (os.path.abspath(a) for a in sys.argv[1:3])
    tests = TESTS
    if can_delay_flushes():
        tests = tests + DELAYED_TESTS
    else:
        print("strace cannot trace here: the tests of a delayed flush do not run")
    failed = 0
    for test in tests:
        try:
            test(zukcfg, zukcnf_binary)
            print(f"ok   {test.__name__}")
        except AssertionError as error:
            failed += 1
            print(f"FAIL {test.__name__}: {error}")
    print(f"{len(tests) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
