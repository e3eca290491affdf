#include "fonttable/cell_text.h"

#include <cassert>

#include "fonttable/layout.h"
#include "fonttable/number_rules.h"
#include "options/choice_lists.h"

namespace zukcfg::fonttable {
namespace {

using namespace shell;

// The numeric cells show their number where it is edited.
std::string number_indent() {
    return std::string(static_cast<std::size_t>(number_field_offset), ' ');
}

constexpr std::size_t font_text_length = alphabet_cell_width;
constexpr std::size_t directory_text_length =
    font_table_layout[table_row::pft_directory].cell_width;

}  // namespace

std::string left_justified(int value, int width) {
    std::string text = std::to_string(value);
    if (text.size() < static_cast<std::size_t>(width)) {
        text.resize(static_cast<std::size_t>(width), ' ');
    }
    return text;
}

int read_decimal(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    int value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
    }
    return value;
}

std::string number_edit_text(int stored_number) {
    return number_fits(stored_number) ? left_justified(stored_number + 1, 2)
                                      : std::string(number_placeholder);
}

std::string number_cell_text(int stored_number) {
    return number_indent() + number_edit_text(stored_number);
}

std::string spacing_cell_text(int spacing) {
    return number_indent() + left_justified(spacing, 3);
}

bool is_text_row(int row) {
    return row == table_row::name ||
           (row >= table_row::font_40col && row <= table_row::last_printer_font);
}

TextField text_field_of(int row, int alphabet) {
    assert(is_text_row(row));
    switch (row) {
        case table_row::name: return alphabet::name(alphabet);
        case table_row::font_40col: return alphabet::font_40col(alphabet);
        case table_row::font_80col: return alphabet::font_80col(alphabet);
        case table_row::keymap_file: return alphabet::keymap_file(alphabet);
        default: return alphabet::printer_font(alphabet, row - table_row::first_printer_font);
    }
}

TextEntry text_entry_of(int row) {
    assert(is_text_row(row) || row == table_row::pft_directory);
    if (row == table_row::pft_directory) {
        return {static_cast<int>(directory_text_length), screen::path_rule};
    }
    return {static_cast<int>(font_text_length), screen::file_name_rule};
}

std::string alphabet_cell_text(const ConfigImage& image, int row, int alphabet) {
    const std::uint8_t spacing_justify = image.byte(general::spacing_justify(alphabet));
    switch (row) {
        case table_row::number:
            return number_cell_text(image.word(alphabet::number(alphabet)));
        case table_row::spacing:
            return spacing_cell_text(spacing_of(spacing_justify));
        case table_row::justify:
            return std::string(options::justify_names[static_cast<std::size_t>(justify_of(spacing_justify))]);
        case table_row::direction:
            return std::string(options::choice_text(
                options::direction_names, image.word(alphabet::direction(alphabet))));
        default:
            return std::string(image.text_view(text_field_of(row, alphabet), font_text_length));
    }
}

std::string_view printer_name_text(int printer) {
    return options::choice_text(options::printer_names, printer);
}

std::string_view pft_directory_text(const ConfigImage& image) {
    return image.text_view(pft_directory, directory_text_length);
}

}  // namespace zukcfg::fonttable
