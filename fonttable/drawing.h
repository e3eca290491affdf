// Drawing the font assignment table from the record. Everything is written
// characters only, so the cursor highlight and a marked column survive
// every redraw. None of it moves the table's own cursor.
#pragma once

#include <string_view>

#include "fonttable/layout.h"
#include "screen/screen.h"
#include "session/session.h"

namespace zukcfg::fonttable {

void put_text_at(screen::Screen& screen, ScreenPoint at, std::string_view text);

// Clears the screen and draws the whole table.
void draw_font_table(session::Session& session);
// The fourteen values of one alphabet; the frame is not touched.
void redraw_alphabet_column(session::Session& session, int alphabet);
// The PFT directory and the six printer fonts of every shown alphabet.
void redraw_printer_fonts(session::Session& session);
// The name of a printer, 17 cells, at a name area of the Printer row.
void write_printer_name(screen::Screen& screen, ScreenPoint at, int printer);

// Message kind 1..5 on the message line, and the bell for any kind.
void show_table_message(screen::Screen& screen, int kind);
void clear_table_message(screen::Screen& screen);

}  // namespace zukcfg::fonttable
