// The selected printer inside the table, and copy mode, which copies the
// selected printer's font set onto another printer's.
#pragma once

#include <optional>

#include "fonttable/table_state.h"
#include "screen/keys.h"

namespace zukcfg::fonttable {

enum class PrinterStep { next, previous };

// F2, "+" and the blank step on, F1 and "-" step back; other keys do not
// step. (The table takes the three characters only on the Printer row.)
std::optional<PrinterStep> printer_step_for(screen::key_code key);

// Stores the working copies into the selected printer's set, selects the
// next or previous printer (10 and 0 wrap round) and shows its set. From a
// damaged printer number the step goes to printer 0 or 10.
void step_printer(FontTable& table, PrinterStep step);

// Copy mode, from its prompt to the restored Printer row. With a damaged
// printer number there is no set to copy and copy mode does not start.
void run_copy_mode(FontTable& table);

}  // namespace zukcfg::fonttable
