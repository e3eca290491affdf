/*
 * Turns stored settings into the text the table shows, and number text back into an int.
 * alphabet_value_text chooses by row: number, spacing, justify and direction are worked out from
 * stored values, while the other rows show their stored characters. number_text adds the shift
 * from 0-based to 1-based; read_decimal does not take it off again, so its result is the number as
 * shown.
 */
#include "record/value_text.h"

#include "record/choice_lists.h"
#include "record/number_rules.h"
#include "record/table_rows.h"

namespace zukcfg::record {

std::string left_justified(int value, int width) {
    std::string text = std::to_string(value);
    // Pads but never cuts: 7 in width 2 gives "7 ", 123 stays "123".
    if (text.size() < static_cast<std::size_t>(width)) {
        text.resize(static_cast<std::size_t>(width), ' ');
    }
    return text;
}

int read_decimal(std::string_view text) {
    // For empty or all-blank text this is npos, which fails the loop's first test and leaves 0.
    std::size_t pos = text.find_first_not_of(' ');
    int value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
    }
    return value;
}

std::string number_text(int stored_number) {
    // Stored 4 shows as "5 ", -1 as "0 ", and 99 as the placeholder.
    return number_fits(stored_number) ? left_justified(stored_number + 1, number_digits)
                                      : std::string(number_placeholder);
}

std::string spacing_text(int spacing) { return left_justified(spacing, spacing_digits); }

std::string alphabet_value_text(const ConfigImage& image, int row, int alphabet) {
    // Spacing and justify share this one byte.
    const std::uint8_t spacing_justify = image.byte(general::spacing_justify(alphabet));
    switch (row) {
        case table_row::number: return number_text(image.word(alphabet::number(alphabet)));
        case table_row::spacing: return spacing_text(spacing_of(spacing_justify));
        case table_row::justify:
            return std::string(
                justify_names[static_cast<std::size_t>(justify_of(spacing_justify))]);
        case table_row::direction:
            return std::string(
                choice_text(direction_names, image.word(alphabet::direction(alphabet))));
        default:
            return std::string(image.text_view(text_field_of(row, alphabet), font_name_length));
    }
}

std::string_view printer_name_text(int printer) { return choice_text(printer_names, printer); }

std::string_view pft_directory_text(const ConfigImage& image) {
    return image.text_view(pft_directory, directory_length);
}

}  // namespace zukcfg::record
