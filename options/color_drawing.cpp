/*
 * Paints the colour screen from the record, with the attribute of the fixed texts worked out by
 * the caller. One loop places each label and, on request, its value, at rows and columns from the
 * option table.
 */
#include "options/color_drawing.h"

#include <cstddef>
#include <string_view>

#include "options/color_attrs.h"
#include "options/option_tables.h"
#include "record/general_items.h"
#include "screen/paint.h"

namespace zukcfg::options {
namespace {

using namespace screen;

constexpr int title_column = 16;
constexpr int title_row = 2;
constexpr std::string_view title = "ZUK 3.2 Configuration Utility Color Selection Menu";
constexpr std::string_view heading = "EGA/VGA Color :";
constexpr int label_column = 7;
// The element colours and the background stand indented under the heading.
constexpr int indented_label_column = 12;

}  // namespace

void draw_color_screen(session::Session& session, int attr, bool draw_values) {
    Screen& screen = session.screen;
    put_text_attr_at(screen, 0, 0, "File: ", attr);
    put_text_attr(screen, session.output_name, attr);
    put_text_attr_at(screen, title_column, title_row, title, attr);
    for (int item = 0; item < record::color_item_count; ++item) {
        const option_field& field = color_field(item);
        // The heading has no table entry of its own; its row is counted from item 1's label, two
        // rows below it.
        if (item == 1) {
            put_text_attr_at(screen, label_column, field.label_row - 2, heading, attr);
        }
        put_text_attr_at(screen, item == 0 ? label_column : indented_label_column, field.label_row,
                         record::color_labels[static_cast<std::size_t>(item)], attr);
        // A value being stepped in select_color reaches the record only when the selection ends.
        // Its repaint therefore leaves the values out; drawn here, the old name would come back.
        if (draw_values) {
            const int value = session.config_image.word(record::general::color(item));
            put_text_attr_at(screen, field.value_column, field.value_row,
                             record::choice_text(field.choices, value),
                             name_attr(value, field.max_index, item == background_item));
        }
    }
}

}  // namespace zukcfg::options
