/*
 * Turns keys into a list index: step keys move it and rewrite the text in place, a key accepted by
 * ends_selection returns it, and others are ignored. The colour selector shares the step functions
 * but has its own, shorter set of ending keys.
 */
#include "options/list_selector.h"

#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::options {

using namespace screen;

bool ends_selection(key_code key) {
    switch (key) {
        case KEY_TAB:
        case KEY_LEFT:
        case KEY_RIGHT:
        case KEY_HOME:
        case KEY_END:
        case KEY_UP:
        case KEY_DOWN:
        case KEY_PGUP:
        case KEY_PGDN:
        case KEY_F1:
        case KEY_F2:
        case KEY_ALT_F1:
        case KEY_ALT_F2:
        case KEY_ALT_F3:
        case KEY_ENTER:
        case KEY_ESC:
        case KEY_F10: return true;
        default: return false;
    }
}

bool is_step_key(key_code key) { return key == '+' || key == ' ' || key == '-'; }

int step_index(int index, int max_index, key_code key) {
    const bool in_range = index >= 0 && index <= max_index;
    if (key == '-') {
        // With max_index 4, 3 goes to 2, while 0 and a stored 9 both go to 4.
        return !in_range || index == 0 ? max_index : index - 1;
    }
    // Every key but '-' counts as a step on, so callers check is_step_key first.
    return !in_range || index == max_index ? 0 : index + 1;
}

Selection select_from_list(Screen& screen, record::choice_list choices, int value, int max_index,
                           int column, int row) {
    int index = value;
    for (;;) {
        // Set again on each pass, so that the next choice starts at the value's first column.
        set_cursor(screen, column, row);
        const key_code key = wait_key(screen);
        if (is_step_key(key)) {
            index = step_index(index, max_index, key);
            put_text(screen, record::choice_text(choices, index));
        } else if (ends_selection(key)) {
            return {index, key};
        }
    }
}

}  // namespace zukcfg::options
