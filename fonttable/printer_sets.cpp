/*
 * Switches the font table between the printers' stored font sets and copies one set onto another.
 * The record holds a set for each printer and working copies of the selected one. An ordinary step
 * therefore stores the working copies, selects the new printer, loads its set and redraws. Copy
 * mode stores only once, at its start, and then merely loads and shows each destination, so that
 * browsing changes no set until the copy is confirmed.
 */
#include "fonttable/printer_sets.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "fonttable/drawing.h"
#include "fonttable/key_bars.h"
#include "fonttable/layout.h"
#include "options/list_selector.h"
#include "record/in_use.h"
#include "record/working_copies.h"
#include "screen/video.h"

namespace zukcfg::fonttable {
namespace {

using namespace record;

constexpr std::string_view copy_prompt =
    "    Use F1 and F2 to select printer, Alt-F3 to Copy, Alt-F2 or ESC to cancel.   ";
// The prompt takes the message line, right below the Printer row it is
// about; nothing else stands on that row while copy mode runs, so blanking
// it afterwards restores it, and the column heads are never covered.
constexpr int prompt_row = message_position.row;

constexpr ScreenPoint source_label_at = {0, 22};
constexpr ScreenPoint source_name_at = {16, 22};
constexpr ScreenPoint destination_label_at = {35, 22};
constexpr ScreenPoint destination_name_at = {51, 22};
// Each label is 16 characters, so it covers another completely and ends just before its name: the
// source label takes columns 0 to 15 with the name from 16, the destination label 35 to 50 with
// the name from 51.
constexpr std::string_view copy_from_label = "Copy from     : ";
constexpr std::string_view copy_to_label = "Copy to:      : ";
constexpr std::string_view printer_label = "Printer       : ";
constexpr int name_width = font_table_layout[table_row::printer].cell_width;
// What is blanked of the destination's label and name area afterwards.
constexpr int destination_label_blanks = 16;
constexpr int destination_name_blanks = 20;

// Copy mode names its source in the table's own Printer cell, where step_printer also writes, so
// these positions must follow the layout.
static_assert(source_name_at.column == font_table_layout[table_row::printer].value_column);
static_assert(source_name_at.row == font_table_layout[table_row::printer].screen_row);
static_assert(copy_prompt.size() == 80);

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Swaps the video of the cells: a second call on the same area undoes the first, so adding or
// dropping one call leaves a highlight wrong.
void reverse_name_area(screen::Screen& screen, ScreenPoint at) {
    screen::set_cursor(screen, at.column, at.row);
    screen::reverse_cells(screen, name_width);
}

// The step is handed on as a character, so F2, the blank and "+" all arrive as '+'.
int stepped(int printer, PrinterStep step) {
    return options::step_index(printer, last_printer_index,
                               step == PrinterStep::previous ? '-' : '+');
}

// The shown alphabets' rows and the directory; rows of alphabets beyond
// the shown ones keep their names.
void copy_font_set(ConfigImage& image, int source, int destination, int last_alphabet) {
    // last_alphabet is an index, so the bound is inclusive: 3 copies the four rows 0 to 3.
    for (int a = 0; a <= last_alphabet; ++a) {
        const auto fonts = image.bytes(printer_set::font_row(source, a), layout::font_row_size);
        std::copy(
            fonts.begin(), fonts.end(),
            image.bytes(printer_set::font_row(destination, a), layout::font_row_size).begin());
    }
    const auto directory =
        image.bytes(printer_set::directory(source).offset, layout::directory_copy_size);
    std::copy(directory.begin(), directory.end(),
              image.bytes(printer_set::directory(destination).offset, layout::directory_copy_size)
                  .begin());
}

void show_copy_prompt(screen::Screen& screen, int printer) {
    put_text_at(screen, {0, prompt_row}, copy_prompt);
    reverse_name_area(screen, source_name_at);  // the cursor highlight goes
    put_text_at(screen, source_label_at, copy_from_label);
    // The second swap of this area, so the source name ends highlighted, as it was under the
    // cursor.
    reverse_name_area(screen, source_name_at);
    put_text_at(screen, destination_label_at, copy_to_label);
    reverse_name_area(screen, destination_name_at);
    write_printer_name(screen, destination_name_at, printer);
}

void restore_printer_row(screen::Screen& screen, int printer) {
    put_text_at(screen, {0, prompt_row}, blanks(screen::screen_columns));
    put_text_at(screen, destination_label_at, blanks(destination_label_blanks));
    reverse_name_area(screen, destination_name_at);
    put_text_at(screen, destination_name_at, blanks(destination_name_blanks));
    put_text_at(screen, source_label_at, printer_label);
    reverse_name_area(screen, source_name_at);
    write_printer_name(screen, source_name_at, printer);
    reverse_name_area(screen, source_name_at);  // the cursor highlight again
}

}  // namespace

std::optional<PrinterStep> printer_step_for(screen::key_code key) {
    switch (key) {
        case screen::KEY_F2:
        case '+':
        case ' ': return PrinterStep::next;
        case screen::KEY_F1:
        case '-': return PrinterStep::previous;
        default: return std::nullopt;
    }
}

void step_printer(FontTable& table, PrinterStep step) {
    session::Session& session = table.session;
    ConfigImage& image = session.config_image;
    const int printer = selected_printer(image);
    // Must come before the next set is loaded, which would overwrite edits not yet stored.
    store_working_copies(image, printer, table.last_alphabet);
    const int next = stepped(printer, step);
    select_printer(image, next);
    load_working_copies(image, next, table.last_alphabet);
    write_printer_name(session.screen, source_name_at, next);
    redraw_printer_fonts(session);
}

void run_copy_mode(FontTable& table) {
    session::Session& session = table.session;
    ConfigImage& image = session.config_image;
    screen::Screen& screen = session.screen;
    int source = selected_printer(image);
    // Tested before anything is stored or drawn, so a damaged number leaves the record and the
    // screen as they were.
    if (!has_printer_set(source)) return;
    // Edits still in the working copies must reach the set now: copy_font_set reads the sets, and
    // later loads replace the working copies.
    store_working_copies(image, source, table.last_alphabet);
    int destination = source;
    bool copied = false;
    show_copy_prompt(screen, destination);

    screen::show_key_bar(screen, copy_mode_key_bar);
    for (bool choosing = true; choosing;) {
        const screen::key_code key = screen::wait_key(screen);
        if (const auto step = printer_step_for(key)) {
            // The table shows the destination's present fonts, which a copy
            // would replace; nothing is stored back when it moves on.
            destination = stepped(destination, *step);
            select_printer(image, destination);
            load_working_copies(image, destination, table.last_alphabet);
            redraw_printer_fonts(session);
            write_printer_name(screen, destination_name_at, destination);
        } else if (key == screen::KEY_ALT_F3 || key == screen::KEY_ENTER) {
            if (destination != source) {
                copy_font_set(image, source, destination, table.last_alphabet);
                // The code after the loop goes back to source, so this makes it stay on the
                // destination.
                source = destination;
                copied = true;
            }
            choosing = false;
        } else if (key == screen::KEY_ALT_F2 || key == screen::KEY_ESC) {
            choosing = false;
        }
    }

    // After a copy the destination stays selected; otherwise the printer
    // selected when copy mode began.
    load_working_copies(image, source, table.last_alphabet);
    // Cancelled at 5 after starting at 2, the selection differs from source and goes back to 2.
    // After a copy from 2 to 5 both are 5 already, and only the flag forces the redraw, as the
    // screen still shows the fonts 5 had before.
    if (copied || selected_printer(image) != source) {
        select_printer(image, source);
        redraw_printer_fonts(session);
    }
    restore_printer_row(screen, source);
}

}  // namespace zukcfg::fonttable
