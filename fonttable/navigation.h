// The table's loop: each pass highlights the cursor's cell, runs its
// editor and acts on the key that ended it.
#pragma once

#include "fonttable/table_state.h"
#include "screen/keys.h"

namespace zukcfg::fonttable {

// A cell of the table: the alphabet column and the table row, in the
// order of every position, (column, row).
struct Cursor {
    int column;
    int row;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// Passes until Esc; the cell the cursor is on is back in normal video
// when it returns.
void run_table_passes(FontTable& table);

}  // namespace zukcfg::fonttable
