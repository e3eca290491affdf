// The editor of each table row. Each runs on the cursor's cell, which the
// screen loop has highlighted, and leaves the key that ended it in
// last_key for the loop to act on.
#pragma once

#include "fonttable/layout.h"
#include "fonttable/table_state.h"

namespace zukcfg::fonttable {

void edit_cell(FontTable& table);

// Char Spacing of alphabet cur_col, whose cell starts at cell. An
// out-of-range spacing cannot be left: the field is edited again.
void edit_spacing(FontTable& table, ScreenPoint cell);

}  // namespace zukcfg::fonttable
