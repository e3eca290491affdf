// The editor of each table row. Each runs on the cursor's cell, which the
// screen loop has highlighted, and returns the key that ended it for the
// loop to act on.
#pragma once

#include "fonttable/layout.h"
#include "fonttable/table_state.h"
#include "screen/keys.h"

namespace zukcfg::fonttable {

screen::key_code edit_cell(FontTable& table);

// Char Spacing of alphabet cur_col, whose cell starts at cell. An
// out-of-range spacing cannot be left: the field is edited again.
screen::key_code edit_spacing(FontTable& table, ScreenPoint cell);

}  // namespace zukcfg::fonttable
