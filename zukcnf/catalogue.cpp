/*
 * Builds, on first use, one flat list describing the settings of the record: where each lies in
 * the image, how wide it is, what kind of value it takes and which screen group it belongs to. The
 * general and colour items come first, then the alphabets' rows, the working directory and the
 * printers' own sets. Lookups by name or by alphabet and row search that list and hand out
 * pointers or references into it, so callers share the same entries. Names, labels and limits come
 * from tables indexed by item or row number, so the order of those tables is part of their
 * meaning.
 */
#include "zukcnf/catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "record/config_image.h"
#include "record/general_items.h"
#include "record/table_rows.h"
#include "record/visible_name.h"
#include "zukcnf/suggestions.h"

namespace zukcfg::zukcnf {
namespace {

namespace general = record::general;
namespace layout = record::layout;
namespace table_row = record::table_row;

// The sizes of the record's numbers: words are 16 bits.
constexpr std::size_t word_size = 2;
constexpr std::size_t byte_size = 1;

// Ties a setting's public name to its byte offset; the position in the array is the screen's item
// number.
struct FieldName {
    std::string_view name;
    std::size_t offset;
};

// By General Configuration item.
constexpr std::array<FieldName, record::general_item_count> general_names = {{
    {"font_directory", general::font_directory.offset},
    {"screen_columns", general::screen_columns.offset},
    {"startup_columns", general::startup_columns.offset},
    {"pause_for_disk_change", general::pause_for_disk_change.offset},
    {"alphabet_count_index", general::alphabet_count_index.offset},
    {"printer_index", general::printer_index.offset},
    {"printer_port", general::printer_port.offset},
    {"beep_on_invalid_key", general::beep_on_invalid_key.offset},
    {"insert_mode", general::insert_mode.offset},
    {"paper_size", general::paper_size.offset},
}};

// By Colour Selection item.
constexpr std::array<FieldName, record::color_item_count> color_names = {{
    {"cga_color", general::cga_color.offset},
    {"text_color", general::text_color.offset},
    {"command_window_color", general::command_window_color.offset},
    {"lines_and_boxes_color", general::lines_and_boxes_color.offset},
    {"help_text_color", general::help_text_color.offset},
    {"status_line_color", general::status_line_color.offset},
    {"error_messages_color", general::error_messages_color.offset},
    {"print_preview_color", general::print_preview_color.offset},
    {"background_color", general::background_color.offset},
}};

// The names above must be the fields the screens' items edit.
constexpr bool names_match_items() {
    // Starts at 1 because item 0, the font directory, is a text field that add_general handles
    // apart from the list items.
    for (int item = 1; item < record::general_item_count; ++item) {
        if (record::setting_offset(item) != general_names[static_cast<std::size_t>(item)].offset) {
            return false;
        }
    }
    for (int item = 0; item < record::color_item_count; ++item) {
        if (general::color(item).offset != color_names[static_cast<std::size_t>(item)].offset) {
            return false;
        }
    }
    return true;
}
// Evaluated while compiling, so a name moved, added or dropped out of step with the screens' items
// stops the build instead of sending an edit to another field.
static_assert(names_match_items());

// The kind decides in make_alphabet_setting which field of the record the row stands for.
struct RowName {
    std::string_view name;
    Kind kind;
};

// By font table row 0..13.
constexpr std::array<RowName, table_row::last_printer_font + 1> alphabet_rows = {{
    {"name", Kind::text},
    {"number", Kind::number},
    {"spacing", Kind::spacing},
    {"justify", Kind::justify},
    {"direction", Kind::list_word},
    {"font_40col", Kind::text},
    {"font_80col", Kind::text},
    {"keymap_file", Kind::text},
    {"printer_font[0]", Kind::text},
    {"printer_font[1]", Kind::text},
    {"printer_font[2]", Kind::text},
    {"printer_font[3]", Kind::text},
    {"printer_font[4]", Kind::text},
    {"printer_font[5]", Kind::text},
}};

std::string_view row_label(int row) {
    return record::table_row_labels[static_cast<std::size_t>(row)];
}

// Nests for two indices: "printer[1].font" with 2 and then 3 gives "printer[1].font[2][3]".
std::string indexed(std::string_view base, int index) {
    return std::string(base) + "[" + std::to_string(index) + "]";
}

// The field gives the place and size in the record, while the table row gives the label, the
// longest text and the character rule. A printer set's field thus obeys the same limits as the
// table cell it is edited in, provided the caller passes that cell's row.
Setting text_setting(std::string name, Group group, record::TextField field, int row) {
    const record::TextEntry entry = record::text_entry_of(row);
    Setting setting{std::move(name), Kind::text,     group, field.offset,
                    field.size,      row_label(row), {}};
    setting.max_length = static_cast<std::size_t>(entry.width);
    setting.rule = entry.rule;
    setting.table_row = row;
    return setting;
}

void add_general(std::vector<Setting>& settings) {
    for (int item = 0; item < record::general_item_count; ++item) {
        const auto& name = general_names[static_cast<std::size_t>(item)];
        const std::string_view label = record::general_labels[static_cast<std::size_t>(item)];
        // Not a row of the font table, so its length and rule come from their own constants and
        // text_setting is not used.
        if (item == record::font_directory_item) {
            Setting setting{std::string(name.name),
                            Kind::text,
                            Group::general,
                            general::font_directory.offset,
                            general::font_directory.size,
                            label,
                            {}};
            setting.max_length = record::font_directory_length;
            setting.rule = record::font_directory_rule;
            settings.push_back(std::move(setting));
            continue;
        }
        // Items up to last_word_item are 16-bit words and the later ones single bytes. Kind and
        // size both follow from this one test, so they cannot disagree about how much of the
        // record belongs to the item.
        const bool is_word = item <= record::last_word_item;
        Setting setting{std::string(name.name),
                        is_word ? Kind::list_word : Kind::list_byte,
                        Group::general,
                        name.offset,
                        is_word ? word_size : byte_size,
                        label,
                        record::general_choices[static_cast<std::size_t>(item)]};
        // The printer choice also carries the number of the font table's printer row; it is
        // recognised by offset, not by item number.
        if (name.offset == general::printer_index.offset) setting.table_row = table_row::printer;
        settings.push_back(std::move(setting));
    }
    for (int item = 0; item < record::color_item_count; ++item) {
        const auto& name = color_names[static_cast<std::size_t>(item)];
        settings.push_back({std::string(name.name), Kind::list_word, Group::color, name.offset,
                            word_size, record::color_labels[static_cast<std::size_t>(item)],
                            record::color_choices[static_cast<std::size_t>(item)]});
    }
}

// Both arguments count from 0, so alphabet 2 with row 1 becomes "alphabet[2].number". The row's
// kind selects the field, and the tags that locate the setting on the table are added afterwards
// for every kind.
Setting make_alphabet_setting(int a, int row) {
    const RowName& row_name = alphabet_rows[static_cast<std::size_t>(row)];
    std::string name = indexed("alphabet", a) + "." + std::string(row_name.name);
    Setting setting{};
    switch (row_name.kind) {
        case Kind::text:
            setting =
                text_setting(std::move(name), Group::alphabet, record::text_field_of(row, a), row);
            break;
        case Kind::number:
            setting = {std::move(name),
                       row_name.kind,
                       Group::alphabet,
                       record::alphabet::number(a).offset,
                       word_size,
                       row_label(row),
                       {}};
            break;
        case Kind::spacing:
        // Spacing and justification share one byte, so both settings have the same offset and
        // size. Only the kind tells which part is meant, and code that stores one must leave the
        // other's bits alone.
        case Kind::justify:
            setting = {std::move(name),
                       row_name.kind,
                       Group::alphabet,
                       general::spacing_justify(a).offset,
                       byte_size,
                       row_label(row),
                       row_name.kind == Kind::justify ? record::choice_list(record::justify_names)
                                                      : record::choice_list()};
            break;
        // Only the direction row, the one list_word in alphabet_rows, gets here.
        default:
            setting = {std::move(name),
                       row_name.kind,
                       Group::alphabet,
                       record::alphabet::direction(a).offset,
                       word_size,
                       row_label(row),
                       record::direction_names};
            break;
    }
    setting.alphabet = a;
    setting.table_row = row;
    // Printer font rows count their fonts from 0: row 10, "printer_font[2]", gets font 2. Earlier
    // rows keep the default.
    if (row >= table_row::first_printer_font) setting.font = row - table_row::first_printer_font;
    return setting;
}

void add_alphabets(std::vector<Setting>& settings) {
    for (int a = 0; a < layout::alphabet_count; ++a) {
        for (int row = 0; row <= table_row::last_printer_font; ++row) {
            settings.push_back(make_alphabet_setting(a, row));
        }
    }
    // There is a single working directory, so it is added once, after the loop over the alphabets.
    settings.push_back(text_setting("pft_directory", Group::working_directory,
                                    record::pft_directory, table_row::pft_directory));
}

void add_printer_sets(std::vector<Setting>& settings) {
    for (int p = 0; p < layout::printer_count; ++p) {
        const std::string printer = indexed("printer", p);
        // Alphabet and font keep their defaults here; assign recognises a printer's directory by
        // its negative font.
        Setting directory =
            text_setting(printer + ".directory", Group::printer_set,
                         record::printer_set::directory(p), table_row::pft_directory);
        directory.printer = p;
        settings.push_back(std::move(directory));
        for (int a = 0; a < layout::alphabet_count; ++a) {
            for (int k = 0; k < layout::fonts_per_alphabet; ++k) {
                // The row is the one where the alphabet's working copy of font k is edited. With
                // the alphabet number it lets assign find that copy through alphabet_setting when
                // this printer is the selected one.
                Setting font = text_setting(indexed(indexed(printer + ".font", a), k),
                                            Group::printer_set, record::printer_set::font(p, a, k),
                                            table_row::first_printer_font + k);
                font.printer = p;
                font.alphabet = a;
                font.font = k;
                settings.push_back(std::move(font));
            }
        }
    }
}

std::vector<Setting> build_catalogue() {
    std::vector<Setting> settings;
    add_general(settings);
    add_alphabets(settings);
    add_printer_sets(settings);
    return settings;
}

}  // namespace

// Built by the first call and constant from then on, so pointers, references and string views into
// it stay valid until the program ends.
const std::vector<Setting>& catalogue() {
    static const std::vector<Setting> settings = build_catalogue();
    return settings;
}

// Names must match exactly, including case and brackets; the result is null when none does. The
// cost is a walk through the list. assign dereferences the result for "pft_directory" directly, so
// that name has to stay in the catalogue.
const Setting* find_setting(std::string_view name) {
    // A short spelling accepted on input only; the setting found still calls itself
    // "printer_index".
    if (name == "printer") name = "printer_index";
    for (const Setting& setting : catalogue()) {
        if (setting.name == name) return &setting;
    }
    return nullptr;
}

std::string no_such_setting(std::string_view name) {
    // Views of the catalogue's own strings, gathered once for the suggestions; they need the
    // catalogue to stay unchanged. The short form "printer" is not among them.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Setting& setting : catalogue()) all.push_back(setting.name);
        return all;
    }();
    return "there is no setting \"" + record::visible_name(name) + "\"" + did_you_mean(name, names);
}

// The pair must exist, with alphabet below layout::alphabet_count and table_row from 0 to
// last_printer_font, because the search result is dereferenced without a test for the end.
const Setting& alphabet_setting(int alphabet, int table_row) {
    const auto& settings = catalogue();
    return *std::ranges::find_if(settings, [&](const Setting& setting) {
        // The group has to be compared too: the fonts in the printers' sets carry the same
        // alphabet and row numbers as the working copies wanted here.
        return setting.group == Group::alphabet && setting.alphabet == alphabet &&
               setting.table_row == table_row;
    });
}

}  // namespace zukcfg::zukcnf
