// Stepping one colour value in place, with a preview: a foreground name is
// written in its own colour, and the background is shown behind the whole
// screen by reloading palette register 0. Only the six keys that move the
// focus or leave end it.
#pragma once

#include "options/list_selector.h"
#include "record/choice_lists.h"
#include "screen/keys.h"
#include "session/session.h"

namespace zukcfg::options {

// Whether the key ends a colour selection.
bool ends_color_selection(screen::key_code key);

// The caller has drawn choices[value] at (column, row) and stores the
// index. The focus mark stands two columns left of the value while the
// selection runs.
Selection select_color(session::Session& session, record::choice_list choices, int value,
                       int max_index, int column, int row, bool is_background);

}  // namespace zukcfg::options
