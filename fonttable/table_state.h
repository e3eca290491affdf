// One run of the font assignment table: which alphabets it shows, where
// the cursor is, the marked column and the message line. Nothing of it
// outlives the run.
#pragma once

#include "record/in_use.h"
#include "session/session.h"

namespace zukcfg::fonttable {

struct FontTable {
    explicit FontTable(session::Session& run)
        : session(run), last_alphabet(record::last_shown_alphabet(run.config_image)) {}

    session::Session& session;
    // n: the table shows alphabets 0..n.
    const int last_alphabet;
    // Kept, and moved by the column keys, also on rows 14 and 15.
    int cur_col = 0;
    int cur_row = 0;
    // The cell the previous pass highlighted; none before the first pass.
    int prev_col = -1;
    int prev_row = -1;
    // A mark or exchange message stands on the message line, to be
    // cleared after the next cell edit.
    bool message_shown = false;
    bool column_marked = false;
    int marked_column = 0;
};

}  // namespace zukcfg::fonttable
