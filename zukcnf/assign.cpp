#include "zukcnf/assign.h"

#include <algorithm>
#include <cstddef>

#include "record/char_rules.h"
#include "record/in_use.h"
#include "record/number_rules.h"
#include "record/table_rows.h"
#include "record/value_text.h"
#include "record/working_copies.h"
#include "zukcnf/byte_text.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

using record::ConfigImage;

// What the font table says when a number breaks its rule.
std::string table_message(record::NumberProblemKind kind) {
    return std::string(trimmed(record::message_of(kind)));
}

bool is_decimal(std::string_view text) {
    return !text.empty() && text.size() <= 5 &&
           std::ranges::all_of(text, [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Lists such as "1".."5" are chosen by their texts only, so "3" never
// means index 3.
bool has_number_texts(record::choice_list choices) {
    return std::ranges::any_of(choices,
                               [](std::string_view choice) { return is_decimal(trimmed(choice)); });
}

std::optional<int> list_index(record::choice_list choices, std::string_view value) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (reads_as(shown_choice(choices[i]), value)) return static_cast<int>(i);
    }
    value = trimmed(value);
    if (has_number_texts(choices) || !is_decimal(value)) return std::nullopt;
    const int index = std::stoi(std::string(value));
    if (index >= static_cast<int>(choices.size())) return std::nullopt;
    return index;
}

std::string list_refusal(record::choice_list choices) {
    std::string message = "not one of:";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        message += (i == 0 ? " " : ", ") + shown_choice(choices[i]);
    }
    if (!has_number_texts(choices)) {
        message += " (or 0.." + std::to_string(choices.size() - 1) + ")";
    }
    return message;
}

// The digits a number cell's edit field would hold, read as the cell
// reads them; nullopt if they could not be typed there.
std::optional<int> typed_number(std::string_view value, int digits) {
    if (value.size() > static_cast<std::size_t>(digits) ||
        !std::ranges::all_of(value, record::digits_rule)) {
        return std::nullopt;
    }
    return record::read_decimal(value);
}

std::string digits_refusal(int digits) {
    return "not a number of at most " + std::to_string(digits) + " digits";
}

std::optional<std::string> text_refusal(const Setting& setting, std::string_view text) {
    if (text.size() > setting.max_length) {
        return "longer than " + std::to_string(setting.max_length) + " characters";
    }
    for (const char ch : text) {
        if (!takes_character(setting, static_cast<unsigned char>(ch))) {
            return "'" + printable(std::string_view(&ch, 1)) + "' cannot be typed in this field";
        }
    }
    return std::nullopt;
}

// As the field editor leaves the field when the old text is deleted and
// the new one typed: the old text's characters become zero, the new text
// and its terminator are written, and the bytes behind the old terminator
// stay as they are.
void write_text(ConfigImage& image, record::TextField field, std::size_t max_length,
                std::string_view text) {
    const auto bytes = image.bytes(field.offset, max_length + 1);
    const auto old_end = std::ranges::find(bytes.first(max_length), 0);
    std::fill(bytes.begin(), old_end, 0);
    std::ranges::copy(text, bytes.begin());
    bytes[text.size()] = 0;
}

bool is_printer_font_or_directory(const Setting& setting) {
    return setting.font >= 0 || setting.table_row == record::table_row::pft_directory;
}

bool is_directory(const Setting& setting) {
    return setting.table_row == record::table_row::pft_directory;
}

// Where the font table keeps the setting while it runs on the selected
// printer: that printer's set. nullopt when the table would not touch it
// (another printer, an alphabet beyond the shown ones, no printer).
std::optional<record::TextField> selected_set_field(const Setting& setting,
                                                    const ConfigImage& image) {
    const int printer = record::selected_printer(image);
    const bool shown =
        is_directory(setting) || setting.alphabet <= record::last_shown_alphabet(image);
    const bool on_selected = setting.group != Group::printer_set || setting.printer == printer;
    if (!is_printer_font_or_directory(setting) || !record::has_printer_set(printer) || !shown ||
        !on_selected) {
        return std::nullopt;
    }
    if (is_directory(setting)) return record::printer_set::directory(printer);
    return record::printer_set::font(printer, setting.alphabet, setting.font);
}

void assign_text(const Setting& setting, std::string_view text, ConfigImage& image) {
    if (const auto field = selected_set_field(setting, image)) {
        write_text(image, *field, setting.max_length, text);
        record::load_working_copies(image, record::selected_printer(image),
                                    record::last_shown_alphabet(image));
        return;
    }
    write_text(image, {setting.offset, setting.size}, setting.max_length, text);
}

}  // namespace

std::optional<std::string> assign(const Setting& setting, std::string_view value,
                                  ConfigImage& image) {
    switch (setting.kind) {
        case Kind::text: {
            // The field editor drops trailing blanks when an edit ends.
            const std::string_view text = value.substr(0, value.find_last_not_of(' ') + 1);
            if (auto refusal = text_refusal(setting, text)) return refusal;
            assign_text(setting, text, image);
            return std::nullopt;
        }
        case Kind::number: {
            const auto number = typed_number(value, record::number_digits);
            if (!number) return digits_refusal(record::number_digits);
            if (!record::number_in_range(*number - 1)) {
                return table_message(record::NumberProblemKind::number_range);
            }
            store_value(setting, image, *number - 1);
            return std::nullopt;
        }
        case Kind::spacing: {
            const auto spacing = typed_number(value, record::spacing_digits);
            if (!spacing) return digits_refusal(record::spacing_digits);
            if (!record::spacing_in_range(*spacing)) {
                return table_message(record::NumberProblemKind::spacing_range);
            }
            store_value(setting, image, *spacing);
            return std::nullopt;
        }
        case Kind::list_word:
        case Kind::list_byte:
        case Kind::justify: {
            const auto index = list_index(setting.choices, value);
            if (!index) return list_refusal(setting.choices);
            store_value(setting, image, *index);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<std::string> number_refusals(const ConfigImage& image) {
    const auto number = [](int a) -> const Setting& {
        return alphabet_setting(a, record::table_row::number);
    };
    std::vector<std::string> refusals;
    for (const auto& problem : record::number_problems(image, record::last_shown_alphabet(image))) {
        const Setting& setting = number(problem.alphabet);
        std::string refusal = setting.name + " is " + shown_or_stored(setting, image) + ": " +
                              table_message(problem.kind);
        if (problem.other >= 0) refusal += " (" + number(problem.other).name + " is too)";
        refusals.push_back(std::move(refusal));
    }
    return refusals;
}

}  // namespace zukcfg::zukcnf
