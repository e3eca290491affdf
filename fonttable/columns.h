// The alphabet columns: their numbers, and putting them in another order
// by marking one column and exchanging it with another. An exchange moves
// everything of an alphabet: its entry, its spacing byte and its printer
// fonts in all eleven printer sets.
#pragma once

#include "fonttable/layout.h"
#include "fonttable/table_state.h"
#include "screen/keys.h"

namespace zukcfg::fonttable {

// The Alphabet # cell of alphabet cur_col. Unless it ends on a column key,
// it is edited again until every shown number is 1..16 and unique.
// Returns the key that ended it.
screen::key_code edit_alphabet_number(FontTable& table, ScreenPoint cell);

// Alt-F1: with a column marked, a message on every row; otherwise on rows
// 0..13 it marks the cursor's column, on the Printer row it starts copy
// mode, and on the PFT Directory row it does nothing.
void mark_column(FontTable& table);
// Alt-F2: takes the mark off, from any row but the PFT Directory row.
void unmark_column(FontTable& table);
// Alt-F3: exchanges the cursor's column with the marked one, which stays
// marked; on the marked column itself, a message.
void exchange_columns(FontTable& table);

}  // namespace zukcfg::fonttable
