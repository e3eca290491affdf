// The key bars of the font assignment table and its copy mode: the keys of
// the cell with the focus, the column marks as they stand, and F1/F2's
// printers, which no row of the table names.
#pragma once

#include "fonttable/table_state.h"
#include "screen/key_bar.h"

namespace zukcfg::fonttable {

screen::KeyBar table_key_bar(const FontTable& table);

inline constexpr screen::KeyBar copy_mode_key_bar =
    "F1/F2/+/- destination  Enter/Alt/Shift-F3 copy  Esc/Alt/Shift-F2 cancel";

}  // namespace zukcfg::fonttable
