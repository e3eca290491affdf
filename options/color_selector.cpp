/*
 * Runs the key loop for one colour value, previewing each step on the screen and handing the final
 * index back with the key that ended it. The record keeps the old colour until the caller stores
 * the result, so the attribute for the fixed texts is tracked locally while the background is
 * being stepped.
 */
#include "options/color_selector.h"

#include "options/color_attrs.h"
#include "options/color_drawing.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::options {
namespace {

using namespace screen;

// A right-pointing triangle in code page 437.
constexpr std::string_view focus_mark = "\x10";
constexpr int mark_offset = 2;

}  // namespace

bool ends_color_selection(key_code key) {
    switch (key) {
        case KEY_ESC:
        case KEY_END:
        case KEY_HOME:
        case KEY_DOWN:
        case KEY_UP:
        case KEY_ENTER: return true;
        default: return false;
    }
}

Selection select_color(session::Session& session, record::choice_list choices, int value,
                       int max_index, int column, int row, bool is_background) {
    Screen& screen = session.screen;
    int label_attr = fixed_text_attr(session.config_image.word(record::general::background_color));
    int index = value;
    for (;;) {
        // Written before every key, so it takes the colour of a repaint.
        set_cursor(screen, column - mark_offset, row);
        put_text_attr(screen, focus_mark, label_attr);
        set_cursor(screen, column, row);
        const key_code key = wait_key(screen);
        if (is_step_key(key)) {
            const int old = index;
            index = step_index(index, max_index, key);
            // Lands on the old name because the cursor was put at the value before the wait.
            put_text_attr(screen, record::choice_text(choices, index),
                          name_attr(index, max_index, is_background));
            if (!is_background) continue;
            set_palette_register(screen, background_palette_value(index), 0);
            // Only a step onto or off light grey changes how the fixed
            // texts must look.
            if (index == light_grey || old == light_grey) {
                // Stepping on from 6 to 7 turns the texts blue, and from 7 to 8 turns them light
                // grey again; 2 to 3 needs no redraw. The values are left out because name_attr
                // does not depend on the background.
                label_attr = fixed_text_attr(index);
                draw_color_screen(session, label_attr, false);
            }
        } else if (ends_color_selection(key)) {
            set_cursor(screen, column - mark_offset, row);
            put_text(screen, " ");
            return {index, key};
        }
    }
}

}  // namespace zukcfg::options
