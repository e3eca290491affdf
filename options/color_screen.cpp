/*
 * Each pass of the loop runs the selector on one colour item, writes the returned index into the
 * session's record and lets the ending key choose the next item. The selector reads the background
 * from that record whenever it starts, so a choice has to be stored before the next pass.
 */
#include "options/color_screen.h"

#include <cstdint>

#include "options/color_attrs.h"
#include "options/color_drawing.h"
#include "options/color_selector.h"
#include "options/item_focus.h"
#include "options/option_tables.h"
#include "screen/key_bar.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::options {
namespace {

using namespace screen;
namespace general = record::general;

constexpr int last_item = record::color_item_count - 1;

// Between the file name and the title.
constexpr int spare_row = 1;

constexpr KeyBar color_keys =
    "Up/Down/Enter item  Home/End first/last  +/-/Space colour  Esc General screen";

}  // namespace

void run_color_screen(session::Session& session) {
    Screen& screen = session.screen;
    record::ConfigImage& image = session.config_image;
    // Used for the first drawing only; while the background item is stepped, select_color keeps
    // palette and fixed texts in line.
    const int background = image.word(general::background_color);
    clear_screen(screen);
    set_spare_row(screen, spare_row);
    set_palette_register(screen, background_palette_value(background), 0);
    draw_color_screen(session, fixed_text_attr(background), true);
    show_key_bar(screen, color_keys);
    for (int item = 0;;) {
        const option_field& field = color_field(item);
        const record::WordField setting = general::color(item);
        const Selection chosen =
            select_color(session, field.choices, image.word(setting), field.max_index,
                         field.value_column, field.value_row, item == background_item);
        // Stored before the Esc test, so leaving the screen keeps the last colour too.
        image.set_word(setting, static_cast<std::int16_t>(chosen.index));
        if (chosen.key == KEY_ESC) return;
        item = moved_focus(item, last_item, chosen.key);
    }
}

}  // namespace zukcfg::options
