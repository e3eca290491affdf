#include "options/color_screen.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "options/color_attrs.h"
#include "options/color_selector.h"
#include "options/item_focus.h"
#include "options/option_tables.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::options {
namespace {

using namespace screen;
namespace general = shell::general;

constexpr int title_column = 16;
constexpr int title_row = 2;
constexpr std::string_view title = "ZUK 3.2 Configuration Utility Color Selection Menu";
constexpr std::string_view heading = "EGA/VGA Color :";
constexpr int label_column = 7;
// The element colours and the background stand indented under the heading.
constexpr int indented_label_column = 12;
constexpr int last_item = color_item_count - 1;
constexpr int background_item = last_item;

}  // namespace

void draw_color_screen(shell::Session& session, int attr, bool draw_values) {
    Screen& screen = session.screen;
    put_text_attr_at(screen, 0, 0, "File: ", attr);
    put_text_attr(screen, session.output_name, attr);
    put_text_attr_at(screen, title_column, title_row, title, attr);
    for (int item = 0; item < color_item_count; ++item) {
        const option_field& field = color_field(item);
        if (item == 1) {
            put_text_attr_at(screen, label_column, field.label_row - 2, heading, attr);
        }
        put_text_attr_at(screen, item == 0 ? label_column : indented_label_column,
               field.label_row, color_labels[static_cast<std::size_t>(item)], attr);
        if (draw_values) {
            const int value = session.config_image.word(general::color(item));
            put_text_attr_at(screen, field.value_column, field.value_row,
                   choice_text(field.choices, value),
                   name_attr(value, field.max_index, item == background_item));
        }
    }
}

void run_color_screen(shell::Session& session) {
    Screen& screen = session.screen;
    shell::ConfigImage& image = session.config_image;
    const int background = image.word(general::background_color);
    clear_screen(screen);
    set_palette_register(screen, background_palette_value(background), 0);
    draw_color_screen(session, fixed_text_attr(background), true);
    for (int item = 0;;) {
        const option_field& field = color_field(item);
        const shell::WordField setting = general::color(item);
        const int chosen = select_color(session, field.choices, image.word(setting),
                                        field.max_index, field.value_column,
                                        field.value_row, item == background_item);
        image.set_word(setting, static_cast<std::int16_t>(chosen));
        if (session.last_key == KEY_ESC) return;
        item = moved_focus(item, last_item, session.last_key);
    }
}

}  // namespace zukcfg::options
