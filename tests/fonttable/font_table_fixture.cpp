/*
 * Carries the work shared by the font table tests: it prepares a record, queues keys, runs the
 * table and reads the screen back as table cells. Keys are only queued by press and are used up
 * when one of the two run functions starts the table. The readers then look at the video memory
 * and the session's record as that run left them.
 */
#include "font_table_fixture.h"

#include <algorithm>

#include "fonttable/font_table_screen.h"
#include "record/working_copies.h"

namespace zukcfg::fonttable::testing {

void FontTableTest::SetUp() {
    reset_config(image());
    // Shown in the heading of the table, after "File:".
    session.output_name = "A.CNF";
}

void FontTableTest::press(const std::vector<screen::key_code>& codes) {
    for (const screen::key_code code : codes) console.push(zukcfg::testing::keystroke_for(code));
}

void FontTableTest::run_table() {
    // If the keys run out before the table ends, ScriptExhausted leaves this function and fails
    // the test.
    font_table_screen(session);
    EXPECT_EQ(console.keys_left(), 0u) << "the table ended before the keys did";
}

void FontTableTest::run_until_keys_run_out() {
    // The exception breaks off the wait for a key, so nothing the table does on leaving has
    // happened yet.
    EXPECT_THROW(font_table_screen(session), console::ScriptExhausted);
}

// Distinct texts let a copy to the wrong place show itself. The longest font name, such as
// P10A4F5, has seven characters and fits its cell.
void FontTableTest::fill_distinct_record() {
    for (int a = 0; a < layout::alphabet_count; ++a) {
        const std::string n = std::to_string(a);
        set_text(alphabet::name(a), "NAME" + n);
        set_text(alphabet::font_40col(a), "F40-" + n);
        set_text(alphabet::font_80col(a), "F80-" + n);
        set_text(alphabet::keymap_file(a), "KBD" + n);
        image().set_word(alphabet::number(a), static_cast<std::int16_t>(a));
        image().set_word(alphabet::direction(a), static_cast<std::int16_t>(a % 2));
        image().set_byte(general::spacing_justify(a), static_cast<std::uint8_t>(10 + a));
    }
    for (int p = 0; p < layout::printer_count; ++p) {
        for (int a = 0; a < layout::alphabet_count; ++a) {
            for (int k = 0; k < layout::fonts_per_alphabet; ++k) {
                set_text(
                    printer_set::font(p, a, k),
                    "P" + std::to_string(p) + "A" + std::to_string(a) + "F" + std::to_string(k));
            }
        }
        set_text(printer_set::directory(p), "DIR" + std::to_string(p));
        // Has to follow set_text, which zeroes the whole field. The byte lies behind the
        // terminator and shows whether a copy takes more than the text.
        image().text(printer_set::directory(p)).back() = static_cast<char>(0xE0 + p);
    }
}

ConfigImage FontTableTest::with_working_copies_of(int printer, int last_alphabet) const {
    // Works on a copy, so the session's record stays unchanged and can still go through the run.
    ConfigImage loaded = session.config_image;
    load_working_copies(loaded, printer, last_alphabet);
    return loaded;
}

std::string FontTableTest::cell(int row, int alphabet) const {
    const ScreenPoint at = cell_position(alphabet, row);
    return text_at(at.column, at.row, font_table_layout[static_cast<std::size_t>(row)].cell_width);
}

// Takes the attribute of the cell's first character to stand for the whole cell.
std::uint8_t FontTableTest::cell_attr(int row, int alphabet) const {
    const ScreenPoint at = cell_position(alphabet, row);
    return attr_at(at.column, at.row);
}

std::vector<Cursor> FontTableTest::reversed_cells(int last_alphabet) const {
    std::vector<Cursor> found;
    for (int row = 0; row < table_row::count; ++row) {
        // Rows 14 and 15 have one cell across the table, so only column 0 is looked at. The result
        // is ordered by row and then column, and expected lists must follow that order.
        const int columns = row <= table_row::last_printer_font ? last_alphabet : 0;
        for (int a = 0; a <= columns; ++a) {
            if (cell_attr(row, a) == 0x70) found.push_back({a, row});
        }
    }
    return found;
}

int FontTableTest::cells_not_normal() const {
    // Attribute 0x07 is normal video; each character position that has another one counts.
    return static_cast<int>(std::ranges::count_if(
        video().cells(), [](const console::Cell& c) { return c.attr != 0x07; }));
}

std::string FontTableTest::printer_font(int printer, int alphabet, int k) const {
    return text(printer_set::font(printer, alphabet, k));
}

std::string FontTableTest::text(TextField field) const {
    return std::string(session.config_image.text_view(field, field.size));
}

void FontTableTest::set_text(TextField field, std::string_view value) {
    const auto bytes = image().text(field);
    // Clearing first removes the end of a longer old text. Copying at most size - 1 characters
    // then leaves the last byte zero as a terminator.
    std::ranges::fill(bytes, '\0');
    std::ranges::copy(value.substr(0, field.size - 1), bytes.begin());
}

std::string padded(std::string text, std::size_t width) {
    // Also cuts a text that is longer than the width.
    text.resize(width, ' ');
    return text;
}

}  // namespace zukcfg::fonttable::testing
