/*
 * Paints the whole font assignment table and refreshes parts of it. The full draw clears the
 * screen, sets out the labels and the two single-value rows, then adds the alphabet columns from
 * left to right. The redraw functions overwrite values in place and leave the frame alone. Values
 * come from the session's config image at the time of the call, so a change must reach the image
 * before a redraw can show it.
 */
#include "fonttable/drawing.h"

#include <string>

#include "fonttable/cell_text.h"
#include "record/in_use.h"
#include "record/table_rows.h"
#include "record/value_text.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::fonttable {
namespace {

using session::Session;

const TableRow& layout_of(int row) { return font_table_layout[static_cast<std::size_t>(row)]; }

// Meant for the Printer and PFT Directory rows, which have one value each; for rows 0..13 it would
// give the first alphabet's cell whatever the column.
ScreenPoint value_position(int row) {
    return {layout_of(row).value_column, layout_of(row).screen_row};
}

// Blanks first so that a shorter text leaves no tail of the old one. The text must fit in width,
// or it runs on into the frame bar or the next cell.
void blank_and_write(screen::Screen& screen, ScreenPoint at, int width, std::string_view text) {
    put_text_at(screen, at, std::string(static_cast<std::size_t>(width), ' '));
    put_text_at(screen, at, text);
}

void draw_alphabet_column(Session& session, int alphabet) {
    screen::Screen& screen = session.screen;
    const int bar = bar_column(alphabet);
    // "F1".."F5": there are never more than five columns.
    const char head[] = {'F', static_cast<char>('1' + alphabet), '\0'};
    put_text_at(screen, {bar + column_head_offset, column_heads_row}, head);
    // Each piece is ten characters but the pitch is nine, so columns must be drawn in ascending
    // order: alphabet 0 covers columns 25..34, and alphabet 1 starts at 34, turning the closing
    // corner into a junction.
    put_text_at(screen, {bar, top_frame_row}, alphabet == 0 ? frame_top_first : frame_top_other);
    for (int row = 0; row <= table_row::last_printer_font; ++row) {
        put_text_at(screen, {bar, layout_of(row).screen_row}, frame_bar);
        // Continues right after the bar, so with the bar at column 25 the value starts at 26, its
        // value column.
        screen::put_text(screen, alphabet_cell_text(session.config_image, row, alphabet));
    }
    put_text_at(screen, {bar, bottom_frame_row},
                alphabet == 0 ? frame_bottom_first : frame_bottom_other);
}

}  // namespace

void put_text_at(screen::Screen& screen, ScreenPoint at, std::string_view text) {
    screen::put_text_at(screen, at.column, at.row, text);
}

void draw_font_table(Session& session) {
    screen::Screen& screen = session.screen;
    const record::ConfigImage& image = session.config_image;
    screen::clear_screen(screen);
    screen::set_spare_row(screen, spare_row);
    put_text_at(screen, {0, 0}, file_label);
    screen::put_text(screen, session.output_name);
    put_text_at(screen, title_position, title_text);
    put_text_at(screen, help_position, help_text);
    for (int row = 0; row < table_row::count; ++row) {
        put_text_at(screen, {layout_of(row).label_column, layout_of(row).screen_row},
                    record::table_row_labels[static_cast<std::size_t>(row)]);
    }
    put_text_at(screen, value_position(table_row::pft_directory),
                record::pft_directory_text(image));
    write_printer_name(screen, value_position(table_row::printer), record::selected_printer(image));

    const int last_alphabet = record::last_shown_alphabet(image);
    for (int alphabet = 0; alphabet <= last_alphabet; ++alphabet) {
        draw_alphabet_column(session, alphabet);
    }
    // Each column draws only its left bar, so the right edge is added here; with two alphabets
    // shown it stands at 25 + 9 * 2 = 43.
    for (int row = first_grid_row; row <= last_grid_row; ++row) {
        put_text_at(screen, {bar_column(last_alphabet + 1), row}, frame_bar);
    }
}

void redraw_alphabet_column(Session& session, int alphabet) {
    for (int row = 0; row <= table_row::last_printer_font; ++row) {
        blank_and_write(session.screen, cell_position(alphabet, row), alphabet_cell_width,
                        alphabet_cell_text(session.config_image, row, alphabet));
    }
}

void redraw_printer_fonts(Session& session) {
    const record::ConfigImage& image = session.config_image;
    blank_and_write(session.screen, value_position(table_row::pft_directory),
                    layout_of(table_row::pft_directory).cell_width,
                    record::pft_directory_text(image));
    const int last_alphabet = record::last_shown_alphabet(image);
    for (int alphabet = 0; alphabet <= last_alphabet; ++alphabet) {
        for (int row = table_row::first_printer_font; row <= table_row::last_printer_font; ++row) {
            blank_and_write(session.screen, cell_position(alphabet, row), alphabet_cell_width,
                            alphabet_cell_text(image, row, alphabet));
        }
    }
}

void write_printer_name(screen::Screen& screen, ScreenPoint at, int printer) {
    put_text_at(screen, at, record::printer_name_text(printer));
}

// Kinds outside 1..5 leave the line blank but still sound the bell. The table's message_shown flag
// is not touched here, and run_table_passes clears the line only when that flag is set.
void show_table_message(screen::Screen& screen, int kind) {
    // A shorter message over a longer one would leave the longer one's tail
    // standing ("... 1 and 16 !"), so the line is blanked first.
    clear_table_message(screen);
    if (kind >= 1 && kind <= static_cast<int>(table_messages.size())) {
        put_text_at(screen, message_position, table_messages[static_cast<std::size_t>(kind - 1)]);
    }
    screen::sound_bell(screen);
}

void clear_table_message(screen::Screen& screen) {
    put_text_at(screen, message_position,
                std::string(static_cast<std::size_t>(message_width), ' '));
}

}  // namespace zukcfg::fonttable
