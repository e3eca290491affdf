// Stepping a list value in place: "+" and the blank step on, "-" steps
// back, both wrapping; one of seventeen navigation keys ends the selection
// and hands the index back to the screen, which acts on the key.
#pragma once

#include "record/choice_lists.h"
#include "screen/keys.h"
#include "screen/screen.h"

namespace zukcfg::options {

// How a selection ended: the index chosen and the key that ended it, for
// the screen to act on.
struct Selection {
    int index;
    screen::key_code key;
};

// Whether the key ends a list selection.
bool ends_selection(screen::key_code key);

// '+' and the blank step on, '-' steps back.
bool is_step_key(screen::key_code key);

// The next index for a step key ('+', ' ' or '-'). From a value outside
// 0..max_index (a damaged file) a step goes to the first or last choice.
int step_index(int index, int max_index, screen::key_code key);

// The caller has drawn choices[value] at (column, row) and stores the
// index. A value outside the list stays as it is unless the user steps it.
Selection select_from_list(screen::Screen& screen, record::choice_list choices, int value,
                           int max_index, int column, int row);

}  // namespace zukcfg::options
