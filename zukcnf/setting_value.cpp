/*
 * Turns a setting's bytes in a record into a number or a text, and a number back into bytes, with
 * the setting's kind choosing the way. Numbers pass through steps: stored_value reads the field,
 * loaded_value applies the correction a load makes, and shown_text finds the words for the result.
 * describe and shown_or_stored build on these and add the number where the words alone would hide
 * it. Text settings go through text_field instead, as they have no stored number. No state is kept
 * between calls, and only store_value changes the caller's record.
 */
#include "zukcnf/setting_value.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "record/choice_lists.h"
#include "record/file_names.h"
#include "record/in_use.h"
#include "record/number_rules.h"
#include "record/value_text.h"
#include "record/working_copies.h"
#include "zukcnf/byte_text.h"

namespace zukcfg::zukcnf {
namespace {

using record::ConfigImage;

record::TextField text_field(const Setting& setting) { return {setting.offset, setting.size}; }

}  // namespace

int stored_value(const Setting& setting, const ConfigImage& image) {
    switch (setting.kind) {
        case Kind::list_word:
        case Kind::number: return image.word({setting.offset});
        case Kind::list_byte: return image.byte({setting.offset});
        case Kind::spacing: return record::spacing_of(image.byte({setting.offset}));
        case Kind::justify: return record::justify_of(image.byte({setting.offset}));
        case Kind::text: break;
    }
    // With NDEBUG the assert is gone and a text would read as 0, so shown_text, shows_placeholder
    // and describe turn texts aside before they ask for a number.
    assert(false && "a text has no stored number");
    return 0;
}

// The value is not checked against the setting's range, so the caller must do that first: the cast
// would store 300 in a list_byte as 300 - 256 = 44.
void store_value(const Setting& setting, ConfigImage& image, int value) {
    // The old byte is needed because spacing and justify are parts of one byte, and storing either
    // must keep the other.
    const std::uint8_t byte = image.byte({setting.offset});
    switch (setting.kind) {
        case Kind::list_word:
        case Kind::number:
            image.set_word({setting.offset}, static_cast<std::int16_t>(value));
            break;
        case Kind::list_byte:
            image.set_byte({setting.offset}, static_cast<std::uint8_t>(value));
            break;
        case Kind::spacing:
            image.set_byte({setting.offset},
                           static_cast<std::uint8_t>((byte & record::justify_off_bit) |
                                                     (value & record::spacing_bits)));
            break;
        case Kind::justify:
            // The bit means justify is off, so 0 clears it and any other value sets it.
            image.set_byte({setting.offset},
                           static_cast<std::uint8_t>((byte & record::spacing_bits) |
                                                     (value != 0 ? record::justify_off_bit : 0)));
            break;
        case Kind::text: assert(false && "a text has no stored number"); break;
    }
}

int loaded_value(const Setting& setting, const ConfigImage& image) {
    const int value = stored_value(setting, image);
    // The setting is recognised by its offset; all others load as they are stored.
    if (setting.offset != record::general::cga_color.offset) return value;
    return record::cga_color_as_loaded(static_cast<std::int16_t>(value));
}

std::string_view stored_text(const Setting& setting, const ConfigImage& image) {
    return image.text_view(text_field(setting), setting.max_length + 1);
}

bool is_terminated(const Setting& setting, const ConfigImage& image) {
    // stored_text looks one byte past the longest text. With a max_length of 8 it views 9 bytes: a
    // terminator in the ninth gives size 8, which passes, and none at all gives 9, which does not.
    return stored_text(setting, image).size() <= setting.max_length;
}

std::string shown_text(const Setting& setting, const ConfigImage& image) {
    if (setting.group == Group::alphabet) {
        // As the font table shows the value, without the cell's padding.
        const std::string value =
            record::alphabet_value_text(image, setting.table_row, setting.alphabet);
        return setting.kind == Kind::text ? printable(value) : shown_choice(value);
    }
    if (setting.kind == Kind::text) {
        return printable(image.text_view(text_field(setting), setting.max_length));
    }
    return shown_choice(record::choice_text(setting.choices, loaded_value(setting, image)));
}

bool shows_placeholder(const Setting& setting, const ConfigImage& image) {
    switch (setting.kind) {
        case Kind::list_word:
        case Kind::list_byte: {
            const int value = loaded_value(setting, image);
            // The value is an index into the choices: with 3 of them 0 to 2 have a text, while 3
            // or -1 gets the placeholder.
            return value < 0 || static_cast<std::size_t>(value) >= setting.choices.size();
        }
        case Kind::number: return !record::number_fits(stored_value(setting, image));
        default: return false;
    }
}

std::string shown_or_stored(const Setting& setting, const ConfigImage& image) {
    std::string text = shown_text(setting, image);
    if (shows_placeholder(setting, image)) {
        // The brackets hold the stored number here, while describe puts the loaded one there.
        text += " [" + std::to_string(stored_value(setting, image)) + "]";
    }
    return text;
}

// The direction texts point with the triangles of code page 437: in
// ASCII their stand-ins, as on a terminal without Unicode.
std::string shown_choice(std::string_view choice) {
    std::string text(trimmed(choice));
    for (char& ch : text) ch = record::ascii_of(ch);
    return text;
}

record::ConfigImage as_shown(const ConfigImage& image) {
    // The working copies are loaded into a copy, so the caller's record keeps the bytes it had.
    ConfigImage shown = image;
    record::load_working_copies(shown, record::selected_printer(image),
                                record::last_shown_alphabet(image));
    return shown;
}

std::vector<std::string> choice_texts(const Setting& setting) {
    std::vector<std::string> texts;
    for (const std::string_view choice : setting.choices) texts.push_back(shown_choice(choice));
    return texts;
}

std::string refused_characters(const Setting& setting) {
    std::string refused;
    for (int ch = 32; ch <= 126; ++ch) {
        // Asking takes_character about each character keeps this list in step with the rule
        // itself, in ascending order of code.
        if (!takes_character(setting, static_cast<unsigned char>(ch)))
            refused += static_cast<char>(ch);
    }
    return refused;
}

// Blanks inside a text still count: " lpt2 " reads as "LPT2", but "LPT 2" does not.
bool reads_as(std::string_view shown, std::string_view typed) {
    std::string a(trimmed(shown));
    std::string b(trimmed(typed));
    record::to_upper_ascii(a);
    record::to_upper_ascii(b);
    return a == b;
}

std::string describe(const Setting& setting, const ConfigImage& image) {
    if (setting.kind == Kind::text) {
        return "\"" + printable(stored_text(setting, image)) + "\"";
    }
    const std::string shown = shown_text(setting, image);
    const int loaded = loaded_value(setting, image);
    const int stored = stored_value(setting, image);
    // An alphabet number stored as 2 is shown as "3", which differs from the loaded value, so it
    // becomes "3 [2]".
    std::string text =
        shown == std::to_string(loaded) ? shown : shown + " [" + std::to_string(loaded) + "]";
    if (stored != loaded) text += " (stored " + std::to_string(stored) + ")";
    return text;
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // For an empty or all-blank text there is no first character, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    // For "  ab " first is 2 and the last non-blank is at 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace zukcfg::zukcnf
