// One run of the font assignment table: which alphabets it shows, where
// the cursor is, the marked column and the message line. Nothing of it
// outlives the run.
#pragma once

#include "shell/config_image.h"
#include "shell/session.h"

namespace zukcfg::fonttable {

inline constexpr int last_alphabet_index = shell::layout::alphabet_count - 1;
inline constexpr int last_printer_index = shell::layout::printer_count - 1;

// The last shown alphabet n. A damaged count shows all five alphabets; the
// count itself is never written.
int last_shown_alphabet(const shell::ConfigImage& image);

// The selected printer as stored; a damaged file may name none of the
// eleven printers.
int selected_printer(const shell::ConfigImage& image);
void select_printer(shell::ConfigImage& image, int printer);
constexpr bool has_printer_set(int printer) {
    return printer >= 0 && printer <= last_printer_index;
}

struct FontTable {
    explicit FontTable(shell::Session& run)
        : session(run), last_alphabet(last_shown_alphabet(run.config_image)) {}

    shell::Session& session;
    // n: the table shows alphabets 0..n.
    const int last_alphabet;
    int cur_row = 0;
    // Kept, and moved by the column keys, also on rows 14 and 15.
    int cur_col = 0;
    // The cell the previous pass highlighted; none before the first pass.
    int prev_row = -1;
    int prev_col = -1;
    // A mark or exchange message stands on the message line, to be
    // cleared after the next cell edit.
    bool message_shown = false;
    bool column_marked = false;
    int marked_column = 0;
};

}  // namespace zukcfg::fonttable
