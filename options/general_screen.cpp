#include "options/general_screen.h"

#include <cstddef>
#include <string_view>

#include "options/color_screen.h"
#include "options/item_focus.h"
#include "options/list_selector.h"
#include "options/option_tables.h"
#include "record/general_items.h"
#include "screen/field_editor.h"
#include "screen/key_bar.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::options {
namespace {

using namespace screen;
namespace general = record::general;
using record::ConfigImage;

// Written after the file name, so a name longer than 19 characters is
// overwritten by the title.
constexpr PlacedText fixed_texts[] = {
    {25, 0, "ZUK 3.2 General Configuration"},
    {5, 2, "Use +, -, and Arrow Keys to select options. ESC to return to Main Menu."},
    {21, 3, "Hit the F10 Key to Select Screen Colors"},
};

constexpr int label_column = 7;
// Between the file name and the help line.
constexpr int spare_row = 1;

constexpr KeyBar directory_keys =
    "Up/Down/Enter item  Ins insert  Del/BkSp delete  F10 colours  Esc menu";
constexpr KeyBar list_item_keys =
    "Up/Down/Enter item  Home/End first/last  +/-/Space value  F10 colours  Esc menu";

// A stored value outside its list shows the list's placeholder.
std::string_view value_text(const ConfigImage& image, int item) {
    const option_field& field = general_field(item);
    // A text item holds no index into a choice list, so it is told apart before one is read.
    if (field.is_text) return record::font_directory_text(image);
    return record::choice_text(field.choices, record::stored_value(image, item));
}

// Swaps the value area's colours: once to highlight it, again to restore it.
void toggle_highlight(Screen& screen, int item) {
    const option_field& field = general_field(item);
    set_cursor(screen, field.value_column, field.value_row);
    reverse_cells(screen, field.field_width);
}

// Runs the item's editor and stores what it ends with; returns the key
// that ended it.
key_code edit_item(session::Session& session, int item) {
    const option_field& field = general_field(item);
    ConfigImage& image = session.config_image;
    // Only the ending key comes back from the text editor; there is no index to store as for a
    // list item.
    if (field.is_text) {
        return edit_field(session.screen, image.text(general::font_directory), field.value_column,
                          field.value_row, field.field_width, record::font_directory_rule);
    }
    const Selection chosen =
        select_from_list(session.screen, field.choices, record::stored_value(image, item),
                         field.max_index, field.value_column, field.value_row);
    // Stored whatever key ended the selection, Esc included; a value that was not stepped comes
    // back as it was.
    record::store_value(image, item, chosen.index);
    return chosen.key;
}

}  // namespace

void draw_general_screen(session::Session& session) {
    Screen& screen = session.screen;
    clear_screen(screen);
    set_spare_row(screen, spare_row);
    // The colour screen may have left colour 0 showing another colour.
    set_palette_register(screen, default_palette[0], 0);
    put_text_at(screen, 0, 0, "File: ");
    put_text(screen, session.output_name);
    put_texts(screen, fixed_texts);
    for (int item = 0; item < record::general_item_count; ++item) {
        const option_field& field = general_field(item);
        put_text_at(screen, label_column, field.label_row,
                    record::general_labels[static_cast<std::size_t>(item)]);
        put_text_at(screen, field.value_column, field.value_row,
                    value_text(session.config_image, item));
    }
}

void run_general_screen(session::Session& session) {
    Screen& screen = session.screen;
    draw_general_screen(session);
    int current_item = 0;
    int previous_item = -1;  // so that the first pass highlights item 0
    for (;;) {
        // Keys such as Tab or PgUp end a list selection without moving the focus. The item is
        // still highlighted then, and a second reversal would switch that off.
        if (previous_item != current_item) {
            toggle_highlight(screen, current_item);
        }
        previous_item = current_item;
        show_key_bar(screen, general_field(current_item).is_text ? directory_keys : list_item_keys);
        const key_code key = edit_item(session, current_item);

        const bool leaving = key == KEY_ESC;
        if (key == KEY_F10) {
            run_color_screen(session);
            // The redraw wipes the highlight, so it is put back at once; otherwise the reversal on
            // leaving the item would switch it on instead of off.
            draw_general_screen(session);
            toggle_highlight(screen, current_item);
        }
        current_item = moved_focus(current_item, record::last_general_item, key);
        // Down on item 3 gives 4: item 3 is restored here and item 4 highlighted on the next pass.
        // Esc moves nothing, so it needs its own test.
        if (current_item != previous_item || leaving) {
            toggle_highlight(screen, previous_item);
        }
        if (leaving) return;
    }
}

}  // namespace zukcfg::options
