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
constexpr int table_value_column = 26;  // of the first alphabet
constexpr int table_pitch = 9;
const std::string bar = "\xBA";

std::string marks(std::size_t count) { return std::string(count, '?'); }

void fill(std::span<char> text, char ch) { std::ranges::fill(text, ch); }

DamagedRecord make(std::string name, const Damage& damage, std::vector<ShownText> shown) {
    ConfigImage image = image_of(default_record());
    damage(image);
    std::vector<std::uint8_t> file(image.all().begin(), image.all().end());
    return {std::move(name), file, std::move(shown), file};
}

DamagedRecord word(std::string name, WordField field, std::int16_t value,
                   std::vector<ShownText> shown) {
    return make(
        std::move(name), [=](ConfigImage& image) { image.set_word(field, value); },
        std::move(shown));
}

ShownText table_cell(int alphabet, int screen_row, std::string text) {
    return {ShownScreen::font_table, table_value_column + table_pitch * alphabet, screen_row,
            std::move(text)};
}

std::vector<DamagedRecord> list_values() {
    const ShownText printer_general{ShownScreen::general, value_column, 16, marks(17)};
    const ShownText printer_table{ShownScreen::font_table, 16, 22, marks(17)};
    const ShownText count_general{ShownScreen::general, value_column, 14, "? "};
    // All five alphabets: the frame closes at column 70.
    const ShownText five_columns{ShownScreen::font_table, 70, 6, bar};
    std::vector<DamagedRecord> records;
    for (const auto& [name, printer] : {std::pair{"printer_index_11", 11},
                                        {"printer_index_255", 255},
                                        {"printer_index_negative", -1}}) {
        records.push_back(word(name, general::printer_index, static_cast<std::int16_t>(printer),
                               {printer_general, printer_table}));
    }
    records.push_back(word("alphabet_count_index_5", general::alphabet_count_index, 5,
                           {count_general, five_columns}));
    records.push_back(word("alphabet_count_index_negative", general::alphabet_count_index, -1,
                           {count_general, five_columns}));
    records.push_back(
        word("direction_2", alphabet::direction(2), 2, {table_cell(2, 10, marks(8) + bar)}));
    records.push_back(
        word("alphabet_number_99", alphabet::number(3), 99, {table_cell(3, 7, "   ??   " + bar)}));
    records.push_back(word("alphabet_number_negative", alphabet::number(4), -2,
                           {table_cell(4, 7, "   ??   " + bar)}));
    return records;
}

std::vector<DamagedRecord> unterminated_texts() {
    std::vector<DamagedRecord> records;
    records.push_back(make("alphabet_name_unterminated",
                           [](ConfigImage& image) { fill(image.text(alphabet::name(1)), 'N'); },
                           {table_cell(1, 6, std::string(8, 'N') + bar)}));
    records.push_back(make("printer_font_unterminated",
                           [](ConfigImage& image) {
                               fill(image.text(alphabet::printer_font(0, 5)), 'F');
                               fill(image.text({printer_set::font_row(0, 0) + 45, 9}), 'F');
                           },
                           {table_cell(0, 19, std::string(8, 'F') + bar)}));
    records.push_back(
        make("font_directory_unterminated",
             [](ConfigImage& image) { fill(image.text(general::font_directory), 'x'); },
             {{ShownScreen::general, 10, 6, std::string(64, 'x') + " "}}));
    // The working copy's 66th byte is never copied: only it runs on.
    records.push_back(make("pft_directory_unterminated",
                           [](ConfigImage& image) {
                               fill(image.text(pft_directory), 'p');
                               fill(image.text(printer_set::directory(0)).first(65), 'p');
                           },
                           {{ShownScreen::font_table, 16, 23, std::string(64, 'p')}}));
    records.push_back(make("printer_set_directory_unterminated",
                           [](ConfigImage& image) {
                               fill(image.text(printer_set::directory(0)), 'q');
                               fill(image.text(pft_directory).first(65), 'q');
                           },
                           {{ShownScreen::font_table, 16, 23, std::string(64, 'q')}}));
    return records;
}

// Every colour one past its range and negative. A cga_color above 6 is
// the one value the load corrects: it becomes 6, White.
std::vector<DamagedRecord> colours() {
    constexpr const char* names[] = {
        "cga",         "text",           "command_window", "lines_and_boxes", "help_text",
        "status_line", "error_messages", "print_preview",  "background"};
    std::vector<DamagedRecord> records;
    for (int item = 0; item < 9; ++item) {
        const int row = item == 0 ? 5 : 8 + 2 * item;
        const std::size_t width = item == 0 ? 7 : 14;
        const auto one_past = static_cast<std::int16_t>(item == 0 ? 7 : item == 8 ? 16 : 15);
        const std::string name = std::string(names[item]) + "_color_";
        DamagedRecord past = word(name + std::to_string(one_past), general::color(item), one_past,
                                  {{ShownScreen::color, value_column, row, marks(width)}});
        if (item == 0) {
            past.shown.front().text = "White  ";
            past.saved[general::cga_color.offset] = 6;
        }
        records.push_back(std::move(past));
        records.push_back(word(name + "negative", general::color(item), -1,
                               {{ShownScreen::color, value_column, row, marks(width)}}));
    }
    return records;
}

}  // namespace

std::vector<DamagedRecord> damaged_records() {
    std::vector<DamagedRecord> records = list_values();
    for (auto* part : {unterminated_texts, colours}) {
        for (DamagedRecord& record : part()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace zukcfg::testing
