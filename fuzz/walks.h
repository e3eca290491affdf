// Fixed walks of keys from the main menu through the editing screens. They
// are made to get through any record: where a damaged value would hold the
// cursor (an alphabet number no key but a column key may leave), the walk
// types a valid one first.
#pragma once

#include <vector>

#include "screen/keys.h"

namespace zukcfg::fuzz {

using Keys = std::vector<screen::key_code>;

// Menu item 1: every item stepped, F10 and every colour stepped, back.
Keys general_walk();
// Menu item 2: every row of every column, steps on the list rows, printer
// F1/F2, copy mode in and out, mark, exchange, unmark, and out with a
// column marked.
Keys table_walk();
// The table, the general screen, then menu item 4.
Keys full_walk();

}  // namespace zukcfg::fuzz
