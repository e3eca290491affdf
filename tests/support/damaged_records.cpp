/*
 * Builds the table of damaged records that tests load, show, check and save. Each entry starts as
 * a valid default record, has one thing spoilt, and carries what must come of it: the texts on the
 * screens, the findings with their byte offsets, and the bytes a save must write. word() and
 * byte() spoil one field through make(), while the unterminated texts hand make() their own
 * damage. Offsets and screen positions are written out as numbers, so a change of the record
 * layout or of a screen has to be followed here.
 */
#include "support/damaged_records.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "record/config_image.h"
#include "support/records.h"

namespace zukcfg::testing {
namespace {

using namespace record;
using Damage = std::function<void(ConfigImage&)>;

constexpr int value_column = 60;        // of both option screens
// A cell is 8 characters wide and closed by the frame's bar, hence the pitch of 9. The fifth
// alphabet's cell starts at 26 + 4 * 9 = 62 and its bar stands at column 70.
constexpr int table_value_column = 26;  // of the first alphabet
constexpr int table_pitch = 9;
const std::string bar = "\xBA";

// A value outside its list is shown as question marks over the full width of the field, so callers
// pass that width.
std::string marks(std::size_t count) { return std::string(count, '?'); }

// Overwrites the whole span with no room left for a terminating zero, which is what makes a text
// unterminated.
void fill(std::span<char> text, char ch) { std::ranges::fill(text, ch); }

// Applies the damage to a fresh default record, so entries do not affect each other.
DamagedRecord make(std::string name, const Damage& damage, std::vector<ShownText> shown,
                   std::vector<CheckFinding> found) {
    ConfigImage image = image_of(default_record());
    damage(image);
    std::vector<std::uint8_t> file(image.all().begin(), image.all().end());
    // The bytes go in twice, as the file to load and as the result expected of a save: damage is
    // normally kept as it is. An entry whose value the load corrects must change the saved bytes
    // afterwards.
    return {std::move(name), file, std::move(shown), std::move(found), file};
}

DamagedRecord word(std::string name, WordField field, std::int16_t value,
                   std::vector<ShownText> shown, std::vector<CheckFinding> found) {
    // The lambda copies field and value, so it does not depend on the parameters of this call.
    return make(
        std::move(name), [=](ConfigImage& image) { image.set_word(field, value); },
        std::move(shown), std::move(found));
}

DamagedRecord byte(std::string name, ByteField field, std::uint8_t value,
                   std::vector<ShownText> shown, std::vector<CheckFinding> found) {
    return make(
        std::move(name), [=](ConfigImage& image) { image.set_byte(field, value); },
        std::move(shown), std::move(found));
}

// For alphabet 2 the column is 26 + 9 * 2 = 44. Most texts passed in end with the bar, which
// proves that the frame survives beside the damaged value.
ShownText table_cell(int alphabet, int screen_row, std::string text) {
    return {ShownScreen::font_table, table_value_column + table_pitch * alphabet, screen_row,
            std::move(text)};
}

std::vector<DamagedRecord> list_values() {
    // The printer is named on two screens, so one bad index must show on both.
    const ShownText printer_general{ShownScreen::general, value_column, 16, marks(17)};
    const ShownText printer_table{ShownScreen::font_table, 16, 22, marks(17)};
    const ShownText count_general{ShownScreen::general, value_column, 14, "? "};
    // All five alphabets: the frame closes at column 70.
    const ShownText five_columns{ShownScreen::font_table, 70, 6, bar};
    std::vector<DamagedRecord> records;
    // The first pair is spelled out because the type of the list is taken from it. The field is a
    // word, so 255 stays positive here and is a different case from -1.
    for (const auto& [name, printer] : {std::pair{"printer_index_11", 11},
                                        {"printer_index_255", 255},
                                        {"printer_index_negative", -1}}) {
        records.push_back(word(name, general::printer_index, static_cast<std::int16_t>(printer),
                               {printer_general, printer_table}, {{"printer_index", 99}}));
    }
    // Too high or negative, the index shows as a question mark, and the table is drawn with all
    // its columns.
    records.push_back(word("alphabet_count_index_5", general::alphabet_count_index, 5,
                           {count_general, five_columns}, {{"alphabet_count_index", 97}}));
    records.push_back(word("alphabet_count_index_negative", general::alphabet_count_index, -1,
                           {count_general, five_columns}, {{"alphabet_count_index", 97}}));
    records.push_back(word("screen_columns_3", general::screen_columns, 3,
                           {{ShownScreen::general, value_column, 8, marks(7)}},
                           {{"screen_columns", 91}}));
    records.push_back(byte("insert_mode_2", general::insert_mode, 2,
                           {{ShownScreen::general, value_column, 22, marks(3)}},
                           {{"insert_mode", 123}}));
    records.push_back(byte("paper_size_255", general::paper_size, 255,
                           {{ShownScreen::general, value_column, 24, marks(8)}},
                           {{"paper_size", 124}}));
    records.push_back(word("direction_2", alphabet::direction(2), 2,
                           {table_cell(2, 10, marks(8) + bar)}, {{"alphabet[2].direction", 331}}));
    // Numbers are stored one lower than they are shown: the stored 0 of the last entry in this
    // function appears as 1. That value is in range and is reported only because another alphabet
    // has it already.
    records.push_back(word("alphabet_number_99", alphabet::number(3), 99,
                           {table_cell(3, 7, "   ??   " + bar)}, {{"alphabet[3].number", 423}}));
    records.push_back(word("alphabet_number_negative", alphabet::number(4), -2,
                           {table_cell(4, 7, "   ??   " + bar)}, {{"alphabet[4].number", 517}}));
    // A number the same as another's shows as it is.
    records.push_back(word("alphabet_number_like_another", alphabet::number(3), 0,
                           {table_cell(3, 7, "   1    " + bar)}, {{"alphabet[3].number", 423}}));
    return records;
}

std::vector<DamagedRecord> unterminated_texts() {
    std::vector<DamagedRecord> records;
    // The name fills its 8 columns and must stop at the bar instead of running on into the bytes
    // behind it.
    records.push_back(make("alphabet_name_unterminated",
                           [](ConfigImage& image) { fill(image.text(alphabet::name(1)), 'N'); },
                           {table_cell(1, 6, std::string(8, 'N') + bar)},
                           {{"alphabet[1].name", 226}}));
    records.push_back(
        make("printer_font_unterminated",
             [](ConfigImage& image) {
                 // Printer 0's font names exist twice, in the alphabet and in the printer's set.
                 // Both copies are filled, and a finding is expected for each.
                 fill(image.text(alphabet::printer_font(0, 5)), 'F');
                 // Names take 9 bytes each, so the sixth one, index 5, starts 45 bytes into the
                 // row.
                 fill(image.text({printer_set::font_row(0, 0) + 45, 9}), 'F');
             },
             {table_cell(0, 19, std::string(8, 'F') + bar)},
             {{"alphabet[0].printer_font[5]", 217, true}, {"printer[0].font[0][5]", 713}}));
    records.push_back(make(
        "font_directory_unterminated",
        [](ConfigImage& image) { fill(image.text(general::font_directory), 'x'); },
        {{ShownScreen::general, 10, 6, std::string(64, 'x') + " "}}, {{"font_directory", 26}}));
    // The working copy's 66th byte is never copied: only it runs on.
    records.push_back(make("pft_directory_unterminated",
                           [](ConfigImage& image) {
                               // The working copy is filled to its last byte, the set's copy only
                               // over the 65 bytes that are copied between them.
                               fill(image.text(pft_directory), 'p');
                               fill(image.text(printer_set::directory(0)).first(65), 'p');
                           },
                           {{ShownScreen::font_table, 16, 23, std::string(64, 'p')}},
                           {{"pft_directory", 602, true}, {"printer[0].directory", 938}}));
    records.push_back(make("printer_set_directory_unterminated",
                           [](ConfigImage& image) {
                               // The reverse of the entry before: here the set's directory is
                               // filled to its end and the working copy over 65 bytes. The screen
                               // and the findings must come out the same.
                               fill(image.text(printer_set::directory(0)), 'q');
                               fill(image.text(pft_directory).first(65), 'q');
                           },
                           {{ShownScreen::font_table, 16, 23, std::string(64, 'q')}},
                           {{"pft_directory", 602, true}, {"printer[0].directory", 938}}));
    // Texts of a printer set the table shows only once the user steps to
    // that printer.
    records.push_back(
        make("other_printer_directory_unterminated",
             [](ConfigImage& image) { fill(image.text(printer_set::directory(3)), 'r'); }, {},
             {{"printer[3].directory", 1946}}));
    // No text is expected on screen, but the check must still find it. The offset follows from the
    // layout: sets lie 336 bytes apart, font rows 54 and names 9, so from 668, where the first set
    // starts, 668 + 336 + 2 * 54 + 3 * 9 = 1139.
    records.push_back(
        make("other_printer_font_unterminated",
             [](ConfigImage& image) { fill(image.text(printer_set::font(1, 2, 3)).first(9), 's'); },
             {}, {{"printer[1].font[2][3]", 1139}}));
    return records;
}

// Every colour one past its range and negative. A cga_color above 6 is
// the one value the load corrects: it becomes 6, White.
std::vector<DamagedRecord> colors() {
    // In the order of the colour items, because the loop uses the index for the name, the field,
    // the row and the offset.
    constexpr const char* names[] = {
        "cga",         "text",           "command_window", "lines_and_boxes", "help_text",
        "status_line", "error_messages", "print_preview",  "background"};
    std::vector<DamagedRecord> records;
    for (int item = 0; item < 9; ++item) {
        // The first item stands apart on row 5; the others follow on every second row, from 10 for
        // item 1 to 24 for item 8.
        const int row = item == 0 ? 5 : 8 + 2 * item;
        const std::size_t width = item == 0 ? 7 : 14;
        // The first value out of range is 7 for the first item, 16 for the background and 15 for
        // the others.
        const auto one_past = static_cast<std::int16_t>(item == 0 ? 7 : item == 8 ? 16 : 15);
        const std::string name = std::string(names[item]) + "_color_";
        // Colours are consecutive words, so the background, item 8, lies at 105 + 16 = 121.
        const std::size_t offset = 105 + 2 * static_cast<std::size_t>(item);
        DamagedRecord past = word(name + std::to_string(one_past), general::color(item), one_past,
                                  {{ShownScreen::color, value_column, row, marks(width)}},
                                  {{std::string(names[item]) + "_color", offset, item == 0}});
        // This value is replaced on loading, so the colour's name is shown instead of question
        // marks, padded to the same 7 columns.
        if (item == 0) {
            past.shown.front().text = "White  ";
            // The word is stored low byte first and its high byte is zero already, so changing one
            // byte turns 7 into 6.
            past.saved[general::cga_color.offset] = 6;
        }
        records.push_back(std::move(past));
        // A negative value is not corrected, for the first item either: it shows as question marks
        // and is saved unchanged.
        records.push_back(word(name + "negative", general::color(item), -1,
                               {{ShownScreen::color, value_column, row, marks(width)}},
                               {{std::string(names[item]) + "_color", offset}}));
    }
    return records;
}

}  // namespace

std::vector<DamagedRecord> damaged_records() {
    std::vector<DamagedRecord> records = list_values();
    for (auto* part : {unterminated_texts, colors}) {
        // The vector part() returns lives until the loop ends, so its entries can be moved out
        // instead of copied.
        for (DamagedRecord& record : part()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace zukcfg::testing
