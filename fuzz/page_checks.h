// What the page must look like at the moments the harness looks. A failed
// check prints what it found and aborts, which libFuzzer reports as a
// crash with the input that caused it.
#pragma once

#include "console/text_mode.h"
#include "fonttable/table_state.h"

namespace zukcfg::fuzz {

[[noreturn]] void fail(const char* what);
inline void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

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
