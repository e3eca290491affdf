#!/usr/bin/env python3
"""The file prompts of zukcfg started without names, in a tmux pane under
one terminal type: an existing file is loaded and saved under the name
asked for, a new name answered Y starts a record of defaults, any other
answer asks again, and Esc ends the program with status 0 and the terminal
given back.

usage: prompts_e2e.py TERM ZUKCFG"""

import sys

from zukcfg_session import (RECORD_SIZE, ZukcfgRun, assert_same_record,
                            blank_record, run_tests, set_text, set_word, word)

INPUT_PROMPT = "     Input File:  [--------].cnf"
CREATE_QUESTION = "New File!  Do you want to Create it: [.]"
OUTPUT_PROMPT = "Output File: [--------].cnf  Or Return if Output file = Input File"


def marked_record():
    record = blank_record()
    set_text(record, 26, "MARKED")
    set_word(record, 101, 2)  # printer port LPT3
    return record


def start(term, zukcfg, files=None):
    run = ZukcfgRun(term, zukcfg, files=files)
    with run.closed_on_failure():
        run.wait_for(lambda rows: rows[9] == INPUT_PROMPT, "the input prompt")
    return run


def ask_for(run, name):
    run.send_text(name)
    run.wait_text(19, 9, name)
    run.send("Enter")


def menu_file_line(run, name):
    run.wait_for(lambda rows: rows[0] == f"File: {name}" and
                 "Main Menu" in rows[2], f"the main menu of {name}")


# Typed at the output prompt and the key that ends it (Esc counts as
# Enter there), the menu's file name, the file saved to.
OUTPUT_ANSWERS = [("", "Enter", "CONF.CNF", "conf.cnf"),
                  ("new", "Enter", "NEW.CNF", "NEW.CNF"),
                  ("new", "Escape", "NEW.CNF", "NEW.CNF")]


def an_existing_file_is_loaded_and_saved_where_asked(term, zukcfg):
    loaded = marked_record()
    for typed, ending, shown, saved in OUTPUT_ANSWERS:
        with start(term, zukcfg, {"conf.cnf": loaded}) as run:
            ask_for(run, "conf")
            run.wait_text(5, 11, OUTPUT_PROMPT, "the output prompt")
            run.send_text(typed)
            run.wait_text(19, 11, typed + "-" * (8 - len(typed)))
            run.send(ending)
            menu_file_line(run, shown)
            run.send("1")
            run.wait_text(10, 6, "MARKED", "the loaded font directory")
            run.wait_text(60, 18, "LPT3", "the loaded printer port")
            run.send("Escape")
            menu_file_line(run, shown)
            run.send("3")
            run.assert_saved_and_ended()
            run.assert_files("conf.cnf", saved)
            assert_same_record(loaded, run.read(saved))
            assert run.read("conf.cnf") == loaded, "the input file changed"


# Offset, size, the value a new record holds there.
NEW_RECORD_VALUES = [
    (91, 2, 0), (95, 2, 1), (97, 2, 4), (99, 2, 0), (105, 2, 6), (107, 2, 5),
    (109, 2, 11), (111, 2, 7), (113, 2, 1), (115, 2, 6), (117, 2, 3),
    (119, 2, 2), (121, 2, 0), (123, 1, 1), (124, 1, 0), (125, 1, 2), (129, 1, 2),
    (132 + 9, 2, 0), (132 + 94 * 4 + 9, 2, 4), (132 + 94 * 2 + 11, 2, 1),
]


def a_new_name_answered_yes_is_saved_with_defaults(term, zukcfg):
    for answer, ending in (("y", "Enter"), ("Y", "Escape")):
        with start(term, zukcfg) as run:
            ask_for(run, "fresh")
            run.wait_text(35, 9, CREATE_QUESTION, "the create question")
            run.send_text(answer)
            run.wait_text(73, 9, answer)
            run.send(ending)
            menu_file_line(run, "FRESH.CNF")
            run.send("3")
            run.assert_saved_and_ended()
            run.assert_files("FRESH.CNF")
            saved = run.read("FRESH.CNF")
            assert len(saved) == RECORD_SIZE, f"saved {len(saved)} bytes"
            assert saved.startswith(blank_record()[:26]), "the header is wrong"
            for offset, size, value in NEW_RECORD_VALUES:
                got = word(saved, offset) if size == 2 else saved[offset]
                assert got == value, f"offset {offset} holds {got}, not {value}"


def any_other_answer_asks_again(term, zukcfg):
    with start(term, zukcfg) as run:
        for answer in ("x", "", "n"):
            ask_for(run, "nope")
            run.wait_text(35, 9, CREATE_QUESTION, "the create question")
            run.send_text(answer)
            run.send("Enter")
            run.wait_for(lambda rows: rows[9] == INPUT_PROMPT and rows[11] == "",
                         f"the input prompt again, alone on row 9, after {answer!r}")
        run.send("Escape")
        run.assert_saved_and_ended()
        run.assert_files()


def esc_at_the_input_prompt_ends_with_status_0(term, zukcfg):
    for typed in ("", "ab"):
        with start(term, zukcfg) as run:
            run.send_text(typed)
            run.wait_text(19, 9, typed + "-" * (8 - len(typed)))
            run.send("Escape")
            run.assert_saved_and_ended()
            run.assert_files()


TESTS = [an_existing_file_is_loaded_and_saved_where_asked,
         a_new_name_answered_yes_is_saved_with_defaults,
         any_other_answer_asks_again,
         esc_at_the_input_prompt_ends_with_status_0]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
