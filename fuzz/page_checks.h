// What the page must look like at the moments the harness looks (checks
// as fuzz/require.h makes them).
#pragma once

#include "console/text_mode.h"
#include "fonttable/table_state.h"
#include "fuzz/require.h"

namespace zukcfg::fuzz {

// Before every key: on the General Configuration screen the value of the
// item with the focus in reverse video and no other cell; on the Colour
// Selection screen no cell in reverse video and one focus mark, beside an
// item's value. Other screens are not looked at.
void check_while_waiting(const console::TextMode& video);

// The General Configuration screen has returned: no cell highlighted, and
// colour 0 black again.
void check_general_left(const console::TextMode& video);

// The table has returned: no cell highlighted but the marked column, if
// the table left one marked.
void check_table_left(const console::TextMode& video, const fonttable::FontTable& table);

}  // namespace zukcfg::fuzz
