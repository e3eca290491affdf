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

// Whether the Font Assignment Table edits the setting: every row of a
// shown alphabet, the working directory, and each printer's directory and
// fonts of the shown alphabets (another printer's by stepping to it and
// back, which leaves the selection as it was). Nothing of an alphabet
// beyond the shown ones is on any screen.
bool lives_on_table(const Setting& setting, const ConfigImage& image) {
    switch (setting.group) {
        case Group::alphabet:
        case Group::printer_set:
            // A directory has no alphabet (-1): every printer's is on the table.
            return setting.alphabet <= record::last_shown_alphabet(image);
        case Group::working_directory: return true;
        case Group::general:
        case Group::color: return false;
    }
    return false;
}

// The cell the table edits the setting in: the selected printer's fonts
// and directory in their working copies, anything else in its own field.
const Setting& table_cell(const Setting& setting, const ConfigImage& image) {
    if (setting.group != Group::printer_set || setting.printer != record::selected_printer(image)) {
        return setting;
    }
    if (setting.font < 0) return *find_setting("pft_directory");
    return alphabet_setting(setting.alphabet, setting.table_row);
}

}  // namespace

std::optional<std::string> assign_alone(const Setting& setting, std::string_view value,
                                        ConfigImage& image) {
    switch (setting.kind) {
        case Kind::text: {
            // The field editor drops trailing blanks when an edit ends.
            const std::string_view text = value.substr(0, value.find_last_not_of(' ') + 1);
            if (auto refusal = text_refusal(setting, text)) return refusal;
            write_text(image, {setting.offset, setting.size}, setting.max_length, text);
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

std::optional<std::string> assign(const Setting& setting, std::string_view value,
                                  ConfigImage& image) {
    if (!lives_on_table(setting, image)) return assign_alone(setting, value, image);
    // As the table opens on the selected printer, takes the edit and is
    // left: the working copies loaded from the printer's set, then stored
    // back into it. Without a set (a damaged printer number) both do
    // nothing.
    const int printer = record::selected_printer(image);
    const int last_shown = record::last_shown_alphabet(image);
    ConfigImage edited = image;
    record::load_working_copies(edited, printer, last_shown);
    if (auto refusal = assign_alone(table_cell(setting, edited), value, edited)) return refusal;
    record::store_working_copies(edited, printer, last_shown);
    image = edited;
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
